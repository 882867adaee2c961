// The scrapyard notice and its one answer.
#include "scenarios/career/PalimorScenarioCarScrap.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "scenarios/career/CarReadings.h"

// Presents a car's end as a notice with one choice, and taking that choice removes the car from
// the life's car list and logs the loss. The dialog shares the car object with that list, so
// ownership is tested before the dialog applies and again when the choice arrives.
PalimorScenarioCarScrap::PalimorScenarioCarScrap(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  HasDismissButton = false;
  ExteriorTitle = "Car";
  if (_car) Title = CarReadings::MakeAndModel(*_car);
}

bool PalimorScenarioCarScrap::ScenarioStillApplies() {
  return CarReadings::StillOwned(_car);
}

void PalimorScenarioCarScrap::RefreshScenario() {
  Body = "Your car will no longer start and is beyond repair.";
  TableDictionary.Clear();
  if (_car) TableDictionary.Set("Age", ScenarioKit::Fill("{0} Years", {std::to_string(_car->Age)}));
  // Cleared before the choice is added, so a repeated refresh still leaves one choice.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Scrap it", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarScrap::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !CarReadings::StillOwned(_car)) return;
  // A loan on the car goes with it, unpaid.
  life->CarArray.erase(std::remove(life->CarArray.begin(), life->CarArray.end(), _car), life->CarArray.end());
  // The dialog's own pointer keeps the car alive after the erase, so its name can still be read.
  ScenarioKit::RefreshAndLog("I had to scrap my " + CarReadings::MakeAndModel(*_car) + ".");
}

void PalimorScenarioCarScrap::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarScrap::Show() {
  if (!_car) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
