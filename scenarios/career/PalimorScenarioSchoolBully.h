// A bully at school: drawn by the year's random draw once per life, for a hero in elementary or high
// school. Doing nothing costs discipline and happiness; reporting the bully may bring an attack;
// fighting back starts a fight, after which high school may expel the hero.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioSchoolBully : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolBully";

  PalimorScenarioSchoolBully();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero is still in elementary or high school.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // A bully's story for the hero's gender and the three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
