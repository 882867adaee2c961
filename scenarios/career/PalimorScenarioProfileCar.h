// The profile of one of the hero's cars, opened from the owned cars of the assets panel.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioProfileCar : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileCar";

  explicit PalimorScenarioProfileCar(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  // False once the car is no longer the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimCar> Car;
};
