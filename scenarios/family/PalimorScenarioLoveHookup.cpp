// A one-night stand with someone the hero meets; drawn by the year's random draw, at most three times.
#include "scenarios/family/PalimorScenarioLoveHookup.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioLoveHookup::PalimorScenarioLoveHookup() {
  ExteriorTitle = "Hookup";
}

bool PalimorScenarioLoveHookup::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return presented <= 2 && hero.Age >= 18 && hero.Age <= 55 && !hero.CurrentlyInPrison();
}

void PalimorScenarioLoveHookup::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Hookup", "Someone you just met wants to hook up with you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveHookup::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveHookup::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
