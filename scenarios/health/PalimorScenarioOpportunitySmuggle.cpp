// An offer to smuggle something across a border; drawn by the year's random draw, at most five times.
#include "scenarios/health/PalimorScenarioOpportunitySmuggle.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Proposes carrying a package over a border to an adult hero outside prison, unless the
// keep-it-clean setting is on. Eligibility reads the current life and the count under the class
// name, and Show refreshes the text before the base class displays it.
PalimorScenarioOpportunitySmuggle::PalimorScenarioOpportunitySmuggle() {
  ExteriorTitle = "Travel";
}

bool PalimorScenarioOpportunitySmuggle::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Four earlier showings still pass and five do not, and the first age is 18.
  return hero.Age > 17 && presented <= 4 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

void PalimorScenarioOpportunitySmuggle::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Offer", "Someone asked you to carry a package across the border.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunitySmuggle::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunitySmuggle::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
