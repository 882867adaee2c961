// The hero finds something of value; drawn by the year's random draw, at most twice.
#include "scenarios/health/PalimorScenarioEthicsFindObject.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Lets an adult hero outside prison come across something on the ground. Eligibility depends on
// the current life and on how often this class was presented; Show then refreshes the text before
// the base class displays it.
PalimorScenarioEthicsFindObject::PalimorScenarioEthicsFindObject() {
  ExteriorTitle = "Citizen";
}

bool PalimorScenarioEthicsFindObject::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // With one earlier showing the test still passes, with two it fails; the first age is 18.
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison();
}

void PalimorScenarioEthicsFindObject::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Found", "You found something on the ground.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFindObject::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFindObject::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
