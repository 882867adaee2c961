// Jobs and companies: the salary computed from career, position, employer and the hero's
// experience; the job test and the order of its refusals; job identity; the company factors.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using JobTest = ModelTest;

// Computes salaries and hiring decisions from a career, a position and an employer, set against
// the hero's past, current occupation and life. Job combines a career with a position and a
// company, while Employment and School turn jobs and studies into history entries. Salary and
// HeroQualification read the shared hero, past and life when called, so each case must finish its
// setup before it asks. HeroQualification returns 0 for a qualified hero, otherwise the number of
// the rule that refused.
TEST_F(JobTest, SalaryGrowsWithExperienceAndPositionTowardTheCap) {
  struct Case {
    const char* what;
    int start, cap, positions, years, position;
    float coef;
    int salary;
  };
  // With one position the pay is start + (cap - start) x years / 30. Below 20 years the cap is
  // limited to five times the start: 30000 + (150000 - 30000) x 19 / 30 = 106000. From 20 years on
  // the full cap applies: 30000 + 270000 x 20 / 30 = 210000. A cap below the start makes the same
  // step negative, 50000 - 30000 x 10 / 30 = 40000.
  const Case cases[] = {
      {"the worked example", 30000, 200000, 5, 10, 1, 1.0f, 64838},
      {"a fresh hire earns the start", 30000, 200000, 5, 0, 0, 1.0f, 30000},
      {"the employer's factor", 30000, 200000, 5, 0, 0, 0.81f, 24300},
      {"one position: a step over 30", 30000, 60000, 1, 15, 0, 1.0f, 45000},
      {"19 years: toward five times the start", 30000, 300000, 1, 19, 0, 1.0f, 106000},
      {"20 years: toward the full cap", 30000, 300000, 1, 20, 0, 1.0f, 210000},
      {"experience counts 30 years at most", 30000, 60000, 1, 45, 0, 1.0f, 60000},
      {"a cap below the start pays less each year", 50000, 20000, 1, 10, 0, 1.0f, 40000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh past for each case; otherwise the years of earlier cases, all spent as a welder,
    // would add up and raise the later salaries.
    past = PalimorSimPast::Make();
    const auto career = Career("Welder", c.positions, c.start, c.cap);
    // The employer's factor belongs to the job being priced only. The past job merely supplies
    // years, which is why it needs no company of its own here.
    if (c.years > 0) past->EmployeeHistoryArray.push_back(Employment(Job(career, 0), c.years));
    const auto job = Job(career, c.position, Company("Forge", c.coef));
    EXPECT_EQ(job->Salary(), c.salary);
  }
}

// Careers match by name, not by object: 2 years in the same record, 3 in another record called
// "Welder" and 1 in the current job make 6, while the 20 years as a baker are left out. Each year
// is worth (60000 - 30000) / 30 = 1000.
TEST_F(JobTest, SalaryCountsTheHerosYearsInTheSameCareerOnlyIncludingTheCurrentJob) {
  const auto welder = Career("Welder", 1, 30000, 60000);
  past->EmployeeHistoryArray.push_back(Employment(Job(welder, 0), 2));
  past->EmployeeHistoryArray.push_back(
      Employment(Job(Career("Welder", 1), 0), 3));  // another record, same name
  past->EmployeeHistoryArray.push_back(Employment(Job(Career("Baker", 1), 0), 20));
  hero->Occupation = Employment(Job(welder, 0), 1);
  EXPECT_EQ(past->WorkingExperienceYearsInCareer(*welder), 6);
  EXPECT_EQ(Job(welder, 0)->Salary(), 30000 + 6000);
}

// Each case starts from a hero who just passes, then usually breaks one rule, so the expected
// number identifies that rule. The second case breaks two and shows that gender is tested before
// the drug test.
TEST_F(JobTest, TheJobTestRefusesForTheFirstRuleThatFails) {
  // A career that every rule below reads, and a hero who passes them all until a case breaks one.
  const auto makeCareer = [] {
    auto career = Career("Paramedic", 3);
    // Gender 1 admits only a hero with the same value, whereas 2 admits both. Of the numeric
    // limits, the cases show that a maximum age or minimum health of 0 switches the rule off.
    career->Gender = 1;
    career->MaxAge = 40;
    career->SeniorityTrackCanSkipPositions = 0;
    career->MinIntelligence = 60;
    career->MinAppearance = 10;
    career->MinHealth = 70;
    career->RequiredWorkingYears = 2;
    career->RequiredEducation = SCHOOL_TYPE::_HIGH;
    career->RequiresCleanCriminalRecord = true;
    career->RequiresDrivingLicense = true;
    career->RequiresVehicle = true;
    career->HasDrugTests = true;
    return career;
  };
  const auto qualifiedHero = [&] {
    hero->Gender = 1;
    hero->Age = 30;
    // The attributes sit exactly on the career's minimums, which shows that the limits are
    // inclusive: 60.0 passes and 59.9 is refused.
    hero->Att_intelligence = 60.0f;
    hero->Att_appearance = 10.0f;
    hero->Att_health = 70.0f;
    hero->Occupation = nullptr;
    hero->AddictionArray.clear();
    past = PalimorSimPast::Make();
    // The two required working years may come from any career, so time as a baker counts for a
    // paramedic. The GED below likewise stands in for high school.
    past->EmployeeHistoryArray.push_back(Employment(Job(Career("Baker", 1), 0), 2));
    past->StudentHistoryArray.push_back(School(SCHOOL_TYPE::_GED, SCHOOL_STATUS::_COMPLETED));
    // Past and life are replaced as a whole, so prison terms, cars and drug offers added by one
    // case cannot reach the next.
    auto life = std::make_shared<PalimorLife>();
    life->DrivingLicense = true;
    life->CarArray.push_back(std::make_shared<PalimorSimCar>());
    manager._currentLife_ = life;
  };
  struct Case {
    const char* what;
    // A change may alter the career it is given or, through its captures, the hero, past and life.
    // It must look up Life() when it runs, since qualifiedHero installs a new life for every case.
    std::function<void(PalimorDataCareer&)> change;
    int expected;
  };
  const Case cases[] = {
      {"qualified", [](PalimorDataCareer&) {}, 0},
      {"gender and drug test both fail: gender first",
       [&](PalimorDataCareer&) {
         hero->Gender = 0;
         Life()->AgeAtLastDrugOfferAccept = hero->Age;
       },
       10},
      {"either gender",
       [&](PalimorDataCareer& c) {
         hero->Gender = 0;
         c.Gender = 2;
       },
       0},
      {"too old for an entry position", [&](PalimorDataCareer&) { hero->Age = 41; }, 4},
      {"no age limit of 0",
       [&](PalimorDataCareer& c) {
         hero->Age = 41;
         c.MaxAge = 0;
       },
       0},
      {"smarts below the minimum", [&](PalimorDataCareer&) { hero->Att_intelligence = 59.9f; }, 1},
      {"health below the minimum", [&](PalimorDataCareer&) { hero->Att_health = 69.0f; }, 1},
      {"a minimum of 0 asks nothing",
       [&](PalimorDataCareer& c) {
         c.MinHealth = 0;
         hero->Att_health = 0.0f;
       },
       0},
      {"too few working years", [&](PalimorDataCareer& c) { c.RequiredWorkingYears = 3; }, 5},
      {"no high school", [&](PalimorDataCareer&) { past->StudentHistoryArray.clear(); }, 7},
      {"a dropped-out high school",
       [&](PalimorDataCareer&) {
         past->StudentHistoryArray = {School(SCHOOL_TYPE::_HIGH, SCHOOL_STATUS::_DROPPED_OUT)};
       },
       7},
      {"a record in the country of residence",
       [&](PalimorDataCareer&) {
         // Only a record in the country where the hero now lives counts; the same term served in
         // another country is ignored.
         past->PrisonerHistoryArray.push_back(
             Term({hero->PlaceOfResidence}, PRISONER_DISCHARGE_TYPE::_COMPLETED));
       },
       3},
      {"a record abroad",
       [&](PalimorDataCareer&) {
         past->PrisonerHistoryArray.push_back(
             Term({Place(Country("Elsewhere", "el"), "Far")}, PRISONER_DISCHARGE_TYPE::_COMPLETED));
       },
       0},
      {"no licence", [&](PalimorDataCareer&) { Life()->DrivingLicense = false; }, 9},
      {"the only car in repair",
       [&](PalimorDataCareer&) {
         // A car under repair does not count as a vehicle, but one working car among several is
         // enough.
         Life()->CarArray[0]->ActiveRepair = std::make_shared<PalimorSimCarRepair>();
       },
       8},
      {"no car", [&](PalimorDataCareer&) { Life()->CarArray.clear(); }, 8},
      {"a second, working car",
       [&](PalimorDataCareer&) {
         Life()->CarArray[0]->ActiveRepair = std::make_shared<PalimorSimCarRepair>();
         Life()->CarArray.push_back(std::make_shared<PalimorSimCar>());
       },
       0},
      {"drugs accepted this year", [&](PalimorDataCareer&) { Life()->AgeAtLastDrugOfferAccept = hero->Age; },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qualifiedHero();
    const auto career = makeCareer();
    // The order matters: the hero and the career are rebuilt first, then changed, and only then
    // judged. Resetting after the change would undo it.
    c.change(*career);
    EXPECT_EQ(Job(career, 0)->HeroQualification(), c.expected);
  }
}

// With no positions to skip, only position 0 is an entry position, so only there the age limit of
// 20 refuses the hero. Position 1 is open through the current job and 2 through the history.
// Position 3 was never reached, which returns 5, the same number as too few working years.
TEST_F(JobTest, APositionAboveTheEntryOnesNeedsThatPositionReachedBeforeInTheSameCareer) {
  auto career = Career("Chef", 5);
  career->SeniorityTrackCanSkipPositions = 0;
  career->MaxAge = 20;  // only entry positions have an age limit
  past->EmployeeHistoryArray.push_back(Employment(Job(Career("Chef", 5), 2), 1));
  hero->Occupation = Employment(Job(Career("Chef", 5), 1), 1);
  struct Case {
    int position;
    int expected;
  };
  for (const Case c : {Case{0, 4}, Case{1, 0}, Case{2, 0}, Case{3, 5}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(Job(career, c.position)->HeroQualification(), c.expected);
  }
}

// A higher school can satisfy a community college requirement, but law school accepts only law
// school. For a university requirement the major of the latest degree must be in the list, while a
// school beyond university passes whatever the list says. A requirement the rule does not know
// refuses nobody.
TEST_F(JobTest, EducationRulesByRequiredSchool) {
  struct Case {
    const char* what;
    int required;
    std::vector<std::shared_ptr<PalimorSimOccupationStudent>> schools;
    std::vector<std::string> majors;
    int expected;
  };
  // The major defaults to 0 for schools where the case does not depend on one.
  const auto done = [](int type, int major = 0) { return School(type, SCHOOL_STATUS::_COMPLETED, major); };
  const Case cases[] = {
      {"nothing required", SCHOOL_TYPE::_NONE, {}, {}, 0},
      {"an unknown requirement", 99, {}, {}, 0},
      {"community college by a university",
       SCHOOL_TYPE::_COMMUNITY_COLLEGE,
       {done(SCHOOL_TYPE::_UNDERGRADUATE)},
       {},
       0},
      {"community college by a high school",
       SCHOOL_TYPE::_COMMUNITY_COLLEGE,
       {done(SCHOOL_TYPE::_HIGH)},
       {},
       7},
      {"law school exactly", SCHOOL_TYPE::_LAW, {done(SCHOOL_TYPE::_MEDICAL)}, {}, 7},
      {"law school", SCHOOL_TYPE::_LAW, {done(SCHOOL_TYPE::_LAW)}, {}, 0},
      {"university with the major",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_FINANCE)},
       {"FINANCE", "MATH"},
       0},
      {"university with another major",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_DANCE)},
       {"FINANCE"},
       7},
      {"the newest degree's major counts",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_FINANCE),
        done(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_DANCE)},
       {"FINANCE"},
       7},
      {"any school after university passes",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_NURSING)},
       {"FINANCE"},
       0},
      {"no degree never matches an empty major entry",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_HIGH)},
       {""},
       7},
      {"a degree does not match an empty major entry",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_MATH)},
       {""},
       7},
      {"an empty major list admits only schools after university",
       SCHOOL_TYPE::_UNDERGRADUATE,
       {done(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_MATH)},
       {},
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigning the whole list replaces the schools of the previous case, and its order matters:
    // the last entry is the newest degree.
    past->StudentHistoryArray = c.schools;
    auto career = Career("Analyst", 1);
    career->RequiredEducation = c.required;
    career->RequiredMajorArray = c.majors;
    EXPECT_EQ(Job(career, 0)->HeroQualification(), c.expected);
  }
}

// Identity rests on names and position, so separately built objects can be equal. The company's
// pay factor is left out: "Bistro" with 0.9 is still the same employer.
TEST_F(JobTest, JobsAreTheSameByCareerNamePositionAndCompanyName) {
  const auto job = Job(Career("Chef", 3), 1, Company("Bistro"));
  EXPECT_FALSE(job->IsTheSameAsJob(nullptr));
  EXPECT_TRUE(job->IsTheSameAsJob(Job(Career("Chef", 3), 1, Company("Bistro", 0.9f))));
  EXPECT_FALSE(job->IsTheSameAsJob(Job(Career("Chef", 3), 1, Company("Diner"))));
  EXPECT_FALSE(job->IsTheSameAsJob(Job(Career("Chef", 3), 2, Company("Bistro"))));
  EXPECT_FALSE(job->IsTheSameAsJob(Job(Career("Cook", 3), 1, Company("Bistro"))));
}

TEST_F(JobTest, TitleDescriptionAndOrderByPay) {
  // Positions count from 0 while the titles here count from 1, so position 1 reads "Chef 2". The
  // number in brackets in the description is the result of HeroQualification.
  const auto job = Job(Career("Chef", 3), 1, Company("Bistro"));
  EXPECT_EQ(job->JobTitle(), "Chef 2");
  EXPECT_EQ(job->Description(), "Chef 2 at Bistro (5)");  // a position the hero never reached
  EXPECT_EQ(Job(Career("Chef", 3), 3)->JobTitle(), "");   // past the end of the track
  // CompareTo orders by salary with the better paid job first, so the entry position with a start
  // of 90000 comes before the higher position in the cheaper career. Jobs in different careers
  // with the same pay compare as equal, which is not the same as IsTheSameAsJob.
  const auto better = Job(Career("Chef", 3, 90000), 0);
  EXPECT_LT(better->CompareTo(*job), 0);
  EXPECT_GT(job->CompareTo(*better), 0);
  EXPECT_EQ(job->CompareTo(*Job(Career("Cook", 3), 1)), 0);
}

// Both factors count down from their maximum in hundredths: draw 39 gives 1.2 - 0.39 = 0.81 and
// draw 9 gives 1.15 - 0.09 = 1.06.
TEST_F(JobTest, CompanyFactorsSpanTheirRangesInStepsOfAHundredth) {
  struct Case {
    int k, m;
    float compensation, margin;
  };
  for (const Case c : {Case{39, 9, 0.81f, 1.06f}, Case{0, 0, 1.2f, 1.15f}, Case{20, 5, 1.0f, 1.1f}}) {
    SCOPED_TRACE(c.k);
    ScriptedDraws draws({c.k, c.m});
    const PalimorSimCompany company(false);
    EXPECT_FLOAT_EQ(company.CompensationCoef, c.compensation);
    EXPECT_FLOAT_EQ(company.ProfitMarginCoef, c.margin);
    // The recorded ranges also fix the order of the draws, compensation before margin. Swapping
    // them would give every script another meaning.
    EXPECT_EQ(draws.Asked(), (std::vector<std::string>{"0..40", "0..10"}));
  }
  // The default constructor leaves the compensation factor at 0, outside the drawn range, so it
  // has to be filled in before a salary is computed with it.
  const PalimorSimCompany saved;
  EXPECT_EQ(saved.CompensationCoef, 0.0f);
}

}  // namespace
