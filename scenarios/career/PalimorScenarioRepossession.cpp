// The bank takes a house or a car, queued by the hero's year; the year relies on the removal.
#include "scenarios/career/PalimorScenarioRepossession.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioRepossession::PalimorScenarioRepossession(std::shared_ptr<PalimorSimHouse> theHouse)
    : _house(std::move(theHouse)) {
  if (_house) _refund = _house->PropertyValue() - (_house->Mortgage ? _house->Mortgage->Balance : 0.0f);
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
  if (_house && _refund > 0.0f && life->Finances) life->Finances->BankBalance += _refund;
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
