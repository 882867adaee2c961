// Someone nearby is in danger; drawn by the year's random draw, once per life.
#include "scenarios/health/PalimorScenarioEthicsSaveLife.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Places a hero of 21 or more, outside prison, near someone in danger. Eligibility is worked out
// from the current life, and showing always refreshes the heading and sentence before the base
// class displays them.
PalimorScenarioEthicsSaveLife::PalimorScenarioEthicsSaveLife() {
  ExteriorTitle = "Citizen";
}

bool PalimorScenarioEthicsSaveLife::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Needs a count of exactly 0, so a first showing rules out a second; age 21 is the first to
  // pass.
  return hero.Age > 20 && presented == 0 && !hero.CurrentlyInPrison();
}

void PalimorScenarioEthicsSaveLife::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Situation", "Someone nearby is in danger.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsSaveLife::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsSaveLife::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
