// The prison profile, opened by the occupation button while the hero serves a sentence.
#include "scenarios/health/PalimorScenarioProfilePrison.h"

#include <utility>

#include "model/PalimorSimOccupationPrisoner.h"
#include "scenarios/ScenarioPlaceholder.h"

// Presents a dialog about a prison term, holding the occupation object through a shared pointer.
// That object is consulted only to decide whether the dialog still applies; the text is fixed, so
// no detail of the sentence appears in it. Both show methods refill the dialog first.
PalimorScenarioProfilePrison::PalimorScenarioProfilePrison(
    std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner)
    : _prisoner(std::move(thePrisoner)) {
  ExteriorTitle = "Prison";
  Title = "Sentence";
  HasDismissButton = true;
}

bool PalimorScenarioProfilePrison::ScenarioStillApplies() {
  return ScenarioPlaceholder::HeroStillHolds(_prisoner);
}

void PalimorScenarioProfilePrison::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, Title, "You are serving your sentence.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfilePrison::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfilePrison::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
