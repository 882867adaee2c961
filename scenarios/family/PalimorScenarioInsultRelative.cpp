// Someone insults a relative of the hero; drawn by the year's random draw, at most five times.
#include "scenarios/family/PalimorScenarioInsultRelative.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioInsultRelative::PalimorScenarioInsultRelative() {
  ExteriorTitle = "Conflict";
}

bool PalimorScenarioInsultRelative::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const bool relative = (life->Father && life->Father->Alive) || (life->Mother && life->Mother->Alive) ||
                        life->Lover || !life->ChildArray.empty();
  return relative && hero.Age > 17 && presented <= 4 && !hero.CurrentlyInPrison();
}

void PalimorScenarioInsultRelative::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Insulted", "Someone insulted a member of your family.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioInsultRelative::ShowFromDerived() {
  Show();
}

void PalimorScenarioInsultRelative::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
