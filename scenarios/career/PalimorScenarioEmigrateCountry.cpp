// Emigration to another country, opened from the activities panel.
#include "scenarios/career/PalimorScenarioEmigrateCountry.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// Builds a plain dialog about moving abroad: the constructor sets the titles, and Show has the
// body filled in from them, then runs the base refresh before the base Show.
PalimorScenarioEmigrateCountry::PalimorScenarioEmigrateCountry() {
  HasDismissButton = true;
  ExteriorTitle = "Emigration";
  Title = "Emigrate";
}

void PalimorScenarioEmigrateCountry::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You could move to another country.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEmigrateCountry::ShowFromDerived() {
  Show();
}

void PalimorScenarioEmigrateCountry::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
