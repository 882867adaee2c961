// The bank takes a house or a car, queued by the hero's year; the year relies on the removal.
#include "scenarios/career/PalimorScenarioRepossession.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioRepossession::PalimorScenarioRepossession(std::shared_ptr<PalimorSimHouse> theHouse)
    : _house(std::move(theHouse)) {
  // FIXME: the house's refund (_refund) needs PalimorSimHouse::PropertyValue() and the mortgage's
  // balance, which have no body yet; the house form pays none.
  HasDismissButton = false;
  ExteriorTitle = "House";
}

PalimorScenarioRepossession::PalimorScenarioRepossession(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  HasDismissButton = true;
  DismissSelectedCallback = true;
  ExteriorTitle = "Car";
}

void PalimorScenarioRepossession::DismissSelected() {
  RemoveProperty();
}

void PalimorScenarioRepossession::ChoiceSelectedAtIndex(int /*indexZI*/) {
  RemoveProperty();
}

void PalimorScenarioRepossession::RemoveProperty() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return;
  if (_house)
    life->HouseArray.erase(std::remove(life->HouseArray.begin(), life->HouseArray.end(), _house),
                           life->HouseArray.end());
  if (_car)
    life->CarArray.erase(std::remove(life->CarArray.begin(), life->CarArray.end(), _car),
                         life->CarArray.end());
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioRepossession::RefreshScenario() {
  ScenarioPlaceholder::Fill(
      *this, "Repossession",
      _house ? "The bank has repossessed your house." : "The bank has repossessed your car.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRepossession::ShowFromDerived() {
  Show();
}

void PalimorScenarioRepossession::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
