// The parent of the other gender objects to the hero's career; drawn by the year's random draw, once per
// life.
#include "scenarios/career/PalimorScenarioJobUpsetsParent.h"

#include "data/PalimorDataCareer.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioJobUpsetsParent::PalimorScenarioJobUpsetsParent() {
  // The mother objects for a son, the father for a daughter.
  if (const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife(); life && life->Hero) {
    if (life->Hero->Gender == GENDER::_MALE) _parent = life->Mother;
    if (life->Hero->Gender == GENDER::_FEMALE) _parent = life->Father;
  }
  if (_parent) ExteriorTitle = _parent->Gender == GENDER::_FEMALE ? "Mother" : "Father";
}

bool PalimorScenarioJobUpsetsParent::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const bool parentAlive = (hero.Gender == GENDER::_MALE && life->Mother && life->Mother->Alive) ||
                           (hero.Gender == GENDER::_FEMALE && life->Father && life->Father->Alive);
  if (!parentAlive) return false;
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation);
  if (!employee || !employee->Job || !employee->Job->Career || !employee->Job->Career->CouldUpsetParents)
    return false;
  if (!life->Past || life->Past->WorkingExperienceYearsInCareer(*employee->Job->Career) > 10)
    return false;
  return presented == 0;
}

bool PalimorScenarioJobUpsetsParent::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->CurrentlyHasAJob() && _parent && _parent->Alive;
}

void PalimorScenarioJobUpsetsParent::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Argument", "Your parent is unhappy with your choice of career.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobUpsetsParent::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobUpsetsParent::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
