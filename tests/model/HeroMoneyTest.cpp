// The hero's yearly cost of living (share of the pay by income, price level, loans and the cap) and
// the yearly drift of health, happiness, smarts and looks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/PalimorDataHub.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "tests/model/MoneyTestSupport.h"

namespace {

class HeroMoneyTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    us = PalimorDataHub::GetCountryForCountryCode("us");
    ASSERT_TRUE(us);
    PriceAt(1);
  }
  void PriceAt(float timesUs) { hero->PlaceOfResidence->Country->PriceOfCoke = timesUs * us->PriceOfCoke; }
  // Mortgages of 100000 each: 429.67 a month apiece.
  void AddMortgages(int count) {
    for (int i = 0; i < count; ++i) {
      auto house = House(HouseType());
      house->Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, 100000);
      Life()->HouseArray.push_back(house);
    }
  }
  std::shared_ptr<PalimorDataCountry> us;
};

// The residence country takes no tax (its top rate is 0) unless a test says otherwise.
TEST_F(HeroMoneyTest, TheShareOfThePayFallsWithTheIncome) {
  struct Case {
    float salary, cost;
  };
  const Case cases[] = {
      {10000, 6500}, {14999, 14999 * 0.65f}, {15000, 8250}, {49999, 49999 * 0.55f}, {50000, 25000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salary);
    GiveJob(c.salary);
    EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), c.cost);
    PutInMilitary(c.salary);
    EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), c.cost);
  }
}

TEST_F(HeroMoneyTest, ThePriceLevelCountsAtMostOnePointTwo) {
  GiveJob(50000);
  const std::pair<float, float> levels[] = {
      {0.5f, 12500}, {1.1f, 27500}, {1.2f, 30000}, {1.5f, 30000}, {3, 30000}};
  for (const auto& [times, cost] : levels) {
    SCOPED_TRACE(times);
    PriceAt(times);
    EXPECT_NEAR(hero->AnnualCostOfLiving(), cost, 0.01f);
  }
}

TEST_F(HeroMoneyTest, OnlyAnAdultWithPayHasACostOfLiving) {
  GiveJob(50000);
  hero->Age = 17;
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 0);
  hero->Age = 18;
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 25000);
  hero->Occupation = School(SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_STATUS::_IN_PROGRESS);
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 0);
  hero->Occupation = std::make_shared<PalimorSimOccupationPrisoner>();
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 0);
  hero->Occupation = nullptr;
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 0);
}

TEST_F(HeroMoneyTest, WhenThePayCannotCoverCostAndLoansTheHeroLivesOnWhatTheLoansLeave) {
  GiveJob(50000);
  PriceAt(1.2f);  // a cost of 30000
  AddMortgages(4);
  const float payments = 12 * Finances().MonthlyLoanPayments();
  ASSERT_NEAR(payments, 4 * 12 * 429.67f, 1);
  EXPECT_NEAR(hero->AnnualCostOfLiving(), (50000 - payments) * 0.95f, 0.05f);

  // Loans alone above the pay: the full cost stands.
  AddMortgages(6);
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 30000);

  // With taxes the net pay is what counts.
  Life()->HouseArray.clear();
  hero->PlaceOfResidence->Country->TopTaxRate = us->TopTaxRate;
  const float net = 50000 * (1 - PalimorDataHub::GetUSTaxRateForUnadjustedIncome(50000));
  ASSERT_LT(net * 0.95f, 30000 + 4 * 12 * 429.67f);
  AddMortgages(4);
  EXPECT_NEAR(hero->AnnualCostOfLiving(), (net - payments) * 0.95f, 0.05f);
}

TEST_F(HeroMoneyTest, TheCostIsCappedByTheLifesCostFactor) {
  Life()->DeterministicCostAdjustmentPercent = 0.9f;
  GiveJob(1000000);
  EXPECT_FLOAT_EQ(hero->AnnualCostOfLiving(), 112500);
}

class DriftTest : public MoneyTest {
 protected:
  // The four attributes after one drift with these draws: for each attribute its skew roll when it
  // takes one (0 rolls the skew), then the plus-or-minus-one roll of an impact of 0 (0 is +1).
  std::vector<float> DriftWith(std::vector<int> draws) {
    ScriptedDraws script(std::move(draws));
    hero->AnnualAttributeAdjustment();
    return {hero->Att_health, hero->Att_happiness, hero->Att_intelligence, hero->Att_appearance};
  }
};

TEST_F(DriftTest, LooksFadeFromFortyForWomenAndFromFiftyForMen) {
  hero->Age = 40;
  hero->Gender = GENDER::_FEMALE;  // life expectancy 80: young enough for every other attribute
  EXPECT_EQ(DriftWith({0, 0, 0, 0}), (std::vector<float>{51, 51, 51, 46}));
  hero->Gender = GENDER::_MALE;  // 70: still under three quarters of it
  for (float* attribute :
       {&hero->Att_health, &hero->Att_happiness, &hero->Att_intelligence, &hero->Att_appearance})
    *attribute = 50;
  EXPECT_EQ(DriftWith({0, 0, 0, 0}), (std::vector<float>{51, 51, 51, 51}));
}

TEST_F(DriftTest, LooksFollowAgeUnlessHealthIsPoor) {
  // Male; every skew rolled and every impact of 0 taken as +1. Health moves first, so poor health
  // is judged after its own step.
  struct Case {
    int age;
    float health, looks;
  };
  const Case cases[] = {{13, 50, 51}, {14, 50, 46}, {17, 50, 46}, {18, 50, 54}, {29, 50, 54},
                        {30, 50, 51}, {49, 50, 51}, {50, 50, 46}, {18, 28, 46}, {18, 29, 54}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << ", health " << c.health);
    hero->Age = c.age;
    hero->Att_health = c.health;
    hero->Att_appearance = 50;
    EXPECT_FLOAT_EQ(DriftWith(std::vector<int>(8, 0))[3], c.looks);
  }
}

TEST_F(DriftTest, HappinessFollowsTheGoodAndBadSignsOfTheLife) {
  enum Sign {
    kMarriedWell,
    kChildClose,
    kWealthy,
    kSmartAndPretty,
    kMarriedBadly,
    kDeepDebt,
    kSick,
    kDullAndPlain,
    kInPrison
  };
  struct Case {
    const char* what;
    std::vector<Sign> signs;
    float happiness;  // the skew rolled, and an impact of 0 taken as +1
  };
  const Case cases[] = {
      {"nothing either way", {}, 51},
      {"a good marriage", {kMarriedWell}, 54},
      {"a child at home", {kChildClose}, 54},
      {"wealth", {kWealthy}, 54},
      {"smart and pretty", {kSmartAndPretty}, 54},
      {"a bad marriage", {kMarriedBadly}, 46},
      {"deep debt", {kDeepDebt}, 46},
      {"poor health", {kSick}, 46},
      {"dull and plain", {kDullAndPlain}, 46},
      {"prison", {kInPrison}, 46},
      {"good and bad cancel", {kWealthy, kInPrison}, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->Att_health = 50;
    hero->Att_happiness = 50;
    hero->Att_intelligence = 50;
    hero->Att_appearance = 50;
    hero->Occupation = nullptr;
    Life()->Lover = nullptr;
    Life()->ChildArray.clear();
    Life()->HouseArray.clear();
    SetBalance(0);
    for (Sign sign : c.signs) {
      switch (sign) {
        case kMarriedWell:
        case kMarriedBadly: {
          auto spouse = std::make_shared<PalimorSimLover>();
          spouse->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_MARRIED;
          spouse->RelationshipStrength = sign == kMarriedWell ? 51 : 19;
          Life()->Lover = spouse;
          break;
        }
        case kChildClose: {
          auto child = std::make_shared<PalimorSimChild>();
          child->PlaceOfResidence = hero->PlaceOfResidence;
          child->RelationshipStrength = 21;
          Life()->ChildArray.push_back(child);
          break;
        }
        case kWealthy:
          SetBalance(100001);
          break;
        case kSmartAndPretty:
          hero->Att_intelligence = 76;
          hero->Att_appearance = 75;
          break;
        case kDeepDebt:
          SetBalance(-25001);
          break;
        case kSick:
          hero->Att_health = 18;  // 19 after its own step
          break;
        case kDullAndPlain:
          hero->Att_intelligence = 24;
          hero->Att_appearance = 25;
          break;
        case kInPrison:
          hero->Occupation = std::make_shared<PalimorSimOccupationPrisoner>();
          break;
      }
    }
    EXPECT_FLOAT_EQ(DriftWith(std::vector<int>(8, 0))[1], c.happiness);
  }
}

TEST_F(DriftTest, HealthAndSmartsFadeWithAge) {
  // Male, life expectancy 70: young below 52.5 for health and below 63 for smarts, where a health
  // above 70 keeps the mind sharp.
  struct Case {
    int age;
    float happiness, health, healthAfter, smartsAfter;
  };
  const Case cases[] = {
      {30, 90, 50, 54, 51},  // happy and young: health skews up
      {30, 10, 50, 46, 51},  // unhappy: down
      {60, 90, 50, 51, 51},  // old but happy: no skew
      {60, 50, 50, 46, 51},  // old: down
      {70, 90, 50, 51, 46},  // too old for the mind too
      {70, 90, 75, 76, 51},  // unless healthy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << ", happiness " << c.happiness << ", health "
                                    << c.health);
    hero->Age = c.age;
    hero->Att_health = c.health;
    hero->Att_happiness = c.happiness;
    hero->Att_intelligence = 50;
    const std::vector<float> after = DriftWith(std::vector<int>(8, 0));
    EXPECT_FLOAT_EQ(after[0], c.healthAfter);
    EXPECT_FLOAT_EQ(after[2], c.smartsAfter);
  }
}

TEST_F(DriftTest, EveryAttributeMovesAtLeastAPointAYearAwayFromItsBounds) {
  kestrum::RandomGenerator::SeedAll(7);
  for (int age : {5, 15, 25, 45, 65, 85}) {
    for (int gender : {GENDER::_MALE, GENDER::_FEMALE}) {
      SCOPED_TRACE(testing::Message() << "age " << age << ", gender " << gender);
      hero->Age = age;
      hero->Gender = gender;
      hero->Att_health = 50;
      hero->Att_happiness = 50;
      hero->Att_intelligence = 50;
      hero->Att_appearance = 50;
      hero->AnnualAttributeAdjustment();
      for (float value :
           {hero->Att_health, hero->Att_happiness, hero->Att_intelligence, hero->Att_appearance}) {
        EXPECT_GE(std::fabs(value - 50), 1);
        EXPECT_EQ(value, std::floor(value));
      }
    }
  }
}

}  // namespace
