// The trial and sentence.
#include "scenarios/health/PalimorScenarioCrimeSentence.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// The title set here is read back by RefreshScenario as the heading, so it is worded in one place.
PalimorScenarioCrimeSentence::PalimorScenarioCrimeSentence(int theCrimeType) : _crimeType(theCrimeType) {
  ExteriorTitle = "Crime";
  Title = "Busted";
  HasDismissButton = true;
}

void PalimorScenarioCrimeSentence::DismissSelected() {
  ScenarioKit::RefreshAndLog("");
}

// Looks at nothing in the model, so a queued sentence is not dropped here, whatever has changed
// since it was queued.
bool PalimorScenarioCrimeSentence::ScenarioStillApplies() {
  return true;
}

void PalimorScenarioCrimeSentence::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You have been convicted.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCrimeSentence::ShowFromDerived() {
  Show();
}

void PalimorScenarioCrimeSentence::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
