// The hero's best friend confesses a misdeed; drawn by the year's random draw, once a life.
// Unfriending costs karma and happiness, raises discipline and ends the friendship; reporting the
// friend costs karma and happiness, raises discipline and may bring the friend's attack; support
// raises karma and happiness.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioEthicsFriendConfession : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsFriendConfession";

  PalimorScenarioEthicsFriendConfession();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the confession anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _narrative;  // the first sentence of the log line
};
