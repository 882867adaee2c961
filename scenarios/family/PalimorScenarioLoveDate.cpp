// A date with someone the hero met at the gym or the library; drawn by the year's random draw.
#include "scenarios/family/PalimorScenarioLoveDate.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioLoveDate::PalimorScenarioLoveDate() {
  ExteriorTitle = "Love";
  _metAtGym = PalimorReference::GetRandomNumber(0, 2) == 1;
  _metAtLibrary = !_metAtGym;
}

PalimorScenarioLoveDate::PalimorScenarioLoveDate(bool metAtGym) {
  ExteriorTitle = "Love";
  _metAtGym = metAtGym;
  _metAtLibrary = !metAtGym;
}

bool PalimorScenarioLoveDate::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  return !life->Lover && hero.Age >= 18 && hero.Age <= 65 && !hero.CurrentlyInPrison();
}

void PalimorScenarioLoveDate::RefreshScenario() {
  // A date the player opened can be dismissed; a queued one must be answered.
  HasDismissButton = !PushScenario;
  ScenarioPlaceholder::Fill(*this, "Date", "You met someone who might be worth a date.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveDate::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveDate::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
