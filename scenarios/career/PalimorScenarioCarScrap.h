// A car that can no longer be repaired, queued by the hero's year; the answer removes it.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioCarScrap : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarScrap";

  explicit PalimorScenarioCarScrap(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While the car is still the hero's: an earlier dialog of the chain may have repossessed it.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimCar> _car;
};
