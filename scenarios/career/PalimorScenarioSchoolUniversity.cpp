// The offer to apply to university after high school; one of the five yearly scenarios, once per life.
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolUniversity::PalimorScenarioSchoolUniversity() {
  ExteriorTitle = "Education";
  HasDismissButton = true;
}

bool PalimorScenarioSchoolUniversity::ScenarioIsAgeAppropriateForPush(std::shared_ptr<PalimorLife> life) {
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  if (presented != 0 || hero.CurrentlyHasAJob() || hero.CurrentlyInTheMilitary()) return false;
  if (!hero.PlaceOfResidence || !hero.PlaceOfResidence->Country) return false;
  if (hero.Age < hero.PlaceOfResidence->Country->SchoolLeavingAge || hero.Age > 21) return false;
  const auto highest = life->Past ? life->Past->HighestSchoolCompleted() : nullptr;
  if (!highest || highest->SchoolType != SCHOOL_TYPE::_HIGH) return false;
  if (hero.EducationalAbilityScore() < 30) return false;
  return !hero.CurrentlyInSchool() && !hero.CurrentlyInPrison();
}

bool PalimorScenarioSchoolUniversity::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison() && !hero->CurrentlyInSchool() && !hero->CurrentlyHasAJob() &&
         !hero->CurrentlyInTheMilitary();
}

void PalimorScenarioSchoolUniversity::RefreshScenario() {
  // A queued offer must be answered; one the player opened can be dismissed.
  HasDismissButton = !PushScenario;
  ScenarioPlaceholder::Fill(*this, "University", "You could apply to university.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolUniversity::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolUniversity::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
