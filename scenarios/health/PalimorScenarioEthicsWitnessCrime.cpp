// The hero witnesses a crime; drawn by the year's random draw, at most twice.
#include "scenarios/health/PalimorScenarioEthicsWitnessCrime.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Makes an adult hero outside prison the witness of a crime, unless the keep-it-clean setting is
// on. Eligibility combines the hero's state with the count kept under the class name, and Show
// refreshes the text before calling the base class.
PalimorScenarioEthicsWitnessCrime::PalimorScenarioEthicsWitnessCrime() {
  ExteriorTitle = "Citizen";
}

bool PalimorScenarioEthicsWitnessCrime::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // The first age is 18; counts 0 and 1 pass, so two showings are possible and a third is not.
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

void PalimorScenarioEthicsWitnessCrime::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Witness", "You witnessed a crime.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsWitnessCrime::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsWitnessCrime::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
