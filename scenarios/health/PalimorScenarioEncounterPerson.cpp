// A street encounter with a stranger; drawn by the year's random draw, at most five times.
#include "scenarios/health/PalimorScenarioEncounterPerson.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

// Offers an adult hero outside prison a meeting with a stranger. ScenarioIsEligibleForRandomPush
// decides whether it may be drawn, and ScenarioStillApplies is a looser test of the same hero.
// Showing runs from ShowFromDerived through Show to RefreshScenario, so the text is filled in
// before the base class shows it.
PalimorScenarioEncounterPerson::PalimorScenarioEncounterPerson() {
  ExteriorTitle = "Encounter";
}

bool PalimorScenarioEncounterPerson::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Age 18 passes and 17 does not; counts 0 to 4 pass, so a fifth showing is still allowed.
  return hero.Age > 17 && presented <= 4 && !hero.CurrentlyInPrison();
}

// Leaves out age and count, so only a missing hero or prison makes it false.
bool PalimorScenarioEncounterPerson::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEncounterPerson::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioEncounterPerson::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Encounter", "You ran into a stranger on the street.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEncounterPerson::ShowFromDerived() {
  Show();
}

void PalimorScenarioEncounterPerson::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
