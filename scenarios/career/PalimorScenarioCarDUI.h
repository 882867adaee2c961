// The hero is pulled over for driving under the influence; drawn by the year's random draw.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataDrug;

class PalimorScenarioCarDUI : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarDUI";

  PalimorScenarioCarDUI();
  std::string ClassName() const override { return kClassName; }

  // The drug of the hero's first alcohol addiction, else of the first addiction to a drug that tests
  // find; null without one.
  static std::shared_ptr<PalimorDataDrug> DuiDrug();

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataDrug> _drug;
};
