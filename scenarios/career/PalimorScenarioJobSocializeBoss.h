// The supervisor invites the hero out; drawn by the year's random draw, once per life.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioJobSocializeBoss : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobSocializeBoss";

  PalimorScenarioJobSocializeBoss();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  // While the hero still has a job: a dismissal earlier in the chain ends it.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
