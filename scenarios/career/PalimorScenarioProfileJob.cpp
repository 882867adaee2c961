// The screen of the hero's current job, opened by the occupation button while employed.
#include "scenarios/career/PalimorScenarioProfileJob.h"

#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioProfileJob::PalimorScenarioProfileJob(
    std::shared_ptr<PalimorSimOccupationEmployee> theEmployee)
    : _employee(std::move(theEmployee)) {
  ExteriorTitle = "Job";
  HasDismissButton = true;
  if (_employee && _employee->Job && _employee->Job->Career)
    CustomEmojiIndex = PalimorEmojiHub::EmojiForCareer(*_employee->Job->Career);
}

bool PalimorScenarioProfileJob::ScenarioStillApplies() {
  return ScenarioPlaceholder::HeroStillHolds(_employee);
}

void PalimorScenarioProfileJob::RefreshScenario() {
  ScenarioPlaceholder::Fill(*this, _employee ? _employee->JobTitle() : std::string("Job"),
                            "Your work goes on.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileJob::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileJob::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
