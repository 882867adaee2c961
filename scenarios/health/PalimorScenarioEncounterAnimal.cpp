// An encounter with an animal; drawn by the year's random draw, at most twice.
#include "scenarios/health/PalimorScenarioEncounterAnimal.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioEncounterAnimal::PalimorScenarioEncounterAnimal() {
  ExteriorTitle = "Encounter";
}

// Draws the encounter only for a free hero of 18 or more. Without a life or hero there is nothing
// to test, and the answer is no.
bool PalimorScenarioEncounterAnimal::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Counts earlier showings under the class name: 0 and 1 pass, 2 does not, which gives the limit
  // of two.
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison();
}

// Only freedom is checked again, as the hero may have been jailed since the draw. Age and the
// count are left to the draw's test.
bool PalimorScenarioEncounterAnimal::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEncounterAnimal::ChoiceSelectedAtIndex(int /*indexZI*/) {
  ScenarioKit::RefreshAndLog("");
}

void PalimorScenarioEncounterAnimal::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Animal", "You came across an animal.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEncounterAnimal::ShowFromDerived() {
  Show();
}

// The refresh supplies the title and text, which the constructor leaves unset, so it must precede
// the base call.
void PalimorScenarioEncounterAnimal::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
