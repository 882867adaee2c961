// The shipped data, read through the real reader from the build's asset folder: every guarantee the
// lookups and draws rely on (required names, coverage by age and gender, counts the bounded draws
// need, the picture keys the screens look up).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "data/CsvLines.h"
#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataBirthCircumstance.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataBreakupScenario.h"
#include "data/PalimorDataBullyScenario.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataChildBreakItem.h"
#include "data/PalimorDataChildDemand.h"
#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCompanyNameStructure.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataDeathType.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHookupScenario.h"
#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataInsult.h"
#include "data/PalimorDataMilitaryRank.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataNewsEvent.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWarScenario.h"
#include "data/PalimorDataWeapon.h"
#include "data/PalimorDataWeddingVenue.h"
#include "data/PalimorDataWitchRemedy.h"
#include "data/TemplateFiller.h"
#include "kestrum/BuildConfig.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/ResourceLoader.h"
#include "shell/GameManager.h"

namespace {

// Each code must belong to exactly one country in the data, compared as written, so lower case
// matters. The check runs from this list to the data only: a country with a code that is not
// listed here still passes, as long as its other columns hold up.
const std::vector<std::string> kCountryCodes = {"ar", "au", "br", "ca", "cl", "cn", "co", "cu", "de", "eg",
                                                "es", "et", "fr", "gb", "gr", "ie", "il", "in", "ir", "it",
                                                "jm", "jp", "kr", "mx", "ng", "nl", "nz", "pa", "pe", "ph",
                                                "rs", "ru", "sa", "se", "tr", "us", "ve", "za"};

// These titles are keys compared character for character with the Career column, each wanted
// exactly once. A spelling changed here has to change in the data at the same time, and the other
// way round. "Executive" is not in the list because it has its own check on its position at the
// end of the set.
const std::vector<std::string> kCareerTitles = {"Accountant",
                                                "Actor",
                                                "Animator",
                                                "Archaeologist",
                                                "Architect",
                                                "Auto Mechanic",
                                                "Baggage Handler",
                                                "Banker",
                                                "Bartender",
                                                "Beekeeper",
                                                "Bouncer",
                                                "Brain Surgeon",
                                                "Bus Driver",
                                                "Business Analyst",
                                                "Butcher",
                                                "Cameraman",
                                                "Cashier",
                                                "Cat Behavior Consultant",
                                                "Chef",
                                                "Chemical Engineer",
                                                "Chimney Sweep",
                                                "Chiropractor",
                                                "Circus Performer",
                                                "Clown",
                                                "Computer Programmer",
                                                "Construction Worker",
                                                "Crab Fisherman",
                                                "Dancer",
                                                "Database Administrator",
                                                "Dental Hygienist",
                                                "Dentist",
                                                "Detective",
                                                "Disk Jockey",
                                                "Driver",
                                                "Editor",
                                                "Electrician",
                                                "Escort",
                                                "Exorcist",
                                                "Exotic Dancer",
                                                "Factory Worker",
                                                "Family Physician",
                                                "Farmer",
                                                "Fast Food Worker",
                                                "Financial Advisor",
                                                "Financial Analyst",
                                                "Firefighter",
                                                "Fisherman",
                                                "Flight Attendant",
                                                "Grocer",
                                                "Hairdresser",
                                                "Housekeeper",
                                                "Insurance Agent",
                                                "Interior Designer",
                                                "Internal Auditor",
                                                "Technical Support Specialist",
                                                "Janitor",
                                                "Judge",
                                                "Landscaper",
                                                "Lawyer",
                                                "Librarian",
                                                "Lumberjack",
                                                "Magician",
                                                "Mail Carrier",
                                                "Makeup Artist",
                                                "Male Stripper",
                                                "Marine Biologist",
                                                "Massage Therapist",
                                                "Mechanical Engineeer",
                                                "Moonshiner",
                                                "Mortician",
                                                "Nude Art Model",
                                                "Nurse",
                                                "Operations Analyst",
                                                "Painter",
                                                "Paralegal",
                                                "Pet Groomer",
                                                "Pharmacist",
                                                "Photographer",
                                                "Physical Therapist",
                                                "Pilot",
                                                "Plumber",
                                                "Police Officer",
                                                "Porn Set Janitor",
                                                "Pornographer",
                                                "Pornography Historian",
                                                "Porta Potty Pumper",
                                                "Psychiatrist",
                                                "Puppeteer",
                                                "Real Estate Agent",
                                                "Receptionist",
                                                "Reporter",
                                                "Restaurant Worker",
                                                "Retail Salesperson",
                                                "Roadkill Remover",
                                                "School Administrator",
                                                "School Teacher",
                                                "Sculptor",
                                                "Security Guard",
                                                "Stockbroker",
                                                "Stuntman",
                                                "Tailor",
                                                "Telemarketer",
                                                "Translator",
                                                "Travel Agent",
                                                "Trucker",
                                                "Veterinarian",
                                                "Waste Collector",
                                                "Water Slide Tester",
                                                "Worm Picker",
                                                "Writer",
                                                "Vampire",
                                                "Zombie",
                                                "Pilgrim",
                                                "Elf",
                                                "Santa Claus",
                                                "Cupid",
                                                "Leprechaun",
                                                "Witch",
                                                "Easter Bunny"};

// Upper and lower case count here: "HIV" and "E. coli" must stand in the data exactly like this.
// The list is a minimum, so the data may hold further diseases.
const std::vector<std::string> kRequiredDiseases = {
    "gonorrhea",         "chlamydia",       "syphilis",     "genital herpes", "HIV",        "hepatitis b",
    "constipation",      "food poisoning",  "E. coli",      "flatulence",     "diarrhea",   "common cold",
    "ringworm",          "staph infection", "flu",          "athlete's foot", "anorexia",   "bulimia",
    "depression",        "anxiety",         "rabies",       "asthma",         "laryngitis", "bronchitis",
    "heart disease",     "cancer",          "cirrhosis",    "diabetes",       "ulcers",     "gout",
    "alcohol poisoning", "insomnia",        "malnutrition", "schizophrenia"};

// Each name must occur once in the drug set, spelled as here. More drugs may be added to the data
// without touching this list, with the exception of "alcohol", which the drug test wants absent.
const std::vector<std::string> kDrugNames = {"cocaine",
                                             "marijuana",
                                             "methamphetamine",
                                             "magic mushrooms",
                                             "acid",
                                             "oxycodone",
                                             "heroin",
                                             "opium",
                                             "ecstasy",
                                             "GHB",
                                             "ketamine",
                                             "PCP",
                                             "salvia",
                                             "mescaline",
                                             "nitrous oxide",
                                             "anabolic steroids",
                                             "morphine",
                                             "sleeping pills",
                                             "valium",
                                             "ritalin",
                                             "xanax",
                                             "adderall",
                                             "vicodin",
                                             "cigarettes",
                                             "crack cocaine",
                                             "cough syrup"};

// Unlike the drug and disease lists this one is closed. The food test wants each name once and
// also compares the sizes, so a food added to the data alone fails until it is added here too.
const std::vector<std::string> kFoodNames = {"caviar",
                                             "oysters",
                                             "milt",
                                             "chicken feet",
                                             "sheep's heart",
                                             "tripe",
                                             "tuna eyeballs",
                                             "octopus",
                                             "grasshoppers",
                                             "escargot",
                                             "pufferfish",
                                             "frog legs",
                                             "Rocky Mountain oysters",
                                             "horse meat sashimi",
                                             "deep fried crocodile",
                                             "fried rattlesnake",
                                             "fried tarantula",
                                             "boiled silkworms",
                                             "steak tartare",
                                             "guinea pig",
                                             "turtle soup",
                                             "cobra's heart",
                                             "shark fin soup",
                                             "whale sashimi",
                                             "dog meat",
                                             "deep-fried locust",
                                             "grits",
                                             "fried chicken gizzards",
                                             "reindeer hot dogs",
                                             "fried pig intestines",
                                             "pickled pig's feet",
                                             "poutine",
                                             "jellied moose nose",
                                             "chocolate covered bacon",
                                             "elk burgers",
                                             "dried lizard"};

// Counts code points instead of bytes by skipping UTF-8 continuation bytes, whose top two bits are
// 10. For "é", stored as C3 A9, C3 & C0 gives C0 and is counted, while A9 & C0 gives 80 and is
// not, so the length is 1. Plain size() would make accented surnames look too long for the pair
// test.
size_t Utf8Length(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

// Looks in the source tree and not in the build's asset folder that the tests read from. That way
// it tells "no content written yet", where the tests are skipped, from "content written but not
// readable", where they must fail. Only the folder itself is searched, without its subfolders.
bool AnyCsvShipped() {
  const std::filesystem::path folder = std::filesystem::path(kestrum::build::kSourceDir) / "assets" / "data";
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception. The loop then does not run and the answer is false, the same as for a folder
  // without any CSV file.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".csv") return true;
  }
  return false;
}

// The hub, the random generator and GameManager::Inst are state shared by the whole process, not
// members of this fixture. Each test therefore loads the sets afresh in SetUp and puts the shared
// state back in TearDown, so that the tests can run in any order or alone.
class DataCheckTest : public testing::Test {
 protected:
  // The order matters: old sets are dropped, then the loader is installed, and only then are the
  // sets loaded, because loading reads through whatever loader is in place. When the test is
  // skipped, SetUp returns before any of this, but GoogleTest still calls TearDown, so TearDown
  // must cope with nothing having been loaded.
  void SetUp() override {
    // Until the content lands there is nothing to check; once any asset source is in the tree,
    // every set must be there.
    if (!AnyCsvShipped()) GTEST_SKIP() << "no data assets in assets/data yet";
    // A fixed seed makes the draws in these tests repeatable, so a name or sentence that fails in
    // one run can be reproduced in the next.
    kestrum::RandomGenerator::SeedAll(99);
    // Sets left over from an earlier test would otherwise be counted as if they came from the
    // folder installed below.
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(
        std::make_shared<kestrum::FolderResourceLoader>(std::vector<std::string>{kestrum::build::kAssetDir}));
    PalimorDataHub::LoadAllSets();
  }
  void TearDown() override {
    // One test points this at a manager that lives on its own stack, and that object is gone by
    // the time TearDown runs. Clearing the pointer keeps the next test from following it.
    GameManager::Inst = nullptr;
    PalimorDataHub::UnloadAllSets();
    // Dropping the loader after the sets leaves the hub without the build's folder, so tests of
    // other fixtures in the same program have to install their own.
    PalimorDataHub::SetResourceLoader(nullptr);
    kestrum::RandomGenerator::ResetTestHook();
  }

  // The record lines of an asset as cells, for the columns the records no longer show.
  static std::vector<std::vector<std::string>> RawCells(const std::string& asset) {
    std::vector<std::vector<std::string>> rows;
    const auto text = PalimorDataHub::ReadAssetText(asset);
    // The ASSERT macros return without a value and so cannot be used in a function that returns
    // rows. The failure is recorded with EXPECT, and the next line leaves by hand with no rows,
    // which is why callers that need rows check for an empty result themselves.
    EXPECT_TRUE(text.has_value()) << asset;
    if (!text) return rows;
    const auto lines = kestrum::CsvLines::SplitLines(*text);
    for (size_t i = 1; i < lines.size(); ++i) {
      const auto cells = kestrum::CsvLines::SplitCells(lines[i]);
      // Builds each row as strings of its own, since the rows outlive the local text they were cut
      // from.
      rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
  }
};

// The sets were already loaded in SetUp, so this test only looks at the outcome: no set is empty
// and the hub has no read problems noted. It is the first place to look when other tests here
// fail, because a line that did not read properly can upset many of them.
TEST_F(DataCheckTest, EveryLineReadsWithAllItsCellsAndNumbers) {
  for (const auto& entry : PalimorDataHub::AssetTable()) {
    // An entry without a Count function has no set of its own to measure. The asset table test
    // shows that this holds for the names asset alone, whose content goes into the countries.
    if (!entry.Count) continue;
    SCOPED_TRACE(std::string(entry.AssetName));
    EXPECT_GT(entry.Count(), 0u);
  }
  // All the problems are joined into one text, one per line, so that a single failure shows the
  // whole list and not just the first.
  std::string problems;
  for (const auto& problem : PalimorDataHub::ReadProblems())
    problems += problem.Describe() + "\n";
  EXPECT_TRUE(problems.empty()) << problems;
}

// Checks the countries column by column, then that the flag codes are covered. The counts are
// gathered in the first loop and compared in the second, because a missing code can only be
// noticed from the side of the code list.
TEST_F(DataCheckTest, CountriesCoverTheFlagTableWithNamesAndCities) {
  const auto& countries = PalimorDataHub::GetAllCountries();
  ASSERT_FALSE(countries.empty());
  std::map<std::string, int> codes;
  std::map<std::string, std::string> cityCountry;
  for (const auto& country : countries) {
    SCOPED_TRACE(country->Code + " " + country->Name);
    ++codes[country->Code];
    EXPECT_EQ(country->Code.size(), 2u);
    EXPECT_FALSE(country->Name.empty());
    EXPECT_FALSE(country->Continent.empty());
    EXPECT_FALSE(country->Demonym.empty());
    EXPECT_FALSE(country->Cities.empty());
    EXPECT_FALSE(country->MaleNames.empty());
    EXPECT_FALSE(country->FemaleNames.empty());
    EXPECT_FALSE(country->LastNames.empty());
    EXPECT_GT(country->Population, 0);
    EXPECT_GT(country->PriceOfCoke, 0);
    EXPECT_GE(country->TopTaxRate, 0);  // 0 where there is no income tax
    EXPECT_GT(country->LifeExpectancyMale, 20);
    EXPECT_GT(country->LifeExpectancyFemale, 20);
    EXPECT_GT(country->RetirementAgeMale, 0);
    EXPECT_GT(country->RetirementAgeFemale, 0);
    EXPECT_GT(country->DrivingAge, 0);
    // Strictly greater, so there is at least one year of school. With equal ages a child would
    // start and leave in the same year.
    EXPECT_GT(country->SchoolLeavingAge, country->SchoolStartingAge());
    for (const auto& city : country->Cities) {
      EXPECT_EQ(city.find('"'), std::string::npos) << city;  // the city cell keeps quotes
      // emplace does not replace an entry that is already there. For a repeated city `fresh` is
      // false and `it` still points at the country that listed it first, so the message can name
      // both. A city listed twice within one country fails here as well.
      const auto [it, fresh] = cityCountry.emplace(city, country->Code);
      EXPECT_TRUE(fresh) << city << " also in " << it->second;
    }
    // Angle brackets mark placeholders in the texts of this data. A name containing one would look
    // like an unfilled token wherever a test searches a finished text for "<" or ">".
    for (const auto* list : {&country->MaleNames, &country->FemaleNames, &country->LastNames}) {
      for (const auto& name : *list)
        EXPECT_EQ(name.find_first_of("<>"), std::string::npos) << name;
    }
  }
  for (const auto& code : kCountryCodes) {
    SCOPED_TRACE(code);
    // Indexing the map adds a zero for a code that was not met, so a missing country shows as 0
    // and a duplicated one as 2 or more. Both fail the same check.
    EXPECT_EQ(codes[code], 1);
  }
  // The loop above accepts a top tax rate of 0 for any country. For "us" it must be above 0, which
  // is why this country is looked up again. The lookup also proves that the code finds a record
  // and not just that the record is in the list.
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_NE(us, nullptr);
  EXPECT_GT(us->TopTaxRate, 0);
  EXPECT_GT(us->PriceOfCoke, 0);
}

// For each of these six countries there must be two different surnames with at most 13 characters
// together. "Smith" and "Johnson" fit with 5 + 7 = 12, while "Anderson" and "Wilson" do not with 8
// + 6 = 14. One fitting pair is enough for the test.
TEST_F(DataCheckTest, CountriesWithDoubleSurnamesHaveAFittingPair) {
  for (const std::string code : {"us", "gb", "ca", "au", "nz", "ie"}) {
    SCOPED_TRACE(code);
    const auto country = PalimorDataHub::GetCountryForCountryCode(code);
    ASSERT_NE(country, nullptr);
    bool fits = false;
    for (const auto& a : country->LastNames) {
      for (const auto& b : country->LastNames) {
        // The names are compared by text and not by position, so a surname listed twice does not
        // count as a pair with itself. Lengths are in characters, so accents cost nothing extra.
        fits = fits || (a != b && Utf8Length(a) + Utf8Length(b) <= 13);
      }
    }
    EXPECT_TRUE(fits);
  }
}

// A draw picks a country code first and then needs the record for it, so a code without a country
// would show up as null. Since the outcome can depend on how many lives were started, the count is
// moved through 0 to 6 with 50 draws at each step, 350 in all.
TEST_F(DataCheckTest, BirthCountryDrawsHaveTheirCountries) {
  // The English-speaking choices and "us" for the early lives; every draw in turn finds a country.
  GameManager manager;
  // The mission variables are attached before the manager becomes the global instance, so that
  // code reaching them through GameManager::Inst finds them in place.
  manager._MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
  GameManager::Inst = &manager;
  for (int lives = 0; lives <= 6; ++lives) {
    SCOPED_TRACE(lives);
    manager._MissionVarsPalimor_->LivesStarted = lives;
    for (int i = 0; i < 50; ++i)
      ASSERT_NE(PalimorDataHub::GetRandomBirthCountryForNewLife(), nullptr);
  }
}

// Checks the career set in three passes: the titles the pictures need, the names of the majors in
// capitals, and then each record's own columns. Weights and majors can only be judged with the
// whole set in view, so those results are collected and tested along the way.
TEST_F(DataCheckTest, CareersHoldEveryPictureTitleAndReadableColumns) {
  const auto& careers = PalimorDataHub::GetAllCareers();
  ASSERT_GT(careers.size(), 1u);
  // The position is part of the contract here, not just the name: "Executive" must be the last
  // record. A career appended to the end of the asset breaks this check even when its own columns
  // are fine.
  EXPECT_EQ(careers.back()->Career, "Executive");
  std::map<std::string, int> titles;
  for (const auto& career : careers)
    ++titles[career->Career];
  for (const auto& title : kCareerTitles) {
    SCOPED_TRACE(title);
    EXPECT_EQ(titles[title], 1);
  }
  // At least one career outside the holidays needs a positive commonness score. If all such scores
  // were 0, or only holiday careers had one, a weighted draw over ordinary careers would have
  // nothing to choose from.
  bool anyWeight = false;
  std::set<std::string> majorNames;
  // The names of majors 1 to 16 are put into capitals before they go into the set, because the
  // comparison below is exact. A required major in the career data must therefore be written in
  // capitals too.
  for (int major = 1; major <= 16; ++major) {
    std::string upper = PalimorDataHub::GetStringForMajor(major);
    for (char& c : upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    majorNames.insert(upper);
  }
  for (const auto& career : careers) {
    SCOPED_TRACE(career->Career);
    EXPECT_FALSE(career->Career.empty());
    EXPECT_FALSE(career->SeniorityTrackArray.empty());
    for (const auto& position : career->SeniorityTrackArray)
      EXPECT_FALSE(position.empty());
    EXPECT_GT(career->StartingSalary, 0);
    EXPECT_GE(career->SalaryCap, career->StartingSalary);
    // The number of positions that can be skipped must leave at least one on the track: with four
    // positions it may be 3 at most. The size is cast to int so that the comparison is between
    // signed numbers; a negative value would otherwise turn into a huge one.
    EXPECT_LT(career->SeniorityTrackCanSkipPositions, static_cast<int>(career->SeniorityTrackArray.size()));
    anyWeight = anyWeight || (!career->Holiday && career->CommonnessScore > 0);
    if (career->RequiredEducation == SCHOOL_TYPE::_UNDERGRADUATE) {
      for (const auto& major : career->RequiredMajorArray) {
        // An empty entry passes, since a career may ask for a degree without naming the major.
        // Majors are looked at only for careers that require an undergraduate degree.
        EXPECT_TRUE(major.empty() || majorNames.count(major)) << "unknown major " << major;
      }
    }
    if (career->Holiday) {
      const std::string& date = *career->HolidayDateString;
      // This has to be an ASSERT, because the substr calls below cut at fixed positions and need
      // all five characters.
      ASSERT_EQ(date.size(), 5u) << date;
      // The date is month, dash, day. "12-25" gives 12 from the first two characters and 25 from
      // the two after the dash, and the character at index 2 must be the dash itself. Letters in
      // place of digits make std::stoi throw, which GoogleTest reports as a failure of this test.
      const int month = std::stoi(date.substr(0, 2));
      const int day = std::stoi(date.substr(3, 2));
      EXPECT_TRUE(date[2] == '-' && month >= 1 && month <= 12 && day >= 1 && day <= 31) << date;
    }
  }
  EXPECT_TRUE(anyWeight);
}

// Works on the raw cells, because by the time a record exists its company type and education have
// been turned into numbers and a misspelt word can no longer be seen.
TEST_F(DataCheckTest, CareerCellsNameKnownCompanyTypesAndEducation) {
  const auto rows = RawCells("ENC_careers");
  ASSERT_FALSE(rows.empty());
  const std::set<std::string> education = {"None",     "High School", "Community College", "Undergraduate",
                                           "Pharmacy", "Law",         "Veterinary",        "Dental",
                                           "Medical",  "Graduate",    "Nursing",           "Business"};
  for (const auto& cells : rows) {
    // An ASSERT, since the cells are indexed right after it and a short row would be read past its
    // end.
    ASSERT_GE(cells.size(), 27u);
    SCOPED_TRACE(PalimorDataHub::GetSafeString(cells[0]));
    const std::string type = PalimorDataHub::GetSafeString(cells[1]);
    // Turns the word into a type and back again. A word the hub does not know cannot come back as
    // itself, so the comparison catches a misspelling without a second list of company types in
    // this test.
    EXPECT_EQ(PalimorDataHub::GetStringForCompanyType(PalimorDataHub::GetCompanyTypeForString(type)), type);
    EXPECT_TRUE(education.count(PalimorDataHub::GetSafeString(cells[3]))) << cells[3];
  }
}

// For each education level there must be an ordinary career that asks for exactly that level, so
// that nobody leaves school with nothing to apply for at it. Holiday careers and "Executive" do
// not count, as a level served only by those would still be a dead end.
TEST_F(DataCheckTest, EveryEducationLevelLeadsToACareer) {
  for (const int level : {0, 2, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28}) {
    SCOPED_TRACE(level);
    bool found = false;
    for (const auto& career : PalimorDataHub::GetAllCareers()) {
      found =
          found || (!career->Holiday && career->RequiredEducation == level && career->Career != "Executive");
    }
    EXPECT_TRUE(found);
  }
}

// Names are counted twice. The exact count serves the required list, where case matters, and the
// lower-case count finds names that differ only in case: "Flu" and "flu" are each found once as
// written, but together give 2 when folded.
TEST_F(DataCheckTest, DiseaseTypesHoldTheRequiredNamesOnce) {
  const auto& types = PalimorDataHub::GetAllDiseaseTypes();
  ASSERT_FALSE(types.empty());
  std::map<std::string, int> exact;
  std::map<std::string, int> folded;
  for (const auto& type : types) {
    SCOPED_TRACE(type->Name);
    ++exact[type->Name];
    std::string lower = type->Name;
    for (char& c : lower)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ++folded[lower];
    EXPECT_GE(type->SeriousnessScore, 1);
    EXPECT_LE(type->SeriousnessScore, 5);
    // A MaxAge of 0 stands for no upper limit, as the test on catching diseases at each age treats
    // it. Only a limit that is really set has to reach at least MinAge.
    EXPECT_TRUE(type->MaxAge == 0 || type->MaxAge >= type->MinAge);
  }
  for (const auto& [name, count] : folded)
    EXPECT_EQ(count, 1) << name << " (a lookup finds only the last)";
  for (const auto& name : kRequiredDiseases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(exact[name], 1);  // exactly as written: the STD and mood tests compare exactly
  }
}

// Tries 2 genders with 131 ages, 262 combinations, and wants at least one disease for each. A
// disease counts when it has a positive organic score, the age lies inside its limits, where 0
// means no limit, and its gender is the same or 2, which fits both. Narrowing the age range of one
// disease can thus open a gap at a single age.
TEST_F(DataCheckTest, SomeDiseaseCanBeCaughtAtEveryAgeByEitherGender) {
  for (int gender = 0; gender <= 1; ++gender) {
    for (int age = 0; age <= 130; ++age) {
      SCOPED_TRACE("gender " + std::to_string(gender) + " age " + std::to_string(age));
      bool any = false;
      for (const auto& type : PalimorDataHub::GetAllDiseaseTypes()) {
        any = any ||
              (type->ContractsOrganicallyScore > 0 && (type->MinAge == 0 || age >= type->MinAge) &&
               (type->MaxAge == 0 || age <= type->MaxAge) && (type->Gender == 2 || type->Gender == gender));
      }
      EXPECT_TRUE(any);
    }
  }
}

TEST_F(DataCheckTest, DrugsHoldThePictureNamesAndWhatTheDrawsNeed) {
  const auto& drugs = PalimorDataHub::GetAllDrugs();
  ASSERT_FALSE(drugs.empty());
  std::map<std::string, int> names;
  for (const auto& drug : drugs) {
    SCOPED_TRACE(drug->Name);
    ++names[drug->Name];
    EXPECT_GE(drug->AddictivenessScore, 1);
    EXPECT_LE(drug->AddictivenessScore, 5);
    // The nickname list must be present, but it may be empty. A drug whose list is missing
    // altogether fails here.
    EXPECT_TRUE(drug->NicknameArray.has_value());
  }
  for (const auto& name : kDrugNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(names[name], 1);
  }
  EXPECT_EQ(names["alcohol"], 0);  // alcohol is the built-in drug
  // Each kind of draw must have at least one drug to give, as null would mean that none qualified.
  // The three draws filter differently, so one of them working says nothing about the others.
  EXPECT_NE(PalimorDataHub::GetRandomDrug(), nullptr);
  EXPECT_NE(PalimorDataHub::GetRandomIllegalDrug(), nullptr);
  EXPECT_NE(PalimorDataHub::GetRandomOverdoseDrug(), nullptr);
}

// Each picture food is wanted exactly once, and the sizes must then be equal. Together these rule
// out a food without a picture as well as a picture without a food.
TEST_F(DataCheckTest, FoodsAreTheThirtySixPictureFoods) {
  const auto& foods = PalimorDataHub::GetAllFoods();
  ASSERT_FALSE(foods.empty());
  std::map<std::string, int> names;
  for (const auto& food : foods)
    ++names[food->Name];
  for (const auto& name : kFoodNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(names[name], 1);
  }
  EXPECT_EQ(foods.size(), kFoodNames.size());
}

TEST_F(DataCheckTest, CollegesForEverySchoolAfterHighSchool) {
  const auto& colleges = PalimorDataHub::GetAllColleges();
  ASSERT_FALSE(colleges.empty());
  // The capitalised names a prerequisite must use to admit a graduate of that major.
  std::set<std::string> capitalisedMajors;
  for (const auto& name : {"English", "Mathematics", "Psychology", "Engineering", "Information Systems",
                           "Computer Science", "Arts", "Dance", "Education", "Nursing", "Biology",
                           "Chemistry", "Music", "History", "Political Science", "Finance"}) {
    capitalisedMajors.insert(name);
  }
  // These are the school types that come after high school, and each must have a college with
  // years, tuition and an admission score above 0. A free college or one with no score to reach
  // would fail.
  for (const int type : {12, 21, 22, 23, 24, 25, 26, 27, 28}) {
    SCOPED_TRACE(PalimorDataHub::GetStringForSchoolType(type));
    const auto college = PalimorDataHub::CollegeForSchoolType(type);
    ASSERT_NE(college, nullptr);
    EXPECT_GT(college->Years, 0);
    EXPECT_GT(college->Tuition, 0);
    EXPECT_GT(college->RequiredEducationalAbilityScoreForAdmission(), 0);
    // The undergraduate college is the one entry that may come without prerequisites. The other
    // types need a non-empty list, and each major in it must match the capitalised spelling
    // exactly: "Biology" passes and "biology" does not.
    if (type == SCHOOL_TYPE::_UNDERGRADUATE) continue;
    EXPECT_FALSE(college->PrerequisiteArray.empty());
    for (const auto& major : college->PrerequisiteArray) {
      EXPECT_TRUE(capitalisedMajors.count(major)) << "\"" << major << "\" admits nobody";
    }
  }
}

// Status 1 has grades 1 to 9 and status 2 has grades 1 to 10, which makes 19 records. Each needs a
// salary and a rank name in all 5 branches, 95 names in total, so a single blank cell in one
// branch is enough to fail.
TEST_F(DataCheckTest, MilitaryGradesEnlistedOneToNineAndOfficersOneToTen) {
  ASSERT_FALSE(PalimorDataHub::GetAllMilitaryRanks().empty());
  for (const auto& [status, top] : std::vector<std::pair<int, int>>{{1, 9}, {2, 10}}) {
    for (int rank = 1; rank <= top; ++rank) {
      SCOPED_TRACE((status == 1 ? "E" : "O") + std::to_string(rank));
      const auto grade = PalimorDataHub::GetMilitaryRankForRankAndStatus(rank, status);
      ASSERT_NE(grade, nullptr);
      EXPECT_GT(grade->Salary, 0);
      for (int branch = 1; branch <= 5; ++branch) {
        EXPECT_FALSE(
            PalimorDataHub::GetMilitaryRankStringForRankAndStatusAndBranch(rank, status, branch).empty())
            << PalimorDataHub::GetStringForMilitaryBranch(branch);
      }
    }
  }
}

TEST_F(DataCheckTest, EveryPlaceGetsItsCompaniesWithUniqueNames) {
  ASSERT_FALSE(PalimorDataHub::GetCompanyNameColors().empty());
  ASSERT_FALSE(PalimorDataHub::GetCompanyNameTypes().empty());
  // Collects the types that have at least one name structure. A type without any could give no
  // name at all, and the loop over the cities below would then use up its whole allowance of
  // draws.
  std::set<int> types;
  for (const auto& structure : PalimorDataHub::GetAllCompanyNameStructures())
    types.insert(structure->CompanyType);
  for (int type = 1; type <= 42; ++type)
    EXPECT_TRUE(types.count(type)) << PalimorDataHub::GetStringForCompanyType(type);

  // Name the companies of one city of every country the way a new place does: redraw a taken or
  // empty name, at most 20000 times.
  const auto& countries = PalimorDataHub::GetAllCountries();
  ASSERT_FALSE(countries.empty());
  for (const auto& country : countries) {
    SCOPED_TRACE(country->Code);
    ASSERT_FALSE(country->Cities.empty());
    std::set<std::string> taken;
    for (int type = 1; type <= 42; ++type) {
      for (int n = 0; n < PalimorDataHub::PerPlaceNumberOfCompaniesOfType(type); ++n) {
        std::string name;
        // The name starts out empty, so there is at least one draw, and the loop stops at the
        // first name that is neither empty nor taken. The limit keeps the test from hanging when a
        // type has too few names; the check after the loop then reports it.
        for (int draw = 0; draw < 20000 && (name.empty() || taken.count(name)); ++draw) {
          name = PalimorDataHub::GetRandomCompanyNameForCompanyTypeInCity(type, country->Cities.front(),
                                                                          country);
        }
        EXPECT_FALSE(name.empty() || taken.count(name)) << PalimorDataHub::GetStringForCompanyType(type);
        EXPECT_EQ(name.find_first_of("<>"), std::string::npos) << name;  // a misspelt token stays in sight
        taken.insert(name);
      }
    }
    // A set drops duplicates, so the size reaches 128 only when the companies of all 42 types add
    // up to that number and no two share a name. `taken` starts afresh for each country, so the
    // same name may occur again in another one.
    EXPECT_EQ(taken.size(), 128u);
  }
}

// ---------------------------------------------------------------------------------------------------
// Cars, flavour texts, deaths and bodies, houses and travel

const std::vector<std::string> kAnimalKeys = {"alligator",
                                              "anaconda",
                                              "armadillo",
                                              "baboon",
                                              "bear",
                                              "black widow",
                                              "bull",
                                              "butterfly",
                                              "camel",
                                              "alley cat",
                                              "centipede",
                                              "chameleon",
                                              "chicken",
                                              "chihuahua",
                                              "chipmunk",
                                              "cobra",
                                              "cougar",
                                              "cow",
                                              "coyote",
                                              "cricket",
                                              "crocodile",
                                              "deer",
                                              "donkey",
                                              "dove",
                                              "duck",
                                              "eagle",
                                              "elephant",
                                              "elk",
                                              "fox",
                                              "frog",
                                              "garter snake",
                                              "gecko",
                                              "goat",
                                              "golden retriever",
                                              "goose",
                                              "gorilla",
                                              "grasshopper",
                                              "hippopotamus",
                                              "horse",
                                              "hyena",
                                              "javelina",
                                              "komodo dragon",
                                              "ladybug",
                                              "lamb",
                                              "lion",
                                              "mountain lion",
                                              "mouse",
                                              "newt",
                                              "owl",
                                              "panda",
                                              "pig",
                                              "pit bull ",
                                              "poison dart frog",
                                              "pomeranian",
                                              "porcupine",
                                              "possum",
                                              "rabbit",
                                              "rat",
                                              "rattlesnake",
                                              "rhinoceros",
                                              "rooster",
                                              "rottweiler",
                                              "scorpion",
                                              "sheep",
                                              "spider monkey",
                                              "squirrel",
                                              "tiger",
                                              "turtle",
                                              "zebra"};

// Written in lower case because they are compared with procedure names that have been trimmed and
// lower-cased. The capitals used in the data therefore do not matter, but the words and the single
// spaces between them do.
const std::vector<std::string> kSurgeryLaunchers = {
    "eyelid surgery",      "botox",      "sex change", "penis enlargement",   "nose job",
    "brazilian butt lift", "tummy tuck", "face lift",  "breast augmentation", "liposuction"};

// Folds byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which the bytes of accented letters are where char is signed. In the default
// "C" locale such bytes stay as they are, so only A to Z change.
std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The "<...>" placeholders of a text, and whether an angle bracket stands outside of one.
std::vector<std::string> PlaceholdersOf(const std::string& text, bool* stray) {
  // Walks from bracket to bracket and pairs a "<" with the very next bracket if that is a ">". In
  // "a <b> c> <d" it finds "<b>" and then meets a ">" with no opening and a "<" with no closing,
  // both of which set `stray`. The search goes on after a stray bracket, so the placeholders
  // behind it are still returned.
  std::vector<std::string> found;
  *stray = false;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find_first_of("<>", at);
    if (open == std::string::npos) break;
    const size_t close = text.find_first_of("<>", open + 1);
    if (text[open] == '>' || close == std::string::npos || text[close] == '<') {
      *stray = true;
      // Moves on by one character only, not past the second bracket. In "<a<b>" the first "<" is
      // stray, and the second must still be seen as an opening so that "<b>" is found.
      at = open + 1;
      continue;
    }
    // Both brackets are kept in the result, so it can be compared directly with entries such as
    // "<pronoun>".
    found.push_back(text.substr(open, close - open + 1));
    at = close + 1;
  }
  return found;
}

// Every placeholder is one of `allowed`, or a number range or a choice when those are allowed.
void ExpectOnlyPlaceholders(const std::string& text, const std::set<std::string>& allowed,
                            bool rangesAndChoices) {
  bool stray = false;
  for (const auto& placeholder : PlaceholdersOf(text, &stray)) {
    if (allowed.count(placeholder)) continue;
    // Takes off the bracket at each end. The text has at least those two characters, so the length
    // cannot fall below 0, and "<>" gives an empty inner text that fits neither form.
    const std::string inner = placeholder.substr(1, placeholder.size() - 2);
    bool fits = false;
    // A number range such as "<num10-50>" is cut into "10" and "50", and both must be whole
    // numbers with the first no larger than the second, so "<num50-10>" fails. The && chain makes
    // sure there are two bounds and that both parse before either number is read. Anything
    // starting with "num" is judged as a range and not as a choice.
    if (rangesAndChoices && inner.rfind("num", 0) == 0) {
      const auto bounds = kestrum::CsvLines::SplitList(inner.substr(3), '-', false);
      fits =
          bounds.size() == 2 && kestrum::CsvLines::ParseWholeNumber(bounds[0]) &&
          kestrum::CsvLines::ParseWholeNumber(bounds[1]) &&
          *kestrum::CsvLines::ParseWholeNumber(bounds[0]) <= *kestrum::CsvLines::ParseWholeNumber(bounds[1]);
    } else if (rangesAndChoices && inner.find('/') != std::string::npos) {
      // A choice such as "<yes/no>" fits when each part between the slashes has some text. The
      // words themselves are free, so a misspelt choice is not noticed here.
      fits = true;
      for (const auto& choice : kestrum::CsvLines::SplitList(inner, '/', false))
        fits = fits && !choice.empty();
    }
    EXPECT_TRUE(fits) << "placeholder " << placeholder << " in: " << text;
  }
  EXPECT_FALSE(stray) << "stray angle bracket in: " << text;
}

// Checks the table itself and not the content: its size, the "ENC_" prefix agreeing with the
// Enciphered flag, and the three functions being there or missing together. Whoever adds an asset
// has to raise both totals, 33 entries and 32 with a set.
TEST_F(DataCheckTest, AssetTableHoldsEveryAssetWithItsSet) {
  const auto& table = PalimorDataHub::AssetTable();
  ASSERT_EQ(table.size(), 33u);
  size_t withSet = 0;
  for (const auto& entry : table) {
    SCOPED_TRACE(std::string(entry.AssetName));
    EXPECT_EQ(entry.Enciphered, entry.AssetName.rfind("ENC_", 0) == 0);
    const bool names = entry.AssetName == "ENC_names";  // read into the countries
    EXPECT_EQ(entry.Load != nullptr, !names);
    EXPECT_EQ(entry.Count != nullptr, !names);
    EXPECT_EQ(entry.Unload != nullptr, !names);
    if (entry.Count) {
      ++withSet;
      // Unloading must bring the count to 0 and loading must bring it back above 0. This shows
      // that Unload, Count and Load of one entry work on the same set, which a copied table row
      // could easily get wrong. Each set is loaded again before the next entry is tried.
      entry.Unload();
      EXPECT_EQ(entry.Count(), 0u);
      entry.Load();
      EXPECT_GT(entry.Count(), 0u);
    }
  }
  EXPECT_EQ(withSet, 32u);
  // The position is checked along with the name. An asset inserted before index 22 shifts this
  // entry and fails here even though the totals above were updated.
  EXPECT_EQ(table[22].AssetName, "vrk_car-parts");
  EXPECT_FALSE(table[22].Enciphered);
}

TEST_F(DataCheckTest, CarModelsCoverEveryBodyTypeWithScoresInRange) {
  const auto& models = PalimorDataHub::GetAllCarModels();
  ASSERT_FALSE(models.empty());
  std::set<int> types;
  std::set<std::string> names;
  for (const auto& model : models) {
    SCOPED_TRACE(model->Make + " " + model->Model);
    EXPECT_FALSE(model->Make.empty());
    EXPECT_FALSE(model->Model.empty());
    // insert reports through `second` whether the name was new. Make and model are joined with a
    // space, so two makes may share a model name but the same pair may not occur twice.
    EXPECT_TRUE(names.insert(model->Make + " " + model->Model).second) << "listed twice";
    EXPECT_GE(model->CarType, 1);  // 0: a type word the reader does not know
    EXPECT_LE(model->CarType, 8);
    types.insert(model->CarType);
    EXPECT_GT(model->Cost, 0);
    EXPECT_GE(model->ReliabilityScore, 1);
    EXPECT_LE(model->ReliabilityScore, 5);
    EXPECT_GE(model->LongevityScore, 1);
    EXPECT_LE(model->LongevityScore, 4);
  }
  // The range check above keeps a type inside 1 to 8, and this comparison also demands that each
  // of the eight has a model.
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_NE(PalimorDataHub::GetRandomCarModel(), nullptr);
}

// Every part needs at least one word for being broken, while the optional descriptions may be
// missing entirely. In both lists an entry that does exist must have text. At least one part must
// have a break score of 1 or more, or the draw for a part to break would have no candidate.
TEST_F(DataCheckTest, CarPartsCanBreakAndHaveTheirWords) {
  const auto& parts = PalimorDataHub::GetAllCarParts();
  ASSERT_FALSE(parts.empty());
  bool breaks = false;
  for (const auto& part : parts) {
    SCOPED_TRACE(part->Name);
    EXPECT_FALSE(part->Name.empty());
    EXPECT_GT(part->BaseCost, 0);
    breaks = breaks || part->BreakCommonnessScore >= 1;
    ASSERT_FALSE(part->BrokenTerms.empty());
    for (const auto& term : part->BrokenTerms)
      EXPECT_FALSE(term.empty());  // a repair shows one of them
    for (const auto& description : part->OptionalDescriptions)
      EXPECT_FALSE(description.empty());
  }
  EXPECT_TRUE(breaks);
  EXPECT_NE(PalimorDataHub::GetRandomCarPartToBreak(), nullptr);
}

TEST_F(DataCheckTest, BodyPartsHoldTheNamedPartsAndEnoughForEveryInjuryText) {
  const auto& parts = PalimorDataHub::GetAllBodyParts();
  ASSERT_FALSE(parts.empty());
  std::map<std::string, int> folded;
  bool anyForEveryone = false;
  for (const auto& part : parts) {
    SCOPED_TRACE(part->Name);
    EXPECT_FALSE(part->Name.empty());
    ++folded[Lower(part->Name)];
    // Looks for a part that can be hurt in an assault and has gender 2, which the checks below
    // treat as fitting everybody. Such a part is there to be drawn even when the victim's gender
    // is of no help.
    anyForEveryone = anyForEveryone || (part->AssaultPossible && part->Gender == 2);
  }
  for (const auto& [name, count] : folded)
    EXPECT_EQ(count, 1) << name << " (a lookup finds only the last)";
  EXPECT_TRUE(anyForEveryone);
  for (const std::string name : {"lung", "liver", "pancreas"}) {
    SCOPED_TRACE(name);
    // Looks the part up in lower case through the hub, so the test covers the lookup as well as
    // the data. The part must also be marked as one a disease can strike.
    const auto part = PalimorDataHub::GetBodyPartForString(name);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->DiseasePossible);
  }
  for (int gender : {0, 1}) {
    SCOPED_TRACE("gender " + std::to_string(gender));
    // A set of names, so that a part listed twice counts once. What is needed is enough different
    // parts for the longest injury text, not enough rows.
    std::set<std::string> hurt;
    bool disease = false;
    for (const auto& part : parts) {
      const bool fits = part->Gender == gender || part->Gender == 2;
      if (fits && part->AssaultPossible) hurt.insert(part->Name);
      disease = disease || (fits && part->DiseasePossible);
    }
    EXPECT_GE(hurt.size(), 4u);  // the assault text asks for up to four lines, the accident text three
    EXPECT_TRUE(disease);
    for (int i = 0; i < 20; ++i) {
      const std::string accident = PalimorDataHub::GetAccidentStringWithSentencesAndGenderVictim(3, gender);
      // The sentences are separated by line breaks with none at the end, so three sentences hold 2
      // breaks and the four of the assault text below hold 3. Twenty rounds are made because the
      // parts are drawn at random and one lucky text would prove little.
      EXPECT_EQ(std::count(accident.begin(), accident.end(), '\n'), 2) << accident;
      const std::string assault = PalimorDataHub::
          GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
              4, gender, "They", "<pronoun>", nullptr);
      EXPECT_EQ(std::count(assault.begin(), assault.end(), '\n'), 3) << assault;
    }
  }
}

// Sorts the sentences by kind of death and checks both the raw text and the finished one. In the
// raw text only three placeholders may occur and the pronoun is required; in the finished text the
// drug and the body part must have been replaced.
TEST_F(DataCheckTest, DeathSentencesForEveryKindFillAllTheirPlaceholders) {
  const auto& deaths = PalimorDataHub::GetAllDeathTypes();
  ASSERT_FALSE(deaths.empty());
  std::map<int, int> weighted;
  std::map<int, int> clean;
  bool drugSentence = false;
  for (const auto& death : deaths) {
    SCOPED_TRACE(death->DescriptiveSentence);
    EXPECT_NE(death->DescriptiveSentence.find("<pronoun>"), std::string::npos);
    ExpectOnlyPlaceholders(death->DescriptiveSentence, {"<pronoun>", "<drug>", "<body part>"}, false);
    // A sentence with a score of 0 is left out of both counts, as it adds nothing to a weighted
    // draw. Each kind needs a weighted sentence, and also one that does not mention an overdose,
    // so that there is something to tell when overdoses do not suit.
    if (death->CommonnessScore > 0) {
      ++weighted[death->DeathType];
      if (death->DescriptiveSentence.find("overdose") == std::string::npos) ++clean[death->DeathType];
    }
    drugSentence = drugSentence || death->DescriptiveSentence.find("<drug>") != std::string::npos;
  }
  if (drugSentence) {
    // "<drug>" takes a drug the drug draw can give that can overdose.
    bool drawnAndOverdoses = false;
    // The weight is read from the listed drug and the overdose score from the record that the
    // lookup by name returns. One drug must satisfy both at once: a common drug that cannot
    // overdose plus a rare one of weight 0 that can would not do.
    for (const auto& drug : PalimorDataHub::GetAllDrugs()) {
      const auto drawn = PalimorDataHub::GetDrugForName(drug->Name);
      drawnAndOverdoses =
          drawnAndOverdoses || (drug->CommonnessScore > 0 && drawn->OverdoseLikelinessScore > 0);
    }
    EXPECT_TRUE(drawnAndOverdoses);
  }
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    EXPECT_GT(weighted[kind], 0);
    EXPECT_GT(clean[kind], 0);
    // With 100 draws for each of three kinds, sentences with placeholders have a good chance of
    // being picked. Only "<drug>" and "<body part>" are searched for; the pronoun is not part of
    // this check.
    for (int i = 0; i < 100; ++i) {
      const std::string sentence = PalimorDataHub::GetDescriptiveDeathForDeathType(kind);
      EXPECT_FALSE(sentence.empty());
      EXPECT_EQ(sentence.find("<drug>"), std::string::npos) << sentence;
      EXPECT_EQ(sentence.find("<body part>"), std::string::npos) << sentence;
    }
  }
}

TEST_F(DataCheckTest, EverySurgeryLauncherFindsItsProcedureWhateverTheBirthGender) {
  const auto& surgeries = PalimorDataHub::GetAllPlasticSurgeries();
  ASSERT_FALSE(surgeries.empty());
  std::map<std::string, int> names;
  for (const auto& surgery : surgeries) {
    SCOPED_TRACE(surgery->Procedure);
    ++names[Lower(surgery->Procedure)];
    EXPECT_GT(surgery->Cost, 0);
    // A procedure may already end in "surgery", as "eyelid surgery" does, while "face lift" has
    // the word added in its descriptive name. This catches the word being added a second time.
    EXPECT_EQ(surgery->Name().find("surgery surgery"), std::string::npos) << surgery->Name();
    EXPECT_EQ(surgery->DescriptiveName().find("surgery surgery"), std::string::npos);
  }
  for (const auto& [name, count] : names)
    EXPECT_EQ(count, 1) << name;
  // The panel shows an entry by the hero's current gender and launches it from the list for the
  // gender at birth: after a sex change these differ, so every procedure is in both lists.
  for (int gender : {0, 1}) {
    // Built from the same list per gender that the hub hands out, trimmed and lower-cased to match
    // the launcher names. A procedure restricted to one gender in the data is missing from the
    // other list and fails for that gender.
    std::set<std::string> listed;
    for (const auto& surgery : PalimorDataHub::GetPlasticSurgeryArrayForGender(gender))
      listed.insert(Lower(std::string(kestrum::CsvLines::Trim(surgery->Procedure))));
    for (const auto& launcher : kSurgeryLaunchers) {
      SCOPED_TRACE(launcher + " for gender " + std::to_string(gender));
      EXPECT_TRUE(listed.count(launcher));
    }
  }
  const auto faceLift = PalimorDataHub::GetPlasticSurgeryForProcedureString("face lift");
  ASSERT_NE(faceLift, nullptr);
  EXPECT_EQ(faceLift->DescriptiveName(), "a face lift surgery");
}

// Compares the raw disease cell with the disease the record was linked to, since a name that finds
// nothing leaves only a null behind. The link is made while loading, so the disease types have to
// be available when the remedies are read.
TEST_F(DataCheckTest, WitchRemediesNameDiseasesThatExist) {
  const auto& remedies = PalimorDataHub::GetAllWitchRemedies();
  const auto rows = RawCells("ENC_witch-remedies");
  ASSERT_FALSE(remedies.empty());
  // Rows and records are paired by index below, which only works if no line was skipped on
  // reading. Equal sizes are therefore asserted before the loop begins.
  ASSERT_EQ(rows.size(), remedies.size());
  for (size_t i = 0; i < remedies.size(); ++i) {
    SCOPED_TRACE(remedies[i]->Name);
    EXPECT_FALSE(remedies[i]->Name.empty());
    EXPECT_GT(remedies[i]->CostScore, 0);
    const std::string disease = PalimorDataHub::GetSafeString(rows[i][4]);
    // An empty cell means that the remedy treats no particular disease, and this is allowed. Only
    // a name that was written down has to lead to a disease, and to one with the very same
    // spelling.
    if (disease.empty()) continue;
    ASSERT_NE(remedies[i]->TreatsDisease, nullptr) << "no disease type named \"" << disease << "\"";
    EXPECT_EQ(remedies[i]->TreatsDisease->Name, disease);
  }
}

TEST_F(DataCheckTest, AnimalsAreThePictureAnimals) {
  const auto& animals = PalimorDataHub::GetAllAnimals();
  ASSERT_FALSE(animals.empty());
  std::map<std::string, int> names;
  for (const auto& animal : animals) {
    SCOPED_TRACE(animal->Animal);
    ++names[animal->Animal];
    EXPECT_FALSE(animal->AttackString.empty());
    EXPECT_EQ(animal->AttackString, Lower(animal->AttackString));  // "The bear mauled me!"
  }
  // The reader trims the names, so the key with a trailing blank is served by the trimmed name.
  for (const auto& key : kAnimalKeys) {
    SCOPED_TRACE(key);
    EXPECT_EQ(names[std::string(kestrum::CsvLines::Trim(key))], 1);
  }
  // With every key found once, equal sizes mean that there is no animal beyond the listed ones. A
  // new animal has to be added to the keys as well.
  EXPECT_EQ(animals.size(), kAnimalKeys.size());
}

TEST_F(DataCheckTest, BirthCircumstancesAllowKnownFathersAndSomeAreClean) {
  const auto& all = PalimorDataHub::GetAllBirthCircumstances();
  ASSERT_FALSE(all.empty());
  bool clean = false;
  const std::set<std::string> kinds = {"All", "Married", "Relationship", "Fling", "Unknown"};
  for (const auto& circumstance : all) {
    SCOPED_TRACE(circumstance->Circumstance);
    EXPECT_FALSE(circumstance->Circumstance.empty());
    clean = clean || circumstance->Clean;
    for (const auto& kind : circumstance->FatherTypeArray)
      EXPECT_TRUE(kinds.count(kind)) << kind;
    // The three checks together give 16 <= minimum <= maximum <= 50. An age range turned the wrong
    // way round fails the middle one, which would otherwise leave a circumstance that fits no
    // mother.
    EXPECT_GE(circumstance->MinMotherAge, 16);
    EXPECT_LE(circumstance->MinMotherAge, circumstance->MaxMotherAge);
    EXPECT_LE(circumstance->MaxMotherAge, 50);
  }
  EXPECT_TRUE(clean);  // a release build's first life draws only clean ones
}

TEST_F(DataCheckTest, StoriesForBothGendersWithTheirOwnPlaceholders) {
  ASSERT_FALSE(PalimorDataHub::GetAllBullyScenarios().empty());
  ASSERT_GE(PalimorDataHub::GetAllBreakupScenarios().size(), 20u);  // a partner rarely leaves for a reason told before
  ASSERT_FALSE(PalimorDataHub::GetAllHookupScenarios().empty());
  for (const auto& bully : PalimorDataHub::GetAllBullyScenarios()) {
    SCOPED_TRACE(bully->Scenario);
    // No placeholder is allowed in a bully story: with an empty set and ranges switched off, any
    // angle bracket at all is a failure.
    ExpectOnlyPlaceholders(bully->Scenario, {}, false);
  }
  for (const auto& breakup : PalimorDataHub::GetAllBreakupScenarios()) {
    SCOPED_TRACE(breakup->Scenario);
    ExpectOnlyPlaceholders(breakup->Scenario, {"<he/she>", "<his/her>", "<him/her>"}, false);
  }
  const auto name = std::make_shared<PalimorSimPersonName>("Alex", "Doe", false);
  for (const auto& hookup : PalimorDataHub::GetAllHookupScenarios()) {
    SCOPED_TRACE(hookup->Scenario);
    ExpectOnlyPlaceholders(
        hookup->Scenario,
        {"<name>", "<gender>", "<his/her>", "<him/her>", "<himself/herself>", "<he/she>", "<his/hers>"},
        false);
    // Fills each story for a lover of gender 1 and appends it to an empty text, so whatever is
    // returned comes from the story alone. The check before it covers how the tokens are spelled,
    // this one that they are really replaced.
    EXPECT_EQ(hookup->GetScenarioStringForLoverNameAndGenderAppendedToString(name, 1, "").find('<'),
              std::string::npos);
  }
  for (int gender : {0, 1}) {
    SCOPED_TRACE("gender " + std::to_string(gender));
    EXPECT_NE(PalimorDataHub::GetRandomBullyScenarioForGender(gender), nullptr);
    EXPECT_NE(PalimorDataHub::GetRandomBreakupScenarioForGender(gender), nullptr);
    EXPECT_NE(PalimorDataHub::GetRandomHookupScenarioForGender(gender), nullptr);
    // A story counts for a gender when it is marked with it or with 2, and it must also be clean.
    // The draw just above may return any story, so it does not show that a clean one exists.
    bool cleanHookup = false;
    for (const auto& hookup : PalimorDataHub::GetAllHookupScenarios())
      cleanHookup = cleanHookup || (hookup->Clean && (hookup->Gender == gender || hookup->Gender == 2));
    EXPECT_TRUE(cleanHookup);
  }
}

TEST_F(DataCheckTest, InsultsForEveryGenderAndCleanOnesOfEachKind) {
  const auto& insults = PalimorDataHub::GetAllInsults();
  const auto rows = RawCells("ENC_insults");
  ASSERT_FALSE(insults.empty());
  for (const auto& cells : rows) {
    // A blank line splits into a single empty cell. It is passed over here so that it does not
    // trip the size check meant for lines with text.
    if (cells.size() == 1 && cells[0].empty()) continue;
    ASSERT_GE(cells.size(), 2u);
    SCOPED_TRACE(cells[0]);
    // The reader only trims this cell: a quoted or capitalised word would read as male.
    const std::string gender(kestrum::CsvLines::Trim(cells[1]));
    EXPECT_TRUE(gender == "male" || gender == "female" || gender == "both") << cells[1];
  }
  // Gender 2 is tried like the others, so insults marked for both must exist in their own right.
  // The clean check is looser: for 0 and 1 a clean insult of gender 2 is enough, while for 2
  // itself only those marked 2 can meet it.
  for (int gender : {0, 1, 2}) {
    SCOPED_TRACE("gender " + std::to_string(gender));
    bool own = false;
    bool cleanOne = false;
    for (const auto& insult : insults) {
      own = own || insult->Gender == gender;
      cleanOne = cleanOne || (insult->Clean && (insult->Gender == gender || insult->Gender == 2));
    }
    EXPECT_TRUE(own);
    EXPECT_TRUE(cleanOne);
    EXPECT_FALSE(PalimorDataHub::GetRandomCleanInsultForGender(gender).empty());
  }
}

TEST_F(DataCheckTest, ChildDemandsForEveryAgeFromFourToEighteen) {
  ASSERT_FALSE(PalimorDataHub::GetAllChildDemands().empty());
  for (int age = 4; age <= 18; ++age) {
    SCOPED_TRACE(age);
    // Only the first demand found for each age is examined, because the loop stops there. Its
    // amount and both wish lists must be filled; a later demand for the same age is not looked at,
    // so the order of the lines matters.
    std::shared_ptr<PalimorDataChildDemand> first;
    for (const auto& demand : PalimorDataHub::GetAllChildDemands()) {
      if (demand->Age == age) {
        first = demand;
        break;
      }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->Amount, 0);
    ASSERT_FALSE(first->BoyDemandArray.empty());
    ASSERT_FALSE(first->GirlDemandArray.empty());
    for (const auto* list : {&first->BoyDemandArray, &first->GirlDemandArray}) {
      for (const auto& wish : *list)
        EXPECT_FALSE(wish.empty());
    }
  }
}

TEST_F(DataCheckTest, WeaponsWarsAndBreakItems) {
  const auto& weapons = PalimorDataHub::GetAllWeapons();
  ASSERT_FALSE(weapons.empty());
  for (const auto& weapon : weapons) {
    SCOPED_TRACE(weapon->Name);
    EXPECT_FALSE(weapon->Name.empty());
    EXPECT_FALSE(weapon->Verb.empty());
  }
  // The prison draw is the narrower one, as not every weapon need be available there. Null would
  // mean that no weapon is marked for it.
  EXPECT_NE(PalimorDataHub::GetRandomAssaultWeaponAndIsInPrison(true), nullptr);

  const auto& wars = PalimorDataHub::GetAllWarScenarios();
  ASSERT_FALSE(wars.empty());
  for (const auto& war : wars) {
    SCOPED_TRACE(war->Scenario);
    EXPECT_GE(war->Stage, 1);
    EXPECT_LE(war->Stage, 4);
    // A war fills these itself, and number ranges and choices; "<decnum" would stay as its words.
    ExpectOnlyPlaceholders(war->Scenario,
                           {"<country>", "<city>", "<country possessive>", "<full name>", "<country2>",
                            "<country2 possessive>", "<full name2>", "<country3>", "<full name3>", "<age>"},
                           true);
  }
  // Stage values inside 1 to 4 do not show that all four occur. Drawing one scenario for each
  // stage does, so a war cannot reach a stage with nothing to tell.
  for (int stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_NE(PalimorDataHub::GetRandomWarScenarioForStage(stage), nullptr);
  }

  const auto& items = PalimorDataHub::GetAllChildBreakItems();
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) {
    SCOPED_TRACE(item->Name);
    EXPECT_FALSE(item->Name.empty());
    EXPECT_NE(item->Scenario.find("<who>"), std::string::npos);
    EXPECT_NE(item->Scenario.find("<what>"), std::string::npos);
    ExpectOnlyPlaceholders(item->Scenario, {"<who>", "<what>"}, false);
  }
}

// Checks the link between news and countries in both directions. Every kind of news must have a
// country where it can happen, and every disaster listed for a country must have news. A disaster
// renamed in one asset only will fail on at least one side.
TEST_F(DataCheckTest, NewsOfEveryKindHasItsCountriesAndFillsCompletely) {
  const auto& events = PalimorDataHub::GetAllNewsEvents();
  const auto& countries = PalimorDataHub::GetAllCountries();
  ASSERT_FALSE(events.empty());
  ASSERT_GE(countries.size(), 2u);  // "<country2>" needs another country
  std::set<std::string> listedDisasters;
  for (const auto& country : countries)
    listedDisasters.insert(country->Disasters.begin(), country->Disasters.end());
  std::set<std::string> types;
  for (const auto& event : events) {
    SCOPED_TRACE(event->Scenario);
    types.insert(event->Type);
    // Holds the countries in which this event can happen: all of them for "All" and "All-Rare",
    // otherwise those that list the type among their disasters by the same exact name.
    std::vector<std::shared_ptr<PalimorDataCountry>> where;
    for (const auto& country : countries) {
      const bool has = std::find(country->Disasters.begin(), country->Disasters.end(), event->Type) !=
                       country->Disasters.end();
      if (event->Type == "All" || event->Type == "All-Rare" || has) where.push_back(country);
    }
    ASSERT_FALSE(where.empty()) << "no country has " << event->Type;
    // At most the first six countries are tried per event, which keeps the run short. An event
    // with only two fitting countries is tried in both.
    for (size_t i = 0; i < std::min<size_t>(where.size(), 6); ++i) {
      const std::string line = event->FormatScenarioForCountry(where[i]);
      EXPECT_FALSE(line.empty());
      EXPECT_EQ(line.find_first_of("<>"), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(types.count("All-Rare"));
  // There must also be news of some kind other than "All-Rare", so that ordinary news does not
  // depend on the rare kind.
  EXPECT_TRUE(std::any_of(types.begin(), types.end(), [](const std::string& t) { return t != "All-Rare"; }));
  // A country's disaster without news would never make the news.
  for (const auto& disaster : listedDisasters) {
    SCOPED_TRACE(disaster);
    EXPECT_TRUE(types.count(disaster));
  }
}

// These minimums protect code that draws again until it gets something different. With too few
// distinct entries such a loop would not end, so a shortage has to be found here and not in a
// running game.
TEST_F(DataCheckTest, TheCallersDrawsUntilDifferentAlwaysFinish) {
  const auto& countries = PalimorDataHub::GetAllCountries();
  ASSERT_FALSE(countries.empty());
  // Seven vacation countries besides a one-city home country; a war's two sides and a third country.
  EXPECT_GE(countries.size(), 8u);
  // A best friend's first name of the hero's gender other than the hero's own.
  for (const auto& country : countries) {
    SCOPED_TRACE(country->Code);
    for (const auto* names : {&country->MaleNames, &country->FemaleNames}) {
      // Different names are what counts. A list such as "Ann", "Ann" and an empty entry has three
      // items but only one usable name, and so it fails the minimum of 2.
      std::set<std::string> distinct;
      for (const auto& name : *names) {
        if (!name.empty()) distinct.insert(name);
      }
      EXPECT_GE(distinct.size(), 2u);
    }
  }
  std::set<std::string> cruises;
  for (const auto& cruise : PalimorDataHub::GetAllCruises())
    cruises.insert(cruise->Name);
  EXPECT_GE(cruises.size(), 3u);  // three different cruises a year
  // The set is as large as the list only if no name repeats. For the venues the names are also
  // folded to lower case first, so two that differ only in capitals count as the same.
  EXPECT_EQ(cruises.size(), PalimorDataHub::GetAllCruises().size());
  std::set<std::string> venues;
  for (const auto& venue : PalimorDataHub::GetAllWeddingVenues())
    venues.insert(Lower(venue->Name));
  EXPECT_GE(venues.size(), 5u);  // five different venues a year
  EXPECT_EQ(venues.size(), PalimorDataHub::GetAllWeddingVenues().size());
  EXPECT_NE(PalimorDataHub::GetRandomMovieForChildren(), nullptr);
  EXPECT_NE(PalimorDataHub::GetRandomNonChildrenMovie(), nullptr);
}

TEST_F(DataCheckTest, HousesCruisesVenuesMoviesAndPastimesReadRight) {
  const auto& houses = PalimorDataHub::GetAllHouseTypes();
  ASSERT_FALSE(houses.empty());
  bool drawn = false;
  for (const auto& house : houses) {
    SCOPED_TRACE(house->Name);
    EXPECT_FALSE(house->Name.empty());
    drawn = drawn || house->CommonnessScore >= 1;
    // Each pair is a range from which a house is made up, so the lower end must not exceed the
    // upper one. Equal ends are fine and simply fix the value.
    EXPECT_LE(house->MinBedrooms, house->MaxBedrooms);
    EXPECT_LE(house->MinBathrooms, house->MaxBathrooms);
    EXPECT_LE(house->MinAge, house->MaxAge);
    EXPECT_GE(house->PriceScore, 1);
  }
  EXPECT_TRUE(drawn);
  EXPECT_NE(PalimorDataHub::GetRandomHouseType(), nullptr);

  std::set<std::string> continents;
  // The continents are taken from the countries themselves and not from a fixed list. A cruise
  // must name one of them in the same spelling, or no country would match it.
  for (const auto& country : PalimorDataHub::GetAllCountries())
    continents.insert(country->Continent);
  ASSERT_FALSE(PalimorDataHub::GetAllCruises().empty());
  for (const auto& cruise : PalimorDataHub::GetAllCruises()) {
    SCOPED_TRACE(cruise->Name);
    EXPECT_TRUE(continents.count(cruise->Continent)) << cruise->Continent;  // compared exactly
  }
  ASSERT_FALSE(PalimorDataHub::GetAllWeddingVenues().empty());
  for (const auto& venue : PalimorDataHub::GetAllWeddingVenues()) {
    SCOPED_TRACE(venue->Name);
    EXPECT_GE(venue->CostScore, 1);
    EXPECT_LE(venue->CostScore, 5);
  }

  const std::set<std::string> genres = {"Adventure", "Children", "Drama",       "Fantasy",         "Horror",
                                        "Comedy",    "Thriller", "Documentary", "Romantic Comedy", "Sci-Fi"};
  // The genre is checked in the raw second column, where a misspelt word can still be seen. The
  // title goes into the message as it stands in the cell, quotes included.
  const auto rows = RawCells("ENC_movies");
  ASSERT_FALSE(rows.empty());
  for (const auto& cells : rows) {
    ASSERT_GE(cells.size(), 2u);
    EXPECT_TRUE(genres.count(PalimorDataHub::GetSafeString(cells[1]))) << cells[0] << ": " << cells[1];
  }
  // Only the country of the place is set, because that is all the test provides for filling in
  // names. Any placeholder that could not be filled from it stays in the title and is caught by
  // the search for brackets below.
  PalimorSimPlace place;
  place.Country = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_NE(place.Country, nullptr);
  for (const auto& movie : PalimorDataHub::GetAllMovies()) {
    SCOPED_TRACE(movie->Title);
    ExpectOnlyPlaceholders(movie->Title,
                           {"<first name> <surname>", "<first name> <surname possessive>", "<surname>",
                            "<first name>", "<surname possessive>", "<first name possessive>"},
                           false);
    const std::string title = movie->GetTitleForPlace(place);
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title.find_first_of("<>"), std::string::npos) << title;
  }

  ASSERT_FALSE(PalimorDataHub::GetAllPastimes().empty());
  for (const auto& pastime : PalimorDataHub::GetAllPastimes()) {
    EXPECT_FALSE(pastime.empty());
    EXPECT_EQ(pastime.find('"'), std::string::npos) << pastime;  // quotes would be shown
  }
}

}  // namespace
