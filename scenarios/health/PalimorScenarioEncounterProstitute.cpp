// A street encounter with a prostitute; drawn by the year's random draw, at most twice.
#include "scenarios/health/PalimorScenarioEncounterProstitute.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Offers an adult hero outside prison a street encounter, unless the keep-it-clean setting is on.
// Eligibility reads the current life, its hero and the count kept under the class name. Show
// rebuilds the text through RefreshScenario before handing over to the base class, and the choice
// handler ignores which button was picked.
PalimorScenarioEncounterProstitute::PalimorScenarioEncounterProstitute() {
  ExteriorTitle = "Encounter";
}

bool PalimorScenarioEncounterProstitute::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Counts 0 and 1 pass and 2 fails, so a second showing is the last.
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison() &&
         !PalimorReference::KeepItClean();
}

// Tests neither the count nor the keep-it-clean setting; those matter only for eligibility.
bool PalimorScenarioEncounterProstitute::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEncounterProstitute::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioEncounterProstitute::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Encounter", "A stranger approached you on the street.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEncounterProstitute::ShowFromDerived() {
  Show();
}

void PalimorScenarioEncounterProstitute::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
