// Colleges, military grades, company names and the fixed school and military vocabularies.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>

#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "model/OccupationTypes.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/PlatformLog.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace {

using kestrum::RandomGenerator;

// Fixture for tests that go through the static calls of PalimorDataHub. Those calls share the
// current life, the loaded sets and the random script, so a test arranges these first and then
// asks the hub.
class SchoolsTest : public CatalogueTest {
 protected:
  // The script is set through a static call and would still answer the draws of the next test, so
  // it is cleared here, also when an ASSERT ended the test early.
  void TearDown() override {
    RandomGenerator::SetScript(nullptr);
    CatalogueTest::TearDown();
  }
  // City and country are fixed, so a name depends only on the company type, the name data and the
  // draws. The country is France, which is why names such as Martin and Jean are expected below.
  std::string CompanyName(int type) {
    return PalimorDataHub::GetRandomCompanyNameForCompanyTypeInCity(
        type, "Lyon", PalimorDataHub::GetCountryForCountryCode("fr"));
  }
};

TEST(SchoolVocabularyTest, SchoolTypeFundSourceAndBranchNames) {
  // The named types are not contiguous. The table includes the values just outside each group, 0,
  // 4, 13, 20 and 29, which must give an empty string and not a neighbour's name.
  const std::vector<std::pair<int, std::string>> schools = {{0, ""},
                                                            {1, "Elementary School"},
                                                            {2, "High School"},
                                                            {3, "General Equivalency Diploma"},
                                                            {4, ""},
                                                            {11, "Community College"},
                                                            {12, "University"},
                                                            {13, ""},
                                                            {20, ""},
                                                            {21, "Pharmacy School"},
                                                            {22, "Law School"},
                                                            {25, "Medical School"},
                                                            {26, "Graduate School"},
                                                            {28, "Business School"},
                                                            {29, ""}};
  for (const auto& [type, name] : schools) {
    SCOPED_TRACE(type);
    EXPECT_EQ(PalimorDataHub::GetStringForSchoolType(type), name);
  }
  // Fund sources and branches both count from 1, so 0 and the first value past the end are tested
  // as empty.
  const std::vector<std::pair<int, std::string>> sources = {
      {-1, ""}, {0, ""}, {1, "Student Loan"}, {2, "Parents"}, {3, "Scholarship"}, {4, "Cash"}, {5, ""}};
  for (const auto& [source, name] : sources) {
    SCOPED_TRACE(source);
    EXPECT_EQ(PalimorDataHub::GetStringForSchoolFundSource(source), name);
  }
  const std::vector<std::pair<int, std::string>> branches = {
      {0, ""}, {1, "Army"}, {2, "Air Force"}, {3, "Navy"}, {4, "Marines"}, {5, "Coast Guard"}, {6, ""}};
  for (const auto& [branch, name] : branches) {
    SCOPED_TRACE(branch);
    EXPECT_EQ(PalimorDataHub::GetStringForMilitaryBranch(branch), name);
  }
  EXPECT_EQ(PalimorDataHub::CostForGED(), 1000);
  EXPECT_EQ(PalimorDataHub::MaximumAgeForStudentLoanEligibility(), 50);
  EXPECT_EQ(PalimorDataHub::MandatoryMilitaryRetirementAge(), 62);
  EXPECT_EQ(PalimorDataHub::MinimumMilitaryYearsBeforeDischarge(), 4);
}

// The sum ties the counts together: changing the count of one type breaks the total even if that
// type is missing from the spot checks below.
TEST(SchoolVocabularyTest, CompaniesPerPlaceAddUpToOneHundredTwentyEight) {
  int total = 0;
  for (int type = 1; type <= 42; ++type) {
    SCOPED_TRACE(type);
    const int count = PalimorDataHub::PerPlaceNumberOfCompaniesOfType(type);
    EXPECT_GE(count, 1);
    total += count;
  }
  EXPECT_EQ(total, 128);
  // Types 0 and 99 lie outside the 1 to 42 summed above and still answer 1, so an unknown type
  // counts as one company, not as none.
  const std::vector<std::pair<int, int>> cases = {{0, 1},  {1, 8},   {6, 20}, {7, 6},  {11, 3},
                                                  {12, 2}, {19, 20}, {37, 1}, {42, 1}, {99, 1}};
  for (const auto& [type, count] : cases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(PalimorDataHub::PerPlaceNumberOfCompaniesOfType(type), count);
  }
}

TEST_F(SchoolsTest, CollegesAndTheirAdmissionScores) {
  const auto university = PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_UNDERGRADUATE);
  ASSERT_NE(university, nullptr);
  EXPECT_EQ(university->Years, 4);
  EXPECT_EQ(university->Tuition, 20000);
  EXPECT_EQ(university->RequiredEducationalAbilityScoreForAdmission(), 45);
  const auto law = PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_LAW);
  EXPECT_EQ(law->PrerequisiteArray, (std::vector<std::string>{"Political Science", "History", "English"}));
  // Blanks around the bar stay, so these entries match no major's name.
  EXPECT_EQ(PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_MEDICAL)->PrerequisiteArray,
            (std::vector<std::string>{"Biology ", " Chemistry"}));
  // A school type can be without a college. The lookup then answers null, so a caller has to check
  // before reading a field.
  EXPECT_EQ(PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_DENTAL), nullptr);

  PalimorDataCollege college;
  // The steps are uneven: 25, 20, 20, 13 and 7 points from difficulty 0 up to 5. Anything outside
  // 1 to 5 asks for a score of 0, which shuts nobody out.
  const std::vector<std::pair<int, int>> scores = {{0, 0},  {1, 25}, {2, 45}, {3, 65},
                                                   {4, 78}, {5, 85}, {6, 0},  {-1, 0}};
  for (const auto& [difficulty, score] : scores) {
    SCOPED_TRACE(difficulty);
    college.DifficultyScore = difficulty;
    EXPECT_EQ(college.RequiredEducationalAbilityScoreForAdmission(), score);
  }
}

TEST_F(SchoolsTest, TuitionTakesTheLifesCostFactor) {
  const auto law = PalimorDataHub::CollegeForSchoolType(SCHOOL_TYPE::_LAW);
  // The factor is read when the price is asked for, not when the college is loaded: the same
  // object answers 45000 * 1.08 = 48600 here and another price below.
  manager._currentLife_->DeterministicCostAdjustmentPercent = 1.08f;
  EXPECT_FLOAT_EQ(law->TuitionAdjustedForThisLife(), 45000 * 1.08f);
  // With no current life the factor counts as 1, so the plain tuition comes back.
  manager._currentLife_.reset();
  EXPECT_FLOAT_EQ(law->TuitionAdjustedForThisLife(), 45000.0f);
}

TEST_F(SchoolsTest, MilitaryGradesByNumberStatusAndBranch) {
  // Number and status together select the grade. Number 2 exists for enlisted and for officers,
  // with different titles.
  const auto e2 = PalimorDataHub::GetMilitaryRankForRankAndStatus(2, MILITARY_STATUS::_ENLISTED);
  ASSERT_NE(e2, nullptr);
  EXPECT_EQ(e2->Salary, 22000);
  EXPECT_EQ(e2->MinMilitaryYears, 1);
  EXPECT_EQ(e2->MinHealth, 20);
  // The grade number comes from the code whatever its letter; the status cell decides the rest.
  const auto o2 = PalimorDataHub::GetMilitaryRankForRankAndStatus(2, MILITARY_STATUS::_OFFICER);
  ASSERT_NE(o2, nullptr);
  EXPECT_EQ(o2->ArmyRankString, "First Lieutenant");
  // A number without a grade of that status gives null; no nearby grade is put in its place.
  EXPECT_EQ(PalimorDataHub::GetMilitaryRankForRankAndStatus(3, MILITARY_STATUS::_ENLISTED), nullptr);

  // One grade carries a title for each branch, and two branches may share one, as Navy and Coast
  // Guard do. Branches 0 and 6 are outside 1 to 5 and give an empty title.
  const std::vector<std::pair<int, std::string>> titles = {
      {MILITARY_BRANCH::_ARMY, "Private Second Class"},
      {MILITARY_BRANCH::_AIR_FORCE, "Airman"},
      {MILITARY_BRANCH::_NAVY, "Seaman Apprentice"},
      {MILITARY_BRANCH::_MARINES, "Private First Class"},
      {MILITARY_BRANCH::_COAST_GUARD, "Seaman Apprentice"},
      {0, ""},
      {6, ""}};
  for (const auto& [branch, title] : titles) {
    SCOPED_TRACE(branch);
    EXPECT_EQ(
        PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(2, MILITARY_STATUS::_ENLISTED, branch),
        title);
  }
  EXPECT_EQ(PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(1, MILITARY_STATUS::_OFFICER, 2),
            "Second Lieutenant");
  // The title lookup answers with an empty string where it has no title, even for a valid branch,
  // so its result needs no null check.
  EXPECT_EQ(PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(9, MILITARY_STATUS::_OFFICER, 1),
            "");
}

TEST_F(SchoolsTest, CompanyNameTokensDrawOneValueEach) {
  // Corporate templates: "<prefix> <suffix>", "<surname> & <surname>", "<surname> & <surname2>".
  std::set<std::string> same;
  // Both sets gather results over 200 rounds because the surnames are left to chance. If two
  // surnames are drawn evenly, a given pair is missed with probability 0.75 to the power of 200.
  std::set<std::string> twoDraws;
  for (int i = 0; i < 200; ++i) {
    // The script removes itself on its first call, so only the choice of template is fixed and the
    // surnames after it are random. After that it reads just its parameter, never a capture. min +
    // 1 picks the second template.
    RandomGenerator::SetScript([](int min, int) {
      RandomGenerator::SetScript(nullptr);
      return min + 1;  // the template draw only
    });
    const std::string name = CompanyName(1);
    same.insert(name);
    // min + 2 picks the third template. Its two draws are independent and may still coincide, so
    // the doubled names belong to the expected set as well.
    RandomGenerator::SetScript([](int min, int) {
      RandomGenerator::SetScript(nullptr);
      return min + 2;
    });
    twoDraws.insert(CompanyName(1));
  }
  // The same surname stands in both places of the first template...
  EXPECT_EQ(same, (std::set<std::string>{"Martin & Martin", "Bernard & Bernard"}));
  // ...while "<surname>" and "<surname2>" are drawn apart.
  EXPECT_EQ(twoDraws, (std::set<std::string>{"Martin & Martin", "Martin & Bernard", "Bernard & Martin",
                                             "Bernard & Bernard"}));

  // Every draw takes its lowest value: the first template and the first entry of each word list.
  // The expected names therefore depend on the order of the test data.
  RandomGenerator::SetScript([](int min, int) { return min; });
  EXPECT_EQ(CompanyName(1), "Global Holdings");
  EXPECT_EQ(CompanyName(6), "Martin's Diner");
  EXPECT_EQ(CompanyName(7), "Baker & Lane LLP");  // no template: a predefined name
  EXPECT_EQ(CompanyName(19), "Jean Martin Services");
  EXPECT_EQ(CompanyName(21), "Jean's Bank");
  // Takes the second entry where there is one, otherwise the only one: a range of 0 to 3 gives 1,
  // a range of 0 to 1 gives 0. Without the check a list of one would be overrun.
  RandomGenerator::SetScript([](int min, int max) { return min + (max - min > 1 ? 1 : 0); });
  EXPECT_EQ(CompanyName(6), "Blue Bistro");
  // The upper bound is exclusive, so max - 1 is the last entry.
  RandomGenerator::SetScript([](int, int max) { return max - 1; });
  EXPECT_EQ(CompanyName(6), "Lyon Grill");
  // A type without a structure: the city and the kind, numbered by the draw from 1 (no number).
  EXPECT_EQ(CompanyName(2), "Lyon Newspaper 99");
  RandomGenerator::SetScript([](int min, int) { return min; });
  EXPECT_EQ(CompanyName(2), "Lyon Newspaper");
}

TEST_F(SchoolsTest, WithoutItsNameDataACompanyIsNamedAfterItsCityAndKind) {
  // The undecipherable asset logs an error on purpose. The loop uses only EXPECT checks, which do
  // not return, so the matching call at the end is reached.
  kestrum::PlatformLog::SetQuiet(true);
  // The first two cases have no template to choose from. The other two keep the templates and fail
  // later, while one is being filled, so they must steer the draw to a template that needs the
  // missing words.
  const struct {
    const char* what;
    const char* asset;
    std::string plain;  // "": not Base64, so it does not decipher
    int templateDraw;   // the restaurant template drawn: "<color> <type>" needs both word lists
  } cases[] = {
      {"no structures", "ENC_company-name-structure", "header only\n", 0},
      {"structures that do not decipher", "ENC_company-name-structure", "", 0},
      {"no colour words", "ENC_company-name-color", "header only\n", 1},
      {"no kind words", "ENC_company-name-type", "header only\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Created only for the case that expects an error, and before its asset is replaced. It ends
    // with the round, so the count starts anew.
    std::optional<kestrum::testing_support::ExpectPlatformErrors> errors;
    if (c.plain.empty()) {
      errors.emplace();
      assets->SetRaw(c.asset, "not Base64");
    } else {
      assets->Set(c.asset, c.plain);
    }
    // Sets that are already loaded would hide the replaced asset, so they are dropped before the
    // next name is asked for.
    PalimorDataHub::UnloadAllSets();
    const int templateDraw = c.templateDraw;
    int draws = 0;
    // Only the first draw is steered; the rest take their minimum, which leaves the number off the
    // fallback name. The script refers to a local counter and has to be replaced before the round
    // ends.
    RandomGenerator::SetScript([&draws, templateDraw](int min, int) { return min + (draws++ == 0 ? templateDraw : 0); });
    EXPECT_EQ(CompanyName(6), "Lyon Restaurant");
    RandomGenerator::SetScript([](int, int max) { return max - 1; });
    // With the templates present, the highest draw picks the one that gave "Lyon Grill" above, so
    // the numbered fallback is checked only where there are no templates.
    if (c.templateDraw == 0) {
      EXPECT_EQ(CompanyName(6), "Lyon Restaurant 99");
    }
    // With the two names above this makes seven requests, yet one error is expected: a failed load
    // is not tried and reported again for each name.
    for (int i = 0; i < 5; ++i) CompanyName(6);
    RandomGenerator::SetScript(nullptr);
    if (errors) {
      EXPECT_EQ(errors->Errors().size(), 1u) << "reported once";
    }
    // Puts the replaced asset back, so the next case is missing only its own.
    ServeFixtures();
  }
  kestrum::PlatformLog::SetQuiet(false);
}

TEST_F(SchoolsTest, CustomNameInACompanyNameIsNeverReadForTokens) {
  // The surname is itself a placeholder. Were the filled text read again, "Ann <city> Services"
  // would become "Ann Lyon Services".
  AddCustomPerson("Ann", "<city>", 1);
  RandomGenerator::SetScript([](int min, int) { return min; });  // the custom odds always hit
  EXPECT_EQ(CompanyName(19), "Ann <city> Services");
  EXPECT_EQ(CompanyName(21), "Ann <city>'s Bank");  // a custom first name brings its whole name
  EXPECT_EQ(CompanyName(6), "<city>'s Diner");
}

}  // namespace
