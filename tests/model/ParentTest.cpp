// Parents: the father's and the mother's set-up from the hero and the birth circumstance, the
// planned death, the career text, the yearly step, the inheritance of the last parent, and the
// answers that hold for one hero year.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataBirthCircumstance.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "save/LifeSaveFile.h"
#include "tests/model/DrawsByRange.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// Checks how the hero's parents are made, age, retire, die and answer requests. Random choices are
// scripted by their range, so a test can fix the draw it cares about and leave the rest at the
// lowest or highest value. The fixture gives the hero a homeland with known names and retirement
// ages, and tests either run the real constructors or take a plain parent that needs no draws. The
// father is built before the mother, because her constructor reads him and can change his age.
// Later steps also depend on the hero's age and on which parents the current life holds.
class ParentTest : public ModelTest {
 protected:
  // The base set-up has to run first because it provides the hero changed here. One name in each
  // list makes any name draw give the same result, and the different retirement ages show which
  // gender was used.
  void SetUp() override {
    ModelTest::SetUp();
    homeland = Country("Testland", "tl");
    homeland->MaleNames = {"Adam"};
    homeland->FemaleNames = {"Eve"};
    homeland->LastNames = {"Fresh"};
    homeland->RetirementAgeMale = 65;
    homeland->RetirementAgeFemale = 63;
    hero->PlaceOfBirth = Place(homeland, "Testville");
    // Birth and residence share one place object, so a change to its country is seen through both.
    hero->PlaceOfResidence = hero->PlaceOfBirth;
    hero->NameAtBirth = std::make_shared<PalimorSimPersonName>("Kim", "Heroson", false);
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
  }

  static std::shared_ptr<PalimorDataBirthCircumstance> Circumstance(int minMotherAge, int maxMotherAge) {
    auto circumstance = std::make_shared<PalimorDataBirthCircumstance>();
    circumstance->MinMotherAge = minMotherAge;
    circumstance->MaxMotherAge = maxMotherAge;
    return circumstance;
  }

  // A living parent of the gender and age, with the strength and wealth given, and no draws made.
  std::shared_ptr<PalimorSimParent> Parent(int gender, int age, float strength = 100.0f,
                                           float money = 50.0f) {
    auto parent = std::make_shared<PalimorSimParent>();
    parent->Gender = gender;
    parent->Age = age;
    parent->Alive = true;
    parent->RelationshipStrength = strength;
    parent->Att_money = money;
    parent->Att_generosity = 50.0f;
    parent->PlaceOfResidence = hero->PlaceOfBirth;
    parent->Death = std::make_shared<PalimorSimDeath>();
    // Set far beyond the ages used in these tests, so the planned death stays out of the way while
    // parents grow older.
    parent->Death->AgeAtDeath = 200;
    return parent;
  }

  // Blank entries in the log are skipped, so tests compare the sentences alone. The lines are
  // copied into strings and stay valid whatever happens to the log afterwards.
  std::vector<std::string> LoggedLines() const {
    std::vector<std::string> lines;
    for (const std::string_view line : Life()->LifeLog->EntireLogHistory) {
      if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
  }

  std::shared_ptr<PalimorDataCountry> homeland;
};

// Runs the father's constructor at both extremes of the draws, which shows the ends of each range.
// Religiousness stops at 99 while generosity and money reach 100, and happiness and health start
// at 40 and 80 instead of 0.
TEST_F(ParentTest, TheFatherIsAManOfTheHerosBirthFamilyWithAttributesAtTheEndsOfTheirRanges) {
  struct Case {
    DrawsByRange::Others draws;
    int age;
    float generosity, money, religiousness, happiness, health;
    int ageAtDeath;
    int deathType;
    bool retired;
  };
  // At the lowest draws the planned death is a fluke in the next year; at the highest the father is
  // 69, retired, and dies seven years past the male life expectancy of 70.
  const Case cases[] = {
      {DrawsByRange::Others::AtMinimum, 18, 0, 0, 0, 40, 80, 19, DEATH_TYPE::_FLUKE, false},
      {DrawsByRange::Others::AtTop, 69, 100, 100, 99, 100, 100, 77, DEATH_TYPE::_NATURAL, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    DrawsByRange draws(c.draws);
    const PalimorSimParent father(hero);
    EXPECT_EQ(father.Name->FullName(), "Adam Heroson");
    EXPECT_EQ(father.Gender, 0);
    EXPECT_TRUE(father.Alive);
    EXPECT_EQ(father.Age, c.age);
    EXPECT_EQ(father.Att_generosity, c.generosity);
    EXPECT_EQ(father.Att_money, c.money);
    EXPECT_EQ(father.Att_religiousness, c.religiousness);
    EXPECT_EQ(father.Att_happiness, c.happiness);
    EXPECT_EQ(father.Att_health, c.health);
    ASSERT_TRUE(father.Death);
    EXPECT_EQ(father.Death->AgeAtDeath, c.ageAtDeath);
    EXPECT_EQ(father.Death->DeathType, c.deathType);
    EXPECT_EQ(father.Retired, c.retired);
    EXPECT_EQ(father.RelationshipStrength, 100.0f);
    EXPECT_EQ(father.PlaceOfResidence, hero->PlaceOfBirth);  // the very place object
    EXPECT_FALSE(father.CareerString.has_value());
  }
}

// A first draw out of three picks the age group, and a second adds 0 to 29 years. Kinds 0 and 1
// start from 18, so 29 gives 47; kind 2 starts from 40, so 29 gives 69. The groups overlap between
// 40 and 47.
TEST_F(ParentTest, OneFatherInThreeIsFortyOrOlder) {
  struct Case {
    int kind, offset, age;
  };
  const Case cases[] = {{0, 0, 18}, {1, 29, 47}, {2, 0, 40}, {2, 29, 69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.offset);
    DrawsByRange draws;
    draws.Answer(0, 3, c.kind).Answer(0, 30, c.offset);
    EXPECT_EQ(PalimorSimParent(hero).Age, c.age);
  }
}

// The band is drawn first and the value inside it second. Running each band at both ends shows
// that they meet without gap or overlap: 17 and 18, 49 and 50, 84 and 85.
TEST_F(ParentTest, TheMoneyAttributeFallsInOneOfFourBands) {
  struct Case {
    int band;
    float lowest, highest;
  };
  const Case cases[] = {{0, 0, 17}, {1, 18, 49}, {2, 50, 84}, {3, 85, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      DrawsByRange draws(others);
      draws.Answer(0, 4, c.band);
      // The attribute is set up on a bare parent, so no other step of the construction can use up
      // or alter the scripted draws.
      PalimorSimParent parent;
      parent.SetupMoneyAttribute();
      EXPECT_EQ(parent.Att_money, others == DrawsByRange::Others::AtTop ? c.highest : c.lowest);
    }
  }
}

// The fraction is dropped first, then 10 is taken off, the draw of 0 to 19 is added and the result
// is held within 0 to 100. So 50.9 with a draw of 0 gives 50 - 10 = 40, not 40.9, while 100 with
// 19 would be 109 and ends at 100.
TEST_F(ParentTest, ASimilarAttributeLiesTenBelowToNineAboveTheOtherParentsWholeValue) {
  struct Case {
    float other;
    int draw;
    float similar;
  };
  const Case cases[] = {{50.0f, 0, 40.0f}, {50.0f, 19, 59.0f},   {50.9f, 0, 40.0f},
                        {5.0f, 0, 0.0f},   {100.0f, 19, 100.0f}, {95.0f, 15, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.other << " " << c.draw);
    DrawsByRange draws;
    draws.Answer(0, 20, c.draw);
    EXPECT_EQ(PalimorSimParent::GetAttributeOfSimilarValueToOtherParentAttribute(c.other), c.similar);
  }
}

// Her age is first drawn near the father's or independently, then redrawn if it falls outside the
// circumstance's range. Near means his age less 3 plus 0 to 5; independent means 18 plus the other
// draw, used without a father, with one over forty, or on the sixth chance.
TEST_F(ParentTest, TheMothersAgeFollowsTheFatherThenTheBirthCircumstance) {
  struct Case {
    const char* what;
    int fatherAge;  // 0: no father
    int chance, offset, randomAge;
    int minMotherAge, maxMotherAge, correction;
    int motherAge;
    int fatherAgeAfter;
  };
  // In the correction row 30 - 3 = 27 lies below 28, so the age becomes 28 + 3 = 31. In the last
  // row 27 lies above 17, so it becomes 16 + 1 = 17 and the father drops from 30 to 17 as well.
  // Forty itself still counts as near: 40 - 3 + 5 = 42.
  const Case cases[] = {
      {"near the father's age", 30, 4, 0, 0, 16, 50, 0, 27, 30},
      {"two years older", 30, 4, 5, 0, 16, 50, 0, 32, 30},
      {"the sixth chance", 30, 5, 0, 24, 16, 50, 0, 42, 30},
      {"father over forty", 41, 0, 0, 0, 16, 50, 0, 18, 41},
      {"father of forty", 40, 0, 5, 0, 16, 50, 0, 42, 40},
      {"no father", 0, 0, 0, 10, 16, 50, 0, 28, 0},
      {"corrected into the range", 30, 4, 0, 0, 28, 35, 3, 31, 30},
      {"a young mother makes the father as young", 30, 4, 0, 0, 16, 17, 1, 17, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<PalimorSimParent> father;
    if (c.fatherAge > 0) father = Parent(0, c.fatherAge);
    DrawsByRange draws;
    // Two draws share the range 0 to 6, so they are told apart by order: the first is the chance
    // and the second the offset.
    draws.Answer(0, 6, c.chance, 0).Answer(0, 6, c.offset, 1).Answer(0, 25, c.randomAge);
    // The added 1 lets the correction reach the highest allowed age. For 28 to 35 that makes eight
    // possible draws, 0 to 7.
    draws.Answer(0, c.maxMotherAge - c.minMotherAge + 1, c.correction);
    const int fatherType = father ? FATHER_TYPE::_MARRIED : FATHER_TYPE::_UNKNOWN;
    const PalimorSimParent mother(hero, father, fatherType, Circumstance(c.minMotherAge, c.maxMotherAge));
    EXPECT_EQ(mother.Age, c.motherAge);
    EXPECT_EQ(mother.Gender, 1);
    if (father) {
      EXPECT_EQ(father->Age, c.fatherAgeAfter);
    }
  }
}

// With one name in each list the outcome rests on the father type alone. An unknown father is
// passed as null, and the mother then keeps the hero's family name just as a married one does.
TEST_F(ParentTest, OnlyUnmarriedParentsGiveTheMotherAFreshFamilyName) {
  struct Case {
    int fatherType;
    const char* fullName;
  };
  const Case cases[] = {{FATHER_TYPE::_MARRIED, "Eve Heroson"},
                        {FATHER_TYPE::_RELATIONSHIP, "Eve Fresh"},
                        {FATHER_TYPE::_FLING, "Eve Fresh"},
                        {FATHER_TYPE::_UNKNOWN, "Eve Heroson"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fatherType);
    const auto father = c.fatherType == FATHER_TYPE::_UNKNOWN ? nullptr : Parent(0, 30);
    const PalimorSimParent mother(hero, father, c.fatherType, Circumstance(16, 50));
    EXPECT_EQ(mother.Name->FullName(), c.fullName);
  }
}

// The father's values all differ, so a mix-up between two attributes would show. Health does not
// follow him: it is 40 at the lowest draw whether or not the parents are married.
TEST_F(ParentTest, AMarriedMotherTakesAfterTheFatherAndAnyOtherIsIndependent) {
  const auto father = Parent(0, 30);
  father->Att_generosity = 50;
  father->Att_money = 60;
  father->Att_religiousness = 70;
  father->Att_happiness = 80;
  father->Att_intelligence = 90;
  father->Att_appearance = 5;
  DrawsByRange draws;  // every similar value at 10 below, clamped at 0
  const PalimorSimParent married(hero, father, FATHER_TYPE::_MARRIED, Circumstance(16, 50));
  EXPECT_EQ(married.Att_generosity, 40.0f);
  EXPECT_EQ(married.Att_money, 50.0f);
  EXPECT_EQ(married.Att_religiousness, 60.0f);
  EXPECT_EQ(married.Att_happiness, 70.0f);
  EXPECT_EQ(married.Att_health, 40.0f);
  EXPECT_EQ(married.Att_intelligence, 80.0f);
  EXPECT_EQ(married.Att_appearance, 0.0f);

  // The same father is passed again, yet the values no longer follow his; at the lowest draws they
  // fall to the bottom of their own ranges.
  for (const int fatherType : {FATHER_TYPE::_RELATIONSHIP, FATHER_TYPE::_FLING}) {
    SCOPED_TRACE(fatherType);
    const PalimorSimParent mother(hero, father, fatherType, Circumstance(16, 50));
    EXPECT_EQ(mother.Att_generosity, 0.0f);
    EXPECT_EQ(mother.Att_money, 0.0f);
    EXPECT_EQ(mother.Att_religiousness, 0.0f);
    EXPECT_EQ(mother.Att_health, 40.0f);
    EXPECT_EQ(mother.Att_intelligence, 0.0f);  // the person's own roll
  }
}

// Complements the scripted cases with real random draws, seeded so that a failing life can be
// repeated from the seed in the trace. It checks bounds that must hold for any draw instead of
// exact values.
TEST_F(ParentTest, ParentsOfManyLivesStayWithinTheirRanges) {
  const auto circumstance = Circumstance(20, 30);
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    kestrum::RandomGenerator::SeedAll(static_cast<uint64_t>(seed));
    const auto father = std::make_shared<PalimorSimParent>(hero);
    // Cycles through four father types, so each gets 75 of the 300 seeds.
    const int fatherType = seed % 4;
    const auto mother = std::make_shared<PalimorSimParent>(
        hero, fatherType == FATHER_TYPE::_UNKNOWN ? nullptr : father, fatherType, circumstance);
    EXPECT_GE(mother->Age, 20);
    EXPECT_LE(mother->Age, 30);
    for (const auto* parent : {father.get(), mother.get()}) {
      // Checked after the mother is made, because her constructor can lower the father's age and
      // his planned death must still lie ahead of it.
      EXPECT_GT(parent->Death->AgeAtDeath, parent->Age);
      EXPECT_GE(parent->Att_money, 0.0f);
      EXPECT_LE(parent->Att_money, 100.0f);
      EXPECT_GE(parent->Att_generosity, 0.0f);
      EXPECT_LE(parent->Att_generosity, 100.0f);
    }
    EXPECT_LT(father->Att_religiousness, 100.0f);
    if (fatherType == FATHER_TYPE::_MARRIED) {
      // The bounds are the ten below and nine above of a similar value, cut off at 0 and 100. A
      // father with 95 allows 85 to 100, one with 4 allows 0 to 13.
      EXPECT_GE(mother->Att_money, std::max(0.0f, father->Att_money - 10.0f));
      EXPECT_LE(mother->Att_money, std::min(100.0f, father->Att_money + 9.0f));
    }
  }
}

// A roll of 0 out of 15 makes the death a fluke; other rolls place it at the life expectancy less
// 8 plus a draw of 0 to 15. A date that is not ahead moves to next year, and the type then depends
// on whether the final age falls short of the expectancy.
TEST_F(ParentTest, ThePlannedDeathLiesAroundTheLifeExpectancyAndAlwaysAhead) {
  // Male life expectancy 70, female 80.
  struct Case {
    const char* what;
    int gender, age, roll, draw;
    int ageAtDeath, deathType;
  };
  // For a man of 75 the drawn date is 62, already gone, so he dies at 76, past 70 and so
  // naturally. At 64 the same date moves to 65, still under 70, hence disease. A fluke from 40
  // runs from 40 + 1 + 0 = 41 to 40 + 1 + 29 = 70.
  const Case cases[] = {
      {"eight years early", 0, 40, 1, 0, 62, DEATH_TYPE::_DISEASE},
      {"on time", 0, 40, 1, 8, 70, DEATH_TYPE::_NATURAL},
      {"seven years late", 1, 40, 14, 15, 87, DEATH_TYPE::_NATURAL},
      {"already past it, dying next year", 0, 75, 1, 0, 76, DEATH_TYPE::_NATURAL},
      {"past the early date, still early", 0, 64, 1, 0, 65, DEATH_TYPE::_DISEASE},
      {"a fluke at the earliest", 0, 40, 0, 0, 41, DEATH_TYPE::_FLUKE},
      {"a fluke at the latest", 0, 40, 0, 29, 70, DEATH_TYPE::_FLUKE},
      {"a fluke one year before the expectancy", 0, 69, 0, 0, 70, DEATH_TYPE::_FLUKE},
      {"a fluke past the expectancy", 1, 85, 0, 0, 86, DEATH_TYPE::_FLUKE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    // The same number is scripted for the planned and the fluke draw. The roll decides which of
    // the two ranges is asked.
    draws.Answer(0, 15, c.roll).Answer(0, 16, c.draw).Answer(0, 30, c.draw);
    PalimorSimParent parent;
    // Gender and age have to be set before the initialisation, which works out the life
    // expectancy, the death and the retirement from them.
    parent.Gender = c.gender;
    parent.Age = c.age;
    parent.InitEverythingElseAsParentOfHero(hero);
    EXPECT_TRUE(parent.Alive);
    ASSERT_TRUE(parent.Death);
    EXPECT_EQ(parent.Death->AgeAtDeath, c.ageAtDeath);
    EXPECT_EQ(parent.Death->DeathType, c.deathType);
    EXPECT_FALSE(parent.Death->DescriptiveSentence.empty()) << "the catalogue's sentence for the type";
  }
}

// The retirement age itself counts as retired. The rows stand one year to each side of the limit,
// 65 for a man and 63 for a woman, so exchanging the two limits would fail.
TEST_F(ParentTest, AParentAtRetirementAgeStartsRetired) {
  struct Case {
    int gender, age;
    bool retired;
  };
  const Case cases[] = {{0, 64, false}, {0, 65, true}, {1, 62, false}, {1, 63, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gender << " " << c.age);
    PalimorSimParent parent;
    parent.Gender = c.gender;
    parent.Age = c.age;
    parent.InitEverythingElseAsParentOfHero(hero);
    EXPECT_EQ(parent.Retired, c.retired);
  }
}

// The order of the rules decides the text: retirement comes before wealth, and a known career
// before the guesses for someone without one. A missing career and an empty one read the same in
// both forms.
TEST_F(ParentTest, TheCareerTextByRetirementCareerAgeAndWealth) {
  struct Case {
    const char* what;
    bool retired;
    std::optional<std::string> career;
    int age;
    float smarts, money;
    const char* plain;
    const char* withArticle;
  };
  // The edges are tested in pairs: smarts 40 against 39 and age 22 against 23 for a student,
  // wealth 90 against 89 for the independently wealthy. At 18 even smarts of 0 make a student. The
  // article follows the first word, so an accountant becomes "a Retired Accountant", and texts
  // that are no noun gain the word Person.
  const Case cases[] = {
      {"retired, rich, never looked", true, std::nullopt, 70, 50, 95, "Retired", "a Retired Person"},
      {"retired, none found", true, "", 70, 50, 50, "Retired", "a Retired Person"},
      {"retired with a career", true, "Accountant", 70, 50, 50, "Retired Accountant", "a Retired Accountant"},
      {"working", false, "Engineer", 40, 50, 50, "Engineer", "an Engineer"},
      {"a bright young person", false, "", 22, 40, 50, "Student", "a Student"},
      {"a school leaver", false, "", 18, 0, 50, "Student", "a Student"},
      {"young but not bright", false, "", 22, 39, 50, "Unemployed", "an Unemployed Person"},
      {"too old for school", false, "", 23, 90, 50, "Unemployed", "an Unemployed Person"},
      {"rich", false, "", 40, 50, 90, "Independently Wealthy", "an Independently Wealthy Person"},
      {"rich, never looked", false, std::nullopt, 40, 50, 99, "Independently Wealthy",
       "an Independently Wealthy Person"},
      {"nearly rich", false, "", 40, 50, 89, "Unemployed", "an Unemployed Person"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parent = Parent(0, c.age, 100.0f, c.money);
    parent->Retired = c.retired;
    parent->CareerString = c.career;
    parent->Att_intelligence = c.smarts;
    EXPECT_EQ(parent->GetCareerStringWithIndefiniteArticle(false), c.plain);
    EXPECT_EQ(parent->GetCareerStringWithIndefiniteArticle(true), c.withArticle);
  }
}

// Wear follows the hero's age, not the parent's: every fifth year from 13 to 53, nine times in
// all. At four points each, 100 - 9 * 4 leaves 64.
TEST_F(ParentTest, TheRelationshipWearsNineTimesOverTheHerosYouthAndMiddleAge) {
  auto parent = Parent(0, 30);
  // Keeps the parent from retiring on the way from 30 to 91, so the yearly step is tested without
  // that event.
  parent->PlaceOfResidence->Country->RetirementAgeMale = 200;
  std::vector<int> wornAtHeroAges;
  for (int heroAge = 0; heroAge <= 60; ++heroAge) {
    hero->Age = heroAge;
    const float before = parent->RelationshipStrength;
    parent->IncrementAge();
    // The age is noted when the strength differs after the step, so the list shows the exact years
    // of wear and not just the total.
    if (parent->RelationshipStrength != before) wornAtHeroAges.push_back(heroAge);
  }
  EXPECT_EQ(wornAtHeroAges, (std::vector<int>{13, 18, 23, 28, 33, 38, 43, 48, 53}));
  EXPECT_EQ(parent->RelationshipStrength, 64.0f);  // four points each time
  EXPECT_EQ(parent->Age, 91);
}

// Both parents start one year short of their limit. The first step reaches it and logs the event;
// the second goes beyond it and must add no further line.
TEST_F(ParentTest, AParentRetiresOnceWithOneLogLine) {
  struct Case {
    int gender, age;
    const char* line;
  };
  const Case cases[] = {{0, 64, "My father retired."}, {1, 62, "My mother retired."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new log for each case keeps the father's line out of the mother's comparison.
    Life()->LifeLog = std::make_shared<PalimorLifeLog>();
    auto parent = Parent(c.gender, c.age);
    parent->IncrementAge();
    EXPECT_TRUE(parent->Retired);
    parent->IncrementAge();
    EXPECT_TRUE(parent->Retired);
    EXPECT_EQ(LoggedLines(), std::vector<std::string>{c.line});
  }
}

// Wealth picks the band, a draw picks the amount inside it, and closeness scales the result. The
// rows sit on or near the edges: 9 leaves nothing, 10 and 19.9 share a band, and 20 opens the next
// with at least 5000.
TEST_F(ParentTest, OnlyTheLastParentToDieLeavesAnInheritanceByWealthAndCloseness) {
  struct Case {
    float money;
    float lowest, highest;  // at the lowest and the highest draw, strength 100
  };
  const Case cases[] = {
      {9.0f, 0, 0},
      {10.0f, 0, 4999},
      {19.9f, 0, 4999},
      {20.0f, 5000, 19999},
      {40.0f, 15000, 64999},
      {50.0f, 65000, 164999},
      {65.0f, 165000, 364999},
      {75.0f, 365000, 564999},
      {93.0f, 500000, 999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      DrawsByRange draws(others);
      const auto father = Parent(0, 70, 100.0f, c.money);
      const auto mother = Parent(1, 70, 100.0f, c.money);
      // Both parents must be in the life before either dies, because a dying parent is judged the
      // last by looking at the other one there.
      Life()->Father = father;
      Life()->Mother = mother;
      mother->Die();
      EXPECT_FALSE(mother->Alive);
      EXPECT_EQ(mother->Death->Inheritence, 0.0f) << "the father still lives";
      father->Die();
      EXPECT_FALSE(father->Alive);
      EXPECT_FLOAT_EQ(father->Death->Inheritence,
                      others == DrawsByRange::Others::AtTop ? c.highest : c.lowest);
    }
  }

  // Without a father the mother is the last; her share follows the relationship.
  for (const float strength : {50.0f, 0.0f}) {
    SCOPED_TRACE(strength);
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    const auto mother = Parent(1, 70, strength, 93.0f);
    Life()->Father = nullptr;
    Life()->Mother = mother;
    mother->Die();
    EXPECT_FLOAT_EQ(mother->Death->Inheritence, 999999.0f * strength / 100.0f);
  }
}

// A parent made anew for each row has given nothing yet, so the wait cannot disturb the table of
// amounts. The wait itself is tested below with one parent asked repeatedly.
TEST_F(ParentTest, AskingForMoneyByAgeAndWealthWithAThreeYearWaitAfterAGift) {
  struct Case {
    int heroAge;
    float money;
    int draw;
    float amount;
  };
  // Draw 10 is the middle of 0 to 20 and gives the round amounts. The other two fit a spread of a
  // tenth either way: 450 is 500 less a tenth, and 1650 is 1500 plus a tenth.
  const Case cases[] = {
      {18, 9.0f, 10, 2.0f},     {19, 10.0f, 10, 40.0f},    {29, 29.9f, 10, 40.0f},
      {30, 30.0f, 10, 200.0f},  {30, 50.0f, 0, 450.0f},    {30, 70.0f, 20, 1650.0f},
      {30, 90.0f, 10, 2500.0f}, {30, 98.0f, 10, 50000.0f}, {20, 97.9f, 10, 1000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heroAge << " " << c.money);
    hero->Age = c.heroAge;
    auto parent = Parent(0, 60, 100.0f, c.money);
    DrawsByRange draws;
    draws.Answer(0, 21, c.draw);
    EXPECT_FLOAT_EQ(parent->AskForMoneyAmount(), c.amount);
  }

  auto parent = Parent(0, 60, 100.0f, 50.0f);
  hero->Age = 20;
  EXPECT_GT(parent->AskForMoneyAmount(), 0.0f);
  // Two years after the gift is too early and three is enough. The empty answer at 22 does not
  // restart the wait, or asking at 23 would fail too.
  hero->Age = 22;
  EXPECT_EQ(parent->AskForMoneyAmount(), 0.0f);
  hero->Age = 23;
  EXPECT_GT(parent->AskForMoneyAmount(), 0.0f);
}

// The first parent refuses for generosity under 10 despite full wealth and closeness. The second
// clears that limit but has a low mean of the three values: (10 + 10 + 30) / 3 = 16.7.
TEST_F(ParentTest, ARefusalToGiveMoneyStartsNoWait) {
  struct Case {
    const char* what;
    float generosity, strength, money;
  };
  const Case cases[] = {
      {"mean", 9.0f, 100.0f, 100.0f}, {"distant and poor", 10.0f, 10.0f, 30.0f},  // a mean of 16.7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parent = Parent(0, 60, c.strength, c.money);
    parent->Att_generosity = c.generosity;
    hero->Age = 20;
    EXPECT_EQ(parent->AskForMoneyAmount(), 0.0f);
    // Generosity and closeness are raised to remove the cause of the refusal. One year is less
    // than the wait after a gift, so receiving money now proves that no wait was running.
    parent->Att_generosity = 50.0f;
    parent->RelationshipStrength = 100.0f;
    hero->Age = 21;
    EXPECT_GT(parent->AskForMoneyAmount(), 0.0f) << "the refusal did not start the wait";
  }
}

// A strength of 25 or more agrees whatever the coin, one under 10 refuses whatever the coin, and
// between them a coin of 0 means yes. The first answer in a hero year is remembered and returned
// for the rest of it.
TEST_F(ParentTest, TheSpendTimeAnswerHoldsForTheHeroYear) {
  struct Case {
    float strength;
    int coin;
    bool agrees;
  };
  const Case cases[] = {
      {25.0f, 1, true}, {24.0f, 0, true}, {24.0f, 1, false}, {10.0f, 0, true}, {9.0f, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << " " << c.coin);
    hero->Age = 30;
    auto parent = Parent(0, 60, c.strength);
    {
      // The inner block ends this script before the next one is set up, so the two sets of answers
      // do not overlap.
      DrawsByRange draws;
      draws.Always(0, 2, c.coin);
      EXPECT_EQ(parent->WillAgreeToSpendTime(), c.agrees);
    }
    // Whatever the relationship or the coin now, the year's answer stands.
    parent->RelationshipStrength = c.agrees ? 0.0f : 100.0f;
    DrawsByRange draws;
    // The coin is reversed together with the relationship, so a fresh decision would come out the
    // other way. That makes a remembered answer distinguishable now and a new one certain at 31.
    draws.Always(0, 2, 1 - c.coin);
    EXPECT_EQ(parent->WillAgreeToSpendTime(), c.agrees);
    hero->Age = 31;
    EXPECT_EQ(parent->WillAgreeToSpendTime(), !c.agrees) << "a new hero year asks afresh";
  }
}

// The remembered answer and the wait after a gift live in the parent object and are not carried
// through the save. The original and the decoded father are therefore asked side by side under the
// same draws.
TEST_F(ParentTest, TheYearsAnswersAreForgottenByASaveAndALoad) {
  hero->Age = 30;
  // A strength of 15 leaves the decision to the coin, so the answer can differ before and after
  // the load while the relationship stays the same.
  const auto father = Parent(0, 60, 15.0f);
  Life()->Father = father;
  {
    DrawsByRange draws;
    draws.Always(0, 2, 0);
    ASSERT_TRUE(father->WillAgreeToSpendTime());
    ASSERT_GT(father->AskForMoneyAmount(), 0.0f);
  }
  const auto loaded = LifeSaveFile::Decode(LifeSaveFile::Encode(Life()));
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(loaded->Father);
  // Makes sure that decoding built a new parent. With the same object the comparison below would
  // mean nothing.
  ASSERT_NE(loaded->Father, father);
  // The loaded life becomes the current one before its father is asked, so whatever is looked up
  // through the current life comes from the decoded copy.
  manager._currentLife_ = loaded;

  DrawsByRange draws;
  // The coin now says no. The original father still answers yes from memory, and the loaded one,
  // with nothing remembered, follows the coin.
  draws.Always(0, 2, 1);
  EXPECT_TRUE(father->WillAgreeToSpendTime()) << "the memo of the year";
  EXPECT_FALSE(loaded->Father->WillAgreeToSpendTime()) << "asked afresh";
  EXPECT_EQ(father->AskForMoneyAmount(), 0.0f);
  EXPECT_GT(loaded->Father->AskForMoneyAmount(), 0.0f);
}

}  // namespace
