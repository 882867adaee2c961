// The prison profile, opened by the occupation button while the hero serves a sentence.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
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

  // False once this sentence is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationPrisoner> _prisoner;
};
