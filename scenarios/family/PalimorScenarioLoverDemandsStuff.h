// A nesting partner nags the hero to buy a car or a house, drawn by the year's random draw while one
// of the two is still open (the life owns none of that kind and this partner never asked for one).
// Showing it records the demand, which costs the relationship every year until the life owns one.
// Shopping opens the car dealers or the house brokers (or says why the hero cannot shop); arguing or
// refusing costs the hero character and the relationship.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoverDemandsStuff : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverDemandsStuff";

  PalimorScenarioLoverDemandsStuff();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // The same test when shown: an earlier dialog may have ended the partnership, or a demand may
  // have been met.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Picks the demand among the open ones, records it and builds the dialog; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; with no demand
  // open the dialog is never shown.
  void Show();

  bool _demandsHouse = false;
  bool _demandsCar = false;
};
