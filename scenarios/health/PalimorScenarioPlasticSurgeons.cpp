// The choice of a local plastic surgeon for one procedure, opened from the plastic surgery list.
#include "scenarios/health/PalimorScenarioPlasticSurgeons.h"

#include <utility>

#include "data/PalimorDataPlasticSurgery.h"
#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioPlasticSurgeons::PalimorScenarioPlasticSurgeons(
    std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery)
    : _plasticSurgery(std::move(thePlasticSurgery)) {
  HasDismissButton = true;
  ExteriorTitle = "Surgery";
  Title = "Plastic Surgeon";
}

bool PalimorScenarioPlasticSurgeons::ScenarioStillApplies() {
  return _plasticSurgery != nullptr;
}

void PalimorScenarioPlasticSurgeons::RefreshScenario() {
  const std::string procedure = _plasticSurgery ? _plasticSurgery->Name() : std::string("surgery");
  ScenarioPlaceholder::Fill(*this, Title,
                            "Which local plastic surgeon will you see for your " + procedure + "?");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPlasticSurgeons::ShowFromDerived() {
  Show();
}

void PalimorScenarioPlasticSurgeons::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
