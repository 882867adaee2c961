// The player's own end-of-life screen, opened from the activities panel.
#include "scenarios/family/PalimorScenarioSuicide.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSuicide::PalimorScenarioSuicide() {
  HasDismissButton = true;
  ExteriorTitle = "Death";
}

bool PalimorScenarioSuicide::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->Alive;
}

void PalimorScenarioSuicide::RefreshScenario() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::string name = hero && hero->Name ? hero->Name->FullName() : std::string();
  ScenarioPlaceholder::Fill(*this, "End Life", "Don't give up on " + name + "!");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSuicide::ShowFromDerived() {
  Show();
}

void PalimorScenarioSuicide::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
