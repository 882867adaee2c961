// Children and lovers: their texts, living with the hero, the child's cost, the yearly steps with
// their drift, moving out, anniversaries and retirement, the lover's net worth and inheritance, and
// every answer to the hero's requests with the ones held for one hero year.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "tests/data/DataTestSupport.h"
#include "tests/model/MoneyTestSupport.h"

namespace {

// The default last name makes NameOf("Kim") read "Kim Doe" in full, the text that the test of the
// child's parents compares with.
std::shared_ptr<PalimorSimPersonName> NameOf(const std::string& first, const std::string& last = "Doe") {
  return std::make_shared<PalimorSimPersonName>(first, last, false);
}

// An empty log gives an empty string, since back() must not be called on an empty container. The
// tables of expected lines use the same empty string for "nothing logged".
std::string LastLogLine(const PalimorLife& life) {
  return life.LifeLog->EntireLogHistory.empty() ? "" : std::string(life.LifeLog->EntireLogHistory.back());
}

class ChildTest : public MoneyTest {
 protected:
  // Sets the fields that the rules read to known values. The child lives in another city but
  // shares the hero's Country object, so by default it counts as living with the hero, and its
  // strength of 50 leaves room for drift in both directions.
  std::shared_ptr<PalimorSimChild> Child(int age, int gender = GENDER::_FEMALE,
                                         const std::string& first = "Ann") {
    auto child = std::make_shared<PalimorSimChild>();
    child->Alive = true;
    child->Age = age;
    child->Gender = gender;
    child->Name = NameOf(first);
    child->PlaceOfResidence = Place(hero->PlaceOfResidence->Country, "Elsewhere");
    child->RelationshipStrength = 50;
    return child;
  }
  // Sets the price level of the hero's country as a multiple of the "us" entry in the data. The
  // price is computed from that entry on each call, so calls with different factors do not build
  // on each other. It returns void because ASSERT_TRUE leaves the function with a plain return.
  void PriceHeroCountryAt(float timesUs) {
    const auto us = PalimorDataHub::GetCountryForCountryCode("us");
    ASSERT_TRUE(us);
    hero->PlaceOfResidence->Country->PriceOfCoke = timesUs * us->PriceOfCoke;
  }
};

class LoverTest : public MoneyTest {
 protected:
  // The lover shares the hero's place itself, not a copy, so a change to that country, such as its
  // retirement ages, reaches both. Career, relationship years and attributes are left for each
  // test to set.
  std::shared_ptr<PalimorSimLover> Lover(int status = LOVER_RELATIONSHIP_STATUS::_DATING,
                                         int gender = GENDER::_FEMALE) {
    auto lover = std::make_shared<PalimorSimLover>();
    lover->Alive = true;
    lover->Age = 30;
    lover->Gender = gender;
    lover->Name = NameOf("Kim");
    lover->PlaceOfResidence = hero->PlaceOfResidence;
    lover->RelationshipStatus = status;
    lover->RelationshipStrength = 50;
    return lover;
  }
};

TEST_F(ChildTest, TheRelationshipReadsSonDaughterOrAdopted) {
  auto child = Child(5, GENDER::_MALE);
  EXPECT_EQ(child->RelationshipStatusString(), "son");
  child->Gender = GENDER::_FEMALE;
  EXPECT_EQ(child->RelationshipStatusString(), "daughter");
  child->ChildType = CHILD_TYPE::_ADOPTED;
  EXPECT_EQ(child->RelationshipStatusString(), "adopted daughter");
  child->Gender = GENDER::_MALE;
  EXPECT_EQ(child->RelationshipStatusString(), "adopted son");
}

// What decides is the country together with the child's status, not the city. Both kinds of
// custody count as living together.
TEST_F(ChildTest, AChildLivesWithTheHeroInTheSameCountryUnlessLeftMovedOrGivenAway) {
  auto child = Child(5);
  EXPECT_TRUE(child->IsLivingWithHero());  // another city of the same country
  for (int custody : {CHILD_RELATIONSHIP_STATUS::_FULL_CUSTODY, CHILD_RELATIONSHIP_STATUS::_JOINT_CUSTODY}) {
    child->RelationshipStatus = custody;
    EXPECT_TRUE(child->IsLivingWithHero());
  }
  for (int away : {CHILD_RELATIONSHIP_STATUS::_ABANDONED, CHILD_RELATIONSHIP_STATUS::_ADOPTED_OUT}) {
    child->RelationshipStatus = away;
    EXPECT_FALSE(child->IsLivingWithHero());
  }
  child->RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_NORMAL;
  child->MovedOut = true;
  EXPECT_FALSE(child->IsLivingWithHero());
  // Undone so that the refusals below come from the place alone: first another country, then no
  // place at all, which must give false and not a crash.
  child->MovedOut = false;
  child->PlaceOfResidence = Place(Country("Farland", "fl"), "Testville");
  EXPECT_FALSE(child->IsLivingWithHero());
  child->PlaceOfResidence = nullptr;
  EXPECT_FALSE(child->IsLivingWithHero());
}

// The partner's full name is compared with the mother's and the father's name, and one match is
// enough. The comparison is of the whole text: "Kim Dole" does not match "Kim Doe".
TEST_F(ChildTest, AChildIsTheCurrentPartnersByAParentsFullName) {
  auto child = Child(5);
  child->MotherNameString = "Kim Doe";
  EXPECT_FALSE(child->IsChildWithCurrentLover());  // no partner
  auto lover = std::make_shared<PalimorSimLover>();
  lover->Name = NameOf("Kim");
  Life()->Lover = lover;
  EXPECT_TRUE(child->IsChildWithCurrentLover());
  child->MotherNameString = "";
  child->FatherNameString = "Kim Doe";
  EXPECT_TRUE(child->IsChildWithCurrentLover());
  child->FatherNameString = "Kim Dole";
  EXPECT_FALSE(child->IsChildWithCurrentLover());

  // Empty parent names never match, not even a partner without a name.
  child->FatherNameString = "";
  lover->Name = std::make_shared<PalimorSimPersonName>();
  EXPECT_FALSE(child->IsChildWithCurrentLover());
  lover->Name = nullptr;
  EXPECT_FALSE(child->IsChildWithCurrentLover());
}

TEST_F(ChildTest, AChildCostsByTheHerosPriceLevelCappedAtAQuarterAboveTheReference) {
  Life()->DeterministicCostAdjustmentPercent = 0.9f;
  struct Case {
    const char* what;
    float timesUs;
    int age, status;
    float cost;
  };
  // The base is 2000 at the reference price level, multiplied by the level and by the cost factor
  // of 0.9. A level of 3 is cut to 1.25, giving 2500 x 0.9 = 2250; a level of 0.5 is taken as it
  // is and gives 900. The rows for 17 and 18 mark the last year that costs and the first that does
  // not.
  const Case cases[] = {
      {"three times the reference", 3, 5, CHILD_RELATIONSHIP_STATUS::_NORMAL, 2500 * 0.9f},
      {"the reference", 1, 5, CHILD_RELATIONSHIP_STATUS::_NORMAL, 2000 * 0.9f},
      {"a cheaper country", 0.5f, 5, CHILD_RELATIONSHIP_STATUS::_NORMAL, 1000 * 0.9f},
      {"17 still costs", 1, 17, CHILD_RELATIONSHIP_STATUS::_NORMAL, 2000 * 0.9f},
      {"18 costs nothing", 3, 18, CHILD_RELATIONSHIP_STATUS::_NORMAL, 0},
      {"abandoned costs nothing", 3, 5, CHILD_RELATIONSHIP_STATUS::_ABANDONED, 0},
      {"joint custody costs the same", 1, 5, CHILD_RELATIONSHIP_STATUS::_JOINT_CUSTODY, 2000 * 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PriceHeroCountryAt(c.timesUs);
    auto child = Child(c.age);
    child->RelationshipStatus = c.status;
    child->PlaceOfResidence = Place(Country("Farland", "fl"), "Far City");  // its own country counts not
    EXPECT_FLOAT_EQ(child->AnnualCostOfLiving(), c.cost);
  }
}

// The age is raised first and then tested, so the step from 7 to 8 leaves the strength alone and
// the step from 8 to 9 is the first to change it.
TEST_F(ChildTest, TheRelationshipDriftsFromAgeNine) {
  auto unchanged = Child(7);
  ScriptedDraws none({0});
  unchanged->IncrementAge();
  EXPECT_EQ(unchanged->Age, 8);
  EXPECT_FLOAT_EQ(unchanged->RelationshipStrength, 50);

  const std::vector<float> strengths = ForEachFirstDraw([&] {
    auto child = Child(8);
    child->IncrementAge();
    return child->RelationshipStrength;
  });
  // One result for each of the four possible draws. An impact of 1 is worth 4 points, so the draws
  // 0 to 3 stand for impacts of -1, +1, -2 and +1.
  EXPECT_EQ(strengths, (std::vector<float>{46, 54, 42, 54}));
}

// From 18 on, a child still at home costs two draws a year: first the drift, then moving out,
// where 0 means it leaves. Once it has left, the second draw is no longer made. The order of the
// numbers in each script depends on this.
TEST_F(ChildTest, AnAdultChildMayMoveOutAndStaysOut) {
  auto child = Child(17);
  {
    ScriptedDraws draws({1, 1});  // drift, stays
    child->IncrementAge();
  }
  EXPECT_FALSE(child->MovedOut);
  {
    ScriptedDraws draws({1, 0});
    child->IncrementAge();
  }
  EXPECT_TRUE(child->MovedOut);
  EXPECT_EQ(LastLogLine(*Life()), "My daughter, Ann, moved out.");
  {
    ScriptedDraws draws({1});
    child->IncrementAge();
    EXPECT_EQ(draws.Asked().size(), 1u);  // only the drift
  }
  EXPECT_TRUE(child->MovedOut);

  auto minor = Child(16);
  // The 0 would move an adult out, but the child turns 17 in this step.
  ScriptedDraws draws({1, 0});
  minor->IncrementAge();
  EXPECT_FALSE(minor->MovedOut);
}

TEST_F(ChildTest, TimeTogetherDependsOnTheRelationshipAndHoldsForTheHerosYear) {
  struct Case {
    float strength;
    std::vector<int> draws;
    bool agrees;
    size_t drawsMade;
  };
  // From 25 up the child agrees and below 10 it refuses, both without a draw. In between a draw
  // decides, and 0 means yes. The strengths 25, 24, 10 and 9 are the edges of these bands.
  const Case cases[] = {{25, {}, true, 0}, {24, {0}, true, 1}, {10, {1}, false, 1}, {9, {}, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    auto child = Child(10);
    child->RelationshipStrength = c.strength;
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(child->WillAgreeToSpendTime(), c.agrees);
    // The strength is turned to the opposite extreme, so a repeated answer can only come from
    // memory. When the hero is a year older the answer is worked out again, and the new strength
    // reverses it.
    child->RelationshipStrength = c.agrees ? 0 : 100;
    EXPECT_EQ(child->WillAgreeToSpendTime(), c.agrees);  // the same year: remembered
    EXPECT_EQ(draws.Asked().size(), c.drawsMade);
    hero->Age += 1;
    EXPECT_EQ(child->WillAgreeToSpendTime(), !c.agrees);
  }
}

// The draw must be below the happiness: with 100, a draw of 99 reconnects and a draw of 100 does
// not. Asking twice in one year shows a single entry in the list of draws, because the second
// answer is remembered.
TEST_F(ChildTest, AnAbandonedChildReconnectsWhenTheHerosHappinessBeatsTheDraw) {
  hero->Att_happiness = 100;
  auto child = Child(10);
  {
    ScriptedDraws draws({99});
    EXPECT_TRUE(child->WillAgreeToReconnect());
    EXPECT_TRUE(child->WillAgreeToReconnect());
    EXPECT_EQ(draws.Asked(), std::vector<std::string>{"0..500"});
  }
  hero->Age += 1;
  ScriptedDraws draws({100});
  EXPECT_FALSE(child->WillAgreeToReconnect());
}

TEST_F(ChildTest, TheChildListNamesTheFirstNamesLikeASentence) {
  std::vector<std::shared_ptr<PalimorSimChild>> children;
  const std::vector<std::string> expected = {"", "Ann", "Ann and Bob", "Ann, Bob, and Cy",
                                             "Ann, Bob, Cy, and Dee"};
  const char* names[] = {"Ann", "Bob", "Cy", "Dee"};
  // Each pass checks the list before adding to it, so pass 0 sees the empty list and pass 4 the
  // full one. There are five texts but four names, hence the limit on adding.
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PalimorReference::StringForChildArray(children), expected[i]);
    if (i < 4) children.push_back(Child(5, GENDER::_FEMALE, names[i]));
  }
  children.resize(2);
  // A child without a name keeps its place in the sentence as an empty text.
  children[1]->Name = nullptr;
  EXPECT_EQ(PalimorReference::StringForChildArray(children), "Ann and ");
}

TEST_F(LoverTest, ANewCandidateRollsWealthAndCrazinessAndStartsAtFifty) {
  const PalimorSimLover candidate(false, false);
  EXPECT_TRUE(candidate.Alive);
  EXPECT_FLOAT_EQ(candidate.RelationshipStrength, 50);
  EXPECT_EQ(candidate.RelationshipAge, 0);
  EXPECT_GE(candidate.Att_money, 0);
  EXPECT_LE(candidate.Att_money, 100);
  EXPECT_GE(candidate.Att_craziness, 0);
  EXPECT_LE(candidate.Att_craziness, 100);
  // With the first argument true the strength stays at 0 and does not start at 50.
  const PalimorSimLover loaded(true, false);
  EXPECT_FLOAT_EQ(loaded.RelationshipStrength, 0);
}

TEST_F(LoverTest, NetWorthIsADrawByWealthBandScaledByAge) {
  struct Case {
    float money;
    int lowest, highest;  // the band at a draw of 0 and at its highest draw
  };
  // The band from 40 lies below the band from 30.
  const Case cases[] = {{0, 0, 0},
                        {9.9f, 0, 0},
                        {10, 0, 2499},
                        {20, 2500, 77499},
                        {30, 75000, 99999},
                        {40, 30000, 79999},
                        {50, 80000, 179999},
                        {60, 150000, 349999},
                        {70, 250000, 499999},
                        {80, 500000, 999999},
                        {90, 1000000, 1999999},
                        {100, 1000000, 1999999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    auto lover = Lover();
    lover->Att_money = c.money;
    // At 50 the age scale is 1, so the figures in the table are the bare bands.
    lover->Age = 50;
    {
      // The same lover is asked twice with different scripts and gives both ends of the band: the
      // net worth is drawn anew on each call and not remembered.
      ScriptedDraws draws({0});
      EXPECT_FLOAT_EQ(lover->NetWorth(), c.lowest);
    }
    ScriptedDraws draws({2000000});  // clamped to the band's highest draw
    EXPECT_FLOAT_EQ(lover->NetWorth(), c.highest);
  }

  // With money at 95 the band starts at 1000000, and the draw of 500000 makes it 1500000 before
  // scaling. At 29 a quarter of that is left, 375000, and at 50 all of it. The ages are the two
  // sides of each limit.
  const std::pair<int, float> scales[] = {{29, 0.25f}, {30, 0.5f},  {39, 0.5f},
                                          {40, 0.75f}, {49, 0.75f}, {50, 1}};
  for (const auto& [age, scale] : scales) {
    SCOPED_TRACE(age);
    auto lover = Lover();
    lover->Att_money = 95;
    lover->Age = age;
    ScriptedDraws draws({500000});
    EXPECT_FLOAT_EQ(lover->NetWorth(), scale * 1500000);
  }
}

// The spouse's net worth at a draw of 0 is 1000000, and the strength of 60 passes on 60 % of it.
TEST_F(LoverTest, OnlyASpouseLeavesAnInheritance) {
  auto spouse = Lover(LOVER_RELATIONSHIP_STATUS::_MARRIED);
  spouse->Att_money = 95;
  spouse->Age = 50;
  spouse->RelationshipStrength = 60;
  {
    ScriptedDraws draws({0});
    spouse->Die();
  }
  EXPECT_FALSE(spouse->Alive);
  ASSERT_TRUE(spouse->Death);
  EXPECT_FLOAT_EQ(spouse->Death->Inheritence, 600000);

  auto fiancee = Lover(LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  fiancee->Att_money = 95;
  // Given beforehand so that there is an inheritance to read whether or not Die() creates a death
  // for someone who is not a spouse.
  fiancee->Death = std::make_shared<PalimorSimDeath>();
  fiancee->Die();
  EXPECT_FALSE(fiancee->Alive);
  EXPECT_FLOAT_EQ(fiancee->Death->Inheritence, 0);
}

// Gender 0 takes the male word and 1 the female one. A status outside 1 to 4 gives an empty text.
TEST_F(LoverTest, TheStatusAndCareerTexts) {
  const std::tuple<int, int, const char*> statuses[] = {
      {1, 0, "Boyfriend"}, {1, 1, "Girlfriend"}, {2, 0, "Fiance"},  {2, 1, "Fiancee"}, {3, 0, "Husband"},
      {3, 1, "Wife"},      {4, 0, "Ex-Husband"}, {4, 1, "Ex-Wife"}, {0, 0, ""},        {5, 1, ""}};
  for (const auto& [status, gender, text] : statuses) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Lover(status, gender)->RelationshipStatusString(), text);
  }

  struct Case {
    const char* career;  // null: none
    bool retired;
    int age;
    float smarts, money;
    const char* text;
  };
  // The rows follow the order of precedence: retirement first, then a career, then being a
  // student, then wealth. An empty career counts as none. At 18 even an intelligence of 0 makes a
  // student; at 20 it takes 40, and at 23 no intelligence is enough.
  const Case cases[] = {
      {"Baker", true, 70, 50, 50, "Retired Baker"},
      {nullptr, true, 70, 50, 50, "Retired"},
      {"", true, 70, 50, 50, "Retired"},
      {"Baker", false, 20, 50, 50, "Baker"},
      {nullptr, false, 22, 40, 50, "Student"},
      {nullptr, false, 18, 0, 50, "Student"},
      {nullptr, false, 20, 39, 50, "Unemployed"},
      {nullptr, false, 23, 90, 50, "Unemployed"},
      {"", false, 30, 50, 90, "Independently Wealthy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto lover = Lover();
    if (c.career) lover->CareerString = c.career;
    lover->Retired = c.retired;
    lover->Age = c.age;
    lover->Att_intelligence = c.smarts;
    lover->Att_money = c.money;
    EXPECT_EQ(lover->GetCareerString(), c.text);
  }
}

// One step of impact is 4 points and the result is held between 0 and 100. The fraction is dropped
// before adding: 57.9 becomes 57 and then 61, not 61.9.
TEST_F(LoverTest, ImpactsStayWithinBounds) {
  auto lover = Lover();
  lover->RelationshipStrength = 98.7f;
  lover->ImpactRelationshipStrength(1);
  EXPECT_FLOAT_EQ(lover->RelationshipStrength, 100);
  lover->Att_craziness = 3;
  lover->ImpactCraziness(-1);
  EXPECT_FLOAT_EQ(lover->Att_craziness, 0);
  lover->Att_craziness = 57.9f;
  lover->ImpactCraziness(1);
  EXPECT_FLOAT_EQ(lover->Att_craziness, 61);
}

TEST_F(LoverTest, AYearTogetherCountsTheYearsAndLogsTheAnniversaries) {
  struct Case {
    const char* what;
    int status, relationshipAge, marriageYears;
    const char* line;  // the log's last line afterwards; empty for none
  };
  // The counters are raised before the line is chosen, so a start of 4 logs the fifth year and a
  // marriage of 9 logs the tenth. In the last row the couple reaches 15 years together but 4 years
  // of marriage, and nothing is logged.
  const Case cases[] = {
      {"five years together", LOVER_RELATIONSHIP_STATUS::_DATING, 4, 0,
       "Kim and I have been together for 5 years."},
      {"six years together", LOVER_RELATIONSHIP_STATUS::_ENGAGED, 5, 0, ""},
      {"ten years married", LOVER_RELATIONSHIP_STATUS::_MARRIED, 11, 9,
       "Kim and I have been married for 10 years."},
      {"married: the marriage counts, not the years together", LOVER_RELATIONSHIP_STATUS::_MARRIED, 14, 3,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log belongs to the life shared by the rows. A line from an earlier row would otherwise
    // pass for this one's.
    Life()->LifeLog->EntireLogHistory.clear();
    auto lover = Lover(c.status);
    lover->RelationshipAge = c.relationshipAge;
    lover->MarriageYears = c.marriageYears;
    lover->EngagementYears = 2;
    ScriptedDraws draws({1});  // +1 on the drift
    lover->IncrementAge();
    EXPECT_EQ(lover->Age, 31);
    EXPECT_EQ(lover->RelationshipAge, c.relationshipAge + 1);
    EXPECT_EQ(lover->EngagementYears, c.status == LOVER_RELATIONSHIP_STATUS::_ENGAGED ? 3 : 2);
    EXPECT_EQ(lover->MarriageYears,
              c.marriageYears + (c.status == LOVER_RELATIONSHIP_STATUS::_MARRIED ? 1 : 0));
    EXPECT_EQ(LastLogLine(*Life()), c.line);
  }
}

// The year is counted first: a lover at 3 reaches 4 and no draw is made, one at 4 reaches 5 and
// drifts. The four results are the same as for a child.
TEST_F(LoverTest, TheRelationshipDriftsAfterFourYearsTogether) {
  auto fresh = Lover();
  fresh->RelationshipAge = 3;
  ScriptedDraws draws({0});
  fresh->IncrementAge();
  EXPECT_TRUE(draws.Asked().empty());
  EXPECT_FLOAT_EQ(fresh->RelationshipStrength, 50);

  const std::vector<float> strengths = ForEachFirstDraw([&] {
    auto lover = Lover();
    lover->RelationshipAge = 4;
    lover->IncrementAge();
    return lover->RelationshipStrength;
  });
  EXPECT_EQ(strengths, (std::vector<float>{46, 54, 42, 54}));
}

// The country has two ages so that the right one shows: at 60 this lover retires, although the
// male age is 65. The first step ends at 59 and must change nothing. Without a career there is
// nothing to retire from, even past the age.
TEST_F(LoverTest, ALoverWithACareerRetiresAtTheCountrysAgeForTheirGender) {
  auto country = hero->PlaceOfResidence->Country;
  country->RetirementAgeMale = 65;
  country->RetirementAgeFemale = 60;
  auto lover = Lover(LOVER_RELATIONSHIP_STATUS::_DATING, GENDER::_FEMALE);
  lover->Age = 58;
  lover->CareerString = "Baker";
  lover->IncrementAge();
  EXPECT_FALSE(lover->Retired);
  lover->IncrementAge();
  EXPECT_TRUE(lover->Retired);
  EXPECT_EQ(LastLogLine(*Life()), "Kim retired.");

  auto idle = Lover(LOVER_RELATIONSHIP_STATUS::_DATING, GENDER::_MALE);
  idle->Age = 70;
  idle->IncrementAge();
  EXPECT_FALSE(idle->Retired);
}

TEST_F(LoverTest, ADateDependsOnTheHerosAppealThenOnMoney) {
  // The hero's appeal with every attribute at 50 is 300.
  struct Case {
    const char* what;
    float appearance, money;
    int diseases;
    bool record;
    float netWorth, salary;
    std::vector<int> draws;
    bool accepts;
  };
  // The lover's side is 4 x appearance + 3 x money. The first rows set 180 against the hero's 300,
  // and four diseases bring the hero down to 180 or less. The rows with 100 and 100 make 700,
  // which the hero cannot beat, so money decides: from 250000 or a salary of 100000 the answer is
  // yes, and between 100000 and 250000 it is drawn.
  const Case cases[] = {
      {"appeal wins", 30, 20, 0, false, 0, 0, {}, true},
      {"three diseases still win", 30, 20, 3, false, 0, 0, {}, true},
      {"four diseases lose", 30, 20, 4, false, 0, 0, {}, false},
      {"a criminal record loses", 30, 20, 0, true, 0, 0, {}, false},
      {"a fortune in between: two in three", 100, 100, 0, false, 150000, 0, {1}, true},
      {"a fortune in between: the third", 100, 100, 0, false, 150000, 0, {2}, false},
      {"a large fortune", 100, 100, 0, false, 250000, 0, {}, true},
      {"exactly the lower bound is no fortune", 100, 100, 0, false, 100000, 0, {}, false},
      {"a high salary", 100, 100, 0, false, 0, 100000, {}, true},
      {"a salary just short", 100, 100, 0, false, 0, 99999, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->DiseaseArray.clear();
    for (int i = 0; i < c.diseases; ++i)
      hero->DiseaseArray.push_back(std::make_shared<PalimorSimDisease>());
    past->PrisonerHistoryArray.clear();
    if (c.record)
      past->PrisonerHistoryArray.push_back(
          Term({hero->PlaceOfResidence}, PRISONER_DISCHARGE_TYPE::_COMPLETED));
    // Cleared first, because a row without a salary must not keep the job of the row before it.
    hero->Occupation = nullptr;
    if (c.salary > 0) GiveJob(c.salary);
    SetBalance(c.netWorth);
    auto lover = Lover();
    lover->Att_appearance = c.appearance;
    lover->Att_money = c.money;
    // 4 x 45 + 3 x 20 = 240: beaten by 300, not by 300 x 0.75 = 225.
    if (c.record) lover->Att_appearance = 45;
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(lover->WillAcceptDateWithHero(), c.accepts);
    EXPECT_EQ(draws.Asked().size(), c.draws.size());
    EXPECT_EQ(lover->WillAcceptDateWithHero(), c.accepts);  // remembered: no new draw
    EXPECT_EQ(draws.Asked().size(), c.draws.size());
  }
}

TEST_F(LoverTest, AProposalNeedsStrengthThenMoneyOrTimeTogether) {
  struct Case {
    const char* what;
    float strength, netWorth;
    int relationshipAge;
    std::vector<int> draws;
    bool accepts;
  };
  // The lover is plain (appearance and money 0), so the hero's appeal wins any date.
  const Case cases[] = {
      {"a weak relationship", 49, 300000, 5, {}, false},
      {"a large fortune", 50, 250000, 0, {}, true},
      {"a fortune in between", 50, 150000, 0, {0}, true},
      {"no money, no time together", 50, 0, 0, {}, false},
      {"no money, a year together: the draw is always 0", 50, 0, 1, {5}, false},
      {"no money, years together", 50, 0, 3, {1}, true},
      {"no money, years together, unlucky", 50, 0, 3, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBalance(c.netWorth);
    auto lover = Lover();
    lover->Att_appearance = 0;
    lover->Att_money = 0;
    lover->RelationshipStrength = c.strength;
    lover->RelationshipAge = c.relationshipAge;
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(lover->WillAcceptMarriageProposal(), c.accepts);
    // The second question must repeat the answer without a draw; the count below covers both
    // calls.
    EXPECT_EQ(lover->WillAcceptMarriageProposal(), c.accepts);
    EXPECT_EQ(draws.Asked().size(), c.draws.size());
  }
}

TEST_F(LoverTest, ABabyDependsOnTheStatusAndTheStrength) {
  struct Case {
    int status, draw;
    float strength;
    bool agrees;
  };
  // The draw has to stay below a limit taken from the strength: all of it when married (30 gives
  // 30), half when engaged (60 gives 30), a sixth when dating (60 gives 10). Without a
  // relationship or after a divorce the answer is no, even with the best strength and draw.
  const Case cases[] = {
      {LOVER_RELATIONSHIP_STATUS::_MARRIED, 29, 30, true},
      {LOVER_RELATIONSHIP_STATUS::_MARRIED, 30, 30, false},
      {LOVER_RELATIONSHIP_STATUS::_ENGAGED, 29, 60, true},
      {LOVER_RELATIONSHIP_STATUS::_ENGAGED, 30, 60, false},
      {LOVER_RELATIONSHIP_STATUS::_DATING, 9, 60, true},
      {LOVER_RELATIONSHIP_STATUS::_DATING, 10, 60, false},
      {LOVER_RELATIONSHIP_STATUS::_NONE, 0, 100, false},
      {LOVER_RELATIONSHIP_STATUS::_DIVORCED, 0, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << ", draw " << c.draw);
    auto lover = Lover(c.status);
    lover->RelationshipStrength = c.strength;
    ScriptedDraws draws({c.draw});
    EXPECT_EQ(lover->WillAgreeToHaveBaby(), c.agrees);
    lover->RelationshipStrength = c.agrees ? 0 : 100;
    EXPECT_EQ(lover->WillAgreeToHaveBaby(), c.agrees);  // remembered for the year
  }
}

// Refusals are not held here: at the same age of 40 the spouse refuses twice and agrees as soon as
// both years and strength suffice. It is the agreement that starts the wait, so at 49 the answer
// is no and at 50 it is yes again.
TEST_F(LoverTest, VowsAreRenewedAfterTenYearsOfMarriageAndThenOnlyEveryTenHeroYears) {
  auto spouse = Lover(LOVER_RELATIONSHIP_STATUS::_MARRIED);
  spouse->MarriageYears = 9;
  hero->Age = 40;
  EXPECT_FALSE(spouse->WillAgreeToRenewWeddingVows());
  spouse->MarriageYears = 10;
  spouse->RelationshipStrength = 49;
  EXPECT_FALSE(spouse->WillAgreeToRenewWeddingVows());
  spouse->RelationshipStrength = 50;
  EXPECT_TRUE(spouse->WillAgreeToRenewWeddingVows());
  hero->Age = 49;
  EXPECT_FALSE(spouse->WillAgreeToRenewWeddingVows());
  hero->Age = 50;
  EXPECT_TRUE(spouse->WillAgreeToRenewWeddingVows());
  EXPECT_TRUE(Lover()->WillAgreeToSpendTime());
}

TEST_F(LoverTest, AThreesomeComesFromCrazinessLonelinessOrLuck) {
  struct Case {
    const char* what;
    float craziness, strength;
    int timesHad;
    std::vector<int> draws;
    bool agrees;
    std::vector<std::string> asked;
  };
  // Up to two draws are made. Craziness of 81 wins with a draw below 81, out of 150 the first time
  // and out of 100 later. A crazy lover with a strength of 19 wins below 30. If that draw fails,
  // or neither case applies, a last draw out of 100 wins with 0 or 1.
  const Case cases[] = {
      {"very crazy, first time: 81 in 150", 81, 50, 0, {80}, true, {"0..150"}},
      {"very crazy, again: 81 in 100", 81, 50, 1, {80}, true, {"0..100"}},
      {"very crazy but unlucky, then luck fails", 81, 50, 0, {81, 2}, false, {"0..150", "0..100"}},
      {"crazy and lonely", 40, 19, 0, {29}, true, {"0..100"}},
      {"crazy and lonely but unlucky, then lucky", 40, 19, 0, {30, 1}, true, {"0..100", "0..100"}},
      {"calm: luck only", 30, 10, 0, {1}, true, {"0..100"}},
      {"calm and unlucky", 30, 10, 0, {2}, false, {"0..100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lover = Lover();
    lover->Att_craziness = c.craziness;
    lover->RelationshipStrength = c.strength;
    lover->TimesHadThreesome = c.timesHad;
    ScriptedDraws draws(c.draws);
    EXPECT_EQ(lover->WillAgreeToThreesome(), c.agrees);
    // Compares the ranges asked for and their order, which tells the way a yes came about: the
    // same answer can come from craziness or from luck.
    EXPECT_EQ(draws.Asked(), c.asked);
  }
}

}  // namespace
