// The hero's year at school, in prison, in the military and at work: graduation and the roll into
// high school, the start of school, release from prison, promotion cards, and who is dismissed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/PalimorSimCompany.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/PalimorScenarioJobTermination.h"
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"
#include "scenarios/career/PalimorScenarioSchoolGraduate.h"
#include "tests/model/HeroYearTestSupport.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Puts the hero into school, prison, the army or a job, runs a single year, or two for the student
// loan, and reads the results from the scenario queue, the life log, the past's histories and the
// hero's attributes. The helpers store the new occupation in hero->Occupation and also return it,
// so a test can still inspect it once the year has filed it away. Table tests call StartOver
// before each case; it rebuilds the stage and the draws, so ages, attributes and scripted draws
// must be set after it. HeroYearJobTest builds on the same base and adds employment.
class HeroYearWorkTest : public HeroYearTest {
 protected:
  // Replaces whatever occupation the hero had. With yearsLeft at 1 the next Year() finishes the
  // school; with 2 it leaves one year to go.
  std::shared_ptr<PalimorSimOccupationStudent> Enrol(int type, int yearsLeft) {
    auto school = School(type, SCHOOL_STATUS::_IN_PROGRESS);
    school->YearsLeft = yearsLeft;
    hero->Occupation = school;
    return school;
  }
  // A term of 1 is served by the next Year(), which clears hero->Occupation; the returned pointer
  // keeps the term readable after that.
  std::shared_ptr<PalimorSimOccupationPrisoner> Imprison(int yearsLeft) {
    auto term = std::make_shared<PalimorSimOccupationPrisoner>();
    term->YearsLeft = yearsLeft;
    hero->Occupation = term;
    return term;
  }
  // The hero fails any drug test this year.
  void TookDrugsThisYear() { Life()->AgeAtLastDrugOfferAccept = hero->Age + 1; }
};

// The last elementary year ends in a direct handover: the old school is marked completed and
// filed, and a new high school object takes its place as the occupation. The queue stays empty, so
// the change shows only in the log and the history.
TEST_F(HeroYearWorkTest, ElementarySchoolRollsIntoThreeYearsOfHighSchoolWithoutAGraduation) {
  hero->Age = 11;
  const auto elementary = Enrol(SCHOOL_TYPE::_ELEMENTARY, 1);
  Year();
  EXPECT_TRUE(Queue().empty());
  ASSERT_EQ(past->StudentHistoryArray.size(), 1u);
  EXPECT_EQ(past->StudentHistoryArray[0], elementary);
  EXPECT_EQ(elementary->SchoolStatus, SCHOOL_STATUS::_COMPLETED);
  EXPECT_EQ(elementary->YearsCompleted, 1);
  // The cast is asserted before use, because the checks below dereference it and the occupation
  // could be empty or of another class.
  const auto high = PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero->Occupation);
  ASSERT_TRUE(high);
  EXPECT_EQ(high->SchoolType, SCHOOL_TYPE::_HIGH);
  EXPECT_EQ(high->SchoolStatus, SCHOOL_STATUS::_IN_PROGRESS);
  // The new school starts at zero completed years and a full three to go: the year that ended
  // elementary school is not also counted towards high school.
  EXPECT_EQ(high->YearsCompleted, 0);
  EXPECT_EQ(high->YearsLeft, 3);
  EXPECT_EQ(Logged(), std::vector<std::string>{"I started secondary school."});
}

// Unlike elementary school, these three types leave the hero without an occupation. The card and
// the history must both hold the very school object that was attended, which is why pointers are
// compared and not fields.
TEST_F(HeroYearWorkTest, AFinishedSchoolIsFiledWithAGraduationCardAndItsLine) {
  struct Case {
    int type, major;
    const char* line;
  };
  const Case cases[] = {
      {SCHOOL_TYPE::_HIGH, 0, "I graduated from secondary school."},
      {SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_HISTORY,
       "I graduated from university with an undergraduate degree in history."},
      {SCHOOL_TYPE::_GRADUATE, 0, "I completed graduate school."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StartOver();
    const auto school = Enrol(c.type, 1);
    school->SchoolMajor = c.major;
    Year();
    ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioSchoolGraduate"});
    EXPECT_EQ(QueuedAt<PalimorScenarioSchoolGraduate>(0)->_student, school);
    EXPECT_EQ(school->SchoolStatus, SCHOOL_STATUS::_COMPLETED);
    EXPECT_EQ(hero->Occupation, nullptr);
    EXPECT_EQ(past->StudentHistoryArray, std::vector<std::shared_ptr<PalimorSimOccupationStudent>>{school});
    EXPECT_EQ(Logged(), std::vector<std::string>{c.line});
  }
}

// Two school years at 10,000 each. After the first, the loan stands at 10,000 and is inactive. The
// second adds its tuition before repayment begins, so the financed amount reaches 20,000, and the
// same year already counts as the loan's first completed year.
TEST_F(HeroYearWorkTest, ALoanGrowsByTheTuitionEachSchoolYearAndIsRepaidFromTheYearTheSchoolEnds) {
  const auto school = Enrol(SCHOOL_TYPE::_UNDERGRADUATE, 2);
  school->SchoolMajor = SCHOOL_MAJOR::_HISTORY;
  school->SchoolFundSource = SCHOOL_FUND_SOURCE::_LOAN;
  school->AnnualTuition = 10000;
  school->StudentLoan = std::make_shared<PalimorSimLoan>(false, true);
  const auto loan = school->StudentLoan;

  Year();  // still in school: the loan grows and nothing is paid
  EXPECT_FLOAT_EQ(loan->FinancedAmount, 10000);
  EXPECT_FLOAT_EQ(loan->Balance, 10000);
  EXPECT_FALSE(loan->Active);
  EXPECT_FLOAT_EQ(Finances().BankBalance, 0);

  Year();  // the last year: one more year of tuition, then the first payments
  EXPECT_FLOAT_EQ(loan->FinancedAmount, 20000);
  EXPECT_TRUE(loan->Active);
  EXPECT_EQ(loan->YearsCompleted, 1);
  // The account starts at 0 and nothing is earned, so a payment must push it below zero. The sign
  // is enough here; the exact payment is left open.
  EXPECT_LT(Finances().BankBalance, 0);
  EXPECT_EQ(Logged(), (std::vector<std::string>{
                          "I graduated from university with an undergraduate degree in history.",
                          "I have to start paying back my student loan for university."}));
}

// The age that counts is the one after the birthday: 5 becomes 6 and starts, 4 becomes 5 and is
// too young, 6 becomes 7 and has missed the start. A hero who turns 6 in prison does not start
// either, even though the term ends that year.
TEST_F(HeroYearWorkTest, AChildStartsPrimarySchoolAtSixUnlessJustOutOfPrison) {
  struct Case {
    int ageBefore;
    bool inPrison;
    bool starts;
  };
  const Case cases[] = {{5, false, true}, {4, false, false}, {6, false, false}, {5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ageBefore << (c.inPrison ? " in prison" : ""));
    StartOver();
    hero->PlaceOfResidence->Country->SchoolLeavingAge = 18;
    hero->Age = c.ageBefore;
    // One year left means the term is served during this very year, so the case covers a child who
    // is free again by its end, not one still locked up.
    if (c.inPrison) Imprison(1);
    Year();
    const auto school = PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero->Occupation);
    ASSERT_EQ(school != nullptr, c.starts);
    // Where no school is expected the pointer is null, so the checks below must be skipped.
    if (!c.starts) continue;
    EXPECT_EQ(school->SchoolType, SCHOOL_TYPE::_ELEMENTARY);
    EXPECT_EQ(school->SchoolStatus, SCHOOL_STATUS::_IN_PROGRESS);
    EXPECT_EQ(school->YearsCompleted, 0);
    // 18 - 6 = 12, and 12 - 3 = 9; the three years held back match the length of the high school
    // that follows elementary school.
    EXPECT_EQ(school->YearsLeft, 9);  // three short of the span from 6 to 18
    EXPECT_EQ(Logged(), std::vector<std::string>{"I started primary school."});
  }
}

// Both heroes are released, logged and filed alike. Illegal residence adds a second entry behind
// the release card and changes the wording of that card, so the order of the queue matters as well
// as its content.
TEST_F(HeroYearWorkTest, AServedTermFreesTheHeroAndAnIllegalResidentIsThenDeported) {
  for (const bool legal : {true, false}) {
    SCOPED_TRACE(legal ? "legal" : "illegal");
    StartOver();
    if (!legal) {
      auto move = std::make_shared<PalimorSimEmigration>();
      move->Type = EMIGRATION_TYPE::_ILLEGAL;
      // The illegal move has to lead to the place where the hero lives now; it is this entry in
      // the past that sets the second case apart.
      move->ToPlace = hero->PlaceOfResidence;
      past->EmigrationHistoryArray.push_back(move);
    }
    const auto term = Imprison(1);
    Year();
    const std::vector<std::string> expected =
        legal ? std::vector<std::string>{"PalimorScenario"}
              : std::vector<std::string>{"PalimorScenario", "PalimorScenarioDeportation"};
    ASSERT_EQ(Queued(), expected);
    EXPECT_EQ(Queue()[0]->Title, "Sweet freedom");
    EXPECT_EQ(Queue()[0]->Body, legal ? "You have been released from prison." : "Your prison sentence is complete.");
    EXPECT_EQ(hero->Occupation, nullptr);
    EXPECT_EQ(term->YearsCompleted, 1);
    EXPECT_EQ(term->PrisonerDischargeType, PRISONER_DISCHARGE_TYPE::_COMPLETED);
    EXPECT_EQ(past->PrisonerHistoryArray, std::vector<std::shared_ptr<PalimorSimOccupationPrisoner>>{term});
    EXPECT_EQ(Logged(), std::vector<std::string>{"I have been freed from prison."});
  }
}

// The counterpart of the served term: 2 years left become 1, the same term object stays the
// occupation, and neither a card nor a log line appears.
TEST_F(HeroYearWorkTest, ATermWithYearsLeftGoesOn) {
  const auto term = Imprison(2);
  Year();
  EXPECT_EQ(hero->Occupation, term);
  EXPECT_EQ(term->YearsCompleted, 1);
  EXPECT_EQ(term->YearsLeft, 1);
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(Logged().empty());
}

TEST_F(HeroYearWorkTest, AMilitaryPromotionIsPaidTheOldRankAndShownOnACard) {
  auto service = std::make_shared<PalimorSimOccupationMilitary>();
  service->MilitaryBranch = MILITARY_BRANCH::_ARMY;
  service->MilitaryStatus = MILITARY_STATUS::_ENLISTED;
  service->Rank = 1;
  service->Salary = 23000;
  hero->Occupation = service;
  // Ranges exclude their upper end, so this draw can give 0 to 3. Without an answer the stage
  // would return the top value, 3.
  draws->Answer(0, 4, 1);

  Year();

  EXPECT_FLOAT_EQ(Finances().BankBalance, 23000);  // the pay of the rank held during the year
  ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenario"});
  const auto& card = *Queue()[0];
  EXPECT_EQ(card.Title, "Hoo-rah");
  EXPECT_EQ(card.Body, "You have been promoted to Private Second Class.");
  // The percentage compares the new pay with the old: 25,800 / 23,000 is about 1.122, hence
  // +12.2%.
  EXPECT_EQ(card.TableDictionary.Rows(),
            (Rows{{"New Rank", "Private Second Class"}, {"New Salary", "$25,800 (+12.2%)"}, {"Branch", "Army"}}));
  EXPECT_EQ(card.TableOrderArray, (std::vector<std::string>{"New Rank", "New Salary", "Branch"}));
  EXPECT_EQ(Logged(), std::vector<std::string>{"I have been promoted to Private Second Class with a salary of $25,800."});
  // 50 loses one point to the yearly drift, then the promotion adds 8, which makes 57.
  EXPECT_FLOAT_EQ(hero->Att_happiness, 49 + 8);
}

// Two gates in a row. The hero is tested when the karma draw is at least as high as the karma:
// with karma 10, a draw of 10 tests and 9 does not. Only then do drugs (reason 2) or a performance
// draw above the hero's fitness (reason 1) bring the notice.
TEST_F(HeroYearWorkTest, TheMilitaryDischargesOnlyTheTestedWhoFailTheDrugTestOrFallShort) {
  struct Case {
    const char* what;
    float karma;
    int karmaDraw;
    bool failsDrugs;
    float health, discipline;
    int performanceDraw;
    int reason;  // 0: stays
    float happiness;
  };
  // The weak rows match the mean of health after the drift and discipline: (20 + 50) / 2 = 35, so
  // a draw of 36 discharges and 35 does not. Happiness is 79 after the drift, less 50 for drugs
  // (29) or 30 for poor performance (49).
  const Case cases[] = {
      {"karma 50 is never tested", 50, 49, true, 50, 50, 39, 0, 79},
      {"tested: fails the drug test", 10, 10, true, 50, 50, 39, 2, 29},
      {"karma above the draw: not tested", 10, 9, true, 50, 50, 39, 0, 79},
      {"tested: weak and unlucky", 10, 10, false, 21, 50, 36, 1, 49},
      {"tested: weak but the draw is not above", 10, 10, false, 21, 50, 35, 0, 79},
      {"tested: undisciplined", 10, 10, false, 50, 10, 31, 1, 49},
      {"tested: fit and disciplined", 10, 10, false, 50, 50, 39, 0, 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    auto service = std::make_shared<PalimorSimOccupationMilitary>();
    service->MilitaryStatus = MILITARY_STATUS::_ENLISTED;
    service->Rank = 99;  // no rank above: no promotion
    hero->Occupation = service;
    hero->Att_karma = c.karma;
    hero->Att_health = c.health;
    hero->Att_discipline = c.discipline;
    // Starting at 80 leaves room for the largest penalty: from the usual 50, the drift and the
    // loss of 50 would pass below zero.
    hero->Att_happiness = 80;
    if (c.failsDrugs) TookDrugsThisYear();
    draws->Answer(0, 50, c.karmaDraw).Answer(0, 40, c.performanceDraw);
    Year();
    EXPECT_EQ(hero->Occupation, service);  // the answer to the notice ends the service
    if (c.reason == 0) {
      EXPECT_TRUE(Queue().empty());
    } else {
      ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioMilitaryTermination"});
      EXPECT_EQ(QueuedAt<PalimorScenarioMilitaryTermination>(0)->_military, service);
      EXPECT_EQ(QueuedAt<PalimorScenarioMilitaryTermination>(0)->_reason, c.reason);
    }
    EXPECT_FLOAT_EQ(hero->Att_happiness, c.happiness);
  }
}

class HeroYearJobTest : public HeroYearWorkTest {
 protected:
  // Names the one career requirement the hero misses; Qualified misses none.
  enum class Fit { Qualified, NoVehicle, Attributes, Age };

  // Builds a three-position career and breaks at most one requirement: a minimum intelligence of
  // 90 against the hero's 50, or a maximum age of 25 against a hero of 30 or more. It reads
  // hero->Age, so the age must be set before the call.
  std::shared_ptr<PalimorSimOccupationEmployee> Employ(Fit fit, int yearsBefore) {
    auto career = Career("Clerk", 3);
    // The career itself asks for no drug tests, yet the unfit heroes on drugs in the table below
    // are still dismissed with reason 2.
    career->HasDrugTests = false;
    if (fit == Fit::NoVehicle) career->RequiresVehicle = true;
    if (fit == Fit::Attributes) career->MinIntelligence = 90;
    if (fit == Fit::Age) career->MaxAge = 25;
    auto employee = Employment(Job(career), yearsBefore);
    employee->Salary = 30000;
    // Promoted and raised this very year: the year brings neither.
    employee->AgeAtLastPromotion = hero->Age + 1;
    employee->AgeAtLastRaise = hero->Age + 1;
    hero->Occupation = employee;
    return employee;
  }
};

// A qualified hero goes only for having applied elsewhere (reason 11), a missing vehicle costs the
// job whatever the karma (8), and an unfit hero goes for the shortfall (1) or for drugs (2). Being
// too old is not enough without drugs.
TEST_F(HeroYearJobTest, WhoIsDismissedAndWhy) {
  using Fit = HeroYearJobTest::Fit;
  struct Case {
    const char* what;
    Fit fit;
    int yearsBefore, rejectedYearsAgo;
    float karma;
    bool impressed, disappointed, failsDrugs;
    int ageBefore;
    int reason;  // 0: kept
    float happiness, discipline;
  };
  // Neighbouring rows differ in one condition, which shows what tips the result. From 79 after the
  // drift, happiness loses 16 for reason 11, 8 for reason 8, 30 for reason 1 and 50 for reason 2;
  // reason 8 also takes 8 points of discipline.
  const Case cases[] = {
      {"qualified, applied elsewhere a year ago", Fit::Qualified, 2, 1, 20, false, false, false, 30, 11, 63, 50},
      {"qualified, in the second year", Fit::Qualified, 1, 1, 20, false, false, false, 30, 0, 79, 50},
      {"qualified, applied elsewhere two years ago", Fit::Qualified, 2, 2, 20, false, false, false, 30, 0, 79, 50},
      {"qualified, the boss impressed", Fit::Qualified, 2, 1, 20, true, false, false, 30, 0, 79, 50},
      {"qualified, karma above every draw", Fit::Qualified, 2, 1, 30, false, false, false, 30, 0, 79, 50},
      {"no vehicle, whatever the karma", Fit::NoVehicle, 5, 0, 100, false, false, false, 30, 8, 71, 42},
      {"short on smarts, karma above the draw", Fit::Attributes, 5, 0, 100, false, false, false, 30, 0, 79, 50},
      {"short on smarts, at forty", Fit::Attributes, 5, 0, 100, false, false, false, 39, 1, 49, 50},
      {"short on smarts, low karma", Fit::Attributes, 5, 0, 0, false, false, false, 30, 1, 49, 50},
      {"short on smarts, the boss disappointed", Fit::Attributes, 5, 0, 100, false, true, false, 30, 1, 49, 50},
      {"short on smarts, the boss impressed", Fit::Attributes, 5, 0, 0, true, false, false, 30, 0, 79, 50},
      {"short on smarts, on drugs", Fit::Attributes, 5, 0, 0, false, false, true, 30, 2, 29, 50},
      {"too old, clean", Fit::Age, 5, 0, 0, false, false, false, 30, 0, 79, 50},
      {"too old, on drugs", Fit::Age, 5, 0, 0, false, false, true, 30, 2, 29, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // Must precede Employ and TookDrugsThisYear, which both derive their ages from hero->Age + 1.
    hero->Age = c.ageBefore;
    hero->Att_karma = c.karma;
    hero->Att_happiness = 80;
    const auto employee = Employ(c.fit, c.yearsBefore);
    // The age the hero reaches during Year(); the ages stored below are counted back from it. A
    // rejection one year ago at a new age of 31 is therefore stored as 30.
    const int age = c.ageBefore + 1;
    employee->TeamBuildingOffered = c.impressed || c.disappointed;
    employee->AgeLastImpressedSupervisor = c.impressed ? age - 2 : 0;
    employee->AgeLastDisappointedSupervisor = c.disappointed ? age - 2 : 0;
    Life()->AgeAtLastJobRejection = age - c.rejectedYearsAgo;
    if (c.failsDrugs) TookDrugsThisYear();

    Year();

    EXPECT_FLOAT_EQ(Finances().BankBalance, 30000);  // the year's pay comes first
    EXPECT_EQ(employee->YearsCompleted, c.yearsBefore + 1);
    EXPECT_EQ(hero->Occupation, employee);  // the answer to the notice ends the job
    if (c.reason == 0) {
      EXPECT_TRUE(Queue().empty());
    } else {
      ASSERT_EQ(Queued(), std::vector<std::string>{"PalimorScenarioJobTermination"});
      EXPECT_EQ(QueuedAt<PalimorScenarioJobTermination>(0)->_employee, employee);
      EXPECT_EQ(QueuedAt<PalimorScenarioJobTermination>(0)->_reason, c.reason);
      EXPECT_EQ(draws->Count(0, 100), 0);  // a dismissed hero is not considered for promotion
    }
    EXPECT_FLOAT_EQ(hero->Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(hero->Att_discipline, c.discipline);
  }
}

// With a single position there is nothing to be promoted to, so the hero gets a raise, which is
// logged without a card. With three, high karma or an impressed boss brings the promotion. The
// raise adds 8 to happiness and the promotion 16, on top of the 49 left by the drift.
TEST_F(HeroYearJobTest, AKeptEmployeeMayGetARaiseOrAPromotionCard) {
  struct Case {
    const char* what;
    int positions;
    float karma;
    bool impressed;
    std::vector<std::string> queued;
    std::vector<std::string> logged;
    float happiness;
  };
  const Case cases[] = {
      {"a raise", 1, 100, false, {}, {"I have been given a raise of 20.0%. My salary is now $30,000."}, 49 + 8},
      {"a promotion", 3, 100, false, {"PalimorScenario"},
       {"I have been promoted to Clerk 2 with a salary of $30,000."}, 49 + 16},
      {"karma below the draw", 3, 0, false, {}, {}, 49},
      {"karma below the draw, the boss impressed", 3, 0, true, {"PalimorScenario"},
       {"I have been promoted to Clerk 2 with a salary of $30,000."}, 49 + 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    hero->Att_karma = c.karma;
    hero->Att_discipline = 100;
    // The job pays 30000 at every position; the hero earns less.
    auto career = Career("Clerk", c.positions, 30000, 30000);
    career->SeniorityTrackYears = 3;
    auto employee = Employment(Job(career), 0);
    // 25,000 against the 30,000 paid at each position gives the 20.0% in both the log and the
    // card: 5,000 / 25,000.
    employee->Salary = 25000;
    employee->TeamBuildingOffered = c.impressed;
    // The stage's hero is 30 and turns 31, so the boss was impressed the year before.
    employee->AgeLastImpressedSupervisor = c.impressed ? 30 : 0;
    hero->Occupation = employee;
    draws->Answer(0, 4, 3);

    Year();

    EXPECT_EQ(Queued(), c.queued);
    EXPECT_EQ(Logged(), c.logged);
    EXPECT_FLOAT_EQ(hero->Att_happiness, c.happiness);
    // Raises and uneventful years queue nothing, so there is no first entry to look at.
    if (c.queued.empty()) continue;
    const auto& card = *Queue()[0];
    EXPECT_EQ(card.Title, "Pay raise? Yes, please");
    EXPECT_EQ(card.Body, "You have been promoted to Clerk 2.");
    EXPECT_EQ(card.TableDictionary.Rows(), (Rows{{"New Title", "Clerk 2"},
                                                 {"New Salary", "$30,000 (+20.0%)"},
                                                 {"Career", "Clerk"},
                                                 {"Employer", "Acme"}}));
  }
}

}  // namespace
