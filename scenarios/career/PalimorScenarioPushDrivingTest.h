// The hero is old enough for the driving test; one of the five yearly scenarios, once per life.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"

class PalimorLife;

class PalimorScenarioPushDrivingTest : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPushDrivingTest";

  PalimorScenarioPushDrivingTest();
  std::string ClassName() const override { return kClassName; }

  // The class-level test of the yearly scenarios, asked before any object is made. (A static
  // member cannot share the base's parameterless signature, so it takes the life, the current one
  // by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the hero is not in prison: a sentence earlier in the chain may have put it there.
  bool ScenarioStillApplies() override;

  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
