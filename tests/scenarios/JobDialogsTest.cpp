// The job dialogs: an offer and the application for it, the profile of the current job with its
// resignation, retirement, raises and promotions, and the dismissal with its two ways of leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/PalimorScenarioJobApply.h"
#include "scenarios/career/PalimorScenarioJobTermination.h"
#include "scenarios/career/PalimorScenarioProfileJob.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Builds a career that asks nothing of an applicant: both genders, and no education, years,
// licence, car or drug test set here. A test then adds just the requirement it is about, so a
// rejection can only come from that. The titles in `track` run from the entry position upwards,
// and the round 50,000 is what the salaries expected below are worked out from.
std::shared_ptr<PalimorDataCareer> Career(const std::string& name, std::vector<std::string> track) {
  auto career = std::make_shared<PalimorDataCareer>();
  career->Career = name;
  career->Gender = GENDER::_BOTH;
  career->SeniorityTrackArray = std::move(track);
  career->SeniorityTrackType = SENIORITY_TRACK::_WORKING_CLASS;
  career->StartingSalary = 50000;
  career->SalaryCap = 500000;
  career->SuccessDefiningAttribute = SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE;
  return career;
}

// A job of the career at `position`, with an employer that pays the career's own rate.
std::shared_ptr<PalimorSimJob> Offer(std::shared_ptr<PalimorDataCareer> career, const std::string& employer,
                                     int position = 0) {
  // A new employer for each offer, so a test may change its pay rate without touching the job of
  // another test or of another pass through a loop.
  auto company = std::make_shared<PalimorSimCompany>();
  company->CompanyName = employer;
  company->CompensationCoef = 1.0f;
  auto job = std::make_shared<PalimorSimJob>();
  job->Career = std::move(career);
  job->Company = company;
  // Zero-based: 0 is the first title of the track, and a track of three titles has its top at 2.
  job->SeniorityTrackPositionZI = position;
  return job;
}

// The standard job of these tests, with a fresh career, employer and job on each call. Its title
// equals its career name, which matters for the Career row, and its second title leaves room for a
// promotion.
std::shared_ptr<PalimorSimJob> NurseAtAcme() {
  return Offer(Career("Nurse", {"Nurse", "Senior Nurse"}), "Acme Hospital");
}

// Everything is public because the setup lambdas in the case tables reach the game through a
// `JobDialogsTest&`. A test class derived from this one could not use protected members through
// such a reference.
class JobDialogsTest : public ::testing::Test {
 public:
  JobDialogsTest() : life(game.NewLife(30, GENDER::_FEMALE)) {
    Settle(life);
    // Set after `Settle`, so these values stand whatever it does. Starting from 50 leaves room
    // both ways for the changes checked later, which go as far as 16 points. Health at 80 is what
    // the "too weak" case measures its minimum of 90 against.
    hero().Att_happiness = hero().Att_discipline = hero().Att_karma = 50;
    hero().Att_intelligence = hero().Att_health = 80;
  }
  PalimorSimHero& hero() { return game.Hero(); }

  // The hero already works in `job`, hired at the career's starting salary.
  std::shared_ptr<PalimorSimOccupationEmployee> Employ(const std::shared_ptr<PalimorSimJob>& job) {
    hero().StartJob(job);
    // The cast is unchecked and relies on `StartJob` having made an employee of the hero.
    auto employee = std::static_pointer_cast<PalimorSimOccupationEmployee>(hero().Occupation);
    // Written over whatever the hiring set, so the hero earns exactly 50,000 at any position and
    // at any pay rate of the employer. The raise tests need this gap between the salary and the
    // rate.
    employee->Salary = 50000;
    return employee;
  }

  // The same, where the employer now pays 7.5 % more than the hero earns and the last raise was two
  // years ago: a raise is due.
  std::shared_ptr<PalimorSimOccupationEmployee> EmployWithARaiseDue(
      const std::shared_ptr<PalimorSimJob>& job) {
    // The rate of 1.075 makes the due salary 50,000 * 1.075 = 53,750, the figure the raise cards
    // must show. The hero is 30, so a last raise at 28 lies two years back.
    job->Company->CompensationCoef = 1.075f;
    auto employee = Employ(job);
    employee->AgeAtLastRaise = 28;
    return employee;
  }

  // Leaves the result card open, hired or rejected. The caller reads it and, before applying
  // again, closes it with `TapBeside` and `Settle`.
  void Apply(const std::shared_ptr<PalimorSimJob>& job) {
    game.Open(std::make_shared<PalimorScenarioJobApply>(job));
    game.Choose("Apply for this position");
    game.Settle();
  }

  // Adds a served term to the past only; the hero is not a prisoner now and can still apply. Each
  // call appends another term, so a loop over cases has to clear the array between passes.
  void GiveCriminalRecord() {
    auto term = std::make_shared<PalimorSimOccupationPrisoner>();
    term->CrimeArray.push_back(
        std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ASSAULT, 20, hero().PlaceOfResidence));
    term->PrisonerDischargeType = PRISONER_DISCHARGE_TYPE::_COMPLETED;
    life.Past->PrisonerHistoryArray.push_back(term);
  }

  // Must stay declared before `life`: members are initialised in order of declaration, and `life`
  // refers to what `game.NewLife` returns.
  TestGame game;
  PalimorLife& life;
};

// --- the offer ------------------------------------------------------------------------------------

TEST_F(JobDialogsTest, TheOfferShowsOnlyTheRowsThatSaySomething) {
  struct Case {
    const char* what;
    std::shared_ptr<PalimorSimJob> job;
    Rows rows;
  };
  auto surgeon = Career("Surgery", {"Resident", "Surgeon"});
  // Both an education and a number of years are set, though the Surgeon offer must show "Resident"
  // and not "2 Years" as its work experience: at position 1 the title below counts, not the years.
  surgeon->RequiredEducation = SCHOOL_TYPE::_MEDICAL;
  surgeon->RequiredWorkingYears = 2;
  auto analyst = Career("Finance", {"Analyst", "Senior Analyst"});
  analyst->RequiredWorkingYears = 3;
  auto unnamed = Career("", {"Helper"});
  // With a name that is empty and so differs from the title, the Career row is still expected,
  // only with an empty value. The row is dropped when title and career are equal, not when the
  // career has no name.
  unnamed->StartingSalary = 20000;
  const Case cases[] = {
      {"a title equal to the career, an entry position asking nothing",
       NurseAtAcme(),
       {{"Title", "Nurse"}, {"Employer", "Acme Hospital"}, {"Salary", "$50,000"}}},
      {"a position above those taken from outside asks for the one below",
       Offer(surgeon, "Mercy", 1),
       {{"Title", "Surgeon"},
        {"Career", "Surgery"},
        {"Employer", "Mercy"},
        {"Salary", "$92,105"},
        {"Work Experience", "Resident"},
        {"Education", "Medical School"}}},
      {"an entry position asks for the career's years",
       Offer(analyst, "Bank"),
       {{"Title", "Analyst"},
        {"Career", "Finance"},
        {"Employer", "Bank"},
        {"Salary", "$50,000"},
        {"Work Experience", "3 Years"}}},
      {"a career without a name",
       Offer(unnamed, "Shop"),
       {{"Title", "Helper"}, {"Career", ""}, {"Employer", "Shop"}, {"Salary", "$20,000"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.Open(std::make_shared<PalimorScenarioJobApply>(c.job));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Job");
    EXPECT_EQ(view.header, c.job->JobTitle());
    EXPECT_EQ(view.body, "Apply for this open position today!");
    // Compares whole rows in order, so an extra row, a missing one or a changed order fails as
    // much as a wrong value.
    EXPECT_EQ(view.table, c.rows);
    EXPECT_EQ(view.buttons, std::vector<std::string>{"Apply for this position"});
    EXPECT_TRUE(view.dismissButtonShown);
    // Closes this offer before the next case opens its own, so `ReadDialog` cannot pick up the
    // earlier one.
    game.PressDismissButton();
    game.Settle();
  }
}

TEST_F(JobDialogsTest, TheApplicationClosesTheListsOnlyForAQualifiedHero) {
  for (const bool qualified : {true, false}) {
    SCOPED_TRACE(qualified);
    auto job = NurseAtAcme();
    // The hero is a woman, so a career for men turns her down. It is changed before the dialog is
    // built, and since the job is made anew in each pass the change does not carry over.
    if (!qualified) job->Career->Gender = GENDER::_MALE;
    auto apply = std::make_shared<PalimorScenarioJobApply>(job);
    game.Open(apply);
    // Stops the test here if there is no choice, as the next line indexes the array.
    ASSERT_EQ(apply->ChoiceArray.size(), 1u);
    EXPECT_EQ(apply->ChoiceArray[0].CollapseAnyOpenListsWhenSelected, qualified);
    game.PressDismissButton();
    game.Settle();
  }
}

TEST_F(JobDialogsTest, AQualifiedApplicantIsHired) {
  DrawsByRange draws;
  // Fixes the random draw made with 0 and 4 before the application runs, so that the card can be
  // compared word for word.
  draws.Answer(0, 4, 2);
  const auto job = NurseAtAcme();
  Apply(job);
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Bringing home the bacon");
  EXPECT_EQ(card.body, "Welcome to Acme Hospital!");
  // Unlike the offer, the card of the hired hero shows the Career row even though it equals the
  // title.
  EXPECT_EQ(
      card.table,
      (Rows{{"Title", "Nurse"}, {"Career", "Nurse"}, {"Employer", "Acme Hospital"}, {"Salary", "$50,000"}}));
  EXPECT_EQ(game.LogHistory().back(),
            "I was hired for the position of Nurse for Acme Hospital with a salary of $50,000.");
  // Unlike the plain cast in `Employ`, the result is checked before use, since whether the hero
  // became an employee is the very question here.
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero().Occupation);
  ASSERT_TRUE(employee);
  // Compares pointers: the hero must hold the job that was offered, not a copy of it.
  EXPECT_EQ(employee->Job, job);
  EXPECT_FLOAT_EQ(employee->Salary, 50000);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 58);  // +2 is 8 points
  EXPECT_FLOAT_EQ(hero().Att_discipline, 50);
}

TEST_F(JobDialogsTest, AnApplicantWhoWorksWalksOutOfTheOldJobInTheSameLogEntry) {
  // A single-title career at another employer, so the old job and the new one cannot be confused
  // in the log text.
  const auto old = Employ(Offer(Career("Cashier", {"Cashier"}), "Foo Mart"));
  Apply(NurseAtAcme());
  const auto& log = game.LogHistory();
  // Counts only entries with text, so blank ones in the history do not matter. Leaving and hiring
  // must share one entry, joined by a line break, and not make two.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return !line.empty(); }), 1);
  EXPECT_EQ(game.LogHistory().back(),
            "I stopped showing up to work for my old position as Cashier for Foo Mart.\n"
            "I was hired for the position of Nurse for Acme Hospital with a salary of $50,000.");
  EXPECT_EQ(old->TerminationType, JOB_TERMINATION_TYPE::_RESIGNED);
  // The old occupation is filed in the past exactly once, as the same object the hero held.
  EXPECT_EQ(life.Past->EmployeeHistoryArray, std::vector<std::shared_ptr<PalimorSimOccupationEmployee>>{old});
  EXPECT_FLOAT_EQ(hero().Att_discipline, 34);  // -3 is 16 points
  EXPECT_FLOAT_EQ(hero().Att_karma, 34);
}

TEST_F(JobDialogsTest, ARejectionNamesItsReasonOrTellsOfNoInterview) {
  struct Case {
    const char* what;
    std::function<void(JobDialogsTest&, PalimorDataCareer&)> setup;
    // Also picks the body text. With a reason the card speaks of a rejected application; without
    // one it says there was no interview and has no table.
    std::string reason;  // empty: no row
    std::string logEnding;
    float happiness;
  };
  const std::string rejected = "Your application for the Nurse position at Acme Hospital was rejected.";
  const std::string noInterview = "You didn't get an interview for the Nurse position at Acme Hospital.";
  const std::string noInterviewEnding = " but didn't get an interview.";
  // Each case breaks one requirement for a hero of 30 with health 80 and no work history: a
  // maximum age of 25, a minimum health of 90, one year of experience. Being turned down without
  // an interview costs 8 points of happiness (50 to 42), as does the failed drug test; the record,
  // the car and the licence cost nothing.
  const Case cases[] = {
      {"a failed drug test",
       [](JobDialogsTest& t, PalimorDataCareer& c) {
         c.HasDrugTests = true;
         // An offer of drugs accepted at the hero's present age is what makes the test fail.
         // Setting `HasDrugTests` alone would not single her out.
         t.life.AgeAtLastDrugOfferAccept = t.hero().Age;
       },
       "Failed Drug Test", " but was rejected because I failed a drug test.", 42},
      {"a criminal record",
       [](JobDialogsTest& t, PalimorDataCareer& c) {
         c.RequiresCleanCriminalRecord = true;
         t.GiveCriminalRecord();
       },
       "Criminal Record", " but was rejected because of my criminal record.", 50},
      {"no car", [](JobDialogsTest&, PalimorDataCareer& c) { c.RequiresVehicle = true; }, "No Car",
       " but was rejected because I don't have a car.", 50},
      {"no licence", [](JobDialogsTest&, PalimorDataCareer& c) { c.RequiresDrivingLicense = true; },
       "No Driving License", " but was rejected because I don't have a driving license.", 50},
      {"a man's career", [](JobDialogsTest&, PalimorDataCareer& c) { c.Gender = GENDER::_MALE; }, "",
       noInterviewEnding, 42},
      {"too old", [](JobDialogsTest&, PalimorDataCareer& c) { c.MaxAge = 25; }, "", noInterviewEnding, 42},
      {"too weak", [](JobDialogsTest&, PalimorDataCareer& c) { c.MinHealth = 90; }, "", noInterviewEnding,
       42},
      {"too new to the work", [](JobDialogsTest&, PalimorDataCareer& c) { c.RequiredWorkingYears = 1; }, "",
       noInterviewEnding, 42},
      {"no schooling",
       [](JobDialogsTest&, PalimorDataCareer& c) { c.RequiredEducation = SCHOOL_TYPE::_NURSING; }, "",
       noInterviewEnding, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one life, so what an earlier one left behind is undone first. A remembered
    // rejection at the same age would halve the loss of happiness, from 8 points to 4, and an old
    // prison term would still count against a career that wants a clean record.
    hero().Att_happiness = 50;
    life.AgeAtLastJobRejection = 0;
    life.AgeAtLastDrugOfferAccept = 0;
    life.Past->PrisonerHistoryArray.clear();
    auto job = NurseAtAcme();
    // The job and the setup share the same career object, so the requirement applies to the job
    // already built. It must be set before `Apply`.
    c.setup(*this, *job->Career);
    DrawsByRange draws;
    draws.Answer(0, 4, 3);
    Apply(job);
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Time for my backup plan");
    EXPECT_EQ(card.body, c.reason.empty() ? noInterview : rejected);
    EXPECT_EQ(card.table, (c.reason.empty() ? Rows{} : Rows{{"Reason", c.reason}}));
    EXPECT_EQ(game.LogHistory().back(), "I applied for the position of Nurse at Acme Hospital" + c.logEnding);
    EXPECT_FLOAT_EQ(hero().Att_happiness, c.happiness);
    // Besides the rejection itself, this keeps the cases independent: no later applicant has an
    // old job to walk out of.
    EXPECT_EQ(hero().Occupation, nullptr);
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(JobDialogsTest, TheFirstFailingTestIsTheOneNamed) {
  // The job test runs: gender, age, attributes, experience, education, criminal record, licence, car,
  // drug test. Of two failures the one tested first is named.
  struct Case {
    const char* what;
    std::function<void(JobDialogsTest&, PalimorDataCareer&)> setup;
    std::string reason;  // empty: no interview
  };
  // Each pair joins neighbours in that order, from education to the drug test. The order among
  // gender, age, attributes and experience cannot be seen on the card, since each of them ends in
  // the same message without a reason.
  const Case cases[] = {
      {"no schooling before a criminal record",
       [](JobDialogsTest& t, PalimorDataCareer& c) {
         c.RequiredEducation = SCHOOL_TYPE::_NURSING;
         c.RequiresCleanCriminalRecord = true;
         t.GiveCriminalRecord();
       },
       ""},
      {"a criminal record before a licence",
       [](JobDialogsTest& t, PalimorDataCareer& c) {
         c.RequiresCleanCriminalRecord = true;
         c.RequiresDrivingLicense = true;
         t.GiveCriminalRecord();
       },
       "Criminal Record"},
      {"a licence before a car",
       [](JobDialogsTest&, PalimorDataCareer& c) {
         c.RequiresDrivingLicense = true;
         c.RequiresVehicle = true;
       },
       "No Driving License"},
      {"a car before a drug test",
       [](JobDialogsTest& t, PalimorDataCareer& c) {
         c.RequiresVehicle = true;
         c.HasDrugTests = true;
         t.life.AgeAtLastDrugOfferAccept = t.hero().Age;
       },
       "No Car"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Happiness is not checked here, so unlike in the test above the age of the last rejection
    // need not be reset. The drug offer and the prison terms must be, as they could add a second
    // failure to a later case.
    life.AgeAtLastDrugOfferAccept = 0;
    life.Past->PrisonerHistoryArray.clear();
    auto job = NurseAtAcme();
    c.setup(*this, *job->Career);
    Apply(job);
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.table, (c.reason.empty() ? Rows{} : Rows{{"Reason", c.reason}}));
    game.TapBeside();
    game.Settle();
  }
}

// Follows one value through three rejections: 50 - 8 = 42 at age 30, then 42 - 4 = 38 at the same
// age, then 38 - 8 = 30 at 31. Happiness is left to add up on purpose.
TEST_F(JobDialogsTest, ASecondTurnDownWithoutInterviewInTheSameYearHurtsLess) {
  auto job = NurseAtAcme();
  job->Career->Gender = GENDER::_MALE;
  Apply(job);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 42);
  // The remembered age is what the second rejection is compared with. It moves to 31 with the
  // third, which therefore counts in full again.
  EXPECT_EQ(life.AgeAtLastJobRejection, 30);
  game.TapBeside();
  game.Settle();
  Apply(job);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 38);
  game.TapBeside();
  game.Settle();
  // Only the age is moved on, without playing a year, so nothing else can change happiness in
  // between.
  hero().Age = 31;
  Apply(job);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 30);
  EXPECT_EQ(life.AgeAtLastJobRejection, 31);
}

// --- the profile ----------------------------------------------------------------------------------

TEST_F(JobDialogsTest, TheProfileOffersResigningBeforeTheRetirementAgeAndRetiringFromIt) {
  struct Case {
    int age;
    std::string choice;
    std::string confirmation;
    std::string header;
    std::string body;
    std::string log;
    int terminationType;
  };
  // The two ages lie on either side of the limit of 65, which itself already allows retiring. The
  // retiring case has to come last, as nothing in the loop resets `HasEverRetired` and the
  // resigning case expects it to be false.
  const Case cases[] = {
      {64, "Resign from my job",
       "Are you sure you want to resign from your position as Nurse for Acme Hospital?", "Freedom",
       "Your resignation from Acme Hospital has been tendered.", "I quit my job as Nurse for Acme Hospital.",
       JOB_TERMINATION_TYPE::_RESIGNED},
      {65, "It's time to retire",
       "Are you sure you want to retire from your position as Nurse for Acme Hospital?", "Finally",
       "Your retirement from Acme Hospital is official.\n\nIt's time to begin the rest of your life.",
       "I retired from my job as Nurse for Acme Hospital.", JOB_TERMINATION_TYPE::_RETIRED},
  };
  hero().PlaceOfResidence->Country->RetirementAgeFemale = 65;
  // Differs from the women's age so that using the wrong one shows: by the men's limit of 70, the
  // hero of 65 would still be offered resigning.
  hero().PlaceOfResidence->Country->RetirementAgeMale = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    hero().Age = c.age;
    const auto employee = Employ(NurseAtAcme());
    employee->YearsCompleted = 3;
    game.Open(std::make_shared<PalimorScenarioProfileJob>(employee));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Job");
    EXPECT_EQ(view.header, "Nurse");
    EXPECT_EQ(view.table, (Rows{{"Title", "Nurse"},
                                {"Career", "Nurse"},
                                {"Employer", "Acme Hospital"},
                                {"Years in Position", "3"},
                                {"Salary", "$50,000"}}));
    EXPECT_EQ(view.buttons,
              (std::vector<std::string>{"Browse other job listings", c.choice, "Ask for a promotion"}));

    // Cancelled, nothing happens; confirmed, the hero leaves.
    game.Choose(c.choice);
    // The question is read from the second of the alert's four texts; checking the count first
    // keeps the index valid.
    ASSERT_EQ(game.OpenAlertTexts().size(), 4u);
    EXPECT_EQ(game.OpenAlertTexts()[1], c.confirmation);
    game.ConfirmCancel();
    game.Settle();
    // The profile stays open after the cancel, so the same choice can be made again below.
    EXPECT_EQ(hero().Occupation, employee);
    game.Choose(c.choice);
    game.ConfirmYes();
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.header);
    EXPECT_EQ(card.body, c.body);
    EXPECT_EQ(game.LogHistory().back(), c.log);
    EXPECT_EQ(hero().Occupation, nullptr);
    EXPECT_EQ(employee->TerminationType, c.terminationType);
    EXPECT_EQ(life.HasEverRetired, c.terminationType == JOB_TERMINATION_TYPE::_RETIRED);
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(JobDialogsTest, APromotionIsAskedForWhereverTheTrackGoesOn) {
  struct Case {
    const char* what;
    int track;  // SENIORITY_TRACK
    int positions;
    int position;
    std::string choice;
  };
  // With three titles the top is position 2, and there a working class track leaves only a raise
  // to ask for. A corporate track offers a promotion even from its last position. A track of one
  // title is at its top from the start.
  const Case cases[] = {
      {"below the top", SENIORITY_TRACK::_WORKING_CLASS, 3, 1, "Ask for a promotion"},
      {"at the top", SENIORITY_TRACK::_WORKING_CLASS, 3, 2, "Ask for a raise"},
      {"at the top of a corporate track", SENIORITY_TRACK::_CORPORATE, 3, 2, "Ask for a promotion"},
      {"a single position", SENIORITY_TRACK::_ABBREVIATED, 1, 0, "Ask for a raise"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The titles are all the same, since only their number and the position in the track decide
    // the choice.
    auto career = Career("Clerk", std::vector<std::string>(static_cast<size_t>(c.positions), "Clerk"));
    career->SeniorityTrackType = c.track;
    const auto employee = Employ(Offer(career, "Office", c.position));
    game.Open(std::make_shared<PalimorScenarioProfileJob>(employee));
    // The request is the last button, after browsing and resigning.
    EXPECT_EQ(game.ReadDialog().buttons.back(), c.choice);
    game.PressDismissButton();
    game.Settle();
  }
}

TEST_F(JobDialogsTest, ARaiseShowsTheNewSalaryWithItsPercentage) {
  // A track with one title, because the profile offers "Ask for a raise" only where no promotion
  // can be asked for.
  const auto employee = EmployWithARaiseDue(Offer(Career("Nurse", {"Nurse"}), "Acme Hospital"));
  game.Open(std::make_shared<PalimorScenarioProfileJob>(employee));
  game.Choose("Ask for a raise");
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Amazing");
  EXPECT_EQ(card.body, "Your request for a raise has been approved.");
  EXPECT_EQ(card.table, (Rows{{"New Salary", "$53,750 (+7.5%)"},
                              {"Title", "Nurse"},
                              {"Career", "Nurse"},
                              {"Employer", "Acme Hospital"}}));
  EXPECT_EQ(game.LogHistory().back(), "I have been given a raise of 7.5%. My salary is now $53,750.");
  EXPECT_FLOAT_EQ(employee->Salary, 53750);
  // The request is counted when it is granted too, not only when it is refused. Asking costs 8
  // points of karma even though happiness rises by 8.
  EXPECT_EQ(employee->RequestsForRaiseOrPromotion, 1);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 58);
  EXPECT_FLOAT_EQ(hero().Att_karma, 42);
}

TEST_F(JobDialogsTest, AskedForAPromotionTheHeroMayGetOneOrOnlyARaise) {
  struct Case {
    const char* what;
    bool promotionDue;
    std::string header;
    std::string body;
    Rows rows;
    std::string log;
    float happiness;
  };
  // The promoted nurse gets the rate for position 1, 92,105, which is 42,105 or 84.2 % above
  // 50,000, and gains 16 points of happiness. The raise given instead is the usual 7.5 %, but
  // brings only 4 points where a raise that was asked for brings 8.
  const Case cases[] = {
      {"promoted",
       true,
       "Lucky day",
       "Your request for a promotion has been approved.",
       {{"New Title", "Senior Nurse"},
        {"New Salary", "$92,105 (+84.2%)"},
        {"Career", "Nurse"},
        {"Employer", "Acme Hospital"}},
       "I have been promoted to Senior Nurse with a salary of $92,105.",
       66},
      {"a raise instead",
       false,
       "I'll take it",
       "You were not given a promotion but you did get a raise.",
       {{"New Salary", "$53,750 (+7.5%)"},
        {"Title", "Nurse"},
        {"Career", "Nurse"},
        {"Employer", "Acme Hospital"}},
       "I have been given a raise of 7.5%. My salary is now $53,750.",
       54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero().Att_happiness = 50;
    const auto employee = c.promotionDue ? Employ(NurseAtAcme()) : EmployWithARaiseDue(NurseAtAcme());
    employee->AgeAtLastRaise = 28;
    // At 30, a last promotion at 28 makes the next one due, while one at 30 is too recent. The
    // raise is then what remains, which needs the higher pay rate set by `EmployWithARaiseDue`.
    employee->AgeAtLastPromotion = c.promotionDue ? 28 : 30;
    game.Open(std::make_shared<PalimorScenarioProfileJob>(employee));
    game.Choose("Ask for a promotion");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.header);
    EXPECT_EQ(card.body, c.body);
    EXPECT_EQ(card.table, c.rows);
    EXPECT_EQ(game.LogHistory().back(), c.log);
    EXPECT_FLOAT_EQ(hero().Att_happiness, c.happiness);
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(JobDialogsTest, OnlyTheFirstFourRequestsOfAJobAreWeighed) {
  DrawsByRange draws;
  draws.Always(0, 3, 1);
  const auto employee = EmployWithARaiseDue(Offer(Career("Nurse", {"Nurse"}), "Acme Hospital"));
  // A raise is due by pay and by time, so only the four earlier requests can be the cause of the
  // refusal. The fifth is still counted.
  employee->RequestsForRaiseOrPromotion = 4;
  game.Open(std::make_shared<PalimorScenarioProfileJob>(employee));
  game.Choose("Ask for a raise");
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "But I deserve it...");
  EXPECT_EQ(card.body, "Your request for a raise has been rejected.");
  EXPECT_EQ(game.LogHistory().back(), "I asked for a raise but was rejected.");
  EXPECT_FLOAT_EQ(employee->Salary, 50000);
  EXPECT_EQ(employee->RequestsForRaiseOrPromotion, 5);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 42);
  EXPECT_FLOAT_EQ(hero().Att_karma, 42);

  // A promotion that is not due is turned down the same way.
  game.TapBeside();
  game.Settle();
  const auto nurse = Employ(NurseAtAcme());
  // Both ages are set to the present one: with the raise still due, the hero could be given that
  // instead of a refusal.
  nurse->AgeAtLastPromotion = nurse->AgeAtLastRaise = 30;
  game.Open(std::make_shared<PalimorScenarioProfileJob>(nurse));
  game.Choose("Ask for a promotion");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body, "Your request for a promotion has been rejected.");
  EXPECT_EQ(game.LogHistory().back(), "I asked for a promotion but was rejected.");
}

// Uses a game of its own and not the fixture, as the panel needs the toolbar, a refreshed screen
// and a home in a real city.
TEST(JobBrowsingTest, BrowsingOpensTheOccupationPanelOnTheCitysOffers) {
  TestGame game;
  PalimorLife& life = game.NewLife(30, GENDER::_FEMALE);
  Settle(life);
  game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  game.Game().RefreshScreen();
  PalimorSimPlace& home = LiveInRealCity(game);
  home.RefreshAvailableJobs();
  // Assigned after the refresh, so this one known offer is what the list holds when the panel
  // opens.
  home.AvailableJobArray = {Offer(Career("Pilot", {"Pilot"}), "Sky Lines")};
  game.Hero().StartJob(NurseAtAcme());
  game.Open(std::make_shared<PalimorScenarioProfileJob>(
      std::static_pointer_cast<PalimorSimOccupationEmployee>(game.Hero().Occupation)));
  game.Choose("Browse other job listings");
  // Gives the dialog time to close and the panel time to slide in before positions are compared.
  game.AdvanceSeconds(1.1);
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FLOAT_EQ(game.PositionY("T1Panel"), GameManager::kToolbarPanelShownY);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListJobs"), 0);
  EXPECT_EQ(PanelRowTitles(game.Game().JobsItemList), std::vector<std::string>{"Pilot"});
  // Looking at other jobs leaves no trace in the log; only an application does.
  EXPECT_TRUE(game.LogHistory().empty());

  // The row leads on to the same offer dialog that the tests above open directly.
  TapPanelRow(game, game.Game().JobsItemList, "Pilot");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Pilot");
  EXPECT_EQ(game.ReadDialog().table.front(), (std::pair<std::string, std::string>{"Title", "Pilot"}));
}

// --- the dismissal --------------------------------------------------------------------------------

TEST_F(JobDialogsTest, ADismissalNamesItsReasonAndLogsTheFiring) {
  struct Case {
    const char* what;
    int reason;  // -1: the rehab stay's form
    Rows rows;
    std::string bodyEnding;
    std::string logEnding;
  };
  const std::string applied = " after your supervisor discovered you applied for a job elsewhere.";
  // Reasons 4 and 1 both read "Performance" and add nothing to the log. For 11 the table has no
  // Reason row, since the body tells the story itself. `bodyEnding` carries its own full stop,
  // whereas `logEnding` has none because the sentence about the supervisor follows it.
  const Case cases[] = {
      {"a failed drug test",
       2,
       {{"Reason", "Failed Drug Test"}, {"Years in Position", "4"}},
       ".",
       " after failing a drug test"},
      {"no car", 8, {{"Reason", "No Car"}, {"Years in Position", "4"}}, ".", " because I don't have a car"},
      {"too old for the job", 4, {{"Reason", "Performance"}, {"Years in Position", "4"}}, ".", ""},
      {"too weak for the job", 1, {{"Reason", "Performance"}, {"Years in Position", "4"}}, ".", ""},
      {"applied elsewhere",
       11,
       {{"Years in Position", "4"}},
       applied,
       " after my supervisor discovered I applied for another job"},
      {"an addiction", -1, {{"Reason", "Addiction"}, {"Years in Position", "4"}}, ".", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each farewell adds 8 points to both, so they are put back to 50 for every case to end at 58.
    hero().Att_discipline = hero().Att_karma = 50;
    const auto employee = Employ(NurseAtAcme());
    employee->YearsCompleted = 4;
    // The -1 is never passed on. It selects the constructor without a reason, which must show the
    // addiction.
    game.Open(c.reason < 0 ? std::make_shared<PalimorScenarioJobTermination>(employee)
                           : std::make_shared<PalimorScenarioJobTermination>(employee, c.reason));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Job");
    EXPECT_EQ(view.header, "Terminated");
    EXPECT_EQ(view.body, "You have been fired from your position as Nurse for Acme Hospital" + c.bodyEnding);
    EXPECT_EQ(view.table, c.rows);
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Insult my supervisor", "Wish my supervisor well"}));
    // The dismissal cannot be waved away: the hero has to pick one of the two farewells.
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose("Wish my supervisor well");
    game.Settle();
    // Good wishes end the matter without a further card; the insult in the next test does open
    // one.
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(game.LogHistory().back(), "I was fired from my job as Nurse for Acme Hospital" + c.logEnding +
                                            ". I thanked my supervisor for the opportunity.");
    EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_FIRED);
    EXPECT_EQ(hero().Occupation, nullptr);
    EXPECT_FLOAT_EQ(hero().Att_discipline, 58);
    EXPECT_FLOAT_EQ(hero().Att_karma, 58);
  }
}

TEST_F(JobDialogsTest, InsultingTheSupervisorOnTheWayOut) {
  const auto employee = Employ(NurseAtAcme());
  game.Open(std::make_shared<PalimorScenarioJobTermination>(employee, 1));
  game.Choose("Insult my supervisor");
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Stay classy");
  // The insult is not fixed by the test, so it is cut out of the card and must turn up unchanged
  // in the log. Drawing a second one for the log would fail here.
  const std::string insult = TextBetween(card.body, "You called your supervisor ", " on your way out!");
  EXPECT_EQ(game.LogHistory().back(),
            "I was fired from my job as Nurse for Acme Hospital. I called my supervisor " + insult +
                " on my way out.");
  // From 50 each: discipline loses 16 and karma 8, while happiness gains 4.
  EXPECT_FLOAT_EQ(hero().Att_discipline, 34);
  EXPECT_FLOAT_EQ(hero().Att_karma, 42);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 54);
  EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_FIRED);
}

TEST_F(JobDialogsTest, TheDismissalShowsTheJobAsItWasWhenTheHeroWasFired) {
  const auto employee = Employ(NurseAtAcme());
  employee->YearsCompleted = 2;
  // The years are taken when the dialog is built. Raising them to 3 before it opens must not show,
  // so the table still says 2.
  auto dismissal = std::make_shared<PalimorScenarioJobTermination>(employee, 1);
  employee->YearsCompleted = 3;
  game.Open(dismissal);
  EXPECT_EQ(game.ReadDialog().table.back(), (std::pair<std::string, std::string>{"Years in Position", "2"}));
}

TEST_F(JobDialogsTest, AnAnswerForAJobAlreadyEndedFilesNothing) {
  // The year's sentence took the hero to prison after the dismissal was queued.
  const auto employee = Employ(NurseAtAcme());
  auto dismissal = std::make_shared<PalimorScenarioJobTermination>(employee, 1);
  PutInPrison(hero());
  const auto prisoner = hero().Occupation;
  // Called directly on a dialog that was never opened. Index 0 is the insult, the first of the two
  // buttons, which would otherwise cost discipline and write to the log.
  dismissal->ChoiceSelectedAtIndex(0);
  // The prison term must survive: ending the current occupation without checking that it is still
  // the dismissed job would set the prisoner free.
  EXPECT_EQ(hero().Occupation, prisoner);
  EXPECT_TRUE(life.Past->EmployeeHistoryArray.empty());
  EXPECT_EQ(employee->TerminationType, 0);
  EXPECT_TRUE(game.LogHistory().empty());
  // The dialog never went through `game.Open`, so the test disposes of it itself.
  dismissal->Destroy();
}

}  // namespace
}  // namespace kestrum::test
