// Someone offers the hero a drink; drawn by the year's random draw, at most five offers a life.
#include "scenarios/health/PalimorScenarioOfferAlcohol.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Offers a drink to an adult hero outside prison. The limit comes from the life's own record of
// alcohol offers rather than from a presentation count, and Show refreshes the text before the
// base class displays it.
PalimorScenarioOfferAlcohol::PalimorScenarioOfferAlcohol() {
  ExteriorTitle = "Alcohol";
}

bool PalimorScenarioOfferAlcohol::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Four recorded offers still pass and five do not; age 18 itself is enough.
  return hero.Age >= 18 && life->OfferedAlcoholArray.size() < 5 && !hero.CurrentlyInPrison();
}

void PalimorScenarioOfferAlcohol::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Drink", "You were offered a drink.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOfferAlcohol::ShowFromDerived() {
  Show();
}

void PalimorScenarioOfferAlcohol::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
