// The team-building outing and whether the hero goes.
#include "scenarios/career/PalimorScenarioJobTeamBuilding.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/career/JobReading.h"

// Invites the hero to a team outing and applies the answer. RefreshScenario draws the pastime into
// _activity, which the invitation and the later log line share. Answering sets TeamBuildingOffered
// on the employee record, which the eligibility test reads, so the draw does not offer it again in
// that job.
PalimorScenarioJobTeamBuilding::PalimorScenarioJobTeamBuilding() {
  HasDismissButton = false;
  ExteriorTitle = "Job";
  Title = "Team Building";
}

bool PalimorScenarioJobTeamBuilding::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation);
  // An age of 20 fails and 21 passes. The flag belongs to the employment and not to the life.
  return hero.Age > 20 && employee && !employee->TeamBuildingOffered;
}

bool PalimorScenarioJobTeamBuilding::ScenarioStillApplies() {
  return JobReading::HeroEmployment() != nullptr;
}

void PalimorScenarioJobTeamBuilding::RefreshScenario() {
  const auto employee = JobReading::HeroEmployment();
  _activity = PalimorDataHub::GetRandomPastime();
  Body = "Your supervisor at " + JobReading::EmployerName(employee ? employee->Job : nullptr) +
         " is sponsoring a team building activity by taking the team " + _activity + ".\n\nWill you go?";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Sure, I'll go", false, true);
  ChoiceArray.emplace_back("No, that sounds lame", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobTeamBuilding::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const auto employee = JobReading::HeroEmployment();
  // Returning before the flag is set means that an answer without a job does not use up the offer.
  if (!hero || !employee) return;
  // Either answer is the one offer of this job.
  employee->TeamBuildingOffered = true;
  std::string line;
  // Only "sure" is looked for; any other key counts as staying away, so a rewording of the first
  // choice must keep that word.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("sure") != std::string::npos) {
    hero->ImpactHappiness(1);
    hero->ImpactDiscipline(3);
    hero->ImpactKarma(2);
    employee->AgeLastImpressedSupervisor = hero->Age;
    line = "I went " + _activity + " with my company on a team building exercise.";
  } else {
    // Staying away takes as much discipline and karma as going gives, but happiness is left
    // unchanged.
    hero->ImpactDiscipline(-3);
    hero->ImpactKarma(-2);
    employee->AgeLastDisappointedSupervisor = hero->Age;
    line = "I didn't go with my company " + _activity + " on a team building exercise.";
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioJobTeamBuilding::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobTeamBuilding::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
