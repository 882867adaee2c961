// Disease types, drugs and foods: the lookups, the organic disease draw, the fixed-name draws, the
// drug draws and names, and the built-in drinks.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHub.h"
#include "platform/random/RandomGenerator.h"
#include "tests/data/DataTestSupport.h"

namespace {

using kestrum::RandomGenerator;

// Checks the disease, drug and food sets of PalimorDataHub, mostly through the pinned fixtures and
// in places through small CSV texts built on this header, whose rows must keep its column order. A
// set is read on first use, so a test may replace an asset freely before that, but must call
// UnloadAllSets once the set has been read. Draws are tested in two ways: scripted values pin the
// exact outcome, while long runs under the fixture's fixed seed check frequencies within a
// tolerance.
const char* kDiseaseHeader =
    "Name,Indef,Def,BodyPart,Gender,SingleYear,Contracts,Cures,Treatment,Fatal,MinAge,MaxAge,Health,"
    "Happiness,Appearance,Cost,Seriousness,Chiro,Acu\n";

// Scripts the next draws to give these values, in order; later draws take the range's minimum.
void ScriptDraws(std::deque<int> values) {
  // Shared, because the script goes on using the queue after this function has returned.
  auto queue = std::make_shared<std::deque<int>>(std::move(values));
  RandomGenerator::SetScript([queue](int min, int) {
    // Must come before front(), which is undefined on an empty deque.
    if (queue->empty()) return min;
    const int value = queue->front();
    queue->pop_front();
    return min + value;
  });
}

class HealthTest : public CatalogueTest {
 protected:
  void TearDown() override {
    // A failed ASSERT leaves the test body at once, so a script set there may still be in place
    // here.
    RandomGenerator::SetScript(nullptr);
    CatalogueTest::TearDown();
  }

  // Takes a pointer to one of the hub's static draws, scripts the generators for that single call
  // and turns a null result into "none", so that a table of cases can compare plain names.
  std::string Draw(std::shared_ptr<PalimorDataDiseaseType> (*draw)(), std::deque<int> values) {
    ScriptDraws(std::move(values));
    const auto type = draw();
    RandomGenerator::SetScript(nullptr);
    return type ? type->Name : "none";
  }
};

TEST_F(HealthTest, DiseaseColumnsAreReadAsTheAssetWritesThem) {
  const auto flu = PalimorDataHub::GetDiseaseTypeForString("flu");
  ASSERT_NE(flu, nullptr);
  EXPECT_FALSE(flu->UsesIndefiniteArticle);
  EXPECT_FALSE(flu->UsesDefiniteArticle);  // "the" is not "x"
  EXPECT_TRUE(flu->SingleYearDisease);
  // Genders are coded 0 for male, 1 for female and 2 for either.
  EXPECT_EQ(flu->Gender, 2);
  EXPECT_EQ(flu->ContractsOrganicallyScore, 5);
  EXPECT_EQ(flu->CuresOrganicallyScore, 8);
  EXPECT_EQ(flu->TreatmentEffectivenessScore, 6);
  const auto menopause = PalimorDataHub::GetDiseaseTypeForString("menopause");
  EXPECT_EQ(menopause->Gender, 1);
  EXPECT_EQ(menopause->MinAge, 45);
  EXPECT_EQ(menopause->MaxAge, 60);
  const auto staph = PalimorDataHub::GetDiseaseTypeForString("staph infection");
  EXPECT_TRUE(staph->UsesIndefiniteArticle);
  EXPECT_TRUE(staph->ImpactsBodyPart);
  EXPECT_TRUE(staph->CanBeFatal);
  EXPECT_EQ(staph->SeriousnessScore, 3);
  EXPECT_TRUE(PalimorDataHub::GetDiseaseTypeForString("constipation")->TreatedByAcupuncture);
  EXPECT_EQ(PalimorDataHub::GetDiseaseTypeForString("enlarged prostate")->Gender, 0);
  // Comes last because the lookups above are what make the set be read; before them there would be
  // no problems to report.
  EXPECT_TRUE(PalimorDataHub::ReadProblems().empty());
}

TEST_F(HealthTest, DiseaseLookupIgnoresCaseAndTheLastOfEqualNamesWins) {
  // Two rows differ only in the case of the name and in seriousness, 5 against 2. Nothing has read
  // the set yet, so no unload is needed.
  assets->Set("ENC_disease-types", std::string(kDiseaseHeader) +
                                       "HIV,,,,both,,0,0,3,x,0,0,5,5,1,5,5,,\n"
                                       "Flu,,,,both,,5,0,3,,0,0,1,1,1,1,1,,\n"
                                       "hiv,,,,both,,0,0,3,x,0,0,5,5,1,5,2,,\n");
  const auto hiv = PalimorDataHub::GetDiseaseTypeForString("HIV");
  ASSERT_NE(hiv, nullptr);
  // The later row answers for both spellings, yet the earlier one stays in the full list, where it
  // is still the first record below.
  EXPECT_EQ(hiv->Name, "hiv");
  EXPECT_EQ(PalimorDataHub::GetDiseaseTypeForString("fLU")->Name, "Flu");
  // The name asked for is not trimmed, so a trailing blank finds nothing.
  EXPECT_EQ(PalimorDataHub::GetDiseaseTypeForString("flu "), nullptr);
  EXPECT_EQ(PalimorDataHub::GetDiseaseTypeForString(""), nullptr);
  // The STD test compares exactly.
  EXPECT_TRUE(PalimorDataHub::GetAllDiseaseTypes()[0]->IsSTD());
  EXPECT_FALSE(hiv->IsSTD());
}

TEST_F(HealthTest, NameTestsOfADiseaseType) {
  // Each tuple holds the name, then the expected answers of the STD, depression and anxiety tests.
  // The capitalised entries show that these tests heed case, unlike the lookup.
  const std::vector<std::tuple<std::string, bool, bool, bool>> cases = {
      {"gonorrhea", true, false, false},    {"hepatitis b", true, false, false},
      {"Hepatitis B", false, false, false}, {"depression", false, true, false},
      {"Depression", false, false, false},  {"anxiety", false, false, true},
      {"flu", false, false, false},
  };
  // Inside the loop `std` is a bool. A qualified name such as std::string would still find the
  // namespace, because lookup before :: passes over variables.
  for (const auto& [name, std, depression, anxiety] : cases) {
    SCOPED_TRACE(name);
    PalimorDataDiseaseType type;
    type.Name = name;
    EXPECT_EQ(type.IsSTD(), std);
    EXPECT_EQ(type.IsDepression(), depression);
    EXPECT_EQ(type.IsAnxiety(), anxiety);
  }
}

TEST_F(HealthTest, OrganicDiseaseRespectsAgeBoundsGenderAndScore) {
  // The rows differ in the filter they meet: an age range, a lower bound alone, a gender, and an
  // organic score of 0, which keeps "black lung" out of the draw.
  assets->Set("ENC_disease-types", std::string(kDiseaseHeader) +
                                       "teen acne,,,,both,,5,0,3,,13,19,1,1,1,1,1,,\n"
                                       "hot flashes,,,,female,,5,0,3,,45,0,1,1,1,1,1,,\n"
                                       "baldness,,,,male,,5,0,3,,0,0,1,1,1,1,1,,\n"
                                       "black lung,,,,both,,0,0,3,,0,0,1,1,1,1,1,,\n");
  auto drawn = [](int age, int gender) {
    std::set<std::string> names;
    // With at most two diseases fitting, 300 draws leave practically no chance of missing one, so
    // the set can be compared exactly. A stray null would show up as "none".
    for (int i = 0; i < 300; ++i) {
      const auto type = PalimorDataHub::GetRandomOrganicDiseaseForAgeAndGenderAndCareer(age, gender, nullptr);
      names.insert(type ? type->Name : "none");
    }
    return names;
  };
  // Both age bounds are inclusive: the acne of 13 to 19 is drawn at 13 and at 19, but no longer at
  // 20.
  EXPECT_EQ(drawn(13, 0), (std::set<std::string>{"teen acne", "baldness"}));
  EXPECT_EQ(drawn(19, 1), (std::set<std::string>{"teen acne"}));
  EXPECT_EQ(drawn(20, 0), (std::set<std::string>{"baldness"}));
  EXPECT_EQ(drawn(45, 1), (std::set<std::string>{"hot flashes"}));
  // A maximum of 0 means no upper limit, so a minimum of 45 still fits at 90.
  EXPECT_EQ(drawn(90, 1), (std::set<std::string>{"hot flashes"}));
  // Nothing fits: none instead of drawing for ever.
  EXPECT_EQ(drawn(30, 1), (std::set<std::string>{"none"}));
}

TEST_F(HealthTest, CareerDiseaseWithoutAnOrganicScoreComesOnlyThroughTheCareer) {
  assets->Set("ENC_disease-types", std::string(kDiseaseHeader) +
                                       "black lung,,,,both,,0,0,3,,0,0,1,1,1,1,1,,\n"
                                       "cough,,,,both,,5,0,3,,0,0,1,1,1,1,1,,\n"
                                       "sneeze,,,,both,,5,0,3,,0,0,1,1,1,1,1,,\n"
                                       "tennis elbow,,,,both,,0,0,3,,30,0,1,1,1,1,1,,\n");
  auto miner = std::make_shared<PalimorDataCareer>();
  // These lookups also load the replaced asset, so the career refers to records of the very set
  // that is drawn from below.
  miner->DiseaseArray = {PalimorDataHub::GetDiseaseTypeForString("black lung"),
                         PalimorDataHub::GetDiseaseTypeForString("tennis elbow")};
  std::map<std::string, int> counts;
  const int draws = 7000;
  for (int i = 0; i < draws; ++i) {
    // The result is used without a null check, which holds because "cough" and "sneeze" fit at age
    // 20 whatever the career.
    ++counts[PalimorDataHub::GetRandomOrganicDiseaseForAgeAndGenderAndCareer(20, 0, miner)->Name];
  }
  // Asks with count(), as counts[] would insert the missing name. The disease starts at 30 and the
  // person is 20.
  EXPECT_EQ(counts.count("tennis elbow"), 0u);  // too young for it, career or not
  // One attempt in three reads the career's list (black lung half of those), the others the whole
  // set (cough or sneeze half of those): black lung comes (1/6) / (1/6 + 1/3) = 1/3 of the time.
  EXPECT_NEAR(counts["black lung"], draws / 3.0, 200);
  // Each of the four rows gets a quarter of the whole-set attempts, so cough takes 2/3 × 1/4 = 1/6
  // of all attempts. Half of all attempts succeed and the others are drawn again, which makes 1/3.
  // For 7000 draws that is about 2333 with a standard deviation near 39, so 200 is a wide margin.
  EXPECT_NEAR(counts["cough"], draws / 3.0, 200);
  EXPECT_NEAR(counts["sneeze"], draws / 3.0, 200);
  // Without a career there is no list to read, and a score of 0 bars the disease from the
  // whole-set draw.
  for (int i = 0; i < 300; ++i) {
    EXPECT_NE(PalimorDataHub::GetRandomOrganicDiseaseForAgeAndGenderAndCareer(20, 0, nullptr)->Name,
              "black lung");
  }
}

TEST_F(HealthTest, FixedNameDiseaseDrawsFollowTheirTables) {
  struct Case {
    std::shared_ptr<PalimorDataDiseaseType> (*draw)();
    std::deque<int> values;
    std::string name;
  };
  // The first value decides which list is used and the next one the entry in it: {0, 0} gives
  // "HIV" but {1, 0} gives "gonorrhea". The last case takes a third draw to reach its name.
  const std::vector<Case> cases = {
      {&PalimorDataHub::GetRandomSTDDiseaseType, {0, 0}, "HIV"},
      {&PalimorDataHub::GetRandomSTDDiseaseType, {0, 1}, "hepatitis b"},
      {&PalimorDataHub::GetRandomSTDDiseaseType, {1, 0}, "gonorrhea"},
      {&PalimorDataHub::GetRandomSTDDiseaseType, {9, 3}, "genital herpes"},
      {&PalimorDataHub::GetRandomFoodDiseaseType, {0, 0}, "constipation"},
      {&PalimorDataHub::GetRandomFoodDiseaseType, {0, 1}, "E. coli"},
      {&PalimorDataHub::GetRandomFoodDiseaseType, {0, 2}, "flatulence"},
      {&PalimorDataHub::GetRandomFoodDiseaseType, {3, 1}, "food poisoning"},
      {&PalimorDataHub::GetRandomFoodDiseaseType, {1, 2}, "diarrhea"},
      {&PalimorDataHub::GetRandomGymDiseaseType, {0, 0}, "common cold"},
      {&PalimorDataHub::GetRandomGymDiseaseType, {0, 2}, "flu"},
      {&PalimorDataHub::GetRandomGymDiseaseType, {2, 0}, "ringworm"},
      {&PalimorDataHub::GetRandomGymDiseaseType, {1, 2}, "athlete's foot"},
      {&PalimorDataHub::GetRandomModelDiseaseType, {1, 0}, "anorexia"},
      {&PalimorDataHub::GetRandomModelDiseaseType, {3, 1}, "bulimia"},
      {&PalimorDataHub::GetRandomModelDiseaseType, {0, 1, 2}, "syphilis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Draw(c.draw, c.values), c.name);
  }
  // A name the set lacks gives none.
  assets->Set("ENC_disease-types", std::string(kDiseaseHeader) + "flu,,,,both,,5,0,3,,0,0,1,1,1,1,1,,\n");
  // The cases above have already read the set, so without this the old records would still answer.
  PalimorDataHub::UnloadAllSets();
  // The same values gave "HIV" above; now the set holds only "flu".
  EXPECT_EQ(Draw(&PalimorDataHub::GetRandomSTDDiseaseType, {0, 0}), "none");
}

TEST_F(HealthTest, DrugColumnsAndNicknames) {
  const auto marijuana = PalimorDataHub::GetDrugForName("marijuana");
  ASSERT_NE(marijuana, nullptr);
  EXPECT_EQ(marijuana->NicknameArray, (std::vector<std::string>{"weed", "pot"}));
  EXPECT_TRUE(marijuana->SusceptibleToDrugTests);
  EXPECT_TRUE(marijuana->Illegal);
  EXPECT_EQ(marijuana->AddictivenessScore, 2);
  EXPECT_EQ(marijuana->EnlightenmentLikelinessScore, 2);
  EXPECT_EQ(PalimorDataHub::GetDrugForName("cocaine")->NicknameArray,
            (std::vector<std::string>{"coke", "snow"}));
  // An empty cell is read as a list with one empty string, not as an empty list, so the name draw
  // has to leave that entry out.
  EXPECT_EQ(PalimorDataHub::GetDrugForName("sleeping pills")->NicknameArray, std::vector<std::string>{""});
  // Drug names are matched with their case, unlike disease names.
  EXPECT_EQ(PalimorDataHub::GetDrugForName("Marijuana"), nullptr);

  // Each candidate in turn: the name, then the non-empty street names.
  std::vector<std::string> said;
  for (int value = 0; value < 3; ++value) {
    ScriptDraws({value});
    said.push_back(marijuana->GetNameOrNickname());
  }
  RandomGenerator::SetScript(nullptr);
  EXPECT_EQ(said, (std::vector<std::string>{"marijuana", "weed", "pot"}));
  // Uses real draws: were the empty nickname a candidate, each try would show it half the time,
  // and 20 tries would hardly miss it.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(PalimorDataHub::GetDrugForName("sleeping pills")->GetNameOrNickname(), "sleeping pills");
  EXPECT_EQ(PalimorDataHub::GetAlcoholDrug()->GetNameOrNickname(), "alcohol");
}

TEST_F(HealthTest, RandomDrugFollowsCommonnessByName) {
  assets->Set("ENC_drugs",
              "Name,Nicknames,Add,Over,Common,Damage,Enl,Tests,Illegal\n"
              "cigarettes,,4,0,3,2,0,,\n"
              "heroin,,5,4,0,5,1,x,x\n"
              "cigarettes,,1,0,2,1,0,,x\n"
              "acid,,1,0,1,1,5,,x\n");
  // Keyed by pointer, so the two "cigarettes" records would be counted apart although their names
  // are equal.
  std::map<std::shared_ptr<PalimorDataDrug>, int> tickets;
  // The commonness values 3, 0, 2 and 1 add up to 6, so the offsets 0 to 5 visit each ticket once.
  // Heroin, with 0, has none.
  for (int value = 0; value < 6; ++value) {
    ScriptDraws({value});
    ++tickets[PalimorDataHub::GetRandomDrug()];
  }
  RandomGenerator::SetScript(nullptr);
  const auto& drugs = PalimorDataHub::GetAllDrugs();
  // The second "cigarettes" line adds its weight to the first.
  EXPECT_EQ(tickets, (std::map<std::shared_ptr<PalimorDataDrug>, int>{{drugs[0], 5}, {drugs[3], 1}}));
}

TEST_F(HealthTest, IllegalAndOverdoseDrawsIgnoreCommonnessAndGiveNoneWhenNothingFits) {
  std::map<std::string, int> illegal;
  std::set<std::string> overdose;
  // Three drugs fit the illegal draw, so each is expected 1000 times, with a standard deviation
  // near 26.
  for (int i = 0; i < 3000; ++i) {
    ++illegal[PalimorDataHub::GetRandomIllegalDrug()->Name];
    overdose.insert(PalimorDataHub::GetRandomOverdoseDrug()->Name);
  }
  // Fatal, because the frequencies checked below assume exactly three names.
  ASSERT_EQ(illegal.size(), 3u);
  for (const auto& [name, count] : illegal) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(count, 1000, 120);  // heroin, of commonness 0, as often as the others
  }
  EXPECT_EQ(overdose, (std::set<std::string>{"heroin", "sleeping pills", "cocaine"}));

  // The only drug is legal, with overdose and commonness scores of 0, so none of the three draws
  // has a candidate.
  assets->Set("ENC_drugs", "Name,Nicknames,Add,Over,Common,Damage,Enl,Tests,Illegal\ntea,,0,0,0,0,0,,\n");
  PalimorDataHub::UnloadAllSets();
  EXPECT_EQ(PalimorDataHub::GetRandomIllegalDrug(), nullptr);
  EXPECT_EQ(PalimorDataHub::GetRandomOverdoseDrug(), nullptr);
  EXPECT_EQ(PalimorDataHub::GetRandomDrug(), nullptr);
}

TEST_F(HealthTest, AlcoholIsANewRecordWithoutNicknames) {
  const auto a = PalimorDataHub::GetAlcoholDrug();
  const auto b = PalimorDataHub::GetAlcoholDrug();
  // Compares the pointers: each call must build its own record.
  ASSERT_NE(a, b);
  EXPECT_EQ(a->Name, "alcohol");
  EXPECT_EQ(a->AddictivenessScore, 2);
  EXPECT_EQ(a->HealthDamageScore, 2);
  EXPECT_EQ(a->OverdoseLikelinessScore + a->CommonnessScore + a->EnlightenmentLikelinessScore, 0);
  EXPECT_FALSE(a->Illegal || a->SusceptibleToDrugTests);
  // The list is absent altogether, unlike that of a drug with an empty cell, which holds one empty
  // string.
  EXPECT_FALSE(a->NicknameArray.has_value());
  // Writing to one record and reading the other proves that they share no state.
  a->HealthDamageScore = 9;
  EXPECT_EQ(b->HealthDamageScore, 2);
}

TEST_F(HealthTest, FoodIsDrawnEvenlyWhateverItsCommonness) {
  std::map<std::string, int> counts;
  // Three foods drawn evenly come about 1000 times each; a draw weighted by commonness would
  // favour those with higher scores.
  for (int i = 0; i < 3000; ++i)
    ++counts[PalimorDataHub::GetRandomFood()->Name];
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [name, count] : counts) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(count, 1000, 120);
  }
  const auto& foods = PalimorDataHub::GetAllFoods();
  EXPECT_EQ(foods[0]->CommonnessScore, 5);
  EXPECT_EQ(foods[2]->SicknessProbabilityScore, 4);
}

// Needs no fixture, as these lists are built in and no asset is served.
TEST(DrinkTest, BuiltInDrinksAndCocktails) {
  EXPECT_EQ(PalimorDataHub::AlcoholNames().size(), 14u);
  EXPECT_EQ(PalimorDataHub::CocktailNames().size(), 26u);
  EXPECT_EQ(PalimorDataHub::CocktailNames()[14], "piña colada");
  EXPECT_EQ(PalimorDataHub::CocktailNames().back(), "bahama mama");
  EXPECT_EQ(PalimorDataHub::AlcoholNames().back(), "craft beer");
  std::set<std::string> drinks;
  // Each list is drawn from 2000 times, far more than its 14 or 26 entries need for all of them to
  // turn up.
  for (int i = 0; i < 2000; ++i) {
    drinks.insert(PalimorDataHub::GetRandomAlcohol());
    drinks.insert(PalimorDataHub::GetRandomCocktail());
  }
  // 14 + 26 = 40 holds only if no name occurs twice, within a list or across both.
  EXPECT_EQ(drinks.size(), 40u);
}

}  // namespace
