// A teacher flirts with the hero in high school; drawn by the year's random draw, once per life.
#include "scenarios/career/PalimorScenarioSchoolTeacherFlirts.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioSchoolTeacherFlirts::PalimorScenarioSchoolTeacherFlirts() {
  ExteriorTitle = "School";
}

bool PalimorScenarioSchoolTeacherFlirts::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return ScenarioPlaceholder::CurrentSchoolType(hero) == SCHOOL_TYPE::_HIGH && hero.Age > 12 && hero.Att_appearance >= 80 &&
         presented == 0;
}

void PalimorScenarioSchoolTeacherFlirts::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Teacher", "One of your teachers has been flirting with you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSchoolTeacherFlirts::ShowFromDerived() {
  Show();
}

void PalimorScenarioSchoolTeacherFlirts::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
