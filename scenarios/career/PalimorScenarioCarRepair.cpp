// A car's pending repair is offered, queued by the hero's year.
#include "scenarios/career/PalimorScenarioCarRepair.h"

#include <utility>

#include "data/PalimorDataCarModel.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioCarRepair::PalimorScenarioCarRepair(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  Title = _car && _car->Model ? _car->Model->Make + " " + _car->Model->Model : "Car Repair";
  ExteriorTitle = "Car";
}

bool PalimorScenarioCarRepair::ScenarioStillApplies() {
  return ScenarioPlaceholder::StillOwned(_car);
}

void PalimorScenarioCarRepair::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Your car needs a repair.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarRepair::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarRepair::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
