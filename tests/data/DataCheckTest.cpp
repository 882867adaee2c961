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
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCompanyNameStructure.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataMilitaryRank.h"
#include "kestrum/BuildConfig.h"
#include "model/OccupationTypes.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/ResourceLoader.h"
#include "shell/GameManager.h"

namespace {

const std::vector<std::string> kCountryCodes = {"ar", "au", "br", "ca", "cl", "cn", "co", "cu", "de", "eg",
                                                "es", "et", "fr", "gb", "gr", "ie", "il", "in", "ir", "it",
                                                "jm", "jp", "kr", "mx", "ng", "nl", "nz", "pa", "pe", "ph",
                                                "rs", "ru", "sa", "se", "tr", "us", "ve", "za"};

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

const std::vector<std::string> kRequiredDiseases = {
    "gonorrhea",         "chlamydia",       "syphilis",     "genital herpes", "HIV",        "hepatitis b",
    "constipation",      "food poisoning",  "E. coli",      "flatulence",     "diarrhea",   "common cold",
    "ringworm",          "staph infection", "flu",          "athlete's foot", "anorexia",   "bulimia",
    "depression",        "anxiety",         "rabies",       "asthma",         "laryngitis", "bronchitis",
    "heart disease",     "cancer",          "cirrhosis",    "diabetes",       "ulcers",     "gout",
    "alcohol poisoning", "insomnia",        "malnutrition", "schizophrenia"};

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

size_t Utf8Length(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

bool AnyCsvShipped() {
  const std::filesystem::path folder = std::filesystem::path(kestrum::build::kSourceDir) / "assets" / "data";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".csv") return true;
  }
  return false;
}

class DataCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    // Until the content lands there is nothing to check; once any asset source is in the tree,
    // every set must be there.
    if (!AnyCsvShipped()) GTEST_SKIP() << "no data assets in assets/data yet";
    kestrum::RandomGenerator::SeedAll(99);
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(
        std::make_shared<kestrum::FolderResourceLoader>(std::vector<std::string>{kestrum::build::kAssetDir}));
    PalimorDataHub::LoadAllSets();
  }
  void TearDown() override {
    GameManager::Inst = nullptr;
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(nullptr);
    kestrum::RandomGenerator::ResetTestHook();
  }

  // The record lines of an asset as cells, for the columns the records no longer show.
  static std::vector<std::vector<std::string>> RawCells(const std::string& asset) {
    std::vector<std::vector<std::string>> rows;
    const auto text = PalimorDataHub::ReadAssetText(asset);
    EXPECT_TRUE(text.has_value()) << asset;
    if (!text) return rows;
    const auto lines = kestrum::CsvLines::SplitLines(*text);
    for (size_t i = 1; i < lines.size(); ++i) {
      const auto cells = kestrum::CsvLines::SplitCells(lines[i]);
      rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
  }
};

TEST_F(DataCheckTest, EveryLineReadsWithAllItsCellsAndNumbers) {
  for (const auto& entry : PalimorDataHub::AssetTable()) {
    if (!entry.Count) continue;
    SCOPED_TRACE(std::string(entry.AssetName));
    EXPECT_GT(entry.Count(), 0u);
  }
  std::string problems;
  for (const auto& problem : PalimorDataHub::ReadProblems())
    problems += problem.Describe() + "\n";
  EXPECT_TRUE(problems.empty()) << problems;
}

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
    EXPECT_GT(country->SchoolLeavingAge, country->SchoolStartingAge());
    for (const auto& city : country->Cities) {
      EXPECT_EQ(city.find('"'), std::string::npos) << city;  // the city cell keeps quotes
      const auto [it, fresh] = cityCountry.emplace(city, country->Code);
      EXPECT_TRUE(fresh) << city << " also in " << it->second;
    }
    for (const auto* list : {&country->MaleNames, &country->FemaleNames, &country->LastNames}) {
      for (const auto& name : *list)
        EXPECT_EQ(name.find_first_of("<>"), std::string::npos) << name;
    }
  }
  for (const auto& code : kCountryCodes) {
    SCOPED_TRACE(code);
    EXPECT_EQ(codes[code], 1);
  }
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_NE(us, nullptr);
  EXPECT_GT(us->TopTaxRate, 0);
  EXPECT_GT(us->PriceOfCoke, 0);
}

TEST_F(DataCheckTest, CountriesWithDoubleSurnamesHaveAFittingPair) {
  for (const std::string code : {"us", "gb", "ca", "au", "nz", "ie"}) {
    SCOPED_TRACE(code);
    const auto country = PalimorDataHub::GetCountryForCountryCode(code);
    ASSERT_NE(country, nullptr);
    bool fits = false;
    for (const auto& a : country->LastNames) {
      for (const auto& b : country->LastNames) {
        fits = fits || (a != b && Utf8Length(a) + Utf8Length(b) <= 13);
      }
    }
    EXPECT_TRUE(fits);
  }
}

TEST_F(DataCheckTest, BirthCountryDrawsHaveTheirCountries) {
  // The English-speaking choices and "us" for the early lives; every draw in turn finds a country.
  GameManager manager;
  manager._MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
  GameManager::Inst = &manager;
  for (int lives = 0; lives <= 6; ++lives) {
    SCOPED_TRACE(lives);
    manager._MissionVarsPalimor_->LivesStarted = lives;
    for (int i = 0; i < 50; ++i)
      ASSERT_NE(PalimorDataHub::GetRandomBirthCountryForNewLife(), nullptr);
  }
}

TEST_F(DataCheckTest, CareersHoldEveryPictureTitleAndReadableColumns) {
  const auto& careers = PalimorDataHub::GetAllCareers();
  ASSERT_GT(careers.size(), 1u);
  EXPECT_EQ(careers.back()->Career, "Executive");
  std::map<std::string, int> titles;
  for (const auto& career : careers)
    ++titles[career->Career];
  for (const auto& title : kCareerTitles) {
    SCOPED_TRACE(title);
    EXPECT_EQ(titles[title], 1);
  }
  bool anyWeight = false;
  std::set<std::string> majorNames;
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
    EXPECT_LT(career->SeniorityTrackCanSkipPositions, static_cast<int>(career->SeniorityTrackArray.size()));
    anyWeight = anyWeight || (!career->Holiday && career->CommonnessScore > 0);
    if (career->RequiredEducation == SCHOOL_TYPE::_UNDERGRADUATE) {
      for (const auto& major : career->RequiredMajorArray) {
        EXPECT_TRUE(major.empty() || majorNames.count(major)) << "unknown major " << major;
      }
    }
    if (career->Holiday) {
      const std::string& date = *career->HolidayDateString;
      ASSERT_EQ(date.size(), 5u) << date;
      const int month = std::stoi(date.substr(0, 2));
      const int day = std::stoi(date.substr(3, 2));
      EXPECT_TRUE(date[2] == '-' && month >= 1 && month <= 12 && day >= 1 && day <= 31) << date;
    }
  }
  EXPECT_TRUE(anyWeight);
}

TEST_F(DataCheckTest, CareerCellsNameKnownCompanyTypesAndEducation) {
  const auto rows = RawCells("ENC_careers");
  ASSERT_FALSE(rows.empty());
  const std::set<std::string> education = {"None",     "High School", "Community College", "Undergraduate",
                                           "Pharmacy", "Law",         "Veterinary",        "Dental",
                                           "Medical",  "Graduate",    "Nursing",           "Business"};
  for (const auto& cells : rows) {
    ASSERT_GE(cells.size(), 27u);
    SCOPED_TRACE(PalimorDataHub::GetSafeString(cells[0]));
    const std::string type = PalimorDataHub::GetSafeString(cells[1]);
    EXPECT_EQ(PalimorDataHub::GetStringForCompanyType(PalimorDataHub::GetCompanyTypeForString(type)), type);
    EXPECT_TRUE(education.count(PalimorDataHub::GetSafeString(cells[3]))) << cells[3];
  }
}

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
    EXPECT_TRUE(type->MaxAge == 0 || type->MaxAge >= type->MinAge);
  }
  for (const auto& [name, count] : folded)
    EXPECT_EQ(count, 1) << name << " (a lookup finds only the last)";
  for (const auto& name : kRequiredDiseases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(exact[name], 1);  // exactly as written: the STD and mood tests compare exactly
  }
}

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
    EXPECT_TRUE(drug->NicknameArray.has_value());
  }
  for (const auto& name : kDrugNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(names[name], 1);
  }
  EXPECT_EQ(names["alcohol"], 0);  // alcohol is the built-in drug
  EXPECT_NE(PalimorDataHub::GetRandomDrug(), nullptr);
  EXPECT_NE(PalimorDataHub::GetRandomIllegalDrug(), nullptr);
  EXPECT_NE(PalimorDataHub::GetRandomOverdoseDrug(), nullptr);
}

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
  for (const int type : {12, 21, 22, 23, 24, 25, 26, 27, 28}) {
    SCOPED_TRACE(PalimorDataHub::GetStringForSchoolType(type));
    const auto college = PalimorDataHub::CollegeForSchoolType(type);
    ASSERT_NE(college, nullptr);
    EXPECT_GT(college->Years, 0);
    EXPECT_GT(college->Tuition, 0);
    EXPECT_GT(college->RequiredEducationalAbilityScoreForAdmission(), 0);
    if (type == SCHOOL_TYPE::_UNDERGRADUATE) continue;
    EXPECT_FALSE(college->PrerequisiteArray.empty());
    for (const auto& major : college->PrerequisiteArray) {
      EXPECT_TRUE(capitalisedMajors.count(major)) << "\"" << major << "\" admits nobody";
    }
  }
}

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
        for (int draw = 0; draw < 20000 && (name.empty() || taken.count(name)); ++draw) {
          name = PalimorDataHub::GetRandomCompanyNameForCompanyTypeInCity(type, country->Cities.front(),
                                                                          country);
        }
        EXPECT_FALSE(name.empty() || taken.count(name)) << PalimorDataHub::GetStringForCompanyType(type);
        EXPECT_EQ(name.find_first_of("<>"), std::string::npos) << name;  // a misspelt token stays in sight
        taken.insert(name);
      }
    }
    EXPECT_EQ(taken.size(), 128u);
  }
}

}  // namespace
