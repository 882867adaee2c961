// The occupation records: an employee's promotion, raise and move into corporate management; the
// military promotion (with the shipped ranks); school names and the student loan; a new prison term.
#include <gtest/gtest.h>

#include "data/CareerTypes.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// Checks how occupation records change when a promotion check, a school step or a new sentence is
// applied. The tests set the hero's attributes and history, build a record with the shared makers,
// call the step and compare pay, position, ages and log with expected figures. The employee tests
// go through the fixture's own maker, which also installs the record as the hero's occupation. Its
// clocks are stored as hero ages, so the hero's age must not move between building the record and
// checking it. What stays untouched matters as much as what changes, since that shows a refused
// step had no side effect.
class OccupationsTest : public ModelTest {
 protected:
  // The hero employed in `job` at `salary`, last raised and promoted `yearsSince` years ago.
  std::shared_ptr<PalimorSimOccupationEmployee> Employ(std::shared_ptr<PalimorSimJob> job, float salary,
                                                       int yearsSince) {
    auto employee = Employment(std::move(job), 0);
    employee->Salary = salary;
    // The clocks hold the hero's age at the event, not a count of years, so a wait of two years is
    // written as the present age less 2. Both start level; a test that needs them apart overwrites
    // one afterwards.
    employee->AgeAtLastRaise = hero->Age - yearsSince;
    employee->AgeAtLastPromotion = hero->Age - yearsSince;
    // A marker value that none of the expected raises produces. Finding 7.5 after a check proves
    // that the percentage was not written.
    employee->LastRaisePercentage = 7.5f;
    hero->Occupation = employee;
    return employee;
  }
};

// A raise needs three things together: pay more than 3 percent behind the job's, more than one
// year since the last raise, and enough discipline. Each refusal row spoils just one of them and
// keeps the other two as in the first row.
TEST_F(OccupationsTest, ARaiseCatchesTheStoredSalaryUpWithTheJobsPay) {
  struct Case {
    const char* what;
    float stored;
    int jobPays;
    int yearsSince;
    float discipline;  // the success attribute; a raise with no experience asks 25
    int outcome;
    float salaryAfter, percentAfter;
  };
  // Outcome 3 is the raise and outcome 1 leaves the record alone. The first row gives 52000 /
  // 50000 - 1 = 4 percent; the second gives 51500 / 50000 - 1 = 3 percent, which sits on the limit
  // and is refused. The last row has no old salary to divide by, so the raise goes through with a
  // percentage of 0.
  const Case cases[] = {
      {"4 percent after two years", 50000.0f, 52000, 2, 50.0f, 3, 52000.0f, 4.0f},
      {"3 percent is not more than 3", 50000.0f, 51500, 2, 50.0f, 1, 50000.0f, 7.5f},
      {"one year is too soon", 50000.0f, 52000, 1, 50.0f, 1, 50000.0f, 7.5f},
      {"not eligible", 50000.0f, 52000, 2, 24.0f, 1, 50000.0f, 7.5f},
      {"from no pay the percentage is 0", 0.0f, 52000, 2, 50.0f, 3, 52000.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->Att_discipline = c.discipline;
    // The track has a single position, so no promotion can come before the raise, and the same pay
    // is passed for both salary arguments to fix what the job pays.
    const auto employee = Employ(Job(Career("Clerk", 1, c.jobPays, c.jobPays)), c.stored, c.yearsSince);
    EXPECT_EQ(employee->CheckForPromotionOrRaise(), c.outcome);
    EXPECT_EQ(employee->Salary, c.salaryAfter);
    EXPECT_NEAR(employee->LastRaisePercentage, c.percentAfter, 1e-4);
    EXPECT_EQ(employee->AgeAtLastRaise, c.outcome == 3 ? hero->Age : hero->Age - c.yearsSince);
  }
}

// A promotion takes precedence when both are due, and it restarts both clocks. If it left the
// raise clock alone, the second check in the same year could still hand out a raise.
TEST_F(OccupationsTest, APromotionMovesUpTheTrackAndIsNeverAlsoARaise) {
  auto career = Career("Clerk", 3, 30000, 200000);
  career->SeniorityTrackYears = 6;  // two years a position
  hero->Att_discipline = 5.0f;      // what a promotion to position 1 asks (2 years in: the lowest row)
  const auto job = Job(career, 0);
  const auto employee = Employ(job, 20000.0f, 2);
  employee->AgeAtLastRaise = hero->Age - 5;  // a raise is due as well

  EXPECT_EQ(employee->CheckForPromotionOrRaise(), JOB_PROMOTION_OUTCOME::_PROMOTION);
  EXPECT_EQ(employee->Job, job);  // the job itself moved up
  EXPECT_EQ(job->SeniorityTrackPositionZI, 1);
  // The expected pay is read from the job after the call, when the job already stands at position
  // 1, so the test follows the pay scale instead of repeating its formula. The percentage is
  // measured against the old 20000.
  EXPECT_EQ(employee->Salary, static_cast<float>(job->Salary()));
  EXPECT_NEAR(employee->LastRaisePercentage, (job->Salary() / 20000.0f - 1.0f) * 100.0f, 1e-3);
  EXPECT_EQ(employee->AgeAtLastPromotion, hero->Age);
  EXPECT_EQ(employee->AgeAtLastRaise, hero->Age);

  // Too soon for the next position, and the raise clock was reset by the promotion.
  EXPECT_EQ(employee->CheckForPromotionOrRaise(), JOB_PROMOTION_OUTCOME::_NONE);
}

// Covers two separate barriers: discipline of 4 where position 1 asks 5, and a position with
// nothing above it however able the hero is and however long the wait.
TEST_F(OccupationsTest, NoPromotionWithoutTheAttributeOrAtTheTopOfATrack) {
  auto career = Career("Clerk", 3, 30000, 200000);
  career->SeniorityTrackYears = 6;
  hero->Att_discipline = 4.0f;
  // The second job exists just to read the pay of that position. Starting at exactly that pay
  // leaves no gap to catch up, so a raise cannot take the place of the expected outcome.
  const auto employee = Employ(Job(career, 0), static_cast<float>(Job(career, 0)->Salary()), 2);
  EXPECT_EQ(employee->CheckForPromotionOrRaise(), JOB_PROMOTION_OUTCOME::_NONE);
  EXPECT_EQ(employee->Job->SeniorityTrackPositionZI, 0);

  hero->Att_discipline = 100.0f;
  // Position 2 is the last of three because positions count from zero. Ten years and full
  // discipline rule out time and ability as the reason for the refusal.
  const auto top = Employ(Job(career, 2), static_cast<float>(Job(career, 2)->Salary()), 10);
  EXPECT_EQ(top->CheckForPromotionOrRaise(), JOB_PROMOTION_OUTCOME::_NONE);
  EXPECT_EQ(top->LastRaisePercentage, 7.5f);
}

// Unlike an ordinary promotion, which moves the same job up, this one replaces the career with an
// executive one whose starting salary comes from the employee's current pay. The company object is
// carried over.
TEST_F(OccupationsTest, TheTopOfACorporateTrackLeadsIntoCorporateManagementAtTheSameCompany) {
  struct Case {
    float salary;
    int executiveStart;  // ten percent more, rounded half to even
  };
  // The small salary exposes the rounding: 15 plus ten percent is 16.5, which goes to the even 16,
  // where rounding half up would give 17. The large one gives 110000 with nothing to round.
  for (const Case c : {Case{100000.0f, 110000}, Case{15.0f, 16}}) {
    SCOPED_TRACE(c.salary);
    // What the executive job test asks: 15 working years, business school, smarts 70, a clean
    // record and a passed drug test.
    past = PalimorSimPast::Make();
    // The past is made anew for each case, so the history holds one employment of 15 years and one
    // finished business school and does not pile up over the loop.
    past->EmployeeHistoryArray.push_back(Employment(Job(Career("Analyst", 1), 0), 15));
    past->StudentHistoryArray.push_back(School(SCHOOL_TYPE::_BUSINESS, SCHOOL_STATUS::_COMPLETED));
    hero->Att_intelligence = 70.0f;
    auto career = Career("Manager", 3);
    career->SeniorityTrackType = SENIORITY_TRACK::_CORPORATE;
    const auto company = Company("Globex");
    const auto employee = Employ(Job(career, 2, company), c.salary, 3);

    EXPECT_EQ(employee->CheckForPromotionOrRaise(), JOB_PROMOTION_OUTCOME::_PROMOTION);
    ASSERT_TRUE(employee->Job);
    EXPECT_EQ(employee->Job->Career->Career, "Executive");
    EXPECT_EQ(employee->Job->Career->StartingSalary, c.executiveStart);
    EXPECT_EQ(employee->Job->SeniorityTrackPositionZI, 0);  // no promotion in the same call
    EXPECT_EQ(employee->Job->Company, company);
    EXPECT_EQ(employee->Salary, static_cast<float>(c.executiveStart));
    EXPECT_EQ(employee->AgeAtLastPromotion, hero->Age);
    EXPECT_EQ(employee->AgeAtLastRaise, hero->Age);
  }
}

// Here the hero is given no long career and no business school, so the way into management is
// closed. The check must then leave the very same job in place, not a half-made executive one.
TEST_F(OccupationsTest, TheTopOfACorporateTrackStaysPutWhenTheHeroFailsTheExecutiveJobTest) {
  auto career = Career("Manager", 3);
  career->SeniorityTrackType = SENIORITY_TRACK::_CORPORATE;
  const auto job = Job(career, 2);
  // Paid at the job's own rate, the employee has no raise to collect, which leaves the executive
  // move as the one thing that could change the record.
  const auto employee = Employ(job, static_cast<float>(job->Salary()), 3);
  EXPECT_EQ(employee->CheckForPromotionOrRaise(), JOB_PROMOTION_OUTCOME::_NONE);
  EXPECT_EQ(employee->Job, job);
  EXPECT_EQ(employee->JobTitle(), "Manager 3");
}

// The requirements are read from the shipped rank 2 instead of being written here, so the test
// still holds when those figures are changed. The lookup is asserted first because both helpers
// below dereference the result.
TEST_F(OccupationsTest, MilitaryPromotionToTheNextRankOfTheSameStatus) {
  const auto next = PalimorDataHub::GetMilitaryRankForRankAndStatus(2, MILITARY_STATUS::_ENLISTED);
  ASSERT_TRUE(next);
  const auto service = [&] {
    auto military = std::make_shared<PalimorSimOccupationMilitary>();
    military->Rank = 1;
    military->MilitaryStatus = MILITARY_STATUS::_ENLISTED;
    military->MilitaryBranch = MILITARY_BRANCH::_ARMY;
    military->YearsCompleted = next->MinMilitaryYears;
    military->Salary = 20000.0f;
    return military;
  };
  // Puts the hero exactly on each minimum, which shows that the limits are inclusive. It must run
  // before each case, since some changes below alter the hero and would otherwise leak into the
  // next one.
  const auto able = [&] {
    hero->Age = 30;
    hero->Att_intelligence = static_cast<float>(next->MinIntelligence);
    hero->Att_discipline = static_cast<float>(next->MinDiscipline);
    hero->Att_karma = static_cast<float>(next->MinKarma);
    hero->Att_health = static_cast<float>(next->MinHealth);
  };
  struct Case {
    const char* what;
    std::function<void(PalimorSimOccupationMilitary&)> change;
  };
  // Each row breaks one condition after the hero and the record have been made fit, so a refusal
  // can be traced to that condition. Attributes are lowered by a single point to test the edge.
  const Case refusals[] = {
      {"at the retirement age", [&](PalimorSimOccupationMilitary&) { hero->Age = 62; }},
      {"too few years",
       [&](PalimorSimOccupationMilitary& m) { m.YearsCompleted = next->MinMilitaryYears - 1; }},
      {"discipline short", [&](PalimorSimOccupationMilitary&) { hero->Att_discipline -= 1.0f; }},
      {"health short", [&](PalimorSimOccupationMilitary&) { hero->Att_health -= 1.0f; }},
      {"no rank above", [&](PalimorSimOccupationMilitary& m) { m.Rank = 99; }},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.what);
    able();
    auto military = service();
    c.change(*military);
    // Taken after the change, because the last row sets the rank itself to 99 and the refusal must
    // keep that number.
    const int rank = military->Rank;
    EXPECT_FALSE(military->CheckForPromotion());
    EXPECT_EQ(military->Rank, rank);
    EXPECT_EQ(military->Promotions, 0);
  }

  able();
  auto military = service();
  ASSERT_TRUE(military->CheckForPromotion());
  EXPECT_EQ(military->Rank, 2);
  EXPECT_EQ(military->Promotions, 1);
  EXPECT_EQ(military->Salary, static_cast<float>(next->Salary));
  EXPECT_NEAR(military->LastRaisePercentage, (static_cast<float>(next->Salary) / 20000.0f - 1.0f) * 100.0f,
              1e-3);
  EXPECT_EQ(military->RankString, next->ArmyRankString);
}

TEST_F(OccupationsTest, SchoolNamesComeFromTheCountryOfResidenceForTheFirstTwoSchools) {
  hero->PlaceOfResidence->Country->Code = "us";
  struct Case {
    int type, major;
    const char* name;
    const char* completed;
  };
  const Case cases[] = {
      {SCHOOL_TYPE::_ELEMENTARY, 0, "elementary school", "<pronoun> completed elementary school."},
      {SCHOOL_TYPE::_HIGH, 0, "high school", "<pronoun> graduated from high school."},
      {SCHOOL_TYPE::_LAW, 0, "Law School", "<pronoun> graduated from law school."},
      {SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_COMPUTER_SCIENCE, "University",
       "<pronoun> graduated from university with an undergraduate degree in computer science."},
      {SCHOOL_TYPE::_GRADUATE, SCHOOL_MAJOR::_MATH, nullptr, "<pronoun> completed graduate school."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto school = School(c.type, SCHOOL_STATUS::_COMPLETED, c.major);
    // A null name skips this check, so the graduate row tests just the completion sentence. The
    // pronoun mark in these sentences is expected unreplaced.
    if (c.name) {
      EXPECT_EQ(school->SchoolTypeString(), c.name);
    }
    EXPECT_EQ(school->SchoolCompletedString(), c.completed);
  }
  // The country code is changed on the live place, and the next school made answers with the new
  // wording: high school becomes secondary school.
  hero->PlaceOfResidence->Country->Code = "gb";
  EXPECT_EQ(School(SCHOOL_TYPE::_HIGH, 0)->SchoolTypeString(), "secondary school");
}

// Financed amount and balance grow together while the loan is inactive: two years at 12000 make
// 24000 in both. Starting payback turns the loan active and writes one log line, whereas the calls
// made without a loan must neither create one nor log anything.
TEST_F(OccupationsTest, AStudentLoanGrowsByTheTuitionEachYearAndIsActivatedForPayback) {
  const auto school = School(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_STATUS::_IN_PROGRESS);
  school->AnnualTuition = 12000.0f;
  school->AddAnotherYearOfTuitionToStudentLoan();  // no loan: nothing happens
  school->BeginStudentLoanPayback();
  EXPECT_FALSE(school->StudentLoan);
  EXPECT_TRUE(Life()->LifeLog->EntireLogHistory.empty());

  school->StudentLoan = std::make_shared<PalimorSimLoan>();
  school->AddAnotherYearOfTuitionToStudentLoan();
  school->AddAnotherYearOfTuitionToStudentLoan();
  EXPECT_EQ(school->StudentLoan->FinancedAmount, 24000.0f);
  EXPECT_EQ(school->StudentLoan->Balance, 24000.0f);
  EXPECT_FALSE(school->StudentLoan->Active);
  school->BeginStudentLoanPayback();
  EXPECT_TRUE(school->StudentLoan->Active);
  EXPECT_EQ(Life()->LifeLog->EntireLogHistory,
            LifeLogHistory{"I have to start paying back my student loan for university."});
}

// The appeal cost is the sentence length times a yearly rate of 900 plus ten dollars per step of
// the draw. For three years a draw of 0 gives 3 * 900 = 2700, and 19, the highest, gives 3 * 1090
// = 3270.
TEST_F(OccupationsTest, ANewSentenceCostsNineHundredTo1090DollarsAYearToAppeal) {
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    ScriptedDraws draws({k});
    const std::vector<std::shared_ptr<PalimorSimCrime>> crimes = {Crime(1, hero->PlaceOfResidence)};
    const PalimorSimOccupationPrisoner term(crimes, 3);
    EXPECT_EQ(term.AppealCost, static_cast<float>(2700 + 30 * k));
    // Exactly one draw is allowed, with its upper end left out. A further draw in the constructor
    // would show up here as a second entry.
    EXPECT_EQ(draws.Asked(), std::vector<std::string>{"0..20"});
    EXPECT_EQ(term.CrimeArray, crimes);
    EXPECT_EQ(term.YearsLeft, 3);
    EXPECT_EQ(term.YearsCompleted, 0);
    EXPECT_EQ(term.OccupationType, OCCUPATION_TYPE::_PRISONER);
  }
}

}  // namespace
