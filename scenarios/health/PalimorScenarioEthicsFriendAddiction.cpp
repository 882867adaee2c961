// The best friend struggles with an addiction; drawn by the year's random draw, once per life.
#include "scenarios/health/PalimorScenarioEthicsFriendAddiction.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Tells a hero of 25 or more, outside prison, about a friend's addiction, unless the keep-it-clean
// setting is on. The eligibility test works on the current life alone, and Show fills in heading
// and sentence through RefreshScenario before the base class takes over.
PalimorScenarioEthicsFriendAddiction::PalimorScenarioEthicsFriendAddiction() {
  ExteriorTitle = "Friend";
}

bool PalimorScenarioEthicsFriendAddiction::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Strictly over 24, so 24 fails and 25 passes; the count must still be 0, which rules out a
  // repeat.
  return hero.Age > 24 && presented == 0 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

void PalimorScenarioEthicsFriendAddiction::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Substance Abuser", "Your best friend is struggling with an addiction.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEthicsFriendAddiction::ShowFromDerived() {
  Show();
}

void PalimorScenarioEthicsFriendAddiction::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
