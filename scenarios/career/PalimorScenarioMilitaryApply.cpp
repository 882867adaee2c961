// The recruiting office of one military branch and the application to it.
#include "scenarios/career/PalimorScenarioMilitaryApply.h"

#include <initializer_list>

#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/career/JobReading.h"
#include "scenarios/career/MilitaryReading.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"

namespace {

// Applies to enlisting only; the maximum below binds both kinds of application.
constexpr int kMinimumEnlistingAge = 18;
constexpr int kMaximumAge = 35;

std::string SalaryText(const PalimorDataMilitaryRank& grade) {
  return PalimorReference::CurrencyStringForAmount(grade.Salary);
}

// Raises a highest rank of 0 or 1 to grade 1 and keeps anything above: 0 gives 1, 3 gives 3. The
// lookup stays within one status, so a high enlisted rank does not lift an officer's start. The
// salary rows and the application both come through here, which keeps the advertised salary equal
// to the one paid.
std::shared_ptr<PalimorDataMilitaryRank> ProspectiveGrade(int highestReached, int status) {
  return PalimorDataHub::GetMilitaryRankForRankAndStatus(highestReached >= 2 ? highestReached : 1, status);
}

// A grade the catalogue lacks cannot be met.
bool MeetsGrade(const PalimorSimHero& hero, const PalimorDataMilitaryRank* grade) {
  // Both minimums must be met, and meeting one exactly is enough: with a minimum of 40, 40.0
  // passes and 39.9 fails.
  return grade && hero.Att_intelligence >= static_cast<float>(grade->MinIntelligence) &&
         hero.Att_health >= static_cast<float>(grade->MinHealth);
}

// One completed school of the list is enough. A missing past counts as no schooling.
bool HasCompletedAny(const PalimorSimPast* past, std::initializer_list<int> schoolTypes) {
  if (!past) return false;
  for (const int type : schoolTypes)
    if (past->HasCompletedSchoolType(type)) return true;
  return false;
}

// The checks both kinds of application make, in their order, after their own first checks.
int CommonRejection(const PalimorSimHero& hero, const PalimorSimPast* past,
                    const PalimorDataMilitaryRank* grade, std::initializer_list<int> requiredSchools) {
  // The first check that fails gives the reason, so the order decides what the hero is told: a
  // hero with both a criminal record and no diploma hears only of the record. A missing past skips
  // the two record checks but is then refused for education, so nobody without a past gets in.
  if (past && past->HasEverBeenDishonorablyDischarged())
    return MILITARY_REJECTION_REASON::_DISHONORABLY_DISCHARGED;
  // A null grade is refused here, which is why a result of _NONE implies that there is a grade to
  // start at.
  if (!MeetsGrade(hero, grade)) return MILITARY_REJECTION_REASON::_ATTRIBUTES;
  if (past && past->HasCriminalRecordInPlaceOfResidence()) return MILITARY_REJECTION_REASON::_CRIMINAL_RECORD;
  if (!HasCompletedAny(past, requiredSchools)) return MILITARY_REJECTION_REASON::_EDUCATION;
  // Asked last, so the test is taken only by a hero who has passed everything else.
  if (!hero.ShouldPassADrugTest()) return MILITARY_REJECTION_REASON::_DRUG_TEST;
  return MILITARY_REJECTION_REASON::_NONE;
}

// Enlisting takes 18 to 35, never a former officer, and a high-school diploma or its equivalent.
int EnlistingRejection(const PalimorSimHero& hero, const PalimorSimPast* past,
                       const PalimorDataMilitaryRank* grade) {
  // Both ends are included: 18 and 35 pass, 17 and 36 are refused.
  if (hero.Age > kMaximumAge || hero.Age < kMinimumEnlistingAge) return MILITARY_REJECTION_REASON::_AGE;
  // Any officer rank at all bars enlisting. The reverse does not hold: OfficerRejection has no
  // such check, so a former enlisted hero may apply as an officer.
  if (past && past->HighestMilitaryOfficerRankAchieved() >= 1)
    return MILITARY_REJECTION_REASON::_OFFICER_BEFORE;
  return CommonRejection(hero, past, grade, {SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_GED});
}

// An officer has no lower age limit and needs a university degree.
int OfficerRejection(const PalimorSimHero& hero, const PalimorSimPast* past,
                     const PalimorDataMilitaryRank* grade) {
  // Age 35 still passes. A younger hero is held back only by the degree and the other shared
  // checks.
  if (hero.Age > kMaximumAge) return MILITARY_REJECTION_REASON::_AGE;
  return CommonRejection(hero, past, grade, {SCHOOL_TYPE::_UNDERGRADUATE});
}

// What the texts need to know about the application. Reject words its lines by asOfficer, while
// Accept goes by the status of the grade.
struct Application {
  bool asOfficer = false;
  std::string branch;
};

// Refuses the application for `reason`; returns the log line.
std::string Reject(PalimorScenario& scenario, PalimorLife& life, const Application& application, int reason) {
  // Works on the life as well as the hero, because the age of the last refusal is kept there.
  PalimorSimHero& hero = *life.Hero;
  const std::string& branch = application.branch;
  // Once per year of age, shared with the job applications.
  if (life.AgeAtLastJobRejection != hero.Age) {
    // Refused twice at 20, the hero loses 2 happiness once; another refusal at 21 costs 2 again.
    // The age is stored together with the penalty so that the next refusal finds it.
    life.AgeAtLastJobRejection = hero.Age;
    hero.ImpactHappiness(-2);
  }
  std::string line = application.asOfficer ? "I applied to join the " + branch + " as an officer."
                                           : "I tried to enlist in the " + branch + ".";
  // The card is kept because its "Reason" row is added below, once the reason is known to be one
  // that is named.
  const auto card = ScenarioKit::InsertResult(
      scenario, "Rejected",
      application.asOfficer ? "Your application to join the " + branch + " as an officer has been rejected."
                            : "Your enlistment in the " + branch + " has been rejected.");
  switch (reason) {
    case MILITARY_REJECTION_REASON::_DRUG_TEST:
      line += " I was rejected because I failed a drug test.";
      card->TableDictionary.Set("Reason", "Failed Drug Test");
      break;
    case MILITARY_REJECTION_REASON::_CRIMINAL_RECORD:
      line += " I was rejected because of my criminal record.";
      card->TableDictionary.Set("Reason", "Criminal Record");
      break;
    case MILITARY_REJECTION_REASON::_EDUCATION:
      line += " I was rejected because of my education.";
      // The missing schooling depends on the application, as the two kinds require different
      // schools.
      card->TableDictionary.Set("Reason",
                                application.asOfficer ? "No College Degree" : "No High School Diploma");
      break;
    // Age, attributes, earlier officer service and a dishonorable discharge end here: the hero is
    // told of the refusal but not why, and the card gets no "Reason" row.
    default:
      line += " I was rejected.";
      break;
  }
  // Stands outside the once-per-age test, so a refusal that costs no happiness still reaches the
  // obituary. The pronoun opens the sentence and is therefore capitalized.
  ScenarioKit::AppendObituarySentence(
      "{0} was once rejected from joining the {1}.",
      {PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(hero.Gender)), branch});
  return line;
}

// An unlisted branch gets an empty title; the body of the card still names the branch.
std::string WelcomeTitle(int branch) {
  switch (branch) {
    case MILITARY_BRANCH::_ARMY:
      return "In the Army now";
    case MILITARY_BRANCH::_AIR_FORCE:
      return "Aim high";
    case MILITARY_BRANCH::_NAVY:
      return "Aye aye";
    case MILITARY_BRANCH::_MARINES:
      return "Semper fi";
    case MILITARY_BRANCH::_COAST_GUARD:
      return "Welcome aboard";
    default:
      return "";
  }
}

// Makes the hero a soldier of `branch` at `grade`; returns the log line.
std::string Accept(PalimorScenario& scenario, PalimorSimHero& hero, const PalimorDataMilitaryRank& grade,
                   int branchValue, const Application& application) {
  const std::string& branch = application.branch;
  auto service = std::make_shared<PalimorSimOccupationMilitary>(false);
  // The rank may carry over from earlier service, but the years of this one start from zero.
  service->YearsCompleted = 0;
  service->Rank = grade.Rank;
  service->MilitaryBranch = branchValue;
  service->MilitaryStatus = grade.Status;
  // The name of a rank depends on the branch too, so rank and status alone are not enough to find
  // it.
  service->RankString =
      PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(grade.Rank, grade.Status, branchValue);
  service->Salary = static_cast<float>(grade.Salary);

  const std::string salary = SalaryText(grade);
  // Begins with the full stop that closes the salary sentence, then puts the rank on its own line.
  // Both log lines below end with it.
  const std::string rank =
      ".\nI am " + PalimorReference::AddIndefiniteArticleToString(service->RankString) + ".";
  std::string line;
  // An officer gains 5 discipline and 3 happiness; an enlisted hero gains 2 discipline and no
  // happiness.
  if (grade.Status == MILITARY_STATUS::_OFFICER) {
    hero.ImpactDiscipline(5);
    hero.ImpactHappiness(3);
    line = "I joined the " + branch + " as an officer with a salary of " + salary + rank;
  } else {
    hero.ImpactDiscipline(2);
    line = "I enlisted in the " + branch + " with a salary of " + salary + rank;
  }
  // A job the hero walks out of for the service still counts as experience.
  if (JobReading::HeroEmployment()) hero.LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_RESIGNED);
  // Must follow the resignation above: leaving the current job after this point would meet the new
  // service instead of the old employment.
  hero.StartMilitary(service);

  const auto card =
      ScenarioKit::InsertResult(scenario, WelcomeTitle(branchValue), "Welcome to the " + branch + "!");
  card->TableDictionary.Set("Country", MilitaryReading::ResidenceCountryName());
  card->TableDictionary.Set("Status", MilitaryReading::StatusText(service->MilitaryStatus));
  card->TableDictionary.Set("Rank", service->RankString);
  card->TableDictionary.Set("Salary", salary);
  return line;
}

// Concerns open crimes only; a criminal record is a matter for CommonRejection, which refuses the
// hero instead of having the hero arrested.
bool WantedWhereTheHeroLives(const PalimorSimPast* past) {
  return past && !past->GetOpenCrimesInPlaceOfResidence().empty();
}

}  // namespace

// Needs no hero: everything that depends on the hero's past waits for RefreshScenario.
PalimorScenarioMilitaryApply::PalimorScenarioMilitaryApply(int theBranch) : _militaryBranch(theBranch) {
  HasDismissButton = true;
  ExteriorTitle = "Military";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForMilitaryBranch(_militaryBranch);
}

// A missing past counts as rank 0, which ProspectiveGrade turns into the first grade.
std::shared_ptr<PalimorDataMilitaryRank> PalimorScenarioMilitaryApply::GetProspectiveEnlistedRank() const {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return ProspectiveGrade(past ? past->HighestMilitaryEnlistedRankAchieved() : 0, MILITARY_STATUS::_ENLISTED);
}

std::shared_ptr<PalimorDataMilitaryRank> PalimorScenarioMilitaryApply::GetProspectiveOfficerRank() const {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return ProspectiveGrade(past ? past->HighestMilitaryOfficerRankAchieved() : 0, MILITARY_STATUS::_OFFICER);
}

// Clears the rows and choices before filling them, so it can run before every showing. A grade the
// catalogue lacks loses its salary row but not its choice; choosing it ends in a refusal.
void PalimorScenarioMilitaryApply::RefreshScenario() {
  const std::string branch = PalimorDataHub::GetStringForMilitaryBranch(_militaryBranch);
  Title = branch;
  Body = "Join the " + branch + " today!";
  TableDictionary.Clear();
  if (const auto enlisted = GetProspectiveEnlistedRank())
    TableDictionary.Set("Enlisted Salary", SalaryText(*enlisted));
  if (const auto officer = GetProspectiveOfficerRank())
    TableDictionary.Set("Officer Salary", SalaryText(*officer));
  ChoiceArray.clear();
  // The handler looks for "enlist" and "officer" in the keys, so each choice must keep its own
  // word and not contain the other's.
  ChoiceArray.emplace_back("Enlist in the " + branch, false, true);
  ChoiceArray.emplace_back("Apply as an officer", false, true);
  PalimorScenario::RefreshScenario();
}

// Checks for open crimes, finds the grade and the reason for the chosen kind, then hands over to
// Accept or Reject. For example, a hero of 36 whose highest enlisted rank is 3 is measured for
// grade 3, fails on age and gets the refusal without a stated reason.
void PalimorScenarioMilitaryApply::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  // Comes before the choice is read, so an arrest takes the place of either application. It
  // returns at once: no refusal is recorded and no happiness is lost.
  if (WantedWhereTheHeroLives(past.get())) {
    ScenarioKit::ReplaceRestOfChain(*this, std::make_shared<PalimorScenarioCrimeCapture>());
    return;
  }
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const PalimorSimHero& hero = *life->Hero;
  Application application;
  application.branch = PalimorDataHub::GetStringForMilitaryBranch(_militaryBranch);
  std::shared_ptr<PalimorDataMilitaryRank> grade;
  int reason = MILITARY_REJECTION_REASON::_NONE;
  if (key.find("enlist") != std::string::npos) {
    grade = GetProspectiveEnlistedRank();
    reason = EnlistingRejection(hero, past.get(), grade.get());
  } else if (key.find("officer") != std::string::npos) {
    application.asOfficer = true;
    grade = GetProspectiveOfficerRank();
    reason = OfficerRejection(hero, past.get(), grade.get());
  } else {
    // A key that matches neither choice changes nothing and logs nothing.
    return;
  }
  // The test of grade protects the dereference in the call to Accept; MeetsGrade has already
  // refused a null one.
  const std::string line = reason == MILITARY_REJECTION_REASON::_NONE && grade
                               ? Accept(*this, *life->Hero, *grade, _militaryBranch, application)
                               : Reject(*this, *life, application, reason);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioMilitaryApply::ShowFromDerived() {
  Show();
}

// Refreshes first, so the salaries follow the ranks the hero has reached by now.
void PalimorScenarioMilitaryApply::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
