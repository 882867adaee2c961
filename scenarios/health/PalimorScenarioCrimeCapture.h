// The arrest for the hero's open crimes where it lives; queued by the year step and in the random draw.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioCrimeCapture : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCrimeCapture";

  PalimorScenarioCrimeCapture();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While open crimes remain where the hero lives and the hero is free: an earlier arrest in the
  // chain closes them, a deportation moves the hero away from them.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
