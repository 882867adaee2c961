// The profile of one of the hero's cars, opened from the owned cars of the assets panel: its facts,
// its loan and condition. "Repair it" (while a repair is pending) chains the repair dialog; "Sell it"
// tries once a year to sell the car, which leaves with its loan.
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

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // False once the car is no longer the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The car's facts and condition, and the choices; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog made
  // without a car is never shown.
  void Show();

  std::shared_ptr<PalimorSimCar> Car;
};
