// A car's pending repair is offered, queued by the hero's year.
#include "scenarios/career/PalimorScenarioCarRepair.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioCarRepair::PalimorScenarioCarRepair(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  // FIXME: the title is the car model's make and model, whose record is not on main yet.
  ExteriorTitle = "Car";
}

void PalimorScenarioCarRepair::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Car Repair", "Your car needs a repair.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarRepair::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarRepair::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
