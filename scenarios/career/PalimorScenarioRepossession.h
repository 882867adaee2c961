// The bank takes a house or a car the year after its warning, queued by the hero's year, which relies
// on the removal. Built when it is queued, so it shows the figures of the year step. A house must be
// answered: refusing to leave brings the police (and, for open crimes where the hero lives, an arrest
// in place of the rest of the chain), cooperating keeps the hero's character; either way the equity
// is refunded and the house goes. A car's notice takes the car when it is dismissed.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimCar;
class PalimorSimHouse;

class PalimorScenarioRepossession : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioRepossession";

  explicit PalimorScenarioRepossession(std::shared_ptr<PalimorSimHouse> theHouse);
  explicit PalimorScenarioRepossession(std::shared_ptr<PalimorSimCar> theCar);
  std::string ClassName() const override { return kClassName; }

  // The car's notice: the car goes.
  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the house or the car is still the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The content built when the bank came; the base refresh and Show.
  void Show();

  std::shared_ptr<PalimorSimHouse> _house;
  std::shared_ptr<PalimorSimCar> _car;
  // The hero's equity in the house, its value less the mortgage's balance, fixed when the bank
  // comes; 0 for a car.
  float _refund = 0.0f;
};
