// One job offer of the hero's city, opened from the jobs list of the occupation panel.
#include "scenarios/career/PalimorScenarioJobApply.h"

#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

std::string EmployerName(const PalimorSimJob& job) {
  return job.Company ? job.Company->CompanyName : std::string();
}

}  // namespace

PalimorScenarioJobApply::PalimorScenarioJobApply(std::shared_ptr<PalimorSimJob> theJob)
    : Job(std::move(theJob)) {
  ExteriorTitle = "Job";
  HasDismissButton = true;
  if (Job && Job->Career) CustomEmojiIndex = PalimorEmojiHub::EmojiForCareer(*Job->Career);
}

bool PalimorScenarioJobApply::ScenarioStillApplies() {
  return Job != nullptr;
}

void PalimorScenarioJobApply::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !Job) return;
  const std::string title = Job->JobTitle();
  const std::string employer = EmployerName(*Job);
  if (Job->HeroQualification() != 0) {
    ScenarioKit::InsertResult(
        *this, "Rejected",
        "Your application for the " + title + " position at " + employer + " was rejected.");
    ScenarioKit::RefreshAndLog("I applied for the position of " + title + " at " + employer +
                               " but was rejected.");
    return;
  }
  hero->StartJob(Job);
  ScenarioKit::InsertResult(*this, "Welcome aboard", "Welcome to " + employer + "!");
  ScenarioKit::RefreshAndLog("I was hired for the position of " + title + " for " + employer +
                             " with a salary of " + PalimorReference::CurrencyStringForAmount(Job->Salary()) +
                             ".");
}

void PalimorScenarioJobApply::RefreshScenario() {
  TableDictionary.Clear();
  if (Job) {
    TableDictionary.Set("Employer", EmployerName(*Job));
    TableDictionary.Set("Salary", PalimorReference::CurrencyStringForAmount(Job->Salary()));
  }
  ScenarioPlaceholder::Fill(*this, Job ? Job->JobTitle() : std::string("Job"),
                            "Apply for this open position today!");
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Apply for this position", false, Job && Job->HeroQualification() == 0);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobApply::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobApply::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
