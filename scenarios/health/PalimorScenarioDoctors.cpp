// The medical consultation, opened from the activities panel.
#include "scenarios/health/PalimorScenarioDoctors.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioDoctors::PalimorScenarioDoctors() {
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  Title = "Medical Doctor";
}

void PalimorScenarioDoctors::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Which local medical doctor will you consult?");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDoctors::ShowFromDerived() {
  Show();
}

void PalimorScenarioDoctors::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
