// The best friend confesses something; drawn by the year's random draw, once per life.
#include "scenarios/health/PalimorScenarioEthicsFriendConfession.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Brings a friend's confession to a hero of 21 or more who is not in prison. The eligibility test
// reads the current life and the count under the class name; ShowFromDerived leads to Show, which
// refreshes the text before the base class displays it.
PalimorScenarioEthicsFriendConfession::PalimorScenarioEthicsFriendConfession() {
  ExteriorTitle = "Friend";
}

bool PalimorScenarioEthicsFriendConfession::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Age 20 fails and 21 passes, and a single earlier showing closes the scenario.
  return hero.Age > 20 && presented == 0 && !hero.CurrentlyInPrison();
}

void PalimorScenarioEthicsFriendConfession::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Confession", "Your best friend has something to confess.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFriendConfession::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFriendConfession::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
