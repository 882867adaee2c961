// The driving test the year offers once, when the hero reaches the driving age of its country and
// has never taken one. It cannot be dismissed: taking it may give the licence; putting it off costs
// discipline and is not offered again.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"

class PalimorLife;

class PalimorScenarioPushDrivingTest : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPushDrivingTest";

  // The whole dialog: its content never changes.
  PalimorScenarioPushDrivingTest();
  std::string ClassName() const override { return kClassName; }

  // The class-level test of the yearly scenarios, asked before any object is made. (A static
  // member cannot share the base's parameterless signature, so it takes the life, the current one
  // by default.)
  static bool ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife());
  // While the hero is not in prison: a sentence earlier in the chain may have put it there.
  bool ScenarioStillApplies() override;

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The base refresh and Show.
  void Show();
};
