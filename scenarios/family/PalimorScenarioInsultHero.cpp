// Someone insults the hero; drawn by the year's random draw, at most ten times.
#include "scenarios/family/PalimorScenarioInsultHero.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioInsultHero::PalimorScenarioInsultHero() {
  ExteriorTitle = "Conflict";
}

bool PalimorScenarioInsultHero::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age >= 18 && presented < 10;
}

void PalimorScenarioInsultHero::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Insulted", "Someone insulted you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioInsultHero::ShowFromDerived() {
  Show();
}

void PalimorScenarioInsultHero::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
