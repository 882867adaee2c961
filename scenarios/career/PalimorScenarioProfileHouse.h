// The profile of one of the hero's houses, opened from the owned houses of the assets panel.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimHouse;

class PalimorScenarioProfileHouse : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileHouse";

  explicit PalimorScenarioProfileHouse(std::shared_ptr<PalimorSimHouse> theHouse);
  std::string ClassName() const override { return kClassName; }

  // False once the house is no longer the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimHouse> House;
};
