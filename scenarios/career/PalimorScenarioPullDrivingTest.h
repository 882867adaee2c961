// The driving test the player asks for, opened from the activities panel. A licensed hero sees how
// long the licence has been held; any other may take the test, free the first time and for a fee
// after that. Passing gives the licence; a fee the hero cannot pay shows the cannot-afford message.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioPullDrivingTest : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPullDrivingTest";

  PalimorScenarioPullDrivingTest();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The licence held, or the offer with this attempt's fee; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  float _cost = 0.0f;  // the fee of this attempt
};
