// The screen of the hero's current job and what the hero can do about it.
#include "scenarios/career/PalimorScenarioProfileJob.h"

#include <utility>

#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimPlace.h"
#include "model/RaisePercentage.h"
#include "scenarios/career/JobReading.h"
#include "shell/GameManager.h"

namespace {

// Only this many requests of one job are ever weighed; later ones are turned down unheard.
constexpr int kRequestsThatCanSucceed = 4;

// One whole-number form of the salary for the table, the result cards and the log lines, so that
// they all agree on the amount.
std::string SalaryText(const PalimorSimOccupationEmployee& employee) {
  return PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(employee.Salary));
}

// Meant to be called after CheckForPromotionOrRaise: it pairs the salary with the last raise
// percentage as the employment holds them now, and keeps no old salary to compare with.
std::string NewSalaryText(const PalimorSimOccupationEmployee& employee) {
  return ScenarioKit::Fill("{0} (+{1})",
                           {SalaryText(employee), RaisePercentage::Text(employee.LastRaisePercentage)});
}

// From the retirement age of the country the hero lives in; never where that country is unknown.
bool AtRetirementAge(const PalimorSimHero& hero) {
  if (!hero.PlaceOfResidence || !hero.PlaceOfResidence->Country) return false;
  // The age itself already counts: with a retirement age of 65, a hero of 64 is offered the
  // resignation and one of 65 the retirement in its place.
  return hero.Age >= hero.PlaceOfResidence->Country->GetRetirementAgeForGender(hero.Gender);
}

// A position below the top of its track, or the top of a corporate track (which leads into
// management), can still be promoted; anywhere else only a raise is left to ask for.
bool CanAskForPromotion(const PalimorSimJob* job) {
  if (!job || !job->Career) return false;
  // The size is cast before the subtraction, so an empty track gives -1 instead of a wrapped
  // unsigned number, and position 0 then leads to a raise. On a track of four positions last is 3:
  // positions 0 to 2 can ask for a promotion, position 3 only if the track is corporate.
  const int last = static_cast<int>(job->Career->SeniorityTrackArray.size()) - 1;
  const int position = job->SeniorityTrackPositionZI;
  return position < last ||
         (job->Career->SeniorityTrackType == SENIORITY_TRACK::_CORPORATE && position == last);
}

// What the hero asked for. It chooses the wording and the change in happiness but has no part in
// the outcome, so a request for a raise can end in a promotion.
enum class Request { Raise, Promotion };

// The card's rows about the job, after the new pay.
void SetJobRows(PalimorScenario& card, const PalimorSimOccupationEmployee& employee) {
  card.TableDictionary.Set("Career", JobReading::CareerName(employee.Job));
  card.TableDictionary.Set("Employer", JobReading::EmployerName(employee.Job));
}

std::string Promoted(PalimorScenario& scenario, PalimorSimHero& hero,
                     const PalimorSimOccupationEmployee& employee) {
  hero.ImpactHappiness(3);
  const auto card =
      ScenarioKit::InsertResult(scenario, "Lucky day", "Your request for a promotion has been approved.");
  // Title and salary are read from the employment as CheckForPromotionOrRaise left it; nothing in
  // this function changes them.
  card->TableDictionary.Set("New Title", employee.JobTitle());
  card->TableDictionary.Set("New Salary", NewSalaryText(employee));
  SetJobRows(*card, employee);
  return "I have been promoted to " + employee.JobTitle() + " with a salary of " + SalaryText(employee) + ".";
}

// A raise, whether one was asked for or a promotion was.
std::string Raised(Request request, PalimorScenario& scenario, PalimorSimHero& hero,
                   const PalimorSimOccupationEmployee& employee) {
  const bool raiseAsked = request == Request::Raise;
  // A raise that was asked for pleases more than one given in place of a promotion, and both
  // please less than the 3 points of a promotion.
  hero.ImpactHappiness(raiseAsked ? 2 : 1);
  const auto card =
      raiseAsked
          ? ScenarioKit::InsertResult(scenario, "Amazing", "Your request for a raise has been approved.")
          : ScenarioKit::InsertResult(scenario, "I'll take it",
                                      "You were not given a promotion but you did get a raise.");
  card->TableDictionary.Set("New Salary", NewSalaryText(employee));
  card->TableDictionary.Set("Title", employee.JobTitle());
  SetJobRows(*card, employee);
  return ScenarioKit::Fill("I have been given a raise of {0}. My salary is now {1}.",
                           {RaisePercentage::Text(employee.LastRaisePercentage), SalaryText(employee)});
}

std::string TurnedDown(Request request, PalimorScenario& scenario, PalimorSimHero& hero) {
  hero.ImpactHappiness(-2);
  const std::string what = request == Request::Raise ? "raise" : "promotion";
  ScenarioKit::InsertResultWithQuip(scenario, {"Rejected", "But I deserve it...", "After all I've done"},
                                    "Your request for a " + what + " has been rejected.");
  return "I asked for a " + what + " but was rejected.";
}

// Weighs a request for a raise or a promotion, which costs karma either way; returns the log line.
std::string AskFor(Request request, PalimorScenario& scenario, PalimorSimHero& hero,
                   PalimorSimOccupationEmployee& employee) {
  // Counted before it is weighed, so the limit includes the current request: the first four reach
  // CheckForPromotionOrRaise, while the fifth makes the count 5, which is over 4, and is refused
  // without that call. Raises and promotions share this one count, which is kept on the
  // employment.
  employee.RequestsForRaiseOrPromotion += 1;
  hero.ImpactKarma(-2);
  const int outcome = employee.RequestsForRaiseOrPromotion > kRequestsThatCanSucceed
                          ? static_cast<int>(JOB_PROMOTION_OUTCOME::_NONE)
                          : employee.CheckForPromotionOrRaise();
  if (outcome == JOB_PROMOTION_OUTCOME::_PROMOTION) return Promoted(scenario, hero, employee);
  if (outcome == JOB_PROMOTION_OUTCOME::_RAISE) return Raised(request, scenario, hero, employee);
  // Any outcome that is neither a promotion nor a raise ends here, and the 2 points of happiness
  // lost come on top of the karma already spent.
  return TurnedDown(request, scenario, hero);
}

std::string Resign(PalimorScenario& scenario, PalimorSimHero& hero,
                   const PalimorSimOccupationEmployee& employee) {
  // The card and the log line are both put together before the hero leaves the job, so their texts
  // do not depend on what leaving does to the employment.
  const std::string employer = JobReading::EmployerName(employee.Job);
  hero.ImpactHappiness(1);
  ScenarioKit::InsertResult(scenario, "Freedom", "Your resignation from " + employer + " has been tendered.");
  const std::string line = "I quit my job as " + employee.JobTitle() + " for " + employer + ".";
  hero.LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_RESIGNED);
  return line;
}

std::string Retire(PalimorScenario& scenario, PalimorLife& life,
                   const PalimorSimOccupationEmployee& employee) {
  const std::string employer = JobReading::EmployerName(employee.Job);
  life.Hero->ImpactHappiness(2);
  ScenarioKit::InsertResult(
      scenario, "Finally",
      "Your retirement from " + employer + " is official.\n\nIt's time to begin the rest of your life.");
  const std::string line = "I retired from my job as " + employee.JobTitle() + " for " + employer + ".";
  life.Hero->LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_RETIRED);
  // This mark is kept on the life and not on the hero, which is why Retire takes the whole life
  // where Resign needs only the hero.
  life.HasEverRetired = true;
  return line;
}

// The occupation panel opened on this year's offers of the hero's city.
void BrowseOtherOffers() {
  if (GameManager* game = GameManager::Inst) {
    // The list is filled before it is shown, so that it opens on current offers; without a game
    // manager neither step runs.
    game->PopulateJobsList();
    game->ShowJobsList();
  }
}

}  // namespace

PalimorScenarioProfileJob::PalimorScenarioProfileJob(
    std::shared_ptr<PalimorSimOccupationEmployee> theEmployee)
    : _employee(std::move(theEmployee)) {
  ExteriorTitle = "Job";
  HasDismissButton = true;
  // The employment, its job and the career may each be missing, and the emoji then stays as the
  // base class set it. The title is left to RefreshScenario, since a promotion can change it while
  // the screen exists.
  if (_employee && _employee->Job && _employee->Job->Career)
    CustomEmojiIndex = PalimorEmojiHub::EmojiForCareer(*_employee->Job->Career);
}

bool PalimorScenarioProfileJob::ScenarioStillApplies() {
  return ScenarioKit::HeroStillHolds(_employee);
}

void PalimorScenarioProfileJob::RefreshScenario() {
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (_employee && hero) {
    const std::string title = _employee->JobTitle();
    const std::string employer = JobReading::EmployerName(_employee->Job);
    Title = title;
    TableDictionary.Set("Title", title);
    TableDictionary.Set("Career", JobReading::CareerName(_employee->Job));
    TableDictionary.Set("Employer", employer);
    TableDictionary.Set("Years in Position", std::to_string(_employee->YearsCompleted));
    TableDictionary.Set("Salary", SalaryText(*_employee));

    ChoiceArray.emplace_back("Browse other job listings", false, false);
    const std::string position = title + " for " + employer + "?";
    // Only one of the two ways out is offered at a time, so from the retirement age on the hero
    // can no longer resign here.
    if (AtRetirementAge(*hero))
      ChoiceArray.emplace_back("It's time to retire",
                               "Are you sure you want to retire from your position as " + position, false);
    else
      ChoiceArray.emplace_back("Resign from my job",
                               "Are you sure you want to resign from your position as " + position, false);
    // ChoiceSelectedAtIndex tells the choices apart by the words raise, promotion, browse, resign
    // and retire in their keys. A changed label has to keep its own word and stay clear of the
    // others, as the first match wins.
    ChoiceArray.emplace_back(
        CanAskForPromotion(_employee->Job.get()) ? "Ask for a promotion" : "Ask for a raise", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileJob::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // The same check as in ScenarioStillApplies, made again because a choice changes the employment:
  // one that arrives after the job has ended must not ask for a raise or leave the job a second
  // time.
  if (!life || !life->Hero || !ScenarioKit::HeroStillHolds(_employee)) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("raise") != std::string::npos) {
    line = AskFor(Request::Raise, *this, hero, *_employee);
  } else if (key.find("promotion") != std::string::npos) {
    line = AskFor(Request::Promotion, *this, hero, *_employee);
  } else if (key.find("browse") != std::string::npos) {
    BrowseOtherOffers();
    // Browsing leaves the job as it is, so it returns before the refresh and the log.
    return;
  } else if (key.find("resign") != std::string::npos) {
    line = Resign(*this, hero, *_employee);
  } else if (key.find("retire") != std::string::npos) {
    line = Retire(*this, *life, *_employee);
  } else {
    return;
  }
  // Each branch that gets this far has filled the line, a rejected request included.
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileJob::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileJob::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
