// The hero's social media account, opened from the activities panel.
#include "scenarios/health/PalimorScenarioSocialMedia.h"

#include "engine/ScenarioKit.h"
#include "scenarios/ScenarioPlaceholder.h"

// Shows a fixed dialog about the account. The title set at construction is handed back each time
// the dialog is refilled, which both show methods do first, so it has to be set beforehand.
PalimorScenarioSocialMedia::PalimorScenarioSocialMedia() {
  ExteriorTitle = "Social";
  Title = "Social Media";
}

void PalimorScenarioSocialMedia::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "Your social media account.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSocialMedia::ShowFromDerived() {
  Show();
}

void PalimorScenarioSocialMedia::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
