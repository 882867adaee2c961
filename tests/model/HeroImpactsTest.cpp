// The hero's six impacts with the life's karma and discipline counters, the occupation tests, the
// revision of the planned age of death and the skew rolls.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using ImpactFn = void (PalimorSimHero::*)(int);
using Attribute = float PalimorSimHero::*;

// Pairs an impact method with the attribute it moves, through member pointers, so that one table
// of cases can run on all six. A wrong pair would check an attribute that the call leaves alone.
struct ImpactOp {
  const char* name;
  ImpactFn impact;
  Attribute attribute;
};

const ImpactOp kImpacts[] = {
    {"happiness", &PalimorSimHero::ImpactHappiness, &PalimorSimHero::Att_happiness},
    {"health", &PalimorSimHero::ImpactHealth, &PalimorSimHero::Att_health},
    {"intelligence", &PalimorSimHero::ImpactIntelligence, &PalimorSimHero::Att_intelligence},
    {"appearance", &PalimorSimHero::ImpactAppearance, &PalimorSimHero::Att_appearance},
    {"discipline", &PalimorSimHero::ImpactDiscipline, &PalimorSimHero::Att_discipline},
    {"karma", &PalimorSimHero::ImpactKarma, &PalimorSimHero::Att_karma},
};

using HeroImpactsTest = ModelTest;

TEST_F(HeroImpactsTest, ImpactAddsTheScorePointsToTheWholeNumberAndClampsToTheBounds) {
  struct Case {
    float before;
    int score;
    int zeroScoreDraw;  // the shared draw a score of 0 makes: 0 is +1, 1 is -1
    float after;
  };
  // Points grow faster than scores and keep their sign: 1 is worth 4, 3 is worth 16, 5 is worth
  // 50. The fraction is dropped first, then the points are added, then the result is held to
  // 0..100: 99.5 becomes 99, then 103, then 100.
  const Case cases[] = {
      {57.9f, 1, 0, 61.0f},  // 57 + 4, the fraction dropped
      {50.0f, 6, 0, 100.0f}, {50.0f, -6, 0, 0.0f}, {50.0f, 3, 0, 66.0f},   {50.0f, -5, 0, 0.0f},
      {50.0f, 0, 0, 51.0f},  {50.0f, 0, 1, 49.0f}, {100.0f, 0, 0, 100.0f}, {0.0f, 0, 1, 0.0f},
      {99.5f, 1, 0, 100.0f}, {57.9f, 7, 0, 57.0f},  // a score outside -6..6 moves nothing but the fraction
  };
  for (const ImpactOp& op : kImpacts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(op.name) + " " + std::to_string(c.before) + " by " + std::to_string(c.score));
      // A score of 0 uses up one draw, so each call gets a fresh script. In the rows with another
      // score the draw is only a filler.
      ScriptedDraws draws({c.zeroScoreDraw});
      (*hero).*op.attribute = c.before;
      ((*hero).*op.impact)(c.score);
      EXPECT_EQ((*hero).*op.attribute, c.after);
    }
  }
}

TEST_F(HeroImpactsTest, KarmaImpactsCountTheirPointsAndTheGoodAndBadDeeds) {
  struct Case {
    float karma;
    int score;
    int points, good, bad;
  };
  // Points are signed sums, while the deed counters count calls: a score of 3 adds 16 points but
  // no deed, 4 adds 30 points and one good deed, and -4 takes 30 points and raises the bad count
  // by 1.
  const Case cases[] = {
      {50.0f, 3, 16, 0, 0},   {50.0f, 4, 30, 1, 0},   {50.0f, -4, -30, 0, 1},
      {50.0f, -3, -16, 0, 0}, {100.0f, 6, 100, 1, 0},  // counted in full at the bound
      {50.0f, 9, 0, 1, 0},                             // no points, but a score of 4 or more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    auto life = std::make_shared<PalimorLife>();
    // A new life in each row starts the counters at zero. It has to be the manager's current life
    // before the impact, since that is where the hero's karma gets counted.
    manager._currentLife_ = life;
    hero->Att_karma = c.karma;
    hero->ImpactKarma(c.score);
    EXPECT_EQ(life->NumKarmaImpacts, 1);
    EXPECT_EQ(life->TotalKarmaImpactPoints, c.points);
    EXPECT_EQ(life->NumKarmaGoodImpacts, c.good);
    EXPECT_EQ(life->NumKarmaBadImpacts, c.bad);
    EXPECT_EQ(life->NumDisciplineImpacts, 0);
  }
}

TEST_F(HeroImpactsTest, DisciplineImpactsCountEveryCallWithItsDrawnPoints) {
  hero->Att_discipline = 0.0f;
  {
    ScriptedDraws draws({1});  // score 0 draws -1: the attribute stays at 0, the -1 is still counted
    hero->ImpactDiscipline(0);
  }
  // Score 2 is worth 8 points and needs no scripted draw. The total becomes -1 + 8 = 7, while the
  // attribute becomes 0 + 8 = 8, because the earlier -1 was lost at the lower bound.
  hero->ImpactDiscipline(2);
  EXPECT_EQ(Life()->NumDisciplineImpacts, 2);
  EXPECT_EQ(Life()->TotalDisciplineImpactPoints, 7);
  EXPECT_EQ(hero->Att_discipline, 8.0f);
  EXPECT_EQ(Life()->NumKarmaImpacts, 0);
}

TEST_F(HeroImpactsTest, EachOccupationTestAnswersForItsOwnKindOnly) {
  struct Case {
    std::shared_ptr<PalimorSimOccupation> occupation;
    bool school, job, military, prison;
  };
  // No row has more than one true column: service, school and prison do not count as a job.
  // Without an occupation all four tests must answer false.
  const Case cases[] = {
      {nullptr, false, false, false, false},
      {std::make_shared<PalimorSimOccupationStudent>(), true, false, false, false},
      {std::make_shared<PalimorSimOccupationEmployee>(), false, true, false, false},
      {std::make_shared<PalimorSimOccupationMilitary>(), false, false, true, false},
      {std::make_shared<PalimorSimOccupationPrisoner>(), false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.occupation ? c.occupation->OccupationType : 0);
    hero->Occupation = c.occupation;
    EXPECT_EQ(hero->CurrentlyInSchool(), c.school);
    EXPECT_EQ(hero->CurrentlyHasAJob(), c.job);
    EXPECT_EQ(hero->CurrentlyInTheMilitary(), c.military);
    EXPECT_EQ(hero->CurrentlyInPrison(), c.prison);
  }
}

TEST_F(HeroImpactsTest, ReevaluateAgeOfDeathMovesThePlannedAgeByHealthAndHappiness) {
  struct Case {
    const char* what;
    int age, planned;
    float health, happiness;
    std::vector<int> draws;
    int after;
  };
  // Health and happiness are equal in each row, so m in the labels is that shared value, and the
  // table does not settle how unequal values combine. A low m shortens the plan: 5 takes 3 years
  // outright, 15 with draw 2 takes 1 + 2, and 35 takes just the draw. At m 70 a plan of 65 with
  // draw 2 rises to 65 + 1 + 2 = 68, but a plan of 95 gains only the draw.
  const Case cases[] = {
      {"more than 15 years ahead", 30, 46, 5, 5, {}, 46},
      {"15 years ahead counts", 30, 45, 5, 5, {}, 42},
      {"past 124", 125, 130, 100, 100, {}, 130},
      {"m below 10", 75, 75, 5, 5, {}, 72},
      {"m 15, deepest draw", 75, 80, 15, 15, {2}, 77},
      {"m 25", 75, 80, 25, 25, {1}, 78},
      {"m 35 may keep it", 75, 80, 35, 35, {0}, 80},
      {"m 35 may take one", 75, 80, 35, 35, {1}, 79},
      {"m 50 leaves it", 75, 80, 50, 50, {}, 80},
      {"m 70 at 75, one more year", 75, 75, 70, 70, {0}, 76},
      {"m 70 at 75, two more", 75, 75, 70, 70, {1}, 77},
      {"m 70 with the plan below 70", 60, 65, 70, 70, {2}, 68},
      {"m 70 with the plan in the nineties", 85, 95, 70, 70, {0}, 95},
      {"m 70 with the plan at 100", 90, 100, 70, 70, {}, 100},
      {"m 95 leaves it", 75, 80, 95, 95, {}, 80},
      {"m 98 below the drawn ceiling", 100, 105, 98, 98, {0}, 106},
      {"m 98 at the drawn ceiling", 110, 112, 98, 98, {2}, 112},
      {"a rise that stays behind the age", 80, 70, 70, 70, {0}, 81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDraws draws(c.draws);
    hero->Age = c.age;
    hero->Att_health = c.health;
    hero->Att_happiness = c.happiness;
    hero->Death = std::make_shared<PalimorSimDeath>();
    hero->Death->AgeAtDeath = c.planned;
    // A cut may land before the current age, as when 75 becomes 72, but a rise may not: a plan of
    // 70 with draw 0 would reach 71, behind an age of 80, so it is lifted to 81.
    hero->ReevaluateAgeOfDeath();
    EXPECT_EQ(hero->Death->AgeAtDeath, c.after);
    // Rows with an empty list must finish without rolling at all, so the count matters as much as
    // the resulting age.
    EXPECT_EQ(draws.Asked().size(), c.draws.size());
  }
}

TEST_F(HeroImpactsTest, SkewsMoveOneTimeInFive) {
  for (int draw = 0; draw < 5; ++draw) {
    SCOPED_TRACE(draw);
    // One draw for each of the two skews. Only 0 moves them, up for the positive and down for the
    // negative; 1 to 4 give 0.
    ScriptedDraws draws({draw, draw});
    EXPECT_EQ(hero->AttributeImpactSkewPositive(), draw == 0 ? 1 : 0);
    EXPECT_EQ(hero->AttributeImpactSkewNegative(), draw == 0 ? -1 : 0);
    // Both skews must ask for the same range, and neither may reuse the other's draw.
    EXPECT_EQ(draws.Asked(), (std::vector<std::string>{"0..5", "0..5"}));
  }
  EXPECT_EQ(hero->AttributeImpactSkewNeutral(), 0);
}

}  // namespace
