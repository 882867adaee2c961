// The employer's team-building outing; drawn by the year's random draw once per job, for a hero over
// 20. Going impresses the supervisor, staying away disappoints him; from then on the hero's yearly
// job step weighs the supervisor's mood.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioJobTeamBuilding : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobTeamBuilding";

  PalimorScenarioJobTeamBuilding();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero still has a job: a dismissal earlier in the chain ends it.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The invitation with a pastime drawn anew; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::string _activity;  // reads after "taking the team": "bowling"
};
