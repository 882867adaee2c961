// Someone insults a relative of the hero; drawn by the year's random draw, at most five times.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioInsultRelative : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioInsultRelative";

  PalimorScenarioInsultRelative();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
