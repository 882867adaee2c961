// A prostitute in the street; drawn by the year's random draw, at most twice a life, never with the
// clean-content switch on. Soliciting may bring a disease or, where it is illegal, a sentence;
// arguing may turn into an attack on the hero; the hero may also assault.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioEncounterProstitute : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEncounterProstitute";

  PalimorScenarioEncounterProstitute();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // False once an earlier dialog of the chain put the hero in prison.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // Draws the prostitute anew and builds the dialog, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  int _prostituteGender = 0;
  std::string _prostituteTerm;
  std::string _prostituteAction;  // may hold "<pronoun>"
};
