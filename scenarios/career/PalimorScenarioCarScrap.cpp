// A car that can no longer be repaired, queued by the hero's year; the answer removes it.
#include "scenarios/career/PalimorScenarioCarScrap.h"

#include <algorithm>
#include <utility>

#include "data/PalimorDataCarModel.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioCarScrap::PalimorScenarioCarScrap(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  Title = _car && _car->Model ? _car->Model->Make + " " + _car->Model->Model : "Car";
  ExteriorTitle = "Car";
}

void PalimorScenarioCarScrap::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return;
  life->CarArray.erase(std::remove(life->CarArray.begin(), life->CarArray.end(), _car), life->CarArray.end());
  ScenarioKit::RefreshAndLog("");
}

bool PalimorScenarioCarScrap::ScenarioStillApplies() {
  return ScenarioPlaceholder::StillOwned(_car);
}

void PalimorScenarioCarScrap::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Your car can no longer be repaired.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarScrap::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarScrap::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
