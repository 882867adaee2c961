// The compulsory retirement from the military: one of the yearly scenarios, once per life, for a
// free hero still serving at the mandatory retirement age. Its one choice retires the hero.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"

class PalimorLife;

class PalimorScenarioMilitaryRetire : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioMilitaryRetire";

  PalimorScenarioMilitaryRetire();
  std::string ClassName() const override { return kClassName; }

  // The class-level test of the yearly scenarios, asked before any object is made. (A static
  // member cannot share the base's parameterless signature, so it takes the life, the current one
  // by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the hero is still in the military: a dismissal or a sentence earlier in the chain ends it.
  bool ScenarioStillApplies() override;

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The service's rows and the one choice; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
