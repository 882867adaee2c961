// An acquaintance offers money for carrying something abroad; drawn by the year's random draw, at
// most five times a life. Taking it costs discipline and karma and ends in the pay or, for a hero of
// low karma, a sentence for trafficking; turning it down raises both.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataCountry;

class PalimorScenarioOpportunitySmuggle : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioOpportunitySmuggle";

  PalimorScenarioOpportunitySmuggle();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison, or when the catalogue holds no
  // country but the hero's own.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the pay, the destination and the medium anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  int _prizeAmount = 0;
  std::shared_ptr<PalimorDataCountry> _destinationCountry;
  std::string _smuggleMedium;
};
