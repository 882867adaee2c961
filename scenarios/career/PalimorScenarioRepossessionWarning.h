// Notice of a missed loan payment on a house or a car, queued by the hero's year, which has already
// set the property's warning flag: the bank takes the property at the next year step unless the hero
// has a job or serves by then. A plain notice, built when it is queued, so its table keeps the
// values of the year step; tapping it away costs happiness and writes the threat to the log.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;
class PalimorSimHouse;

class PalimorScenarioRepossessionWarning : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRepossessionWarning";

  explicit PalimorScenarioRepossessionWarning(std::shared_ptr<PalimorSimHouse> theHouse);
  explicit PalimorScenarioRepossessionWarning(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  void DismissSelected() override;
  // While the house or the car is still the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The content built when the notice was made; the base refresh and Show.
  void Show();

  std::shared_ptr<PalimorSimHouse> _house;
  std::shared_ptr<PalimorSimCar> _car;
};
