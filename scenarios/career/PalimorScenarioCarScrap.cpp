// A car that can no longer be repaired, queued by the hero's year; the answer removes it.
#include "scenarios/career/PalimorScenarioCarScrap.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioCarScrap::PalimorScenarioCarScrap(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  // FIXME: the title is the car model's make and model, whose record is not on main yet.
  ExteriorTitle = "Car";
}

void PalimorScenarioCarScrap::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life) return;
  life->CarArray.erase(std::remove(life->CarArray.begin(), life->CarArray.end(), _car), life->CarArray.end());
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioCarScrap::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Car", "Your car can no longer be repaired.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarScrap::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarScrap::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
