// The expulsion from high school after a fight with a bully, chained behind the fight. A message:
// tapping it away ends the enrolment as expelled. A fight that ended in a sentence has already ended
// the enrolment, and then there is nothing to be expelled from.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSchoolExpel : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolExpel";

  PalimorScenarioSchoolExpel();
  std::string ClassName() const override { return kClassName; }

  // Only while the hero is still at school.
  bool ScenarioStillApplies() override;
  // Files the enrolment as expelled and leaves the hero without an occupation.
  void DismissSelected() override;
  void ShowFromDerived() override;

  // The message; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
