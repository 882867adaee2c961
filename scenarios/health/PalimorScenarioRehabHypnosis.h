// A paid hypnosis session, opened from the activities panel for a hero over 17, also without
// addictions. Each session counts as an attempt to treat an addiction; it may cure the least
// addictive one, ever more likely with the attempts, and its cure notice follows the session's
// message; otherwise it may lift the mood a little.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioRehabHypnosis : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRehabHypnosis";

  PalimorScenarioRehabHypnosis();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The hero's addictions and the price of a session, then the base refresh.
  void RefreshScenario();
  void Show();

  float _treatmentCost = 0;
};
