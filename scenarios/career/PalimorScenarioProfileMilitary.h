// The screen of the hero's current military service, opened by the occupation button.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationMilitary;

class PalimorScenarioProfileMilitary : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileMilitary";

  explicit PalimorScenarioProfileMilitary(std::shared_ptr<PalimorSimOccupationMilitary> theMilitary);
  std::string ClassName() const override { return kClassName; }

  // False once this service is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationMilitary> _military;
};
