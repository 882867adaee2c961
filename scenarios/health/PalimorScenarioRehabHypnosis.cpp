// A paid hypnosis session against an addiction, opened from the activities panel.
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioRehabHypnosis::PalimorScenarioRehabHypnosis() {
  HasDismissButton = true;
  ExteriorTitle = "Rehab";
  Title = "Hypnosis";
}

void PalimorScenarioRehabHypnosis::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Try hypnosis against your addictions.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioRehabHypnosis::ShowFromDerived() {
  Show();
}

void PalimorScenarioRehabHypnosis::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
