// The school dance; drawn by the year's random draw, once per life.
#include "scenarios/career/PalimorScenarioSchoolDance.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolDance::PalimorScenarioSchoolDance() {
  ExteriorTitle = "School";
}

bool PalimorScenarioSchoolDance::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const int schoolType = ScenarioPlaceholder::CurrentSchoolType(hero);
  if (schoolType != SCHOOL_TYPE::_ELEMENTARY && schoolType != SCHOOL_TYPE::_HIGH) return false;
  return hero.Age > 9 && !life->Lover && presented == 0;
}

void PalimorScenarioSchoolDance::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "School Dance", "Your school is holding a dance.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolDance::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolDance::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
