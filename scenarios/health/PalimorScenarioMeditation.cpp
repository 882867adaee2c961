// Free meditation, opened from the activities panel.
#include "scenarios/health/PalimorScenarioMeditation.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioMeditation::PalimorScenarioMeditation() {
  HasDismissButton = true;
  ExteriorTitle = "Leisure";
  Title = "Meditation";
}

void PalimorScenarioMeditation::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Practice mindful meditation today!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioMeditation::ShowFromDerived() {
  Show();
}

void PalimorScenarioMeditation::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
