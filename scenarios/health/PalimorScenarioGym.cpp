// A workout at the city's gym, opened from the activities panel.
#include "scenarios/health/PalimorScenarioGym.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioGym::PalimorScenarioGym() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Gym";
}

void PalimorScenarioGym::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Work out at the gym today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioGym::ShowFromDerived() {
  Show();
}

void PalimorScenarioGym::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
