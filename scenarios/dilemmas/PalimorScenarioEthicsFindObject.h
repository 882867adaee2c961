// The hero finds something someone lost; drawn by the year's random draw, at most twice a life.
// Turning it in raises karma and discipline and now and then brings a reward; leaving it alone raises
// discipline; keeping it lowers both and brings what it held, unless the owner turns up to argue.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioEthicsFindObject : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsFindObject";

  PalimorScenarioEthicsFindObject();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the object anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _foundObject;
};
