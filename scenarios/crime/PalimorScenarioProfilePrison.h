// The prison profile, opened by the occupation button while the hero serves a term: the years, the
// crimes and the place of the term, and three actions: start a riot, attempt to escape (once a hero
// year each), and appeal the sentence (once a term).
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationPrisoner;

class PalimorScenarioProfilePrison : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfilePrison";

  explicit PalimorScenarioProfilePrison(std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner);
  std::string ClassName() const override { return kClassName; }

  // False once this term is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The term's rows and the actions still open; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationPrisoner> _prisoner;
};
