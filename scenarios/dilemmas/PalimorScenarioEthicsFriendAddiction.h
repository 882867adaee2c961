// The hero's best friend abuses a substance; drawn by the year's random draw, once a life. Unfriending
// costs karma, discipline and happiness and ends the friendship; an intervention raises karma and
// discipline and works for a hero of good karma, else the friend may attack; letting it go on lowers
// karma and discipline.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioEthicsFriendAddiction : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsFriendAddiction";

  PalimorScenarioEthicsFriendAddiction();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the substance anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _drugString;
};
