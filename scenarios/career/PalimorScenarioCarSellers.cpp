// The entry to car shopping, opened by the "Shop for Cars..." row of the assets panel.
#include "scenarios/career/PalimorScenarioCarSellers.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioCarSellers::PalimorScenarioCarSellers() {
  HasDismissButton = true;
  ExteriorTitle = "Shopping";
}

void PalimorScenarioCarSellers::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Cars", "Go car shopping today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarSellers::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarSellers::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
