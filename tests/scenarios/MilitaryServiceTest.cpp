// Military service: the recruiting office with its ordered checks, rejections and acceptance cards;
// the service's profile with deserting and discharge; the compulsory retirement; the dishonourable
// discharge with its two ways of leaving.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/PalimorScenarioTimestamp.h"
#include "model/CrimeTypes.h"
#include "scenarios/career/PalimorScenarioMilitaryApply.h"
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"
#include "scenarios/career/PalimorScenarioProfileMilitary.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;

// An ended service, filed in the past.
std::shared_ptr<PalimorSimOccupationMilitary> EndedService(
    PalimorLife& life, int status, int rank, int discharge = MILITARY_DISCHARGE_TYPE::_HONORABLE) {
  auto service = std::make_shared<PalimorSimOccupationMilitary>();
  service->MilitaryStatus = status;
  service->Rank = rank;
  service->MilitaryDischargeType = discharge;
  // Filed in the history without touching the hero's present occupation. The caller gets the same
  // object back, so years or promotions set on it afterwards count in the filed record.
  life.Past->MilitaryHistoryArray.push_back(service);
  return service;
}

// Gives each test a woman of 25 with no schooling, record or earlier service, so a test adds just
// the past it needs. The members are public because the setup functions in the rejection table
// reach them through a MilitaryServiceTest reference, which protected access would not allow from
// a derived test class.
class MilitaryServiceTest : public ::testing::Test {
 public:
  MilitaryServiceTest() : life(game.NewLife(25, GENDER::_FEMALE)) {
    Settle(life);
    // Starting from 50 leaves room both ways, so the later checks read as plain changes: 42 is a
    // loss of 8, 58 a gain of 8 and 66 a gain of 16.
    hero().Att_happiness = hero().Att_discipline = hero().Att_karma = 50;
    // High enough for the office to accept her; the rejection test lowers health to 39 to fail
    // that check.
    hero().Att_intelligence = hero().Att_health = 80;
  }
  PalimorSimHero& hero() { return game.Hero(); }

  // Files a finished school in the past, where the office looks for the diploma or degree. The
  // hero's present occupation stays as it is.
  void Completed(int schoolType) {
    auto school = std::make_shared<PalimorSimOccupationStudent>();
    school->SchoolType = schoolType;
    school->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
    life.Past->StudentHistoryArray.push_back(school);
  }

  // Files a prison term already served, which makes a criminal record and leads to a rejection. A
  // crime in OpenCrimeArray is a different matter: it makes the hero wanted, and the office visit
  // then ends in an arrest.
  void GiveCriminalRecord() {
    auto term = std::make_shared<PalimorSimOccupationPrisoner>();
    term->CrimeArray.push_back(
        std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ASSAULT, 20, hero().PlaceOfResidence));
    term->PrisonerDischargeType = PRISONER_DISCHARGE_TYPE::_COMPLETED;
    life.Past->PrisonerHistoryArray.push_back(term);
  }

  // Presses the choice at the office of `branch`; the dialog that follows is open.
  void AtTheOffice(int branch, const std::string& choice) {
    // The choice must be the button's full text, which contains the name of the branch, so the two
    // arguments have to agree: _NAVY goes with "Enlist in the Navy".
    game.Open(std::make_shared<PalimorScenarioMilitaryApply>(branch));
    game.Choose(choice);
    game.Settle();
  }

  // Makes the hero a serving soldier directly, without the office and its checks. The values are
  // fixed for the dialogs to show and do not follow the branch; a test that wants a naval rank
  // sets RankString itself.
  std::shared_ptr<PalimorSimOccupationMilitary> Serving(int branch = MILITARY_BRANCH::_ARMY) {
    auto service = PutInMilitary(hero());
    service->MilitaryBranch = branch;
    service->MilitaryStatus = MILITARY_STATUS::_ENLISTED;
    service->Rank = 3;
    service->RankString = "Private First Class";
    service->Salary = 28000;
    return service;
  }

  // Must stay declared before life: members are initialised in the order of their declaration, and
  // life is bound to what game.NewLife returns.
  TestGame game;
  PalimorLife& life;
};

// --- the recruiting office ----------------------------------------------------------------------

TEST_F(MilitaryServiceTest, TheOfficeOffersTheSalariesOfTheGradesTheHeroWouldStartAt) {
  struct Case {
    const char* what;
    std::function<void(PalimorLife&)> past;
    Rows rows;
  };
  const Case cases[] = {
      {"a first service",
       [](PalimorLife&) {},
       {{"Enlisted Salary", "$23,000"}, {"Officer Salary", "$43,700"}}},
      {"a returning soldier",
       [](PalimorLife& l) {
         EndedService(l, MILITARY_STATUS::_ENLISTED, 4);
         EndedService(l, MILITARY_STATUS::_OFFICER, 3);
       },
       {{"Enlisted Salary", "$31,900"}, {"Officer Salary", "$66,000"}}},
      // A grade the catalogue lacks (a damaged record) is not offered.
      {"a grade the catalogue lacks",
       [](PalimorLife& l) { EndedService(l, MILITARY_STATUS::_ENLISTED, 12); },
       {{"Officer Salary", "$43,700"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The histories would otherwise add up, and the rank 4 service would still be on file in the
    // row about rank 12.
    life.Past->MilitaryHistoryArray.clear();
    c.past(life);
    game.Open(std::make_shared<PalimorScenarioMilitaryApply>(MILITARY_BRANCH::_ARMY));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Military");
    EXPECT_EQ(view.header, "Army");
    EXPECT_EQ(view.body, "Join the Army today!");
    EXPECT_EQ(view.table, c.rows);
    // The buttons do not depend on the table: enlisting can still be chosen when its salary row is
    // left out, and the rejection test shows that the choice is then turned down.
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Enlist in the Army", "Apply as an officer"}));
    EXPECT_TRUE(view.dismissButtonShown);
    game.PressDismissButton();
    game.Settle();
  }
}

// Tests both sides of each limit. Enlisting fails at 17 and 36 and succeeds at 18 and 35; an
// officer is accepted at 17, but the upper limit of 35 holds there too.
TEST_F(MilitaryServiceTest, EnlistingTakes18To35AndAnOfficerHasNoLowerAgeLimit) {
  struct Case {
    int age;
    std::string choice;
    bool accepted;
  };
  const Case cases[] = {
      {17, "Enlist in the Army", false}, {18, "Enlist in the Army", true},
      {35, "Enlist in the Army", true},  {36, "Enlist in the Army", false},
      {17, "Apply as an officer", true}, {36, "Apply as an officer", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + " " + c.choice);
    // An accepted hero has an occupation and the age is given at birth of the life, so each row
    // gets its own game.
    TestGame fresh;
    PalimorLife& l = fresh.NewLife(c.age, GENDER::_MALE);
    Settle(l);
    // Attributes and schooling are good enough for both choices, which leaves age as the one thing
    // that decides.
    l.Hero->Att_intelligence = l.Hero->Att_health = 80;
    // A general equivalency diploma is enough to enlist; an officer needs a degree.
    for (const int type : {SCHOOL_TYPE::_GED, SCHOOL_TYPE::_UNDERGRADUATE}) {
      auto school = std::make_shared<PalimorSimOccupationStudent>();
      school->SchoolType = type;
      school->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
      l.Past->StudentHistoryArray.push_back(school);
    }
    fresh.Open(std::make_shared<PalimorScenarioMilitaryApply>(MILITARY_BRANCH::_ARMY));
    fresh.Choose(c.choice);
    fresh.Settle();
    EXPECT_EQ(fresh.ReadDialog().header, c.accepted ? "In the Army now" : "Rejected");
    // As gives null unless the occupation is a military service, so this checks that acceptance
    // really changed the hero and not just the card's title.
    EXPECT_EQ(PalimorSimOccupation::As<PalimorSimOccupationMilitary>(l.Hero->Occupation) != nullptr,
              c.accepted);
  }
}

// Drug test, criminal record and education are named both in the log line and in the card's table.
// The remaining causes, such as age, health or an earlier dishonourable discharge, give the plain
// log line and an empty table. Apart from the cause under test, a row's setup supplies what the
// office asks for, so that no other check answers first.
TEST_F(MilitaryServiceTest, ARejectionNamesMostReasonsAndIsRememberedInTheObituary) {
  struct Case {
    const char* what;
    std::string choice;
    std::function<void(MilitaryServiceTest&)> setup;
    std::string logEnding;
    Rows rows;
  };
  const std::string plain = " I was rejected.";
  const Case cases[] = {
      {"enlisting after a failed drug test",
       "Enlist in the Army",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_HIGH);
         // Accepting a drug offer at her present age is what makes the test fail.
         t.life.AgeAtLastDrugOfferAccept = t.hero().Age;
       },
       " I was rejected because I failed a drug test.",
       {{"Reason", "Failed Drug Test"}}},
      {"enlisting with a criminal record",
       "Enlist in the Army",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_HIGH);
         // The diploma above matters here: without it, education would be a second ground for
         // rejection.
         t.GiveCriminalRecord();
       },
       " I was rejected because of my criminal record.",
       {{"Reason", "Criminal Record"}}},
      {"enlisting without a diploma",
       "Enlist in the Army",
       [](MilitaryServiceTest&) {},
       " I was rejected because of my education.",
       {{"Reason", "No High School Diploma"}}},
      {"an officer without a degree",
       "Apply as an officer",
       [](MilitaryServiceTest& t) { t.Completed(SCHOOL_TYPE::_HIGH); },
       " I was rejected because of my education.",
       {{"Reason", "No College Degree"}}},
      {"a former officer enlisting",
       "Enlist in the Army",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_HIGH);
         // An honourable discharge, by the default argument, so it is the officer status alone
         // that bars her from enlisting.
         EndedService(t.life, MILITARY_STATUS::_OFFICER, 1);
       },
       plain,
       {}},
      {"enlisting after a dishonourable discharge",
       "Enlist in the Army",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_HIGH);
         // The rank is one the catalogue has and the status matches the choice, so the discharge
         // is the cause.
         EndedService(t.life, MILITARY_STATUS::_ENLISTED, 2, MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
       },
       plain,
       {}},
      {"an officer after a dishonourable discharge",
       "Apply as an officer",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_UNDERGRADUATE);
         // The dishonourable discharge came from an enlisted service, yet it bars the officer's
         // path as well.
         EndedService(t.life, MILITARY_STATUS::_ENLISTED, 2, MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
       },
       plain,
       {}},
      {"too weak to enlist",
       "Enlist in the Army",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_HIGH);
         t.hero().Att_health = 39;
       },
       plain,
       {}},
      {"too old to serve",
       "Apply as an officer",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_UNDERGRADUATE);
         // One year past the limit. The loop sets the age back to 25 before the next row.
         t.hero().Age = 36;
       },
       plain,
       {}},
      {"enlisting at a grade the catalogue lacks",
       "Enlist in the Army",
       [](MilitaryServiceTest& t) {
         t.Completed(SCHOOL_TYPE::_HIGH);
         // The same damaged record for which the office leaves out the enlisted salary.
         EndedService(t.life, MILITARY_STATUS::_ENLISTED, 12);
       },
       plain,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one life, so whatever a setup or a rejection changes is put back first. The
    // rejection age matters most: were it still 25, the next rejection would cost no happiness and
    // the check for 42 would fail.
    hero().Age = 25;
    hero().Att_health = 80;
    hero().Att_happiness = 50;
    life.AgeAtLastJobRejection = 0;
    life.AgeAtLastDrugOfferAccept = 0;
    life.Past->StudentHistoryArray.clear();
    life.Past->PrisonerHistoryArray.clear();
    life.Past->MilitaryHistoryArray.clear();
    // Each rejection adds a line, and the check below compares the whole list with a single one.
    life.ObituaryColorArray.clear();
    c.setup(*this);
    const bool officer = c.choice == "Apply as an officer";
    AtTheOffice(MILITARY_BRANCH::_ARMY, c.choice);
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Rejected");
    EXPECT_EQ(card.body, officer ? "Your application to join the Army as an officer has been rejected."
                                 : "Your enlistment in the Army has been rejected.");
    EXPECT_EQ(card.table, c.rows);
    // The opening of the line depends on the choice and its ending on the cause, so the expected
    // text is put together from the two.
    EXPECT_EQ(game.LogHistory().back(),
              (officer ? "I applied to join the Army as an officer." : "I tried to enlist in the Army.") +
                  c.logEnding);
    EXPECT_EQ(life.ObituaryColorArray,
              std::vector<std::string>{"She was once rejected from joining the Army."});
    EXPECT_FLOAT_EQ(hero().Att_happiness, 42);
    EXPECT_EQ(hero().Occupation, nullptr);
    game.TapBeside();
    game.Settle();
  }
}

// With no schooling on file both applications fail. The first takes happiness from 50 to 42 and
// sets the marker to 25; the second finds the marker at her present age and takes nothing, but
// still adds its own line to the obituary.
TEST_F(MilitaryServiceTest, RejectionsWithinOneYearOfAgeCostHappinessOnce) {
  // The marker is the job applications' too.
  AtTheOffice(MILITARY_BRANCH::_NAVY, "Enlist in the Navy");
  game.TapBeside();
  game.Settle();
  AtTheOffice(MILITARY_BRANCH::_NAVY, "Apply as an officer");
  EXPECT_FLOAT_EQ(hero().Att_happiness, 42);
  EXPECT_EQ(life.AgeAtLastJobRejection, 25);
  EXPECT_EQ(life.ObituaryColorArray.size(), 2u);
}

// The rows cover the five branches, with the card's title, the rank names and the choice of "a" or
// "an" before the rank. The starting salary goes by status and not by branch: $23,000 enlisted and
// $43,700 as an officer.
TEST_F(MilitaryServiceTest, TheAcceptedHeroServesInTheBranchItChose) {
  struct Case {
    int branch;
    std::string choice;
    std::string header;
    std::string status;
    std::string rank;
    std::string salary;
    std::string log;
  };
  const Case cases[] = {
      {MILITARY_BRANCH::_ARMY, "Enlist in the Army", "In the Army now", "Enlisted", "Private", "$23,000",
       "I enlisted in the Army with a salary of $23,000.\nI am a Private."},
      {MILITARY_BRANCH::_AIR_FORCE, "Enlist in the Air Force", "Aim high", "Enlisted", "Airman Basic",
       "$23,000", "I enlisted in the Air Force with a salary of $23,000.\nI am an Airman Basic."},
      {MILITARY_BRANCH::_NAVY, "Enlist in the Navy", "Aye aye", "Enlisted", "Seaman Recruit", "$23,000",
       "I enlisted in the Navy with a salary of $23,000.\nI am a Seaman Recruit."},
      {MILITARY_BRANCH::_MARINES, "Apply as an officer", "Semper fi", "Officer", "Second Lieutenant",
       "$43,700", "I joined the Marines as an officer with a salary of $43,700.\nI am a Second Lieutenant."},
      {MILITARY_BRANCH::_COAST_GUARD, "Apply as an officer", "Welcome aboard", "Officer", "Ensign", "$43,700",
       "I joined the Coast Guard as an officer with a salary of $43,700.\nI am an Ensign."},
  };
  Completed(SCHOOL_TYPE::_UNDERGRADUATE);
  Completed(SCHOOL_TYPE::_HIGH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // Simply dropped, not discharged, so nothing is filed as an earlier service and the next row
    // starts again at rank 1.
    hero().Occupation = nullptr;
    hero().Att_happiness = hero().Att_discipline = 50;
    AtTheOffice(c.branch, c.choice);
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.header);
    EXPECT_EQ(card.table,
              (Rows{{"Country", "Home"}, {"Status", c.status}, {"Rank", c.rank}, {"Salary", c.salary}}));
    EXPECT_EQ(game.LogHistory().back(), c.log);
    const auto service = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero().Occupation);
    ASSERT_TRUE(service);
    EXPECT_EQ(service->MilitaryBranch, c.branch);
    EXPECT_EQ(service->RankString, c.rank);
    EXPECT_EQ(service->Rank, 1);
    EXPECT_EQ(service->YearsCompleted, 0);
    const bool officer = c.status == "Officer";
    EXPECT_EQ(service->MilitaryStatus, officer ? MILITARY_STATUS::_OFFICER : MILITARY_STATUS::_ENLISTED);
    // Enlisting raises discipline by 8 and leaves happiness alone; joining as an officer takes
    // discipline from 50 to 100 and adds 16 to happiness.
    EXPECT_FLOAT_EQ(hero().Att_discipline, officer ? 100 : 58);
    EXPECT_FLOAT_EQ(hero().Att_happiness, officer ? 66 : 50);
    game.TapBeside();
    game.Settle();
  }
  EXPECT_FALSE(game.HasOpenDialog());
}

// The open crime is dealt with before the office's own checks. This hero has no schooling, so if
// those checks ran first there would be a rejection in the log, in the obituary and in the
// rejection age.
TEST(MilitaryOfficeTest, AWantedHeroIsArrestedWhicheverChoiceWasMade) {
  for (const std::string choice : {"Enlist in the Army", "Apply as an officer"}) {
    SCOPED_TRACE(choice);
    TestGame game;
    PalimorLife& life = game.NewLife(25, GENDER::_MALE);
    Settle(life);
    life.Past->OpenCrimeArray.push_back(
        std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ASSAULT, 20, life.Hero->PlaceOfResidence));
    // Remembered so that the presentations can be counted: the office and the arrest make two,
    // with no card between them.
    const size_t shown = life.ScenarioLogArray.size();
    game.Open(std::make_shared<PalimorScenarioMilitaryApply>(MILITARY_BRANCH::_ARMY));
    game.Choose(choice);
    game.Settle();
    // No check is made: the arrest is the next dialog, and nothing is written.
    ASSERT_EQ(life.ScenarioLogArray.size(), shown + 2);
    EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioCrimeCapture::kClassName);
    EXPECT_TRUE(game.HasOpenDialog());
    EXPECT_EQ(life.Hero->Occupation, nullptr);
    EXPECT_TRUE(game.LogHistory().empty());
    EXPECT_TRUE(life.ObituaryColorArray.empty());
    EXPECT_EQ(life.AgeAtLastJobRejection, 0);
  }
}

// Entering the service ends the present job by resignation and files it, so its 6 years still
// count as working experience.
TEST_F(MilitaryServiceTest, AJobLeftForTheServiceIsFiledAsResigned) {
  Completed(SCHOOL_TYPE::_HIGH);
  const auto job = GiveJob(hero(), "Clerk");
  job->YearsCompleted = 6;
  AtTheOffice(MILITARY_BRANCH::_ARMY, "Enlist in the Army");
  EXPECT_TRUE(PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero().Occupation));
  EXPECT_EQ(job->TerminationType, JOB_TERMINATION_TYPE::_RESIGNED);
  // Shared pointers compare by address, so the filed job must be this very object and be filed
  // once.
  EXPECT_EQ(life.Past->EmployeeHistoryArray, std::vector<std::shared_ptr<PalimorSimOccupationEmployee>>{job});
  EXPECT_EQ(life.Past->WorkingExperienceYears(), 6);
}

// --- the service's profile ------------------------------------------------------------------------

TEST_F(MilitaryServiceTest, TheProfileCountsEveryServiceOfTheLife) {
  const auto service = Serving();
  service->YearsCompleted = 3;
  service->Promotions = 1;
  EndedService(life, MILITARY_STATUS::_ENLISTED, 2)->YearsCompleted = 2;
  // The last entry is the service filed on the line above.
  life.Past->MilitaryHistoryArray.back()->Promotions = 2;
  game.Open(std::make_shared<PalimorScenarioProfileMilitary>(service));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Military");
  EXPECT_EQ(view.header, "Army");
  EXPECT_TRUE(view.body.empty());
  EXPECT_EQ(view.table, (Rows{{"Country", "Home"},
                              {"Status", "Enlisted"},
                              {"Rank", "Private First Class"},
                              {"Years Served", "5"},
                              {"Promotions", "3"},
                              {"Salary", "$28,000"}}));
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Desert the military", "Request a discharge"}));
  game.Choose("Desert the military");
  ASSERT_EQ(game.OpenAlertTexts().size(), 4u);
  // The second of the alert's four texts is the question, which names the branch.
  EXPECT_EQ(game.OpenAlertTexts()[1], "Are you sure you want to desert the Army?");
  // Cancelling leaves the profile open, so the other choice can be pressed without opening it
  // again.
  game.ConfirmCancel();
  game.Choose("Request a discharge");
  ASSERT_EQ(game.OpenAlertTexts().size(), 4u);
  EXPECT_EQ(game.OpenAlertTexts()[1], "Are you sure you want to request a discharge from the Army?");
  game.ConfirmCancel();
  EXPECT_EQ(hero().Occupation, service);
}

// The refusal at 3 years and the discharge at 4 use the same service object, which places the
// limit exactly. The profile's total would be 13 years in the first part, so a check on that total
// would wrongly let her go.
TEST_F(MilitaryServiceTest, ADischargeNeedsFourYearsOfTheCurrentService) {
  DrawsByRange draws;
  draws.Always(0, 4, 2);
  const auto service = Serving();
  service->YearsCompleted = 3;
  EndedService(life, MILITARY_STATUS::_ENLISTED, 2)->YearsCompleted = 10;  // earlier years do not count
  game.Open(std::make_shared<PalimorScenarioProfileMilitary>(service));
  game.Choose("Request a discharge");
  game.ConfirmYes();
  game.Settle();
  DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Get back here maggot");
  EXPECT_EQ(card.body, "You must serve a minimum of 4 years before becoming eligible for a discharge.");
  // A refusal has no cost: the service, her happiness and the log stay as they were.
  EXPECT_EQ(hero().Occupation, service);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 50);
  EXPECT_TRUE(game.LogHistory().empty());
  game.TapBeside();
  game.Settle();

  // Four years are enough; the minimum itself counts.
  service->YearsCompleted = 4;
  game.Open(std::make_shared<PalimorScenarioProfileMilitary>(service));
  game.Choose("Request a discharge");
  game.ConfirmYes();
  game.Settle();
  card = game.ReadDialog();
  EXPECT_EQ(card.header, "Freedom");
  EXPECT_EQ(card.body, "You have received an honorable discharge from the Army.");
  EXPECT_EQ(game.LogHistory().back(), "I was discharged upon request from the Army.");
  EXPECT_EQ(hero().Occupation, nullptr);
  EXPECT_EQ(service->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_HONORABLE);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 58);
}

// Deserting ends the service and leaves an open desertion crime in the past. That crime is what
// turns the next visit to an office, even of another branch, into an arrest.
TEST_F(MilitaryServiceTest, ADeserterIsWantedAndTheNextApplicationEndsInArrest) {
  const auto service = Serving(MILITARY_BRANCH::_MARINES);
  game.Open(std::make_shared<PalimorScenarioProfileMilitary>(service));
  game.Choose("Desert the military");
  game.ConfirmYes();
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Watch out");
  EXPECT_EQ(card.body, "You have deserted the Marines and are now on the run!");
  EXPECT_EQ(game.LogHistory().back(), "I deserted the Marines and am now on the run!");
  EXPECT_EQ(service->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_DESERTED);
  EXPECT_EQ(hero().Occupation, nullptr);
  ASSERT_EQ(life.Past->OpenCrimeArray.size(), 1u);
  EXPECT_EQ(life.Past->OpenCrimeArray[0]->CrimeType, CRIME_TYPE::_DESERTION);
  // Both fall from 50 to 0, while happiness loses 8.
  EXPECT_FLOAT_EQ(hero().Att_discipline, 0);
  EXPECT_FLOAT_EQ(hero().Att_karma, 0);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 42);
  game.TapBeside();
  game.Settle();

  AtTheOffice(MILITARY_BRANCH::_ARMY, "Enlist in the Army");
  EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioCrimeCapture::kClassName);
}

// --- retirement -----------------------------------------------------------------------------------

TEST_F(MilitaryServiceTest, AtTheRetirementAgeTheServiceEnds) {
  hero().Age = 62;
  const auto service = Serving(MILITARY_BRANCH::_NAVY);
  service->RankString = "Chief Petty Officer";
  service->YearsCompleted = 30;
  service->Promotions = 6;
  EndedService(life, MILITARY_STATUS::_ENLISTED, 2)->YearsCompleted = 4;
  // Opening the dialog by hand passes over this age check, so it is tested by itself first.
  ASSERT_TRUE(PalimorScenarioMilitaryRetire::ScenarioIsAgeAppropriateForPush(game.Game()._currentLife_));
  game.Open(std::make_shared<PalimorScenarioMilitaryRetire>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Military");
  EXPECT_EQ(view.header, "Navy");
  EXPECT_EQ(
      view.body,
      "You have reached the mandatory retirement age for the Navy.\n\nYour commanding officer thanked you "
      "for your service.");
  EXPECT_EQ(
      view.table,
      (Rows{{"Age", "62"}, {"Years Served", "34"}, {"Rank", "Chief Petty Officer"}, {"Promotions", "6"}}));
  EXPECT_EQ(view.buttons, std::vector<std::string>{"Retire from the Navy"});
  EXPECT_FALSE(view.dismissButtonShown);
  game.Choose("Retire from the Navy");
  game.Settle();
  // Retiring shows no further card; the log line and the changed fields are the whole outcome.
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(game.LogHistory().back(), "I retired from the Navy.");
  EXPECT_EQ(service->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_RETIRED);
  EXPECT_EQ(hero().Occupation, nullptr);
  EXPECT_TRUE(life.HasEverRetired);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 66);
}

// Covers a retirement queued for the year while she still served, but reached after an earlier
// dialog in the same chain had ended the service.
TEST_F(MilitaryServiceTest, ARetirementAfterTheServiceEndedIsSkippedAndRecordsNoRetirement) {
  hero().Age = 62;
  life.DrivingLicense = true;  // keeps the yearly driving test out of the year
  const auto service = Serving();
  // Kept in a variable so that the test can still answer it after the chain has passed it over.
  auto retirement = std::make_shared<PalimorScenarioMilitaryRetire>();
  // A dismissal earlier in the year's chain discharged the hero.
  life.IncrementAgeScenarioQueueArray = {std::make_shared<PalimorScenarioMilitaryTermination>(service, 1),
                                         retirement};
  // Runs the year with the queue set above; the dismissal is then the open dialog.
  life.TiAge();
  game.Settle();
  game.Choose("Wish my commanding officer well");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  // Zero presentations show that the retirement was passed over, not shown and closed at once.
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioMilitaryRetire::kClassName), 0);
  // Even answered directly it retires no one.
  retirement->ChoiceSelectedAtIndex(0);
  EXPECT_FALSE(life.HasEverRetired);
  EXPECT_EQ(service->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
  // One entry means the service was filed by the dismissal and not a second time by the late
  // answer.
  ASSERT_EQ(life.Past->MilitaryHistoryArray.size(), 1u);
}

// --- the dishonourable discharge ----------------------------------------------------------------

TEST_F(MilitaryServiceTest, ADishonourableDischargeNamesItsReason) {
  // Reason 2 is the drug test and 1 is performance; leaving the reason out means absence without
  // leave. The table names the reason in each row, but the log line does so only for the drug
  // test.
  struct Case {
    const char* what;
    int reason;  // -1: absent without leave
    std::string row;
    std::string logEnding;
  };
  const Case cases[] = {
      {"a failed drug test", 2, "Failed Drug Test", " after failing a drug test"},
      {"poor performance", 1, "Performance", ""},
      {"absent without leave", -1, "Absent Without Leave", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero().Att_discipline = hero().Att_karma = 50;
    // Every round files the service it ends. Without clearing, the second round would count 7
    // years from the first on top of its own and the expected 7 would not hold.
    life.Past->MilitaryHistoryArray.clear();
    EndedService(life, MILITARY_STATUS::_ENLISTED, 2)->YearsCompleted = 2;
    const auto service = Serving();
    service->YearsCompleted = 5;
    game.Open(c.reason < 0 ? std::make_shared<PalimorScenarioMilitaryTermination>(service)
                           : std::make_shared<PalimorScenarioMilitaryTermination>(service, c.reason));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Military");
    EXPECT_EQ(view.header, "Dishonorable Discharge");
    EXPECT_EQ(view.body, "You have been dishonorably discharged from the Army.");
    // The 5 years of this service and the 2 filed ones.
    EXPECT_EQ(view.table, (Rows{{"Reason", c.row}, {"Rank", "Private First Class"}, {"Years Served", "7"}}));
    EXPECT_EQ(view.buttons,
              (std::vector<std::string>{"Insult my commanding officer", "Wish my commanding officer well"}));
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose("Wish my commanding officer well");
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(game.LogHistory().back(),
              "I was dishonorably discharged from the Army" + c.logEnding +
                  ". I thanked my commanding officer for the opportunity to serve.");
    EXPECT_EQ(service->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
    EXPECT_EQ(hero().Occupation, nullptr);
    // The polite choice adds 8 to discipline and to karma, which is why both are set back to 50 at
    // the start of a round.
    EXPECT_FLOAT_EQ(hero().Att_discipline, 58);
    EXPECT_FLOAT_EQ(hero().Att_karma, 58);
  }
}

// The (0, 2) draw picks the title, so the two rounds show both. The insult itself is not expected
// word for word: it is read from the card, and the log line must repeat it.
TEST_F(MilitaryServiceTest, InsultingTheCommandingOfficerOnTheWayOut) {
  const std::pair<int, std::string> titles[] = {{0, "Stay classy"}, {1, "Later, meat head"}};
  for (const auto& [draw, title] : titles) {
    SCOPED_TRACE(title);
    DrawsByRange draws;
    draws.Always(0, 2, draw);
    hero().Att_discipline = hero().Att_karma = hero().Att_happiness = 50;
    // The discharge leaves the hero without an occupation, so each round puts her in a new
    // service. Reason 2 brings the drug test into the log line.
    game.Open(std::make_shared<PalimorScenarioMilitaryTermination>(Serving(), 2));
    game.Choose("Insult my commanding officer");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, title);
    const std::string insult =
        TextBetween(card.body, "You called your commanding officer ", " on your way out!");
    EXPECT_EQ(game.LogHistory().back(),
              "I was dishonorably discharged from the Army after failing a drug test. I called my commanding "
              "officer " +
                  insult + " on my way out.");
    // Against the polite way out, discipline drops by 16 and karma by 8, while happiness rises by
    // 4.
    EXPECT_FLOAT_EQ(hero().Att_discipline, 34);
    EXPECT_FLOAT_EQ(hero().Att_karma, 42);
    EXPECT_FLOAT_EQ(hero().Att_happiness, 54);
    game.TapBeside();
    game.Settle();
  }
}

}  // namespace
}  // namespace kestrum::test
