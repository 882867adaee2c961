// What the job dialogs read of an offer or an employment.
#include "scenarios/career/JobReading.h"

#include "data/PalimorDataCareer.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"

// Reads a job's names behind null checks, so a job without a career or company gives an empty
// string instead of a null access, and finds the hero's employment through the hero's occupation.
std::string JobReading::Title(const std::shared_ptr<PalimorSimJob>& job) {
  return job ? job->JobTitle() : std::string();
}

std::string JobReading::CareerName(const std::shared_ptr<PalimorSimJob>& job) {
  return job && job->Career ? job->Career->Career : std::string();
}

std::string JobReading::EmployerName(const std::shared_ptr<PalimorSimJob>& job) {
  return job && job->Company ? job->Company->CompanyName : std::string();
}

// An occupation of another kind gives null as well, so callers must test the result.
std::shared_ptr<PalimorSimOccupationEmployee> JobReading::HeroEmployment() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation) : nullptr;
}
