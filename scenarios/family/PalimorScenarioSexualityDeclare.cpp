// The hero works out its sexuality; drawn by the year's random draw.
#include "scenarios/family/PalimorScenarioSexualityDeclare.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioSexualityDeclare::PalimorScenarioSexualityDeclare() {
  ExteriorTitle = "Identity";
}

bool PalimorScenarioSexualityDeclare::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  return hero.Age >= 14 && hero.Age <= 24 && hero.Sexuality == SEXUALITY::_UNDECIDED;
}

void PalimorScenarioSexualityDeclare::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Sexuality", "You have been thinking about who you are attracted to.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSexualityDeclare::ShowFromDerived() {
  Show();
}

void PalimorScenarioSexualityDeclare::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
