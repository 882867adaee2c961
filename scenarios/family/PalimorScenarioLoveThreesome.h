// Setting up a threesome with the partner, opened from the activities panel.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoveThreesome : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoveThreesome";

  PalimorScenarioLoveThreesome();
  std::string ClassName() const override { return kClassName; }

  // False once the hero has no partner.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
