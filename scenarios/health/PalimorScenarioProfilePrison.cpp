// The prison profile, opened by the occupation button while the hero serves a sentence.
#include "scenarios/health/PalimorScenarioProfilePrison.h"

#include <utility>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfilePrison::PalimorScenarioProfilePrison(
    std::shared_ptr<PalimorSimOccupationPrisoner> thePrisoner)
    : _prisoner(std::move(thePrisoner)) {
  ExteriorTitle = "Prison";
  Title = "Sentence";
  HasDismissButton = true;
}

bool PalimorScenarioProfilePrison::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && _prisoner && hero->Occupation == _prisoner;
}

void PalimorScenarioProfilePrison::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog("");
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
