// The dismissal and the way the hero leaves.
#include "scenarios/career/PalimorScenarioJobTermination.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/career/DismissalAnswer.h"
#include "scenarios/career/JobReading.h"

namespace {

// Tells the hero of a dismissal and carries it out once the hero answers. Both constructors fill
// the whole card through SetupScenarioWithReasonString, so its texts are fixed at that moment and
// Show merely runs the base refresh and display. The job ends in ChoiceSelectedAtIndex, not at
// construction, and only if the hero still holds the same employment that was passed in.
bool AppliedElsewhere(int reason) {
  return reason == JOB_QUALIFICATION::_DISQUALIFIED_DISLOYAL;
}

// The "Reason" row of the year's dismissals: every reason but a drug test and a car reads as the
// hero's performance, the age included.
std::string ReasonStringFor(int reason) {
  switch (reason) {
    case JOB_QUALIFICATION::_DISQUALIFIED_DRUG_TEST:
      return "Failed Drug Test";
    case JOB_QUALIFICATION::_DISQUALIFIED_VEHICLE:
      return "No Car";
    // Applying elsewhere lands here too, but SetupScenarioWithReasonString leaves the row out for
    // that reason.
    default:
      return "Performance";
  }
}

// Each ending starts with a space and has no full stop, because ChoiceSelectedAtIndex puts it
// after the employer's name and adds the stop itself. A reason without wording of its own gives
// the plain sentence.
std::string LogEndingFor(int reason) {
  switch (reason) {
    case JOB_QUALIFICATION::_DISQUALIFIED_VEHICLE:
      return " because I don't have a car";
    case JOB_QUALIFICATION::_DISQUALIFIED_DRUG_TEST:
      return " after failing a drug test";
    case JOB_QUALIFICATION::_DISQUALIFIED_DISLOYAL:
      return " after my supervisor discovered I applied for another job";
    default:
      return "";
  }
}

}  // namespace

PalimorScenarioJobTermination::PalimorScenarioJobTermination(
    std::shared_ptr<PalimorSimOccupationEmployee> theEmployee, int theReason)
    : _employee(std::move(theEmployee)), _reason(theReason) {
  // Called in the body because the setup reads _employee and _reason, which must be filled first;
  // theEmployee has been moved from by now.
  SetupScenarioWithReasonString(ReasonStringFor(theReason));
}

PalimorScenarioJobTermination::PalimorScenarioJobTermination(
    std::shared_ptr<PalimorSimOccupationEmployee> theEmployee)
    : _employee(std::move(theEmployee)) {
  // This text is meant for the card's Reason row; the log ending is chosen from _reason instead.
  SetupScenarioWithReasonString("Addiction");
}

void PalimorScenarioJobTermination::SetupScenarioWithReasonString(const std::string& reasonString) {
  HasDismissButton = false;
  ExteriorTitle = "Job";
  Title = "Terminated";
  // A null employee is tolerated while the card is built: the names are empty and the years are 0.
  const std::string title = _employee ? _employee->JobTitle() : std::string();
  const std::string employer = _employee ? JobReading::EmployerName(_employee->Job) : std::string();
  Body = "You have been fired from your position as " + title + " for " + employer +
         (AppliedElsewhere(_reason) ? " after your supervisor discovered you applied for a job elsewhere."
                                    : ".");
  TableDictionary.Clear();
  // The body already tells of the application elsewhere, so the row is dropped rather than reading
  // "Performance".
  if (!AppliedElsewhere(_reason)) TableDictionary.Set("Reason", reasonString);
  TableDictionary.Set("Years in Position", std::to_string(_employee ? _employee->YearsCompleted : 0));
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Insult my supervisor", false, true);
  ChoiceArray.emplace_back("Wish my supervisor well", false, true);
  PalimorScenario::RefreshScenario();
}

bool PalimorScenarioJobTermination::ScenarioStillApplies() {
  return ScenarioKit::HeroStillHolds(_employee);
}

void PalimorScenarioJobTermination::ChoiceSelectedAtIndex(int indexZI) {
  // A job that ended earlier in the chain (a sentence fires too) is not ended twice.
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !ScenarioKit::HeroStillHolds(_employee)) return;
  // The title and the employer are read while the job is still held, before the hero leaves it
  // below.
  std::string line = "I was fired from my job as " + _employee->JobTitle() + " for " +
                     JobReading::EmployerName(_employee->Job) + LogEndingFor(_reason) + ".";
  // One answer supplies the insult for both the log line and the result card, so the two quote the
  // same words.
  const DismissalAnswer::Given answer = DismissalAnswer::Give(*hero, ScenarioKit::ChoiceKey(*this, indexZI));
  if (answer.kind == DismissalAnswer::Kind::Insult) {
    line += " I called my supervisor " + answer.insult + " on my way out.";
    ScenarioKit::InsertResult(*this, "Stay classy",
                              "You called your supervisor " + answer.insult + " on your way out!");
  } else if (answer.kind == DismissalAnswer::Kind::Thanks) {
    line += " I thanked my supervisor for the opportunity.";
  }
  // Reached whatever the answer was, even one that is neither insult nor thanks: the choice alters
  // the farewell, not the dismissal. It comes before RefreshAndLog, so the refresh finds the hero
  // without this job.
  hero->LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_FIRED);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioJobTermination::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobTermination::Show() {
  // The base refresh is called directly because the constructor has already built the text, rows
  // and choices, and nothing has to be drawn anew.
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
