// Someone offers the hero food; drawn by the year's random draw, at most five offers a life.
#include "scenarios/health/PalimorScenarioOfferFood.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Offers something to eat to a hero of 16 or more who is not in prison. The limit is read from the
// life's record of food offers, and Show refreshes the text before the base class displays it.
PalimorScenarioOfferFood::PalimorScenarioOfferFood() {
  ExteriorTitle = "Food";
}

bool PalimorScenarioOfferFood::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Age 16 passes, and a record of five offers closes the scenario while four leave it open.
  return hero.Age >= 16 && life->OfferedFoodArray.size() < 5 && !hero.CurrentlyInPrison();
}

void PalimorScenarioOfferFood::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Food", "You were offered something to eat.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOfferFood::ShowFromDerived() {
  Show();
}

void PalimorScenarioOfferFood::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
