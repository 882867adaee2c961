// The hero questions its sexuality; drawn by the year's random draw.
#include "scenarios/family/PalimorScenarioSexualityChallenge.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSexualityChallenge::PalimorScenarioSexualityChallenge() {
  ExteriorTitle = "Identity";
}

bool PalimorScenarioSexualityChallenge::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  if (hero.Sexuality != SEXUALITY::_UNDECIDED && hero.Sexuality != SEXUALITY::_HETERO) return false;
  if (hero.Att_homo <= 15 || hero.Age <= 15) return false;
  // A strong leaning may come back up to five times; otherwise the question comes once.
  if (hero.Att_homo > 80 ? presented >= 5 : presented > 0) return false;
  return !hero.CurrentlyInPrison() && !PalimorReference::KeepItClean();
}

void PalimorScenarioSexualityChallenge::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Sexuality", "You find yourself questioning your sexuality.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSexualityChallenge::ShowFromDerived() {
  Show();
}

void PalimorScenarioSexualityChallenge::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
