// An animal in the street; drawn by the year's random draw, at most twice a life. The hero runs,
// retreats, tries to rescue or pets it; an animal that attacks hurts the hero, may pass on rabies,
// and can kill.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataAnimal;

class PalimorScenarioEncounterAnimal : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEncounterAnimal";

  PalimorScenarioEncounterAnimal();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the animal anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataAnimal> _animal;
};
