// The hero finds drugs; drawn by the year's random draw, once per life.
#include "scenarios/health/PalimorScenarioEthicsFindDrugs.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Confronts a hero of 21 or more, outside prison, with a bag of drugs, unless the keep-it-clean
// setting is on. Show calls RefreshScenario, which fills the heading and sentence and then runs
// the base refresh, before the base class shows the result.
PalimorScenarioEthicsFindDrugs::PalimorScenarioEthicsFindDrugs() {
  ExteriorTitle = "Citizen";
}

bool PalimorScenarioEthicsFindDrugs::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Strictly over 20, so 21 is the first age that passes; one earlier showing is enough to rule it
  // out.
  return hero.Age > 20 && presented == 0 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

void PalimorScenarioEthicsFindDrugs::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Drugs", "You found a bag of drugs.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFindDrugs::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFindDrugs::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
