// A team-building event at work; drawn by the year's random draw, once per job.
#include "scenarios/career/PalimorScenarioJobTeamBuilding.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/ScenarioPlaceholder.h"
PalimorScenarioJobTeamBuilding::PalimorScenarioJobTeamBuilding() {
  ExteriorTitle = "Job";
}

bool PalimorScenarioJobTeamBuilding::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation);
  return hero.Age > 20 && employee && !employee->TeamBuildingOffered;
}

bool PalimorScenarioJobTeamBuilding::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->CurrentlyHasAJob();
}

void PalimorScenarioJobTeamBuilding::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Team Building", "Your employer is holding a team-building event.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobTeamBuilding::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobTeamBuilding::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
