// The hero's own profile, opened by the occupation button of a small child and by the hero bar.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimHero;

class PalimorScenarioProfileHero : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileHero";

  explicit PalimorScenarioProfileHero(std::shared_ptr<PalimorSimHero> theHero);
  std::string ClassName() const override { return kClassName; }

  // False once the hero is dead.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimHero> _hero;
};
