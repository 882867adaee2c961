// A schoolmate offers the hero its first kiss; drawn by the year's random draw, once per life.
#include "scenarios/family/PalimorScenarioLoveFirstKiss.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioLoveFirstKiss::PalimorScenarioLoveFirstKiss() {
  ExteriorTitle = "Love";
}

bool PalimorScenarioLoveFirstKiss::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  const int schoolType = ScenarioPlaceholder::CurrentSchoolType(hero);
  if (schoolType != SCHOOL_TYPE::_ELEMENTARY && schoolType != SCHOOL_TYPE::_HIGH) return false;
  if (hero.Age < 10 || life->Lover || (life->Past && !life->Past->ExLoverArray.empty())) return false;
  if (life->NumSexualPartners != 0 || hero.Sexuality != SEXUALITY::_UNDECIDED) return false;
  return presented == 0;
}

void PalimorScenarioLoveFirstKiss::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "First Kiss", "A schoolmate wants to kiss you.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveFirstKiss::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveFirstKiss::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
