// The picture tables: person rules, the small numbered tables, bands, exact case-sensitive keys,
// the defaults, and the integrity of every text-keyed table.
#include "engine/PalimorEmojiHub.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

namespace {

using Hub = PalimorEmojiHub;

// Being dead decides the picture first: all three dead rows give 66 whatever their gender and age.
// For the living, a gender other than 0 or 1 comes next and gives 187 at any tested age, so gender
// -1 at age 1 is 187 and not the 198 of the youngest band. Age matters after that.
TEST(PalimorEmojiHubTest, PersonByLifeGenderAndAge) {
  // The living rows sit on both sides of each age edge: 2/3, 5/6, 20/21 and 64/65. A negative age
  // falls into the youngest band, and the last band has no upper end, as age 130 shows.
  const struct {
    bool alive;
    int gender;
    int age;
    int index;
  } cases[] = {
      {false, 0, 0, 66},   {false, 1, 40, 66}, {false, 5, 200, 66}, {true, 0, 0, 198},  {true, 1, 2, 198},
      {true, 0, 3, 187},   {true, 1, 3, 188},  {true, 0, 5, 187},   {true, 1, 5, 188},  {true, 0, 6, 323},
      {true, 1, 6, 322},   {true, 0, 20, 323}, {true, 1, 20, 322},  {true, 0, 21, 189}, {true, 1, 21, 192},
      {true, 0, 64, 189},  {true, 1, 64, 192}, {true, 0, 65, 196},  {true, 1, 65, 197}, {true, 0, 70, 196},
      {true, 1, 130, 197}, {true, 0, -1, 198}, {true, 2, 40, 187},  {true, -1, 1, 187}, {true, 2, 80, 187},
  };
  for (const auto& c : cases) {
    // All rows share one expectation, so the trace is what tells a reader which inputs failed.
    SCOPED_TRACE(testing::Message() << "alive " << c.alive << " gender " << c.gender << " age " << c.age);
    EXPECT_EQ(Hub::EmojiForPersonState(c.alive, c.gender, c.age), c.index);
  }
}

// A key outside a table gets that table's own fallback: 287, 103, 0 or 272. Index 0 cannot be read
// as "not found", because car color 1 also answers 0 as a proper hit.
TEST(PalimorEmojiHubTest, NumberedTables) {
  const struct {
    const char* table;
    // A plain function pointer is enough because the lookups are called without a hub object. A
    // lookup that needed an instance would no longer fit this table.
    int (*lookup)(int);
    int key;
    int index;
  } cases[] = {
      {"military", Hub::EmojiForMilitaryBranch, 1, 287},
      {"military", Hub::EmojiForMilitaryBranch, 2, 84},
      {"military", Hub::EmojiForMilitaryBranch, 3, 67},
      {"military", Hub::EmojiForMilitaryBranch, 4, 215},
      {"military", Hub::EmojiForMilitaryBranch, 5, 275},
      {"military", Hub::EmojiForMilitaryBranch, 0, 287},
      {"military", Hub::EmojiForMilitaryBranch, 6, 287},
      {"school", Hub::EmojiForSchoolType, 11, 132},
      {"school", Hub::EmojiForSchoolType, 12, 127},
      {"school", Hub::EmojiForSchoolType, 21, 205},
      {"school", Hub::EmojiForSchoolType, 22, 68},
      {"school", Hub::EmojiForSchoolType, 23, 265},
      {"school", Hub::EmojiForSchoolType, 24, 180},
      {"school", Hub::EmojiForSchoolType, 25, 268},
      {"school", Hub::EmojiForSchoolType, 26, 114},
      {"school", Hub::EmojiForSchoolType, 27, 111},
      {"school", Hub::EmojiForSchoolType, 28, 222},
      {"school", Hub::EmojiForSchoolType, 0, 103},
      {"school", Hub::EmojiForSchoolType, 1, 103},
      {"school", Hub::EmojiForSchoolType, 29, 103},
      {"alternative", Hub::EmojiForAlternativeDoctorType, 1, 236},
      {"alternative", Hub::EmojiForAlternativeDoctorType, 2, 201},
      {"alternative", Hub::EmojiForAlternativeDoctorType, 3, 191},
      {"alternative", Hub::EmojiForAlternativeDoctorType, 4, 212},
      {"alternative", Hub::EmojiForAlternativeDoctorType, 0, 0},
      {"alternative", Hub::EmojiForAlternativeDoctorType, 5, 0},
      {"car", Hub::EmojiForCarColor, 1, 0},
      {"car", Hub::EmojiForCarColor, 15, 14},
      {"car", Hub::EmojiForCarColor, 21, 20},
      {"car", Hub::EmojiForCarColor, 0, 272},
      {"car", Hub::EmojiForCarColor, 22, 272},
      {"car", Hub::EmojiForCarColor, -1, 272},
      {"car", Hub::EmojiForCarColor, INT_MIN, 272},
  };
  // Car colors map to key minus one: 15 gives 14 and 21 gives 20, while 0 and 22 are outside. The
  // INT_MIN row demands a range check before the subtraction, since INT_MIN - 1 overflows.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.table << " " << c.key);
    EXPECT_EQ(c.lookup(c.key), c.index);
  }
  // This lookup takes a bool, so it does not match the int function pointer of the table above.
  EXPECT_EQ(Hub::EmojiForVacationAndIsCruise(true), 288);
  EXPECT_EQ(Hub::EmojiForVacationAndIsCruise(false), 84);
}

// Cents are dropped before the bands are compared: 100000.9 counts as 100000 and stays at 126,
// while 100001 is the first value at 125. Each upper limit belongs to the lower band.
TEST(PalimorEmojiHubTest, HouseValueBandsUseWholeDollars) {
  const struct {
    float value;
    int index;
  } cases[] = {
      {0.0f, 126},
      {-5000.0f, 126},
      {100000.0f, 126},
      {100000.9f, 126},
      {100001.0f, 125},
      {250000.0f, 125},
      {250001.0f, 128},
      {500000.0f, 128},
      {500001.0f, 129},
      {1e12f, 129},
      {std::numeric_limits<float>::infinity(), 129},
      {std::numeric_limits<float>::quiet_NaN(), 126},
  };
  // Converting infinity, NaN or 1e12 to int is undefined in C++, so the lookup has to handle them
  // before any such conversion. The expected results are the top band for the large values and the
  // lowest band for NaN.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Hub::EmojiForHouseValue(c.value), c.index);
  }
}

// Keys match character for character, including the blank at the end of "pit bull ": without it
// the lookup falls back to 75. Tidying the spelling of a stored key therefore changes which texts
// find it.
TEST(PalimorEmojiHubTest, TextKeysAreExactAndCaseSensitive) {
  const struct {
    const char* table;
    int (*lookup)(const std::string&);
    const char* key;
    // On a miss each table answers with its own default, for example 254 for food, 94 for
    // countries and 85 for scenarios. "Vampire" is a hit whose index happens to be 0.
    int index;
  } cases[] = {
      {"food", Hub::EmojiForFoodName, "Rocky Mountain oysters", 138},
      {"food", Hub::EmojiForFoodName, "rocky mountain oysters", 254},
      {"food", Hub::EmojiForFoodName, "caviar", 162},
      {"food", Hub::EmojiForFoodName, "Caviar", 254},
      {"food", Hub::EmojiForFoodName, "", 254},
      {"animal", Hub::EmojiForAnimalName, "pit bull ", 153},
      {"animal", Hub::EmojiForAnimalName, "pit bull", 75},
      {"animal", Hub::EmojiForAnimalName, "lion", 306},
      {"animal", Hub::EmojiForAnimalName, "Lion", 75},
      {"career", Hub::EmojiForCareerTitle, "Vampire", 0},
      {"career", Hub::EmojiForCareerTitle, "Astronaut", 223},
      {"career", Hub::EmojiForCareerTitle, "accountant", 223},
      {"career", Hub::EmojiForCareerTitle, "Mechanical Engineeer", 73},
      {"career", Hub::EmojiForCareerTitle, "Mechanical Engineer", 223},
      {"country", Hub::EmojiForCountryCode, "gb", 34},
      {"country", Hub::EmojiForCountryCode, "GB", 94},
      {"country", Hub::EmojiForCountryCode, "ar", 21},
      {"country", Hub::EmojiForCountryCode, "za", 58},
      {"country", Hub::EmojiForCountryCode, "xx", 94},
      {"country", Hub::EmojiForCountryCode, "", 94},
      {"drug", Hub::EmojiForDrugName, "GHB", 294},
      {"drug", Hub::EmojiForDrugName, "ghb", 205},
      {"drug", Hub::EmojiForDrugName, "cigarettes", 278},
      {"drug", Hub::EmojiForDrugName, "aspirin", 205},
      {"scenario", Hub::EmojiForScenarioClassName, "PalimorScenarioProfileHero", 63},
      {"scenario", Hub::EmojiForScenarioClassName, "PalimorScenarioRehabHypnosis", 329},
      {"scenario", Hub::EmojiForScenarioClassName, "palimorscenarioprofilehero", 85},
      {"scenario", Hub::EmojiForScenarioClassName, "PalimorScenarioWatchAds", 85},
      {"scenario", Hub::EmojiForScenarioClassName, "PalimorScenarioInsufficientFinances", 85},
      {"scenario", Hub::EmojiForScenarioClassName, "PalimorScenario", 85},
      // Only the procedure lookup lowers the case of its argument.
      {"surgery", Hub::EmojiForPlasticSurgeryProcedure, "Brazilian butt lift", 103},
      {"surgery", Hub::EmojiForPlasticSurgeryProcedure, "BRAZILIAN BUTT LIFT", 103},
      {"surgery", Hub::EmojiForPlasticSurgeryProcedure, "brazilian butt lift", 103},
      {"surgery", Hub::EmojiForPlasticSurgeryProcedure, "Sex Change", 135},
      {"surgery", Hub::EmojiForPlasticSurgeryProcedure, "ear pinning", 83},
      {"surgery", Hub::EmojiForPlasticSurgeryProcedure, "", 83},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.table << " \"" << c.key << "\"");
    EXPECT_EQ(c.lookup(c.key), c.index);
  }
}

// A listed name wins and its seriousness is ignored, so "flu" is 291 at both 3 and 0. An unlisted
// name, including "Flu" with a capital, is pictured by seriousness 1 to 5, and any other number
// tested gives 0.
TEST(PalimorEmojiHubTest, DiseaseNameFirstThenSeriousness) {
  const struct {
    const char* name;
    int seriousness;
    int index;
  } cases[] = {
      {"flu", 3, 291}, {"flu", 0, 291}, {"Flu", 3, 252}, {"HIV", 5, 262}, {"hiv", 5, 261},
      {"pox", 0, 0},   {"pox", 1, 266}, {"pox", 2, 259}, {"pox", 3, 252}, {"pox", 4, 264},
      {"pox", 5, 261}, {"pox", 6, 0},   {"pox", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.seriousness);
    EXPECT_EQ(Hub::EmojiForDiseaseTypeName(c.name, c.seriousness), c.index);
  }
}

// The lookup receives a callback for the hero's picture instead of the picture itself, so the
// labels with a fixed picture must not run it.
TEST(PalimorEmojiHubTest, OccupationLabelsAskForTheHeroOnlyWhenNeeded) {
  int heroAsked = 0;
  // The callback counts its calls and returns 196, the picture of a living person of gender 0 aged
  // 70. That is why "Infant" also expects 196 here: the answer comes from the callback, not from
  // the label.
  const auto retiredMan = [&] {
    ++heroAsked;
    return Hub::EmojiForPersonState(true, 0, 70);
  };
  const struct {
    const char* label;
    int index;
    int heroAsks;
  } cases[] = {
      {"Unemployed", 259, 0}, {"Deceased", 66, 0},  {"Student", 103, 0},
      {"Prisoner", 81, 0},    {"Retired", 196, 1},  {"Infant", 196, 1},
      {"retired", 0, 0},      {"Accountant", 0, 0}, {"", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The lambda shares this counter by reference across all rows, so it has to start at zero for
    // each one.
    heroAsked = 0;
    EXPECT_EQ(Hub::EmojiForOccupationString(c.label, retiredMan), c.index);
    EXPECT_EQ(heroAsked, c.heroAsks);
  }
}

// The expected counts make adding or removing a key a deliberate change in two places. The disease
// and occupation rows carry no lookup because those functions take a second argument.
TEST(PalimorEmojiHubTest, EveryTextTableHasItsKeysOnceAndAnswersThem) {
  const struct {
    const char* table;
    std::span<const Hub::KeyedIndex> keys;
    size_t count;
    int (*lookup)(const std::string&);
  } tables[] = {
      {"surgery", Hub::PlasticSurgeryKeys(), 10, Hub::EmojiForPlasticSurgeryProcedure},
      {"food", Hub::FoodKeys(), 36, Hub::EmojiForFoodName},
      {"animal", Hub::AnimalKeys(), 69, Hub::EmojiForAnimalName},
      {"disease", Hub::DiseaseTypeKeys(), 69, nullptr},
      {"career", Hub::CareerKeys(), 119, Hub::EmojiForCareerTitle},
      {"country", Hub::CountryCodeKeys(), 38, Hub::EmojiForCountryCode},
      {"drug", Hub::DrugKeys(), 26, Hub::EmojiForDrugName},
      {"occupation", Hub::OccupationLabelKeys(), 6, nullptr},
      {"scenario", Hub::ScenarioClassKeys(), 118, Hub::EmojiForScenarioClassName},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.table);
    // A wrong size ends the whole test here, so the tables after it are not checked in that run.
    ASSERT_EQ(t.keys.size(), t.count);
    // The set is new for each table, so the same text may be a key in two tables but not twice in
    // one.
    std::set<std::string_view> seen;
    for (const Hub::KeyedIndex& entry : t.keys) {
      SCOPED_TRACE(std::string(entry.Key));
      EXPECT_TRUE(seen.insert(entry.Key).second) << "duplicate key";
      if (t.lookup) {
        EXPECT_EQ(t.lookup(std::string(entry.Key)), entry.Index);
      }
      // The comparison goes through string_view because == on two const char pointers would
      // compare addresses.
      if (std::string_view(t.table) == "disease") {
        // Seriousness 1 gives 266 to an unlisted name, so a key that its own lookup misses shows
        // up unless its index is also 266.
        EXPECT_EQ(Hub::EmojiForDiseaseTypeName(std::string(entry.Key), 1), entry.Index);
      }
    }
  }
  // The n-th country code is picture 20 + n.
  const auto codes = Hub::CountryCodeKeys();
  // Here n counts from zero, hence 21 + n: the 38 codes run from 21 to 58. Inserting a code in the
  // middle shifts the picture of each code after it.
  for (size_t n = 0; n < codes.size(); ++n)
    EXPECT_EQ(codes[n].Index, static_cast<int>(21 + n));
}

// Size, uniqueness and prefix together pin the key list without spelling it out, and two keys are
// then looked up by name.
TEST(PalimorEmojiHubTest, AchievementPicturesCoverEveryKeyOnce) {
  const auto pictures = Hub::AchievementPictures();
  ASSERT_EQ(pictures.size(), 63u);
  std::set<std::string_view> keys;
  for (const auto& entry : pictures) {
    SCOPED_TRACE(std::string(entry.Key));
    EXPECT_TRUE(keys.insert(entry.Key).second);
    EXPECT_EQ(entry.Key.substr(0, 2), "ac");
    EXPECT_FALSE(entry.Picture.empty());
  }
  EXPECT_TRUE(keys.count("acCompleteLife") && keys.count("acGetCalledSkeezy"));
}

}  // namespace
