// The hero witnesses a stranger's crime in the street; drawn by the year's random draw, at most twice
// a life. Looking away costs karma and discipline; calling the police raises discipline, but a hero
// with open crimes is arrested instead and a perpetrator who saw the call may argue or attack;
// intervening raises karma and discipline and may turn into an attack on the hero.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataStreetPerson;

class PalimorScenarioEthicsWitnessCrime : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEthicsWitnessCrime";

  PalimorScenarioEthicsWitnessCrime();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the perpetrator and the crime anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataStreetPerson> _streetPerson;
  std::string _crimeString;
  std::string _crimeAndPerpetratorString;  // "a tourist jaywalking"
};
