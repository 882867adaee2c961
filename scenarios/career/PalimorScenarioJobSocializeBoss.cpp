// The supervisor invites the hero out; drawn by the year's random draw, once per life.
#include "scenarios/career/PalimorScenarioJobSocializeBoss.h"

#include "data/PalimorDataCareer.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioJobSocializeBoss::PalimorScenarioJobSocializeBoss() {
  ExteriorTitle = "Job";
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const auto employee =
      hero ? PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation) : nullptr;
  if (employee && employee->Job && employee->Job->Career)
    CustomEmojiIndex = PalimorEmojiHub::EmojiForCareerTitle(employee->Job->Career->Career);
}

bool PalimorScenarioJobSocializeBoss::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.CurrentlyHasAJob() && presented == 0;
}

bool PalimorScenarioJobSocializeBoss::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->CurrentlyHasAJob();
}

void PalimorScenarioJobSocializeBoss::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, "Supervisor", "Your supervisor invited you out after work.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobSocializeBoss::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobSocializeBoss::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
