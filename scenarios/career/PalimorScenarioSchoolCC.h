// Enrolment in community college, opened from the education list of the occupation panel. It is free
// and open to those whose newest completed school is high school or the GED: they are enrolled at
// once; anyone else is denied with its card.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSchoolCC : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolCC";

  PalimorScenarioSchoolCC();
  std::string ClassName() const override { return kClassName; }

  // Never for a prisoner: the enrolment would end the sentence.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The newest completed school is high school or the GED; no completed school admits nobody.
  bool WillBeAccepted();
  // The free cost and the one choice; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
