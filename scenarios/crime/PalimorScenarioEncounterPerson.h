// A stranger in the street, who may be in need; drawn by the year's random draw, at most five times
// a life. The hero gives money or looks away, argues (which may turn into an attack on the hero) or
// assaults the stranger.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataStreetPerson;

class PalimorScenarioEncounterPerson : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEncounterPerson";

  PalimorScenarioEncounterPerson();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the person anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataStreetPerson> _streetPerson;
  std::string _personAction;  // may hold "<pronoun>"
};
