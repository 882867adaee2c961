// A dismissal, queued by the hero's year; any answer ends the job.
#include "scenarios/career/PalimorScenarioJobTermination.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/ScenarioPlaceholder.h"

PalimorScenarioJobTermination::PalimorScenarioJobTermination(
    std::shared_ptr<PalimorSimOccupationEmployee> theEmployee, int theReason)
    : _employee(std::move(theEmployee)), _reason(theReason) {
  ExteriorTitle = "Job";
  _reasonString = ReasonStringFor(theReason);
}

PalimorScenarioJobTermination::PalimorScenarioJobTermination(
    std::shared_ptr<PalimorSimOccupationEmployee> theEmployee)
    : _employee(std::move(theEmployee)) {
  ExteriorTitle = "Job";
  _reasonString = "Addiction";
}

std::string PalimorScenarioJobTermination::ReasonStringFor(int theReason) {
  switch (theReason) {
    case 2:
      return "Failed Drug Test";
    case 8:
      return "No Car";
    case 4:
      return "Age";
    case 11:
      return "";
    default:
      return "Performance";
  }
}

void PalimorScenarioJobTermination::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // Any answer ends the job as a firing, if the hero still has it.
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || life->Hero->Occupation != _employee) return;
  life->Hero->LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_FIRED);
  ScenarioKit::RefreshAndLog("");
}

bool PalimorScenarioJobTermination::ScenarioStillApplies() {
  return ScenarioPlaceholder::HeroStillHolds(_employee);
}

void PalimorScenarioJobTermination::RefreshScenario() {
  TableDictionary.Clear();
  if (!_reasonString.empty()) TableDictionary.Set("Reason", _reasonString);
  ScenarioPlaceholder::Fill(
      *this, "Terminated",
      _reason == 11 ? "You have been fired after applying for a job elsewhere." : "You have been fired.");
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobTermination::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobTermination::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
