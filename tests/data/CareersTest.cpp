// Careers: the columns as read, seniority tracks, promotion and raise thresholds, the executive, the
// picks, and the company-type and major vocabularies.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
#include "platform/random/RandomGenerator.h"
#include "tests/data/DataTestSupport.h"

namespace {

using kestrum::RandomGenerator;

// Checks careers from two sides. The plain tests build a career by hand with CareerWithTrack and
// follow its arithmetic, from track cell to positions, to years per position, to expected position
// and thresholds; tests on this fixture read careers through PalimorDataHub from the catalogue's
// assets. Picks are checked either by scripting each ticket of the weighted draw or by repeating
// an unscripted draw and collecting the titles. A script stays in the shared generator until it is
// set to null, so a test that sets one must also remove it.
class CareersTest : public CatalogueTest {
 protected:
  // A missing title is reported by name, but the test goes on and null is returned, so ask only
  // for titles the asset holds.
  std::shared_ptr<PalimorDataCareer> Career(const std::string& title) {
    auto career = PalimorDataHub::GetCareerForName(title);
    EXPECT_NE(career, nullptr) << title;
    return career;
  }
};

PalimorDataCareer CareerWithTrack(const std::string& title, const std::string& track, int years = 0) {
  PalimorDataCareer career;
  // The title must be set before the track is populated, because position names such as "Jr.
  // Plumber" are built from it. The years matter only to the calculations made later.
  career.Career = title;
  career.SeniorityTrackYears = years;
  career.PopulateSeniorityTrackArrayWithRawString(track);
  return career;
}

TEST(CareerTrackTest, TrackCellGivesTypeAndPositions) {
  struct Case {
    std::string track;
    int type;
    std::vector<std::string> positions;
  };
  // Track words match exactly: "corporate" in lower case is taken as a custom list with one
  // position. A custom cell is split at its commas and the blanks around each name are dropped.
  // The management track is the one named type here that ignores the career's title.
  const std::vector<Case> cases = {
      {"None", SENIORITY_TRACK::_NONE, {"Plumber"}},
      {"", SENIORITY_TRACK::_NONE, {"Plumber"}},
      {"Working Class", SENIORITY_TRACK::_WORKING_CLASS, {"Apprentice Plumber", "Plumber"}},
      {"Corporate", SENIORITY_TRACK::_CORPORATE, {"Jr. Plumber", "Plumber", "Sr. Plumber"}},
      {"Abbreviated", SENIORITY_TRACK::_ABBREVIATED, {"Jr. Plumber", "Plumber", "Sr. Plumber"}},
      {"Corporate Management",
       SENIORITY_TRACK::_CORPORATE_MANAGEMENT,
       {"Assistant Vice President", "Vice President", "First Vice President", "Senior Vice President",
        "Executive Vice President", "Managing Director", "CEO"}},
      {"Helper ,  Fitter,Master ", SENIORITY_TRACK::_CUSTOM, {"Helper", "Fitter", "Master"}},
      {"corporate", SENIORITY_TRACK::_CUSTOM, {"corporate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.track + "\"");
    const PalimorDataCareer career = CareerWithTrack("Plumber", c.track);
    EXPECT_EQ(career.SeniorityTrackType, c.type);
    EXPECT_EQ(career.SeniorityTrackArray, c.positions);
  }
}

TEST(CareerTrackTest, YearsPerPositionAndExpectedPositionByAge) {
  // The track years are divided by the number of positions, rounding down: 40 / 3 = 13 and 9 / 2 =
  // 4. The result is at least 1, as 2 / 3 would give 0, and a single position gets 1000 so that
  // nobody outgrows it.
  EXPECT_EQ(CareerWithTrack("A", "None", 40).YearsPerSeniorityTrackPosition(), 1000);
  EXPECT_EQ(CareerWithTrack("A", "Corporate", 40).YearsPerSeniorityTrackPosition(), 13);
  EXPECT_EQ(CareerWithTrack("A", "Corporate", 2).YearsPerSeniorityTrackPosition(), 1);
  EXPECT_EQ(CareerWithTrack("A", "Working Class", 9).YearsPerSeniorityTrackPosition(), 4);

  const PalimorDataCareer single = CareerWithTrack("A", "None", 40);
  EXPECT_EQ(single.EstimatedSeniorityTrackPositionZIForAge(90), 0);
  const PalimorDataCareer three = CareerWithTrack("A", "Corporate", 40);
  // Positions count from 0. The second is expected from age 20 and the third 13 years later, at
  // 33; after that the last index, 2, holds however old the person is.
  const std::vector<std::pair<int, int>> ages = {{0, 0}, {19, 0}, {20, 1}, {32, 1}, {33, 2}, {80, 2}};
  for (const auto& [age, position] : ages) {
    SCOPED_TRACE(age);
    EXPECT_EQ(three.EstimatedSeniorityTrackPositionZIForAge(age), position);
  }
}

TEST(CareerThresholdTest, PromotionThresholdGoesByYearsAndAttribute) {
  PalimorDataCareer career = CareerWithTrack("Analyst", "Custom A, B, C, D", 20);  // 5 years a position
  struct Case {
    int requiredYears;
    int position;
    int attribute;
    int threshold;
  };
  // The threshold goes by y = required years + position x 5, so 4 years at position 1 give 4 + 5 =
  // 9 and a threshold of 75. Each attribute has its own scale: appearance asks 99 at y = 16, karma
  // 90 at y = 20. Position 4 lies one past the four positions and is still computed, as 0 + 4 x 5
  // = 20.
  const std::vector<Case> cases = {
      {4, 0, SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE, 50},
      {4, 1, SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE, 75},  // y = 9
      {0, 0, SUCCESS_DEFINING_ATTRIBUTE::_DISCIPLINE, 5},
      {2, 0, SUCCESS_DEFINING_ATTRIBUTE::_APPEARANCE, 70},
      {0, 1, SUCCESS_DEFINING_ATTRIBUTE::_KARMA, 20},       // y = 5
      {0, 3, SUCCESS_DEFINING_ATTRIBUTE::_HEALTH, 90},      // y = 15
      {1, 3, SUCCESS_DEFINING_ATTRIBUTE::_APPEARANCE, 99},  // y = 16
      {0, 4, SUCCESS_DEFINING_ATTRIBUTE::_KARMA, 90},       // y = 20
      {5, 4, SUCCESS_DEFINING_ATTRIBUTE::_DISCIPLINE, 95},  // y = 25
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.requiredYears) + " years, position " + std::to_string(c.position));
    career.RequiredWorkingYears = c.requiredYears;
    career.SuccessDefiningAttribute = c.attribute;
    EXPECT_EQ(career.RequiredAttributeForPromotionToSeniorityTrackPosition(c.position), c.threshold);
  }
}

TEST(CareerThresholdTest, RaiseThresholdGoesByTheShareOfThirtyYears) {
  // The pairs stand on both sides of each step. 5 / 30 is about 0.17 and asks 25, while 6 / 30 =
  // 0.2 already asks 50; likewise 17 and 18 years lie around 0.6. Beyond thirty years the share
  // passes 1 and the threshold stays at 98.
  const std::vector<std::pair<int, int>> cases = {{0, 25},  {5, 25},  {6, 50},  {11, 50}, {12, 65}, {17, 65},
                                                  {18, 85}, {22, 85}, {23, 90}, {27, 90}, {28, 98}, {40, 98}};
  for (const auto& [years, threshold] : cases) {
    SCOPED_TRACE(years);
    EXPECT_EQ(PalimorDataCareer::RequiredAttributeForRaiseWithExperienceYears(years), threshold);
  }
}

TEST_F(CareersTest, ColumnsAreReadAsTheAssetWritesThem) {
  const auto accountant = Career("Accountant");
  EXPECT_EQ(accountant->CompanyType, COMPANY_TYPE::_CORPORATE);
  EXPECT_EQ(accountant->RequiredEducation, SCHOOL_TYPE::_UNDERGRADUATE);
  EXPECT_EQ(accountant->RequiredMajorArray, (std::vector<std::string>{"FINANCE", "MATHEMATICS"}));
  EXPECT_EQ(accountant->SeniorityTrackArray.size(), 3u);
  EXPECT_EQ(accountant->SeniorityTrackCanSkipPositions, 1);
  EXPECT_EQ(accountant->StartingSalary, 45000);
  EXPECT_EQ(accountant->SalaryCap, 120000);
  EXPECT_EQ(accountant->SuccessDefiningAttribute, SUCCESS_DEFINING_ATTRIBUTE::_INTELLIGENCE);
  EXPECT_EQ(accountant->Gender, 2);
  EXPECT_TRUE(accountant->RequiresCleanCriminalRecord);
  EXPECT_TRUE(accountant->CanBeOutsourced);
  EXPECT_FALSE(accountant->HasDrugTests);
  EXPECT_FALSE(accountant->Holiday);
  // A career read from the asset holds an empty text when it has no holiday; the built-in
  // executive holds no value at all. Code that tests for a holiday date must allow for both.
  EXPECT_EQ(accountant->HolidayDateString, std::optional<std::string>(""));
  EXPECT_FALSE(accountant->HasSupervisor);

  const auto electrician = Career("Electrician");
  EXPECT_EQ(electrician->Gender, 0);
  EXPECT_TRUE(electrician->HasDrugTests);
  EXPECT_TRUE(electrician->RequiresDrivingLicense);
  EXPECT_TRUE(electrician->RequiresVehicle);
  EXPECT_EQ(electrician->RequiredEducation, SCHOOL_TYPE::_HIGH);
  EXPECT_EQ(Career("Model")->Gender, 1);
  EXPECT_EQ(Career("Lawyer")->SeniorityTrackArray,
            (std::vector<std::string>{"Associate", "Senior Associate", "Partner"}));
  EXPECT_EQ(Career("Historian")->RequiredMajorArray,
            std::vector<std::string>{""});                                      // empty cell: one empty entry
  EXPECT_EQ(Career("Software Tester")->CompanyType, COMPANY_TYPE::_CORPORATE);  // unknown company type

  const auto santa = Career("Santa Claus");
  EXPECT_TRUE(santa->Holiday);
  EXPECT_EQ(santa->HolidayDateString, std::optional<std::string>("12-24"));
  EXPECT_EQ(santa->CompanyType, COMPANY_TYPE::_CHRISTMAS);
  EXPECT_EQ(santa->StartingSalary, 500);
}

TEST_F(CareersTest, DiseaseColumnKeepsTheKnownDiseaseTypesInOrder) {
  const auto janitor = Career("Janitor");
  ASSERT_EQ(janitor->DiseaseArray.size(), 1u);
  EXPECT_EQ(janitor->DiseaseArray[0],
            PalimorDataHub::GetDiseaseTypeForString("flu"));  // the catalogue's record
  EXPECT_TRUE(Career("Accountant")->DiseaseArray.empty());
  // The problem is recorded while the careers are read, so a career must be asked for first. The
  // unknown name is dropped and the janitor keeps the other disease. A count of one also shows
  // that the software tester's unknown company type is not reported.
  ASSERT_EQ(PalimorDataHub::ReadProblems().size(), 1u);  // the unknown name is reported
  EXPECT_NE(PalimorDataHub::ReadProblems()[0].Problem.find("Unknown Sickness"), std::string::npos);
}

TEST_F(CareersTest, ExecutiveIsBuiltInLastAndNewAtEveryCall) {
  const auto& careers = PalimorDataHub::GetAllCareers();
  ASSERT_EQ(careers.size(), 12u);
  const auto& last = careers.back();
  EXPECT_EQ(last->Career, "Executive");
  EXPECT_EQ(last->CompanyType, 1);
  EXPECT_EQ(last->RequiredWorkingYears, 15);
  EXPECT_EQ(last->RequiredEducation, 28);
  EXPECT_EQ(last->StartingSalary, 100123);
  EXPECT_EQ(last->SalaryCap, 200234);
  EXPECT_TRUE(last->HasSupervisor);
  EXPECT_EQ(last->Stress, 5);
  EXPECT_EQ(last->Gender, 2);
  EXPECT_EQ(last->MinIntelligence, 70);
  EXPECT_TRUE(last->HasDrugTests);
  EXPECT_TRUE(last->RequiresCleanCriminalRecord);
  EXPECT_EQ(last->SeniorityTrackYears, 30);
  EXPECT_EQ(last->SeniorityTrackType, SENIORITY_TRACK::_CORPORATE_MANAGEMENT);
  EXPECT_EQ(last->SeniorityTrackArray.size(), 7u);
  // Weight 0 keeps the executive out of the weighted random career, though the pick by education
  // can still find it.
  EXPECT_EQ(last->CommonnessScore, 0);
  EXPECT_FALSE(last->Holiday);
  EXPECT_FALSE(last->HolidayDateString.has_value());
  EXPECT_TRUE(last->RequiredMajorArray.empty());

  // Two calls give two objects, so a caller may change one without altering the next caller's
  // executive.
  const auto a = PalimorDataHub::GetCorporateManagementCareer();
  const auto b = PalimorDataHub::GetCorporateManagementCareer();
  EXPECT_NE(a, b);
  a->StartingSalary = 1;
  EXPECT_EQ(b->StartingSalary, 100123);
}

TEST_F(CareersTest, RandomCareerFollowsCommonnessAndSkipsHolidaysAndWeightZero) {
  // Every ticket of the weighted draw scripted once: the careers drawn and how often.
  std::map<std::string, int> tickets;
  int total = 0;
  // A first run with ticket 0 only learns the upper bound that the draw passes in; the loop then
  // plays tickets 0 to total - 1. This counts on the pick making a single draw, since total keeps
  // the bound of the last one.
  RandomGenerator::SetScript([&](int, int max) {
    total = max;
    return 0;
  });
  PalimorDataHub::GetRandomCareer();
  for (int ticket = 0; ticket < total; ++ticket) {
    RandomGenerator::SetScript([ticket](int, int) { return ticket; });
    ++tickets[PalimorDataHub::GetRandomCareer()->Career];
  }
  RandomGenerator::SetScript(nullptr);
  // The weights add up to 63, which is the number of tickets. The model is missing for its weight
  // of 0, although the education pick below does return it, so that pick does not go by commonness
  // alone.
  EXPECT_EQ(tickets, (std::map<std::string, int>{{"Accountant", 10},
                                                 {"Janitor", 20},
                                                 {"Electrician", 8},
                                                 {"Lawyer", 4},
                                                 {"Historian", 3},
                                                 {"Bartender", 12},
                                                 {"Software Tester", 6}}));
}

TEST_F(CareersTest, CareerForEducationMatchesSchoolTypeAndMajor) {
  auto suited = [](int schoolType, int major) {
    std::set<std::string> titles;
    // These draws are not scripted; 200 repeats give each of the few fitting careers ample chance
    // to appear. A null answer adds nothing, so an empty set means that no career was ever found.
    for (int i = 0; i < 200; ++i) {
      if (const auto career = PalimorDataHub::GetRandomCareerForSchoolTypeAndMajor(schoolType, major)) {
        titles.insert(career->Career);
      }
    }
    return titles;
  };
  // One of the listed majors is enough. The asset writes "FINANCE" where the major's own text is
  // "finance", so the comparison has to ignore case.
  EXPECT_EQ(suited(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_FINANCE), std::set<std::string>{"Accountant"});
  EXPECT_EQ(suited(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_MATH), std::set<std::string>{"Accountant"});
  // The historian's empty majors cell holds one empty entry: no student with a major fits it.
  EXPECT_TRUE(suited(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_MAJOR::_HISTORY).empty());
  EXPECT_EQ(suited(SCHOOL_TYPE::_LAW, SCHOOL_MAJOR::_HISTORY), std::set<std::string>{"Lawyer"});
  // The executive's list of majors is truly empty, unlike the historian's list with one empty
  // entry, and a graduate without a major fits it.
  EXPECT_EQ(suited(SCHOOL_TYPE::_BUSINESS, SCHOOL_MAJOR::_NONE), std::set<std::string>{"Executive"});
  EXPECT_EQ(suited(SCHOOL_TYPE::_NONE, SCHOOL_MAJOR::_NONE),
            (std::set<std::string>{"Janitor", "Model", "Bartender"}));  // no holiday careers
  EXPECT_TRUE(suited(SCHOOL_TYPE::_MEDICAL, SCHOOL_MAJOR::_BIOLOGY).empty());
}

TEST_F(CareersTest, CareerForAppearanceNeedsFiftyAndTheCareersMinimum) {
  // Below 50 nobody is picked. From 50 on the career's own minimum decides, so the model joins
  // between 69 and 70.
  const std::vector<std::pair<int, std::set<std::string>>> cases = {
      {49, {}}, {50, {"Bartender"}}, {69, {"Bartender"}}, {70, {"Bartender", "Model"}}};
  for (const auto& [appearance, expected] : cases) {
    SCOPED_TRACE(appearance);
    std::set<std::string> titles;
    for (int i = 0; i < 200; ++i) {
      if (const auto career = PalimorDataHub::GetRandomCareerForAppearance(appearance))
        titles.insert(career->Career);
    }
    EXPECT_EQ(titles, expected);
  }
}

TEST_F(CareersTest, HolidayCareerOnlyOnItsDay) {
  system->SetLocalDate(2023, 12, 24);
  std::set<std::string> titles;
  for (int i = 0; i < 100; ++i)
    titles.insert(PalimorDataHub::GetHolidayCareer()->Career);
  EXPECT_EQ(titles, (std::set<std::string>{"Santa Claus", "Elf"}));
  // The year plays no part: the same month and day in 1999 still give a career.
  system->SetLocalDate(1999, 12, 24);
  EXPECT_NE(PalimorDataHub::GetHolidayCareer(), nullptr);
  system->SetLocalDate(2023, 11, 23);
  EXPECT_EQ(PalimorDataHub::GetHolidayCareer()->Career, "Pilgrim");
  for (const auto& [month, day] : std::vector<std::pair<int, int>>{{12, 25}, {2, 4}, {4, 12}}) {
    SCOPED_TRACE(std::to_string(month) + "-" + std::to_string(day));
    system->SetLocalDate(2023, month, day);
    EXPECT_EQ(PalimorDataHub::GetHolidayCareer(), nullptr);
  }
}

TEST(CareerVocabularyTest, CompanyTypesReadAndShowByTheSameFortyTwoNames) {
  std::set<std::string> names;
  for (int type = 1; type <= 42; ++type) {
    SCOPED_TRACE(type);
    const std::string name = PalimorDataHub::GetStringForCompanyType(type);
    EXPECT_FALSE(name.empty());
    // The names must differ, because two types sharing one could not both be found again from it.
    EXPECT_TRUE(names.insert(name).second);
    EXPECT_EQ(PalimorDataHub::GetCompanyTypeForString(name), type);
  }
  EXPECT_EQ(PalimorDataHub::GetStringForCompanyType(39), "Workshop");
  EXPECT_EQ(PalimorDataHub::GetStringForCompanyType(42), "Haunted House");
  EXPECT_EQ(PalimorDataHub::GetStringForCompanyType(0), "");
  EXPECT_EQ(PalimorDataHub::GetStringForCompanyType(43), "");
  // Text that is not recognised reads as type 1, so an invalid type does not survive a round trip:
  // 0 shows as "" and comes back as 1.
  EXPECT_EQ(PalimorDataHub::GetCompanyTypeForString("law firm"), 1);
  EXPECT_EQ(PalimorDataHub::GetCompanyTypeForString(""), 1);
}

TEST(CareerVocabularyTest, MajorsHaveATextNameAndACapitalisedName) {
  const std::vector<std::tuple<int, std::string, std::string>> majors = {
      {1, "English", "English"},
      {2, "mathematics", "Mathematics"},
      {5, "information systems", "Information Systems"},
      {15, "political science", "Political Science"},
      {16, "finance", "Finance"},
  };
  for (const auto& [major, text, capitalised] : majors) {
    SCOPED_TRACE(major);
    EXPECT_EQ(PalimorDataHub::GetStringForMajor(major), text);
    EXPECT_EQ(PalimorDataHub::GetMajorForString(capitalised), major);
  }
  for (int major = 1; major <= 16; ++major)
    EXPECT_FALSE(PalimorDataHub::GetStringForMajor(major).empty());
  EXPECT_EQ(PalimorDataHub::GetStringForMajor(0), "");
  EXPECT_EQ(PalimorDataHub::GetStringForMajor(17), "");
  // Reading expects the capitalised name, while GetStringForMajor gives the text form. Major 2
  // shows as "mathematics", which reads back as 1, the answer for unknown text, so the shown text
  // must not be used to store a major.
  EXPECT_EQ(PalimorDataHub::GetMajorForString("mathematics"), 1);
}

}  // namespace
