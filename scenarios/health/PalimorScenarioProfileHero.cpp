// The hero's own profile, opened by the occupation button of a small child and by the hero bar.
#include "scenarios/health/PalimorScenarioProfileHero.h"

#include <utility>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfileHero::PalimorScenarioProfileHero(std::shared_ptr<PalimorSimHero> theHero)
    : _hero(std::move(theHero)) {
  ExteriorTitle = "Profile";
  HasDismissButton = true;
}

bool PalimorScenarioProfileHero::ScenarioStillApplies() {
  return _hero && _hero->Alive;
}

void PalimorScenarioProfileHero::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, _hero && _hero->Name ? _hero->Name->FullName() : std::string("Profile"),
                            "Your life so far.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileHero::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileHero::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
