// The witch doctor's remedy, opened from the activities panel.
#include "scenarios/health/PalimorScenarioWitchDoctor.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioWitchDoctor::PalimorScenarioWitchDoctor() {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  Title = "Witch Doctor";
}

void PalimorScenarioWitchDoctor::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "A witch doctor offers you a remedy.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioWitchDoctor::ShowFromDerived() {
  Show();
}

void PalimorScenarioWitchDoctor::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
