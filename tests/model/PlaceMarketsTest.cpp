// The markets of a place: each rebuilt once per hero year; the job offers (how many of each kind,
// the batch on offer, the order by salary, the tries that fail) with pinned careers; the car and house
// stocks chosen from their batches (with pinned models and scripted draws); trips that never lead
// home without another city, also after a load; the trip price; bounded collections of different
// entries; films, the lottery, the best friend, dating candidates, the adoption candidate and escorts.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "data/CareerTypes.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataWeddingVenue.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/SystemInfo.h"
#include "save/LifeSaveFile.h"
#include "tests/model/DrawsByRange.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace {

// Empty lines are dropped, so the newline that ends a file does not count as a further row.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Splits at each comma and knows nothing of quotes, so it suits only rows without quoted cells.
// Empty cells in the middle are kept, but one after a final comma is lost: "a,b," gives two cells.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');)
    cells.push_back(cell);
  return cells;
}

// The holiday careers go by the local date; this one is fixed at midday of a day of 2023.
class FixedDate final : public kestrum::SystemInfo {
 public:
  // The month is passed as 1 to 12 and stored from zero, so December becomes 11. A daylight saving
  // flag of -1 lets mktime work out whether summer time applies; a zero would claim standard time
  // and move the hour on summer dates.
  FixedDate(int month, int day) {
    std::tm local{};
    local.tm_year = 2023 - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    // mktime reads the fields as local time, so turning the result back into a local date gives
    // the same day in whichever time zone the test runs.
    m_now = std::chrono::system_clock::from_time_t(std::mktime(&local));
  }
  std::string AppVersion() const override { return "test"; }
  std::string OperatingSystem() const override { return "test"; }
  std::string Region() const override { return ""; }
  std::string Language() const override { return ""; }
  bool IsDebugBuild() const override { return false; }
  std::chrono::system_clock::time_point Now() const override { return m_now; }

 private:
  std::chrono::system_clock::time_point m_now;
};

// One line of a pinned careers asset; what the job market reads, the rest left empty.
struct CareerRow {
  // The setters below return the row itself, so a career is written as one chain that names only
  // what differs from the defaults.
  explicit CareerRow(std::string title) : name(std::move(title)) {}
  CareerRow& Company(std::string type) {
    companyType = std::move(type);
    return *this;
  }
  // Leaving out the second argument clears the majors, so a later call without it also drops those
  // set before.
  CareerRow& Education(std::string school, std::string majorList = "") {
    education = std::move(school);
    majors = std::move(majorList);
    return *this;
  }
  // The text goes into the table as it is. A track that lists its titles with commas must
  // therefore come already quoted, as LongTrack delivers it; unquoted, its titles would spill into
  // the columns after it.
  CareerRow& Track(std::string text, int highestEntry) {
    track = std::move(text);
    canSkip = highestEntry;
    return *this;
  }
  CareerRow& Commonness(int weight) {
    commonness = weight;
    return *this;
  }
  CareerRow& MinIntelligence(int value) {
    minIntelligence = value;
    return *this;
  }
  CareerRow& MinAppearance(int value) {
    minAppearance = value;
    return *this;
  }
  CareerRow& HolidayOn(std::string date) {
    holidayDate = std::move(date);
    return *this;
  }

  std::string name;
  std::string companyType = "Corporate";
  std::string education = "None";
  std::string majors;
  std::string track = "Corporate";  // three positions
  int canSkip = 1;
  int commonness = 0;
  int minIntelligence = 0;
  int minAppearance = 0;
  std::string holidayDate;
};

// A track of `positions` custom titles, as one quoted cell.
std::string LongTrack(int positions) {
  // The quotes keep the commas within one cell: LongTrack(3) gives Grade 1,Grade 2,Grade 3 between
  // double quotes.
  std::string track = "\"";
  for (int i = 0; i < positions; ++i)
    track += (i ? "," : "") + std::string("Grade ") + std::to_string(i + 1);
  return track + "\"";
}

// Extends the model fixture with what the markets read from the hero's life, and offers helpers
// that replace a catalogue asset with a small table, so that counts and draws can be worked out by
// hand.
class PlaceMarketsTest : public ModelTest {
 protected:
  // The base has to run first, since the life and the hero filled in here come from it. The
  // finances must exist before a test sets a bank balance, and the best friend tests depend on the
  // first name being Sam.
  void SetUp() override {
    ModelTest::SetUp();
    Life()->Finances = std::make_shared<PalimorSimFinances>();
    hero->Name = std::make_shared<PalimorSimPersonName>("Sam", "Zed", false);
  }
  // The system info is held by the hub and not by the fixture, so a date set in one test would
  // still apply in the next if it were not taken away here.
  void TearDown() override {
    PalimorDataHub::SetSystemInfo(nullptr);
    ModelTest::TearDown();
  }

  static void SetToday(int month, int day) {
    PalimorDataHub::SetSystemInfo(std::make_shared<FixedDate>(month, day));
  }

  // Builds the whole table in the column order of the header. The cells of a row are matched to it
  // by position, so a column added or removed there needs the same change in the row below,
  // including the run of empty cells before the holiday date.
  void PinCareers(const std::vector<CareerRow>& rows) {
    std::string text =
        "Career,CompanyType,RequiredWorkingYears,RequiredEducation,RequiredMajors,SeniorityTrack,"
        "CanSkipPositions,"
        "SeniorityTrackYears,StartingSalary,SalaryCap,SuccessAttribute,Diseases,Stress,Commonness,Gender,"
        "MaxAge,"
        "MinIntelligence,MinAppearance,MinHealth,DrugTests,CleanRecord,DrivingLicense,Vehicle,UpsetParents,"
        "Outsourced,SocialMediaFans,HolidayDate\n";
    for (const CareerRow& r : rows) {
      text += r.name + "," + r.companyType + ",0," + r.education + "," + r.majors + "," + r.track + "," +
              std::to_string(r.canSkip) + ",12,$30000,$200000,Discipline,,1," + std::to_string(r.commonness) +
              ",both,0," + std::to_string(r.minIntelligence) + "," + std::to_string(r.minAppearance) +
              ",0,,,,,,,," + r.holidayDate + "\n";
    }
    PinAsset("ENC_careers", text);
  }

  // Every kind of offer comes from careers of its own: a holiday on 24 December; careers for a
  // finance degree, a law school and a community college; one for good looks; and the commonplace
  // careers the random offers draw, with a management career only former executives are offered.
  void PinCareersOfEveryKind() {
    // The careers without a commonness stay at 0 and so out of the random draw, which lets the job
    // tests sort offers by career alone. Director weighs 3 against three careers of weight 1, as
    // much as those together, so its absence from a long list of random offers is hardly chance.
    PinCareers({
        CareerRow("Elf").Company("Workshop").Track("Corporate", 0).HolidayOn("12-24"),
        CareerRow("Analyst").Education("Undergraduate", "FINANCE"),
        CareerRow("Counsel").Education("Law"),
        CareerRow("Technician").Education("Community College"),
        CareerRow("Model").MinAppearance(60),
        CareerRow("Clerk").Commonness(1),
        CareerRow("Porter").Commonness(1),
        CareerRow("Cook").Commonness(1),
        CareerRow("Director").Track("Corporate Management", 0).Commonness(3),
    });
  }

  // A city of a catalogue country with its full economy, made the hero's home.
  std::shared_ptr<PalimorSimPlace> MoveHeroTo(const std::string& code) {
    // Pinned countries have to be in place before this call, because the lookup happens here. The
    // same place object serves as home and birthplace.
    const auto country = PalimorDataHub::GetCountryForCountryCode(code);
    // An ASSERT cannot be used in a function that returns a value, so an unknown code is only
    // reported here before the country is dereferenced.
    EXPECT_TRUE(country);
    auto home = std::make_shared<PalimorSimPlace>(country->Cities.front(), country);
    hero->PlaceOfResidence = home;
    hero->PlaceOfBirth = home;
    return home;
  }

  // The shipped countries whose codes are listed, the first with its cities replaced.
  void PinCountries(const std::vector<std::string>& codes, const std::string& firstCities) {
    // Starts from the shipped table so that the kept rows hold real names and prices, and writes
    // them out in the order of the codes, not in the order of the shipped file.
    const auto text = PalimorDataHub::ReadAssetText("ENC_countries");
    ASSERT_TRUE(text);
    const auto lines = Lines(*text);
    ASSERT_FALSE(lines.empty());
    std::string pinned = lines.front() + "\n";
    for (size_t i = 0; i < codes.size(); ++i) {
      bool found = false;
      for (const std::string& line : lines) {
        auto cells = Cells(line);
        // The third cell holds the code and the seventh the cities. A row too short to have both
        // is passed over.
        if (cells.size() < 7 || cells[2] != codes[i]) continue;
        // Several cities are separated by semicolons, so the list stays one cell when the row is
        // joined again with commas.
        if (i == 0) cells[6] = firstCities;
        for (size_t c = 0; c < cells.size(); ++c)
          pinned += (c ? "," : "") + cells[c];
        pinned += "\n";
        found = true;
      }
      // A fatal failure leaves this helper, not the test that called it. The asset then stays
      // unpinned, and the caller goes on with the countries it had before.
      ASSERT_TRUE(found) << codes[i];
    }
    PinAsset("ENC_countries", pinned);
  }

  // The models differ in name and cost alone: the name tells a test which draw made a car, and the
  // cost decides whether the hero can buy it.
  void PinCarModels(const std::vector<std::pair<std::string, int>>& models) {
    std::string text = "Make,Model,CarType,Cost,DepreciationScore,ReliabilityScore,LongevityScore,CoolScore\n";
    for (const auto& [name, cost] : models)
      text += "Testmotors," + name + ",Limousine," + std::to_string(cost) + ",2,3,3,1\n";
    PinAsset("ENC_car-models", text);
  }

  // A missing car or model gives an empty name, so a comparison fails with a readable message
  // instead of a crash.
  static std::string ModelName(const std::shared_ptr<PalimorSimCar>& car) {
    return car && car->Model ? car->Model->Model : "";
  }
};

// --- one rebuild per hero year ----------------------------------------------------------------------

TEST_F(PlaceMarketsTest, MarketsAreRebuiltOncePerHeroYearAndStayTheSameWithinIt) {
  const auto home = MoveHeroTo("us");
  using Snapshot = std::vector<const void*>;
  // Markets are compared by the addresses of their entries. Within a year this demands the very
  // same objects, where a comparison by content would also accept a rebuild that happened to look
  // alike.
  auto pointers = [](const auto& list) {
    Snapshot out;
    for (const auto& entry : list)
      out.push_back(entry.get());
    return out;
  };
  // Puts markets with different entry types behind one reading function, so that the same steps
  // run for each. Reading includes the request for a refresh, because that request is what must do
  // nothing within the year.
  struct Market {
    const char* what;
    std::function<Snapshot()> read;  // rebuilds when due, then tells what is on offer
    bool freshObjects;               // a rebuild makes new objects, so a new year shows new ones
  };
  const Market markets[] = {
      {"jobs", [&] { home->RefreshAvailableJobs(); return pointers(home->AvailableJobArray); }, true},
      {"cars",
       [&] {
         // One refresh fills all three dealers, so their stocks are joined into one snapshot and a
         // change in any of them shows.
         home->RefreshAvailableCars();
         Snapshot all = pointers(home->AvailableCarsDealer1Array);
         for (const auto* stock : {&home->AvailableCarsDealer2Array, &home->AvailableCarsDealer3Array})
           for (const auto& car : *stock)
             all.push_back(car.get());
         return all;
       },
       true},
      {"houses",
       [&] {
         home->RefreshAvailableHouses();
         Snapshot all = pointers(home->AvailableHousesBroker1Array);
         for (const auto& house : home->AvailableHousesBroker2Array)
           all.push_back(house.get());
         return all;
       },
       true},
      {"trips", [&] { home->RefreshAvailableVacations(); return pointers(home->VacationArray); }, true},
      {"cruises", [&] { home->RefreshAvailableVacations(); return pointers(home->CruiseArray); }, false},
      {"venues", [&] { home->RefreshAvailableWeddingVenues(); return pointers(home->WeddingVenueArray); }, false},
      {"films",
       [&] {
         home->RefreshAvailableMovies();
         return Snapshot{home->AvailableMovie.get(), home->AvailableChildrensMovie.get()};
       },
       false},
      {"escorts", [&] { home->RefreshEscorts(); return pointers(home->EscortArray); }, true},
      {"adoption", [&] { return Snapshot{home->GetAdopteeCandidate().get()}; }, true},
  };
  for (const Market& market : markets) {
    SCOPED_TRACE(market.what);
    // The markets share one hero and one place, and each pass ends with the hero rich, employed
    // and 31. Putting age, job and balance back gives each market the same start.
    hero->Age = 30;
    hero->Occupation = nullptr;
    Life()->Finances->BankBalance = 0;
    const Snapshot first = market.read();
    // Two empty snapshots would be equal, and the comparison within the year would then prove
    // nothing.
    ASSERT_FALSE(first.empty());
    for (const void* entry : first)
      ASSERT_NE(entry, nullptr);
    // New money and a new job change nothing before the hero's next year.
    Life()->Finances->BankBalance = 5000000;
    hero->Occupation = Employment(Job(Career("Banker", 5)), 3);
    EXPECT_EQ(market.read(), first);
    hero->Age = 31;
    const Snapshot next = market.read();
    ASSERT_FALSE(next.empty());
    // Cruises, venues and films are entries of a catalogue, so a new year may well draw the same
    // ones again. Only markets that create their entries can be asked to differ.
    if (market.freshObjects) {
      EXPECT_NE(next, first);
    }
  }
  // The ages the save file keeps tell the rebuilds of the catalogue offers.
  EXPECT_EQ(home->AgeAtLastVacationView, 31);
  EXPECT_EQ(home->AgeAtLastWeddingVenueView, 31);
  EXPECT_EQ(home->AgeAtLastAvailableMovieView, 31);
}

// A new place asked at age 0 leaves its lists as they are, so whoever reads these markets for a
// newborn must be ready for empty ones.
TEST_F(PlaceMarketsTest, AFirstRequestAtAgeZeroFindsNothingToRebuild) {
  const auto home = MoveHeroTo("us");
  hero->Age = 0;
  home->RefreshAvailableCars();
  home->RefreshAvailableHouses();
  home->RefreshAvailableJobs();
  home->RefreshAvailableWeddingVenues();
  EXPECT_TRUE(home->AvailableCarsDealer1Array.empty());
  EXPECT_TRUE(home->AvailableHousesBroker1Array.empty());
  EXPECT_TRUE(home->AvailableJobArray.empty());
  EXPECT_TRUE(home->WeddingVenueArray.empty());
}

// --- jobs ---------------------------------------------------------------------------------------------

TEST_F(PlaceMarketsTest, TheOffersOfEachKindAreAsManyAsTheHerosJobPastDegreeLooksAndTheDayCallFor) {
  PinCareersOfEveryKind();
  const auto elf = PalimorDataHub::GetCareerForName("Elf");
  ASSERT_TRUE(elf);
  ASSERT_TRUE(elf->Holiday);
  // Banker and Broker are not in the pinned table, so the random draw cannot offer them, and an
  // offer with such a name comes from the hero's job or past. Elf is the pinned holiday career
  // itself.
  const std::map<std::string, std::shared_ptr<PalimorDataCareer>> heldCareers = {
      {"Banker", Career("Banker", 2)}, {"Broker", Career("Broker", 3)}, {"Elf", elf}};
  struct Schooling {
    int type, status, major;
  };
  // Counts offers by the reason they were made. The counts are compared as a whole, and the
  // message at the comparison writes them out one by one.
  struct Kinds {
    int holiday = 0, sameCareer = 0, education = 0, appearance = 0, random = 0;
    bool operator==(const Kinds& o) const {
      return holiday == o.holiday && sameCareer == o.sameCareer && education == o.education &&
             appearance == o.appearance && random == o.random;
    }
  };
  constexpr int kFinance = 16, kMath = 2;
  constexpr int kDone = SCHOOL_STATUS::_COMPLETED;
  struct Case {
    const char* what;
    bool christmasEve;
    std::string job;                  // the hero's, "" for none
    std::vector<std::string> before;  // earlier jobs, oldest first
    std::vector<Schooling> schools;
    float appearance;
    int age;
    Kinds offers;
  };
  // Holiday, same career and education offers use up slots of a total of thirty, and the random
  // ones fill the rest: 1 + 3 + 26 for the holiday with a two-position job. Offers for good looks
  // come on top, so the hero with job, degree and looks sees 3 + 2 + 2 + 25 = 32. The cases also
  // hold both sides of the limits: looks of 81 count and 80 do not, age 29 counts and 30 does not.
  const Case cases[] = {
      {"nothing to build on", false, "", {}, {}, 50, 30, {0, 0, 0, 0, 30}},
      {"a two-position job, a degree and good looks at 25",
       false,
       "Banker",
       {},
       {{12, kDone, kFinance}},
       85,
       25,
       {0, 3, 2, 2, 25}},
      {"a three-position job", false, "Broker", {}, {}, 50, 30, {0, 4, 0, 0, 26}},
      {"the holiday, without a job", true, "", {}, {}, 50, 30, {1, 0, 0, 0, 29}},
      {"the holiday, with a two-position job", true, "Banker", {}, {}, 50, 30, {1, 3, 0, 0, 26}},
      {"a holiday job on its day", true, "Elf", {}, {}, 50, 30, {0, 0, 0, 0, 30}},
      {"a holiday job on another day", false, "Elf", {}, {}, 50, 30, {0, 0, 0, 0, 30}},
      {"no job, the last one of two positions",
       false,
       "",
       {"Broker", "Banker"},
       {},
       50,
       30,
       {0, 2, 0, 0, 28}},
      {"no job, the last one of three positions",
       false,
       "",
       {"Banker", "Broker"},
       {},
       50,
       30,
       {0, 4, 0, 0, 26}},
      {"no job, the last one a holiday job, on the holiday",
       true,
       "",
       {"Banker", "Elf"},
       {},
       50,
       30,
       {1, 0, 0, 0, 29}},
      {"a degree, no job", false, "", {}, {{12, kDone, kFinance}}, 50, 30, {0, 0, 4, 0, 26}},
      {"a degree and then law school",
       false,
       "",
       {},
       {{12, kDone, kFinance}, {22, kDone, 0}},
       50,
       30,
       {0, 0, 4, 0, 26}},
      {"a degree no career asks for", false, "", {}, {{12, kDone, kMath}}, 50, 30, {0, 0, 0, 0, 30}},
      {"a community college, no university", false, "", {}, {{11, kDone, 0}}, 50, 30, {0, 0, 0, 0, 30}},
      {"a university left without a degree",
       false,
       "",
       {},
       {{12, SCHOOL_STATUS::_DROPPED_OUT, kFinance}},
       50,
       30,
       {0, 0, 0, 0, 30}},
      {"looks of 81 at 29", false, "", {}, {}, 81, 29, {0, 0, 0, 2, 30}},
      {"looks of 80 at 25", false, "", {}, {}, 80, 25, {0, 0, 0, 0, 30}},
      {"looks of 85 at 30", false, "", {}, {}, 85, 30, {0, 0, 0, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The date must be set before the refresh, which reads it to find the holiday careers. The
    // other date, 14 March, matches no pinned holiday.
    SetToday(c.christmasEve ? 12 : 3, c.christmasEve ? 24 : 14);
    hero->Occupation = c.job.empty() ? nullptr : Employment(Job(heldCareers.at(c.job)), 2);
    // The past is shared by the cases, so the jobs and schools of the one before have to go first.
    past->EmployeeHistoryArray.clear();
    for (const std::string& name : c.before)
      past->EmployeeHistoryArray.push_back(Employment(Job(heldCareers.at(name)), 2));
    past->StudentHistoryArray.clear();
    for (const Schooling& school : c.schools)
      past->StudentHistoryArray.push_back(School(school.type, school.status, school.major));
    hero->Att_appearance = c.appearance;
    hero->Age = c.age;
    // Most cases have the same age, and a place already refreshed at that age would keep its
    // offers. A new place per case forces a build.
    const auto home = MoveHeroTo("us");
    home->RefreshAvailableJobs();

    // The career to compare with is the current job, or else the latest of the earlier ones. The
    // history runs from oldest to newest, so that is its last entry.
    const std::string reference = !c.job.empty() ? c.job : c.before.empty() ? "" : c.before.back();
    Kinds offers;
    for (const auto& job : home->AvailableJobArray) {
      ASSERT_TRUE(job->Career);
      ASSERT_TRUE(job->Company);
      const PalimorDataCareer& career = *job->Career;
      SCOPED_TRACE(career.Career);
      EXPECT_EQ(job->Company->CompanyType, career.CompanyType);
      // The order of these branches matters. Holiday comes first, so that an Elf offer counts as a
      // holiday even where Elf is also the reference career, and the career to compare with comes
      // before the tests on requirements. What no branch claims must have come from the random
      // draw.
      if (career.Holiday) {
        ++offers.holiday;
        EXPECT_EQ(job->SeniorityTrackPositionZI, 0);
      } else if (career.Career == reference) {
        ++offers.sameCareer;
      } else if (career.RequiredEducation != SCHOOL_TYPE::_NONE || career.MinAppearance >= 50) {
        // Looks are tested first because Model asks for no schooling: its minimum of 60 puts it
        // under appearance, while Analyst, Counsel and Technician have no minimum and fall under
        // education.
        ++(career.MinAppearance >= 50 ? offers.appearance : offers.education);
        EXPECT_LE(job->SeniorityTrackPositionZI, career.SeniorityTrackCanSkipPositions);  // a way in
      } else {
        ++offers.random;
      }
    }
    EXPECT_EQ(offers, c.offers) << "holiday " << offers.holiday << ", same career " << offers.sameCareer
                                << ", education " << offers.education << ", appearance " << offers.appearance
                                << ", random " << offers.random;
  }
}

// Runs the same market twice, the second time with a management job in the hero's past. That
// history is the only difference, so it alone can explain a Director among the offers.
TEST_F(PlaceMarketsTest, ManagementIsOfferedAtRandomOnlyToThoseWhoHaveBeenThere) {
  PinCareersOfEveryKind();
  for (const bool wasExecutive : {false, true}) {
    SCOPED_TRACE(wasExecutive);
    past->EmployeeHistoryArray.clear();
    if (wasExecutive)
      past->EmployeeHistoryArray.push_back(
          Employment(Job(PalimorDataHub::GetCorporateManagementCareer(), 6), 3));
    // The hero's age does not change between the passes, so the second needs a place that has not
    // built its offers yet.
    const auto home = MoveHeroTo("us");
    home->RefreshAvailableJobs();
    ASSERT_FALSE(home->AvailableJobArray.empty());
    int directors = 0;
    for (const auto& job : home->AvailableJobArray)
      directors += job->Career->Career == "Director" ? 1 : 0;
    if (wasExecutive) {
      // The draws are not scripted here, so the number of such offers varies. It is enough that
      // there is one.
      EXPECT_GT(directors, 0);
    } else {
      EXPECT_EQ(directors, 0);
    }
  }
}

TEST_F(PlaceMarketsTest, AnOfferIsNeverTheJobToCompareWithNorOneAlreadyOfferedAndAFailedSlotStaysEmpty) {
  // Three careers of ten positions make exactly thirty different jobs at one company. An entry
  // limit of 9 opens each position, counted from zero, so none of the thirty is lost to being too
  // high.
  PinCareers({
      CareerRow("Clerk").Track(LongTrack(10), 9).Commonness(1),
      CareerRow("Porter").Track(LongTrack(10), 9).Commonness(1),
      CareerRow("Cook").Track(LongTrack(10), 9).Commonness(1),
  });
  const auto home = MoveHeroTo("us");
  const auto firstCompany = home->CompanyArray.front();
  // The script below answers company draws with the lowest value, which means this company only if
  // the first one in the place is a corporation.
  ASSERT_EQ(firstCompany->CompanyType, 1);
  const auto banker = Career("Banker", 2);
  // Every company draw comes up with the first corporation, where the hero's bank job is: the only
  // other bank job to offer is the higher position, and the other bank slots stay empty. Thirty
  // commonplace jobs are enough for the random slots.
  const int corporations = static_cast<int>(home->GetCompanyArrayForCompanyType(1).size());
  // With a single corporation there would be no other company to draw, and the empty bank slots
  // would not show that repeated offers are turned down.
  ASSERT_GT(corporations, 1);
  // The script is copied per draw; the engine it draws from is shared.
  const auto engine = std::make_shared<std::mt19937>(7);
  // An empty range has to be answered before the distribution, which needs a lower bound no
  // greater than its upper one. The upper bound is excluded, hence max - 1. The company draw is
  // recognised by its range alone, so another draw from zero to the same count gets zero too.
  kestrum::RandomGenerator::SetScript([engine, corporations](int min, int max) {
    if (max <= min || (min == 0 && max == corporations)) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(*engine);
  });
  struct Case {
    const char* what;
    bool current;
    size_t bankSlots;
  };
  // A two-position job opens three slots when held now and two when it was the last one held. In
  // both cases just one other bank job exists, so two slots or one slot stay empty.
  const Case cases[] = {{"the job the hero holds", true, 3}, {"the job the hero held last", false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Position 0 at the first company is taken by the hero, which leaves position 1 there as the
    // single bank job that differs.
    const auto job = Employment(Job(banker, 0, firstCompany), 2);
    hero->Occupation = c.current ? job : nullptr;
    // Assigning zero copies empties the history and one copy makes this job the last one held, so
    // the job counts either as current or as past but not as both.
    past->EmployeeHistoryArray.assign(c.current ? 0 : 1, job);
    // The same place is used again, and without a birthday it would keep the offers of the case
    // before.
    hero->Age += 1;
    home->RefreshAvailableJobs();
    int banks = 0;
    for (const auto& offer : home->AvailableJobArray) {
      SCOPED_TRACE(offer->Description());
      if (offer->Career == banker) {
        ++banks;
        EXPECT_EQ(offer->SeniorityTrackPositionZI, 1);
      }
      for (const auto& other : home->AvailableJobArray)
        EXPECT_TRUE(other == offer || !other->IsTheSameAsJob(offer));
    }
    EXPECT_EQ(banks, 1);
    // Failed bank slots are not handed on to the random offers: with three slots the list has 1 +
    // 27 = 28 jobs, with two 1 + 28 = 29.
    EXPECT_EQ(home->AvailableJobArray.size(), 1 + (30 - c.bankSlots));
  }
  // The script belongs to the generator as a whole, so left in place it would go on answering
  // draws outside this test.
  kestrum::RandomGenerator::SetScript(nullptr);
}

// The job market with scripted careers and positions: every company draw takes its lowest value,
// the first corporation; the n-th career draw and the n-th position draw make job n % 30 of batch
// n / 30. Clerks and porters the hero can be at any of their thirty positions; an astronaut the hero
// cannot be.
class PlaceJobBatchesTest : public PlaceMarketsTest {
 protected:
  // These numbers are the answers to the career draw. They fit because SetUp pins the careers in
  // this order with a weight of 1 each, so a draw of 0..3 picks the row itself. Changing the order
  // or a weight there breaks the scripts.
  enum CareerIndex { kClerk = 0, kPorter = 1, kAstronaut = 2 };
  struct Slot {
    int career, position;
  };

  // With thirty positions, one career can fill a whole batch without repeating a job. The
  // astronaut's required intelligence of 100 is out of the hero's reach, which makes it a filler
  // that adds nothing to a batch's score.
  void SetUp() override {
    PlaceMarketsTest::SetUp();
    PinCareers({
        CareerRow("Clerk").Track(LongTrack(30), 29).Commonness(1),
        CareerRow("Porter").Track(LongTrack(30), 29).Commonness(1),
        CareerRow("Astronaut").Track(LongTrack(30), 29).Commonness(1).MinIntelligence(100),
    });
    home = MoveHeroTo("us");
  }

  // Each batch's first slots as given, the rest astronauts at the slot's own position.
  void Script(DrawsByRange& draws, const std::vector<std::vector<Slot>>& batches) {
    for (int b = 0; b < 10; ++b) {
      for (int s = 0; s < 30; ++s) {
        const bool given = b < static_cast<int>(batches.size()) && s < static_cast<int>(batches[b].size());
        const Slot slot = given ? batches[b][s] : Slot{kAstronaut, s};
        draws.Answer(0, 3, slot.career, b * 30 + s).Answer(0, 30, slot.position, b * 30 + s);
      }
    }
  }

  static std::string Name(int career) {
    return career == kClerk ? "Clerk" : career == kPorter ? "Porter" : "Astronaut";
  }

  std::shared_ptr<PalimorSimPlace> home;
};

TEST_F(PlaceJobBatchesTest, TheBatchWithTheMostJobsTheHeroCanTakeWinsAndTheEarliestOfEqualOnes) {
  struct Case {
    const char* what;
    std::vector<std::vector<Slot>> batches;  // the jobs the hero can take, by batch
    size_t winner;
  };
  // A job above the bottom scores 3 and one at the bottom 1. In the first case batch 3 has 9
  // points against 3 for batches 0 and 4. In the second the batches have 4, 9, 9 and 2, and the
  // earlier 9 wins. In the third, two jobs at the bottom make 2 and lose to a single 3. In the
  // last, one point beats nine batches without any.
  const Case cases[] = {
      {"the highest score wins",
       {{{kClerk, 1}}, {}, {}, {{kClerk, 1}, {kClerk, 2}, {kPorter, 1}}, {{kPorter, 4}}},
       3},
      {"of equal scores the earliest",
       {{{kClerk, 0}, {kClerk, 1}},
        {{kClerk, 1}, {kClerk, 2}, {kClerk, 3}},
        {{kPorter, 1}, {kPorter, 2}, {kPorter, 3}},
        {{kClerk, 0}, {kPorter, 0}}},
       1},
      {"the bottom of a track scores 1, a higher position 3",
       {{{kClerk, 0}, {kPorter, 0}}, {{kPorter, 5}}},
       1},
      {"jobs the hero cannot take score nothing", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {{kClerk, 0}}}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    Script(draws, c.batches);
    // A birthday per case makes the shared home build again with the new script.
    hero->Age += 1;
    home->RefreshAvailableJobs();
    EXPECT_EQ(draws.Count(0, 3), 300);  // ten batches of thirty, no try failed
    ASSERT_EQ(home->AvailableJobArray.size(), 30u);
    std::multiset<std::string> takeable, expected;
    for (const auto& job : home->AvailableJobArray) {
      EXPECT_EQ(job->Company, home->CompanyArray.front());
      // The fillers are left out of the comparison, so what remains is just the scripted jobs of
      // the batch that won. A multiset is used because the offers are sorted by salary and no
      // longer in slot order.
      if (job->HeroQualification() == JOB_QUALIFICATION::_QUALIFIED)
        takeable.insert(job->Career->Career + " " + std::to_string(job->SeniorityTrackPositionZI));
    }
    for (const Slot& slot : c.batches[c.winner])
      expected.insert(Name(slot.career) + " " + std::to_string(slot.position));
    EXPECT_EQ(takeable, expected);
  }
}

TEST_F(PlaceJobBatchesTest, TheOffersComeByIncreasingSalaryAndEqualSalariesInTheirBatchOrder) {
  // The first batch holds pairs of equal pay, dearest pair first: a clerk and an astronaut at
  // positions 14 down to 0, in turn the one and the other first.
  std::vector<Slot> first;
  for (int position = 14; position >= 0; --position) {
    // Swapping who comes first within each pair keeps the expected order from agreeing with an
    // order by name. Position 14 puts the clerk in slot 0 and the astronaut in slot 1; position 13
    // puts the astronaut in slot 2 and the clerk in slot 3.
    const bool clerkFirst = position % 2 == 0;
    first.push_back({clerkFirst ? kClerk : kAstronaut, position});
    first.push_back({clerkFirst ? kAstronaut : kClerk, position});
  }
  std::map<std::string, size_t> slotOf;
  // Remembers where each job stood in the batch, since the offers carry no slot number. Career and
  // position identify a job here because no pair occurs twice.
  for (size_t s = 0; s < first.size(); ++s)
    slotOf[Name(first[s].career) + " " + std::to_string(first[s].position)] = s;
  DrawsByRange draws;
  // This batch is bound to win: fourteen clerks above the bottom and one at it make 14 * 3 + 1 =
  // 43 points, while the other batches are astronauts only and score nothing.
  Script(draws, {first});
  home->RefreshAvailableJobs();

  const auto& offers = home->AvailableJobArray;
  ASSERT_EQ(offers.size(), 30u);
  // Rules out a market where every job pays the same, in which the order by salary would be met by
  // any list.
  EXPECT_LT(offers.front()->Salary(), offers.back()->Salary());
  int ties = 0;
  for (size_t i = 1; i < offers.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& before = offers[i - 1];
    const auto& after = offers[i];
    ASSERT_LE(before->Salary(), after->Salary());
    if (before->Salary() == after->Salary()) {
      ++ties;
      // Equal pay must keep the lower slot in front, which needs a sort that preserves the order
      // of equal entries.
      EXPECT_LT(slotOf.at(before->Career->Career + " " + std::to_string(before->SeniorityTrackPositionZI)),
                slotOf.at(after->Career->Career + " " + std::to_string(after->SeniorityTrackPositionZI)));
    }
  }
  // One tie per position: thirty offers form fifteen pairs. More would mean that neighbouring
  // positions pay the same, fewer that a clerk and an astronaut at one position do not.
  EXPECT_EQ(ties, 15);
}

// --- cars and houses ----------------------------------------------------------------------------------

TEST_F(PlaceMarketsTest, TheDealersStockTheBatchesWithTheMostCarsTheHeroCanBuy) {
  // Seven models of weight 1 each, so a model draw is the only draw of 0..7: the n-th draw is the
  // n-th car made, 20 to a batch. Only the cheap model is within the hero's money; the first three
  // batches are told apart by their models.
  PinCarModels({{"Cheap", 120000},
                {"First", 9000000},
                {"Second", 9000000},
                {"Third", 9000000},
                {"Rest", 9000000},
                {"Spare", 9000000},
                {"Other", 9000000}});
  const auto home = MoveHeroTo("us");
  // Enough for the 120000 model and far from the 9000000 of the others, so a batch's score is the
  // number of cheap cars in it.
  Life()->Finances->BankBalance = 130000;
  struct Case {
    const char* what;
    int cheapBatch;  // -1: none
    std::vector<std::string> stocks;
  };
  // Batches rank by the number of cars within reach, and equal ones by which was made first. With
  // the cheap car in batch 4, that batch goes to the first dealer, and batches 0 and 1 follow as
  // the earliest of those left.
  const Case cases[] = {
      {"nothing within reach: the first three", -1, {"First", "Second", "Third"}},
      {"only the first batch counts any", 0, {"First", "Second", "Third"}},
      {"only the fifth counts any", 4, {"Rest", "First", "Second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    // The standing answer 4 makes a car a "Rest", and the loop below gives the first sixty draws
    // the models that mark batches 0, 1 and 2.
    draws.Always(0, 7, 4);
    for (int car = 0; car < 20; ++car) {
      draws.Answer(0, 7, 1, car).Answer(0, 7, 2, 20 + car).Answer(0, 7, 3, 40 + car);
    }
    // Replaces the first car of the chosen batch: draw 0 for batch 0, draw 80 for batch 4. It has
    // to follow the loop, since for batch 0 that draw already has an answer.
    if (c.cheapBatch >= 0) draws.Answer(0, 7, 0, 20 * c.cheapBatch);
    hero->Age += 1;
    home->RefreshAvailableCars();

    const auto dealers = home->GetCarDealerArray();
    ASSERT_EQ(dealers.size(), 3u);
    const std::vector<std::shared_ptr<PalimorSimCar>>* stocks[] = {
        &home->AvailableCarsDealer1Array, &home->AvailableCarsDealer2Array, &home->AvailableCarsDealer3Array};
    for (size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const auto& stock = *stocks[k];
      ASSERT_EQ(stock.size(), 20u);
      std::multiset<std::string> models;
      for (const auto& car : stock)
        models.insert(ModelName(car));
      // The stock with the cheap car has 19 of its marking model and the others have 20. The check
      // after this loop pins that the cheap one is at the first dealer.
      const bool holdsTheCheapOne = c.cheapBatch >= 0 && models.count("Cheap") == 1;
      EXPECT_EQ(models.count(c.stocks[k]), holdsTheCheapOne ? 19u : 20u);
      for (size_t i = 0; i < stock.size(); ++i) {
        EXPECT_EQ(stock[i]->Dealer, dealers[k]);
        // The price depends on the dealer's own margin, so it has to be worked out for the dealer
        // that received the batch.
        EXPECT_FLOAT_EQ(stock[i]->DealerPrice, stock[i]->CarValue() * dealers[k]->ProfitMarginCoef);
        if (i > 0) {
          EXPECT_GE(stock[i - 1]->DealerPrice, stock[i]->DealerPrice);  // dearest first
        }
      }
      // Five new cars and fifteen used ones.
      EXPECT_EQ(std::count_if(stock.begin(), stock.end(), [](const auto& car) { return car->Age == 0; }), 5);
    }
    if (c.cheapBatch >= 0) {
      EXPECT_EQ(ModelName(home->AvailableCarsDealer1Array.back()), "Cheap") << "the cheapest, last";
    }
  }
}

TEST_F(PlaceMarketsTest, TheBrokersOfferTheTwoBatchesWithTheMostHousesTheHeroCanBuy) {
  // A hut within reach, and villas and manors far beyond it; the only draws of 0..13 are the type
  // draws, ten to a batch: the first batch is all villas, the fifth has one hut, the rest manors.
  PinAsset("ENC_house-types",
           "Name,AlternateNameArray,RequiresHomeAfterName,DescriptorArray,MinBedrooms,MaxBedrooms,MinBathrooms,"
           "MaxBathrooms,MinAge,MaxAge,AppreciatesInValue,PriceScore,CommonnessScore\n"
           "hut,,,,1,1,1,1,0,40,,1,1\n"
           "villa,,,,5,5,5,5,0,40,,5,1\n"
           "manor,,,,6,6,5,5,0,40,,5,11\n");
  const auto home = MoveHeroTo("us");
  // The hut is the one type this balance can reach, so a batch scores by its huts alone.
  Life()->Finances->BankBalance = 30000;
  DrawsByRange draws;
  // The weights 1, 1 and 11 add up to 13: draw 0 is the hut, 1 the villa, and 2 the first of those
  // that mean a manor.
  draws.Always(0, 13, 2);
  for (int house = 0; house < 10; ++house)
    draws.Answer(0, 13, 1, house);
  // Draw 40 is the first house of the fifth batch, as batches 0 to 3 use draws 0 to 39. That batch
  // goes to the first broker. Among the batches without a hut the earliest, all villas, goes to
  // the second.
  draws.Answer(0, 13, 0, 40);
  home->RefreshAvailableHouses();

  // Collects the types without regard to order, because the stocks are sorted by value and that
  // order is checked by itself below.
  auto typesOf = [](const std::vector<std::shared_ptr<PalimorSimHouse>>& stock) {
    std::multiset<std::string> names;
    for (const auto& house : stock)
      names.insert(house->Type ? house->Type->Name : "");
    return names;
  };
  EXPECT_EQ(typesOf(home->AvailableHousesBroker1Array),
            (std::multiset<std::string>{"hut", "manor", "manor", "manor", "manor", "manor", "manor", "manor",
                                        "manor", "manor"}));
  EXPECT_EQ(typesOf(home->AvailableHousesBroker2Array), std::multiset<std::string>(
                                                            {"villa", "villa", "villa", "villa", "villa", "villa",
                                                             "villa", "villa", "villa", "villa"}));
  for (const auto* stock : {&home->AvailableHousesBroker1Array, &home->AvailableHousesBroker2Array}) {
    for (size_t i = 0; i < stock->size(); ++i) {
      const auto& house = (*stock)[i];
      // A place of its own with the market's country and city, and no economy.
      ASSERT_TRUE(house->Place);
      // The home holds the houses on offer, so a house that held the home in turn would form a
      // ring of shared pointers that is never released.
      EXPECT_NE(house->Place, home);
      EXPECT_TRUE(house->Place->IsTheSamePlaceAs(home));
      EXPECT_TRUE(house->Place->CompanyArray.empty());
      if (i > 0) {
        EXPECT_GE((*stock)[i - 1]->PropertyValue(), house->PropertyValue());  // dearest first
      }
    }
  }
}

// --- trips --------------------------------------------------------------------------------------------

TEST_F(PlaceMarketsTest, TripsLeadToSevenCountriesAndHomeOnlyToAnotherCity) {
  // Home comes first, since PinCountries replaces the cities of the first code. Seven other
  // countries are left, just enough for seven different trips from a home with one city.
  const std::vector<std::string> codes = {"jm", "us", "gb", "fr", "de", "jp", "br", "au"};
  struct Case {
    const char* what;
    std::string homeCities;
    bool loaded;  // the life was saved and read back: its country record is a copy of the catalogue's
  };
  const Case cases[] = {
      {"a one-city home", "Kingston", false},
      {"a one-city home, after a load", "Kingston", true},
      {"a two-city home", "Kingston;Montego Bay", false},
      {"a two-city home, after a load", "Kingston;Montego Bay", true},
  };
  // Loading puts another life, hero and past into the manager. The fixture's life is kept here so
  // that each case can begin with it, and the manager is set back once more at the end.
  const auto original = Life();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager._currentLife_ = original;
    manager._hero_ = hero;
    manager._past_ = past;
    PinCountries(codes, c.homeCities);
    const auto jamaica = PalimorDataHub::GetCountryForCountryCode("jm");
    ASSERT_TRUE(jamaica);
    hero->PlaceOfResidence = Place(jamaica, "Kingston");
    hero->PlaceOfBirth = hero->PlaceOfResidence;
    hero->Age = 30;
    if (c.loaded) {
      const auto loaded = LifeSaveFile::Decode(LifeSaveFile::Encode(Life()));
      ASSERT_TRUE(loaded);
      manager._currentLife_ = loaded;
      // The test assigns only the life. That the manager's hero is the loaded one comes from
      // decoding, which registers the hero it creates.
      ASSERT_EQ(CurrentLife::Hero(), loaded->Hero);
    }
    const auto home = CurrentLife::Hero()->PlaceOfResidence;
    // Before a load, home and catalogue share one country record; after it they are two objects.
    // Recognising the home country by its pointer would therefore fail in the loaded cases and
    // could offer a trip to where the hero already lives.
    ASSERT_EQ(home->Country == jamaica, !c.loaded);
    CurrentLife::Hero()->Age = 31;
    home->RefreshAvailableVacations();

    const bool twoCities = c.homeCities.find(';') != std::string::npos;
    ASSERT_EQ(home->VacationArray.size(), 7u);
    std::set<std::string> foreign;
    int homeTrips = 0;
    for (const auto& destination : home->VacationArray) {
      SCOPED_TRACE(destination->Description());
      ASSERT_TRUE(destination->Country);
      EXPECT_EQ(destination->CompanyArray.size(), 128u);
      const auto& cities = destination->Country->Cities;
      EXPECT_NE(std::find(cities.begin(), cities.end(), destination->City), cities.end());
      if (destination->Country->Code == "jm") {
        ++homeTrips;
        // Kingston is the hero's own city, so the other entry of the list is the only one a trip
        // within the country may lead to.
        EXPECT_EQ(destination->City, "Montego Bay");
      } else {
        foreign.insert(destination->Country->Code);
      }
    }
    // With two cities the home country takes exactly one of the seven trips and six foreign ones
    // fill the rest, whatever the draws. With one city it takes none.
    EXPECT_EQ(homeTrips, twoCities ? 1 : 0);
    EXPECT_EQ(foreign.size(), twoCities ? 6u : 7u);  // all different
  }
  manager._currentLife_ = original;
  manager._hero_ = hero;
  manager._past_ = past;
}

TEST_F(PlaceMarketsTest, TooFewCountriesToTravelToAreReportedAndTheTripsAreWhatThereIs) {
  // Five countries besides the home are too few for seven trips, and the home has no second city
  // to add.
  PinCountries({"jm", "us", "gb", "fr", "de", "jp"}, "Kingston");
  const auto home = Place(PalimorDataHub::GetCountryForCountryCode("jm"), "Kingston");
  // Has to exist before the refresh, because it collects the errors reported while it lives.
  kestrum::ExpectPlatformErrors expected;
  home->RefreshAvailableVacations();
  EXPECT_EQ(home->VacationArray.size(), 5u);
  EXPECT_EQ(expected.Errors().size(), 1u);
}

TEST_F(PlaceMarketsTest, TheLoadedYearsTripsAreMadeAgainButItsCruisesStay) {
  const auto home = MoveHeroTo("us");
  home->RefreshAvailableVacations();
  ASSERT_FALSE(home->VacationArray.empty());
  // Copies the list of pointers, so the comparison at the end asks for the same cruise objects and
  // not just for equal ones.
  const auto cruises = home->CruiseArray;
  home->VacationArray.clear();  // what a load leaves of them
  // The age has not changed since the first refresh, so it is the empty list that calls for new
  // trips. A refresh that looked at the age alone would leave a loaded life without any for the
  // rest of the year.
  home->RefreshAvailableVacations();
  EXPECT_EQ(home->VacationArray.size(), 7u);
  EXPECT_EQ(home->CruiseArray, cruises);
}

TEST_F(PlaceMarketsTest, TheTripsPriceByDistanceClassAndDaysAtTheDestinationsPriceLevel) {
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_TRUE(us);
  // The price of a coke stands for a country's price level. Each case sets it as a multiple of
  // this one, so 2 means twice as dear.
  const float usPrice = us->PriceOfCoke;
  ASSERT_GT(usPrice, 0.0f);
  struct Case {
    const char* what;
    std::string name, continent;
    float priceLevel;  // times the "us" country's
    int vacationClass, days;
    float cost;
  };
  // The cost is a fare by class and distance plus 1.5 * days * daily rate * price level. Economy
  // next door for 4 days at level 2 is 350 + 1.5 * 4 * 150 * 2 = 2150. The level does not touch
  // the fare, which stays 1000 for first class next door at half the price. Without days only the
  // fare is left, and a class outside 0 to 3 costs nothing.
  const Case cases[] = {
      {"first class to another continent", "Farland", "Elsewhere", 1, 3, 7, 9200},
      {"budget at home", "Testland", "Testinent", 1, 0, 2, 100 + 1.5f * 2 * 75},
      {"economy next door", "Nextland", "Testinent", 2, 1, 4, 350 + 1.5f * 4 * 150 * 2},
      {"business to another continent, no days", "Farland", "Elsewhere", 0.5f, 2, 0, 2500},
      {"first class next door at half the price", "Nextland", "Testinent", 0.5f, 3, 10, 1000 + 1.5f * 10 * 400 * 0.5f},
      {"no such class", "Farland", "Elsewhere", 1, 4, 7, 0},
      {"no such class below", "Farland", "Elsewhere", 1, -1, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto country = Country(c.name, "xx");
    country->Continent = c.continent;
    country->PriceOfCoke = usPrice * c.priceLevel;
    // The life's cost factor does not apply to trips.
    Life()->DeterministicCostAdjustmentPercent = 1.1f;
    EXPECT_FLOAT_EQ(Place(country, "Somewhere")->CostOfVacationForClassAndDays(c.vacationClass, c.days), c.cost);
  }
}

// --- collections of different entries ---------------------------------------------------------------

TEST_F(PlaceMarketsTest, CruisesAndVenuesAreDifferentAndAShortCatalogueIsReported) {
  const auto home = MoveHeroTo("us");
  home->RefreshAvailableVacations();
  home->RefreshAvailableWeddingVenues();
  struct Collection {
    const char* what;
    std::vector<std::string> names;
    size_t size;
  };
  std::vector<Collection> collections = {{"cruises", {}, 3}, {"venues", {}, 5}};
  for (const auto& cruise : home->CruiseArray)
    collections[0].names.push_back(cruise->Name);
  for (const auto& venue : home->WeddingVenueArray)
    collections[1].names.push_back(venue->Name);
  for (const auto& collection : collections) {
    SCOPED_TRACE(collection.what);
    EXPECT_EQ(collection.names.size(), collection.size);
    // A set drops repeated names, so an equal size means that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(collection.names.begin(), collection.names.end()).size(), collection.size);
  }

  // Two cruises of one name are one cruise; five venues with two of one name are four.
  PinAsset("ENC_cruises", "Name,Continent,CostScore,AppealScore\nAtoll,Oceania,2,3\nAtoll,Oceania,3,3\nFjord,Europe,2,4\n");
  PinAsset("ENC_wedding-venues",
           "Name,UsesDefiniteArticle,CostScore,LoverHappinessScore\nBarn,,1,1\nBeach,x,2,2\nBarn,,3,3\nCastle,,5,5\n"
           "Garden,,2,2\n");
  // Placed after the first refreshes, so that it covers the short catalogues alone. Each of the
  // two reports once, which makes two errors.
  kestrum::ExpectPlatformErrors expected;
  // Pinning new assets does not reach offers already made this year; the birthday makes both
  // markets read the catalogue again.
  hero->Age += 1;
  home->RefreshAvailableVacations();
  home->RefreshAvailableWeddingVenues();
  EXPECT_EQ(home->CruiseArray.size(), 2u);
  EXPECT_EQ(home->WeddingVenueArray.size(), 4u);
  EXPECT_EQ(expected.Errors().size(), 2u);
}

// --- films and the lottery ---------------------------------------------------------------------------

TEST_F(PlaceMarketsTest, AFilmTheHeroHasSeenIsNotShownAndWhenAllDrawsWereSeenLastYearsStays) {
  PinAsset("ENC_movies", "Title,Genre\nAlpha,Drama\nBravo,Comedy\nCubby,Children\n");
  const auto home = MoveHeroTo("us");
  hero->Age = 20;
  // Gives both film slots a first value, which the later years fall back on when each draw comes
  // up with a film already seen.
  home->RefreshAvailableMovies();
  ASSERT_TRUE(home->AvailableMovie);
  ASSERT_TRUE(home->AvailableChildrensMovie);
  struct Case {
    const char* what;
    std::vector<std::string> watched;
    DrawsByRange::Others draws;  // the lowest draw picks the first film, the highest the last
    std::string film;            // "" for last year's
    std::string childrensFilm;
  };
  // The cases run in order and build on each other. The first leaves Alpha on show. In the second
  // each try draws Alpha again, which has now been seen, so the slot keeps it. In the third the
  // highest draw reaches Bravo, and the unseen Cubby is the only children's film.
  const Case cases[] = {
      {"nothing seen", {}, DrawsByRange::Others::AtMinimum, "Alpha", "Cubby"},
      {"the first seen, drawn every time", {"Alpha", "Cubby"}, DrawsByRange::Others::AtMinimum, "", ""},
      {"the first seen, another drawn", {"Alpha"}, DrawsByRange::Others::AtTop, "Bravo", "Cubby"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = home->AvailableMovie;
    const auto beforeChildrens = home->AvailableChildrensMovie;
    Life()->WatchedMoviesArray = c.watched;
    DrawsByRange draws(c.draws);
    hero->Age += 1;
    home->RefreshAvailableMovies();
    EXPECT_EQ(home->AvailableMovie->Title, c.film.empty() ? before->Title : c.film);
    // The title is stored beside the film, and the two must change together.
    EXPECT_EQ(home->AvailableMovieTitle, home->AvailableMovie->Title);
    EXPECT_EQ(home->AvailableChildrensMovie->Title,
              c.childrensFilm.empty() ? beforeChildrens->Title : c.childrensFilm);
  }
}

TEST_F(PlaceMarketsTest, TheJackpotFallsInOneOfThreeBandsAndIsDrawnAgainOnlyAfterAWin) {
  const auto home = Place(Country("Testland", "tl"), "Testville");
  struct Case {
    int band;
    float lowest, highest;
  };
  // The limits are what the lowest and the highest draw within a band give, and the bands join
  // without a gap. 99999999 has no exact float and becomes 100000000, so the last limit is
  // compared in that rounded form.
  const Case cases[] = {{0, 10000, 999999}, {1, 1000000, 9999999}, {2, 10000000, 99999999.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      DrawsByRange draws(others);
      draws.Answer(0, 3, c.band);
      // A new year for each of the two draws per band. Without it, the second pass would see the
      // jackpot of the first.
      hero->Age += 1;
      const float jackpot = home->GetLotteryJackpot();
      EXPECT_FLOAT_EQ(jackpot, others == DrawsByRange::Others::AtTop ? c.highest : c.lowest);
      // The rest of the year, the same jackpot without a draw.
      EXPECT_FLOAT_EQ(home->GetLotteryJackpot(), jackpot);
      EXPECT_EQ(draws.Count(0, 3), 1);
    }
  }
  // A win in the same year: the next request draws a new jackpot.
  DrawsByRange draws;
  draws.Answer(0, 3, 2);
  // The age stays as it was, so only the win can explain the new draw. Band 2 with the lowest
  // amount gives 10000000.
  home->HeroWonLottery();
  EXPECT_FLOAT_EQ(home->GetLotteryJackpot(), 10000000);
  EXPECT_EQ(draws.Count(0, 3), 1);
}

// --- people ------------------------------------------------------------------------------------------

TEST_F(PlaceMarketsTest, TheBestFriendIsNamedOnceWithAFirstNameOtherThanTheHeros) {
  auto country = Country("Testland", "tl");
  country->MaleNames = {"Sam", "Lou"};
  const auto home = Place(country, "Testville");
  DrawsByRange draws;
  // Draw 0 is Sam, the hero's own first name, and is turned down; draw 1 is Lou. The count of two
  // below shows that the refusal led to just one more draw.
  draws.Answer(0, 2, 0, 0).Answer(0, 2, 1, 1);  // the hero's own name first, then another
  EXPECT_EQ(home->GetBestFriendFirstName(), "Lou");
  EXPECT_EQ(draws.Count(0, 2), 2);
  EXPECT_EQ(home->BestFriendFirstName, std::optional<std::string>("Lou"));
  // Lou is no longer in the country's list, so getting it again proves that the stored name is
  // returned without a new draw.
  country->MaleNames = {"Max"};
  EXPECT_EQ(home->GetBestFriendFirstName(), "Lou");  // kept
  home->BestFriendFirstName = "";                     // the friendship ended
  EXPECT_EQ(home->GetBestFriendFirstName(), "Max");
}

TEST_F(PlaceMarketsTest, ACountryWithOnlyTheHerosFirstNameIsReported) {
  auto country = Country("Testland", "tl");
  country->MaleNames = {"Sam"};
  const auto home = Place(country, "Testville");
  kestrum::ExpectPlatformErrors expected;
  // No other name can be drawn, so the search gives up, reports it once and still returns a usable
  // name, here the same as the hero's.
  EXPECT_EQ(home->GetBestFriendFirstName(), "Sam");
  EXPECT_EQ(expected.Errors().size(), 1u);
}

TEST_F(PlaceMarketsTest, TenDatingCandidatesAYearAndTheEleventhIsNone) {
  const auto home = hero->PlaceOfResidence;
  // The second age shows that the allowance is renewed with the hero's year and is not used up for
  // good.
  for (const int age : {30, 31}) {
    SCOPED_TRACE(age);
    hero->Age = age;
    for (int i = 0; i < PalimorSimPlace::kLoversPerYear; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(home->AreMoreLoverCandidatesAvailable());
      const auto candidate = home->GetLoverCandidate();
      ASSERT_TRUE(candidate);
      // A candidate lives in the very same place object, unlike the child to adopt and the
      // escorts, which the place itself keeps and which get a place of their own.
      EXPECT_EQ(candidate->PlaceOfResidence, home);
    }
    EXPECT_FALSE(home->AreMoreLoverCandidatesAvailable());
    // Once the ten are used up the result is null, so a caller has to ask for availability first
    // or check what it gets.
    EXPECT_EQ(home->GetLoverCandidate(), nullptr);
  }
}

TEST_F(PlaceMarketsTest, OneChildToAdoptAYearAndNoneOnceAdopted) {
  const auto home = hero->PlaceOfResidence;
  hero->Age = 30;
  const auto child = home->GetAdopteeCandidate();
  ASSERT_TRUE(child);
  // The second request in a year gives the same child, so looking again does not change who is
  // offered.
  EXPECT_EQ(home->GetAdopteeCandidate(), child);
  // The candidate lives in this city, but in a place of its own: it must not hold the place that
  // holds it.
  ASSERT_TRUE(child->PlaceOfResidence);
  EXPECT_NE(child->PlaceOfResidence, home);
  EXPECT_TRUE(child->PlaceOfResidence->IsTheSamePlaceAs(home));
  EXPECT_TRUE(child->PlaceOfBirth->IsTheSamePlaceAs(home));
  home->AdopteeCandidate = nullptr;  // adopted
  // An empty slot within a year already served means that the child was taken, and it is not
  // filled again until the hero's age changes.
  EXPECT_EQ(home->GetAdopteeCandidate(), nullptr);
  hero->Age = 31;
  const auto next = home->GetAdopteeCandidate();
  ASSERT_TRUE(next);
  EXPECT_NE(next, child);
}

TEST_F(PlaceMarketsTest, TenEscortsAYearHandedOutInTurnAndSavedWithThePlace) {
  const auto home = hero->PlaceOfResidence;
  hero->Age = 30;
  home->RefreshEscorts();
  ASSERT_EQ(home->EscortArray.size(), 10u);
  for (const auto& escort : home->EscortArray) {
    EXPECT_EQ(escort->Gender, GENDER::_FEMALE);
    EXPECT_GE(escort->Age, 16);
    // The place owns its escorts, so as with the child to adopt, a pointer back to it would keep
    // both alive for good.
    EXPECT_NE(escort->PlaceOfResidence, home);
    EXPECT_TRUE(escort->PlaceOfResidence->IsTheSamePlaceAs(home));
  }
  // A copy is kept because next year's refresh replaces the list in the place, and the last check
  // needs the old entries.
  const auto escorts = home->EscortArray;
  for (size_t i = 0; i < escorts.size(); ++i)
    EXPECT_EQ(home->GetEscort(), escorts[i]);
  EXPECT_EQ(home->GetEscort(), nullptr);

  // The escorts are saved with the place, which the hero's record holds.
  const auto loaded = LifeSaveFile::Decode(LifeSaveFile::Encode(Life()));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Hero->PlaceOfResidence->EscortArray.size(), 10u);
  // Decoding has registered the loaded hero and past with the manager. The fixture's own are put
  // back so that the next request goes by the age of this hero.
  manager._hero_ = hero;
  manager._past_ = past;

  hero->Age = 31;
  const auto next = home->GetEscort();
  ASSERT_TRUE(next);
  // A new year starts over at the front of a new list, although the calls of the year before had
  // reached the end of the old one.
  EXPECT_EQ(next, home->EscortArray.front());
  EXPECT_NE(next, escorts.front());
}

}  // namespace
