// Someone offers the hero drugs; drawn by the year's random draw, at most five offers a life.
#include "scenarios/health/PalimorScenarioOfferDrug.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioOfferDrug::PalimorScenarioOfferDrug() {
  ExteriorTitle = "Drugs";
  // Counts as pushed for the log even when another scenario chains it.
  PushScenario = true;
}

bool PalimorScenarioOfferDrug::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  return hero.Age >= 14 && life->OfferedDrugsArray.size() < 5 && !PalimorReference::KeepItClean();
}

void PalimorScenarioOfferDrug::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Drugs", "You were offered drugs.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOfferDrug::ShowFromDerived() {
  Show();
}

void PalimorScenarioOfferDrug::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
