// The entry to house shopping, opened by the "Shop for Real Estate..." row of the assets panel.
#include "scenarios/career/PalimorScenarioHouseSellers.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioHouseSellers::PalimorScenarioHouseSellers() {
  HasDismissButton = true;
  ExteriorTitle = "Shopping";
}

void PalimorScenarioHouseSellers::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Real Estate", "Go shopping for real estate today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioHouseSellers::ShowFromDerived() {
  Show();
}

void PalimorScenarioHouseSellers::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
