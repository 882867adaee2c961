// The supervisor invites the hero to a pastime; drawn by the year's random draw, once per life, for
// a hero with a job. Going along impresses the supervisor (with a card, and a line for the
// obituary); declining disappoints him. The hero's yearly job step weighs either.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioJobSocializeBoss : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobSocializeBoss";

  PalimorScenarioJobSocializeBoss();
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

  std::string _activity;  // reads after "go": "bowling"
};
