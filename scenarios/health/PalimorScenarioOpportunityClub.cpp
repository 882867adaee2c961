// A night out at a club; drawn by the year's random draw, at most three times.
#include "scenarios/health/PalimorScenarioOpportunityClub.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Proposes a night at a club to a hero of 21 to 49 who is not in prison. Eligibility reads the
// current life and the presentation count; Show refreshes heading and sentence before the base
// class displays them.
PalimorScenarioOpportunityClub::PalimorScenarioOpportunityClub() {
  ExteriorTitle = "Leisure";
}

bool PalimorScenarioOpportunityClub::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Both ages are included, so 49 passes and 50 fails; counts 0 to 2 allow a third showing.
  return presented <= 2 && hero.Age >= 21 && hero.Age <= 49 && !hero.CurrentlyInPrison();
}

void PalimorScenarioOpportunityClub::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Clubbing", "You could go out to a club tonight.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioOpportunityClub::ShowFromDerived() {
  Show();
}

void PalimorScenarioOpportunityClub::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
