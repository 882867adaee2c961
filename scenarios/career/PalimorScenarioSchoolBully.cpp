// A bully at school; drawn by the year's random draw, once per life.
#include "scenarios/career/PalimorScenarioSchoolBully.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolBully::PalimorScenarioSchoolBully() {
  ExteriorTitle = "School";
}

bool PalimorScenarioSchoolBully::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const int schoolType = ScenarioPlaceholder::CurrentSchoolType(hero);
  if (schoolType != SCHOOL_TYPE::_ELEMENTARY && schoolType != SCHOOL_TYPE::_HIGH) return false;
  if (!(hero.Att_appearance < 50 || hero.Att_intelligence > 50)) return false;
  // Boys always; girls one time in two; any other gender never.
  if (hero.Gender == GENDER::_FEMALE) {
    if (PalimorReference::GetRandomNumber(0, 2) != 0) return false;
  } else if (hero.Gender != GENDER::_MALE) {
    return false;
  }
  return presented == 0;
}

void PalimorScenarioSchoolBully::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Bully", "A bully has been picking on you at school.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolBully::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolBully::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
