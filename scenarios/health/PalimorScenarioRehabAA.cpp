// An Alcoholics Anonymous meeting, opened from the activities panel.
#include "scenarios/health/PalimorScenarioRehabAA.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioRehabAA::PalimorScenarioRehabAA() {
  HasDismissButton = true;
  ExteriorTitle = "Rehab";
  Title = "Alcoholics Anonymous";
}

void PalimorScenarioRehabAA::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Attend a meeting today.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRehabAA::ShowFromDerived() {
  Show();
}

void PalimorScenarioRehabAA::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
