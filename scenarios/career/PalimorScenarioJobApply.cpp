// One job offer of the hero's city and the application for it.
#include "scenarios/career/PalimorScenarioJobApply.h"

#include <utility>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "scenarios/career/JobReading.h"

namespace {

// Presents one job offer as a card and settles the application for it. Show rebuilds the rows and
// the single choice from the job; picking that choice runs the job's qualification test again, and
// the result leads to Hire or Reject. Both insert a result card, change the hero and return a log
// line, which ChoiceSelectedAtIndex passes to RefreshAndLog as its last step.
std::string SalaryText(const PalimorSimJob& job) {
  return PalimorReference::CurrencyStringForAmount(job.Salary());
}

// What the offer asks of the hero's work so far: the position just below a position that cannot be
// taken from outside, else the career's years; empty when it asks nothing.
std::string WorkExperienceText(const PalimorSimJob& job) {
  if (!job.Career) return "";
  const PalimorDataCareer& career = *job.Career;
  const int position = job.SeniorityTrackPositionZI;
  // With a limit of 1, position 2 is above it and asks for the track's entry at index 1, while
  // position 1 goes on to the test of working years.
  if (position > career.SeniorityTrackCanSkipPositions) {
    // Position 0 gets here only under a negative limit; the cast then turns -1 into a huge index,
    // which fails the bounds test and gives an empty text.
    const size_t below = static_cast<size_t>(position - 1);
    return below < career.SeniorityTrackArray.size() ? career.SeniorityTrackArray[below] : "";
  }
  if (career.RequiredWorkingYears > 0)
    return ScenarioKit::Fill("{0} Years", {std::to_string(career.RequiredWorkingYears)});
  return "";
}

// 0 means no requirement, and RefreshScenario then leaves the Education row out; an offer without
// a career counts as asking for nothing.
int RequiredEducation(const PalimorSimJob& job) {
  return job.Career ? job.Career->RequiredEducation : 0;
}

// Hires the hero, who first walks out of a held job; returns the log line.
std::string Hire(PalimorScenario& scenario, PalimorSimHero& hero, const std::shared_ptr<PalimorSimJob>& job) {
  const std::string title = JobReading::Title(job);
  const std::string employer = JobReading::EmployerName(job);
  const std::string salary = SalaryText(*job);
  hero.ImpactHappiness(2);
  std::string line;
  // This has to come before StartJob, so that the line names the job being left and not the new
  // one. Only a hero who holds a job pays the discipline and karma.
  if (const auto held = JobReading::HeroEmployment()) {
    hero.ImpactDiscipline(-3);
    hero.ImpactKarma(-3);
    line = "I stopped showing up to work for my old position as " + held->JobTitle() + " for " +
           JobReading::EmployerName(held->Job) + ".\n";
  }
  // Appended rather than assigned, so a hero who walks out of a job gets the leaving and the
  // hiring in one log entry.
  line +=
      "I was hired for the position of " + title + " for " + employer + " with a salary of " + salary + ".";
  hero.StartJob(job);

  const auto card = ScenarioKit::InsertResultWithQuip(
      scenario, {"Welcome aboard", "When can you start?", "Bringing home the bacon", "Perfect fit"},
      "Welcome to " + employer + "!");
  card->TableDictionary.Set("Title", title);
  card->TableDictionary.Set("Career", JobReading::CareerName(job));
  card->TableDictionary.Set("Employer", employer);
  card->TableDictionary.Set("Salary", SalaryText(*job));
  return line;
}

// The reasons a rejection names; any other failed test means no interview.
struct StatedReason {
  int qualification;
  const char* reason;
  const char* logEnding;
  int happiness;  // impact score; 0 for none
};
// Each logEnding starts with a space and closes the sentence, because Reject puts it straight
// after the employer's name. A new entry here is enough to give another failed test its own
// wording.
constexpr StatedReason kStatedReasons[] = {
    {JOB_QUALIFICATION::_DISQUALIFIED_DRUG_TEST, "Failed Drug Test",
     " but was rejected because I failed a drug test.", -2},
    {JOB_QUALIFICATION::_DISQUALIFIED_CRIMINAL_RECORD, "Criminal Record",
     " but was rejected because of my criminal record.", 0},
    {JOB_QUALIFICATION::_DISQUALIFIED_VEHICLE, "No Car", " but was rejected because I don't have a car.", 0},
    {JOB_QUALIFICATION::_DISQUALIFIED_DRIVING_LICENSE, "No Driving License",
     " but was rejected because I don't have a driving license.", 0},
};

// Null when the failed test has no entry, which Reject takes as no interview. The pointer leads
// into the constant table, so it stays valid and nobody has to free it.
const StatedReason* StatedReasonFor(int qualification) {
  for (const StatedReason& stated : kStatedReasons)
    if (stated.qualification == qualification) return &stated;
  return nullptr;
}

// Turns the application down for the failed test; returns the log line.
std::string Reject(PalimorScenario& scenario, PalimorLife& life, const std::shared_ptr<PalimorSimJob>& job,
                   int qualification) {
  // The caller must have checked life.Hero, as ChoiceSelectedAtIndex does.
  PalimorSimHero& hero = *life.Hero;
  const std::string title = JobReading::Title(job);
  const std::string employer = JobReading::EmployerName(job);
  const StatedReason* stated = StatedReasonFor(qualification);
  const std::string body =
      stated ? "Your application for the " + title + " position at " + employer + " was rejected."
             : "You didn't get an interview for the " + title + " position at " + employer + ".";
  const auto card = ScenarioKit::InsertResultWithQuip(
      scenario, {"Rejected", "Denied", "Maybe it's for the better", "Time for my backup plan"}, body);
  // A stated reason applies its own score and leaves AgeAtLastJobRejection alone. Without one, a
  // first turn-down at age 30 scores -2 and records 30, another at 30 scores -1, and the next at
  // 31 scores -2 again.
  if (stated) {
    card->TableDictionary.Set("Reason", stated->reason);
    if (stated->happiness != 0) hero.ImpactHappiness(stated->happiness);
  } else if (hero.Age == life.AgeAtLastJobRejection) {
    hero.ImpactHappiness(-1);  // a second turn-down within the same year of age hurts less
  } else {
    life.AgeAtLastJobRejection = hero.Age;
    hero.ImpactHappiness(-2);
  }
  return "I applied for the position of " + title + " at " + employer +
         (stated ? stated->logEnding : " but didn't get an interview.");
}

}  // namespace

PalimorScenarioJobApply::PalimorScenarioJobApply(std::shared_ptr<PalimorSimJob> theJob)
    : Job(std::move(theJob)) {
  ExteriorTitle = "Job";
  HasDismissButton = true;
  // Without a job or a career the emoji index keeps the value the base class gave it.
  if (Job && Job->Career) CustomEmojiIndex = PalimorEmojiHub::EmojiForCareer(*Job->Career);
}

bool PalimorScenarioJobApply::ScenarioStillApplies() {
  // Only the offer's existence counts here; a hero who fails the qualification test still gets to
  // see the card.
  return Job != nullptr;
}

void PalimorScenarioJobApply::RefreshScenario() {
  // Both are rebuilt from nothing, since a second refresh would otherwise add the choice again and
  // keep rows that no longer belong. Without a job they stay empty.
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (Job) {
    const std::string title = JobReading::Title(Job);
    const std::string career = JobReading::CareerName(Job);
    Title = title;
    Body = "Apply for this open position today!";
    TableDictionary.Set("Title", title);
    // Left out when the career is named like the position, which would show the same text twice.
    if (career != title) TableDictionary.Set("Career", career);
    TableDictionary.Set("Employer", JobReading::EmployerName(Job));
    TableDictionary.Set("Salary", SalaryText(*Job));
    if (const std::string experience = WorkExperienceText(*Job); !experience.empty())
      TableDictionary.Set("Work Experience", experience);
    if (const int education = RequiredEducation(*Job); education != 0)
      TableDictionary.Set("Education", PalimorDataHub::GetStringForSchoolType(education));
    // The lists stay open behind a rejection, so the player can try the next offer.
    const bool qualified = Job->HeroQualification() == JOB_QUALIFICATION::_QUALIFIED;
    // The result is handed to the choice as its last argument, but it does not settle the
    // application: ChoiceSelectedAtIndex runs the test again.
    ChoiceArray.emplace_back("Apply for this position", false, qualified);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioJobApply::ChoiceSelectedAtIndex(int indexZI) {
  // The choice is recognised by a lower-case word of its text and not by its index, so a new
  // wording of the choice must keep "apply" or picking it does nothing.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("apply") == std::string::npos) return;
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !Job) return;
  // Tested once and passed on, so that the branch taken and the reason stated in a rejection come
  // from the same result.
  const int qualification = Job->HeroQualification();
  const std::string line = qualification == JOB_QUALIFICATION::_QUALIFIED
                               ? Hire(*this, *life->Hero, Job)
                               : Reject(*this, *life, Job, qualification);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioJobApply::ShowFromDerived() {
  Show();
}

void PalimorScenarioJobApply::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
