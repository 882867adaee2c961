// Another driver's road rage; drawn by the year's random draw while the hero has a usable car.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioRoadRage : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRoadRage";

  PalimorScenarioRoadRage();
  std::string ClassName() const override { return kClassName; }

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
