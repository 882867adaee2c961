// One car of a dealer's stock, opened from the stock list of the assets panel: its facts, and buying
// it with a car loan or with cash. A refused loan shows the reason; cash the hero cannot pay shows the
// cannot-afford message; a purchase moves the car from the stock to the hero's cars.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;

class PalimorScenarioCarForSale : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioCarForSale";

  explicit PalimorScenarioCarForSale(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the car is still in a dealer stock of the hero's place: once bought it is on offer no more.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The car's price and facts, its condition when used, and the two ways to pay; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves; a dialog made
  // without a car is never shown.
  void Show();

  std::shared_ptr<PalimorSimCar> Car;
};
