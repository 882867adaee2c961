// Cars and their repairs: a new or used car, the yearly wear along the lifespan curve, the
// depreciation table and what lowers the value, the car-loan test and origination, the yearly
// breakdown and scrapyard check, accident damage, the repair texts, the order and the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimCarRepair.h"
#include "tests/data/DataTestSupport.h"
#include "tests/model/MoneyTestSupport.h"

namespace {

using CarTest = MoneyTest;

// Fills in just the type and the cost. Part and BrokenPartTerm stay unset, so a test that reads
// the text of a broken part has to add them itself.
std::shared_ptr<PalimorSimCarRepair> Repair(int type, float cost) {
  auto repair = std::make_shared<PalimorSimCarRepair>();
  repair->Type = type;
  repair->Cost = cost;
  return repair;
}

// With a score of 3 the yearly step is 6 % of the cost: 20000 x 0.06 = 1200, so 5 years leave
// 14000 and 15 years leave 2000. A 16th step would give 800, which lies below the floor of 20000 /
// 15 = 1333.33, and from there the age no longer matters.
TEST_F(CarTest, TheWorkedModelLosesTwelveHundredAYearDownToItsFloor) {
  const auto model = CarModel(20000, 3);
  struct Case {
    int age;
    float value;
  };
  const Case cases[] = {{0, 20000},     {1, 18800},     {5, 14000},    {15, 2000},
                        {16, 1333.33f}, {49, 1333.33f}, {80, 1333.33f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    EXPECT_NEAR(Car(model, c.age)->CarValue(), c.value, 0.005f);
  }
}

TEST_F(CarTest, DepreciationScoreAndPriceClassSetTheYearlyStepAndTheFloor) {
  struct Case {
    const char* what;
    float cost;
    int depreciation, age;
    float value;
  };
  // The percentages apply to the yearly step, not to the value: score 1 takes 1200 x 0.7 = 840 and
  // leaves 19160, score 5 takes 1560 and leaves 18440. At 300000 the step is 250000 / 15 =
  // 16666.67, and 16 of them would leave 33333, so the floor of 300000 / 8 = 37500 holds. The two
  // rows at exactly 150000 pin the side on which the limit itself falls.
  const Case cases[] = {
      {"score 1 loses 70 %", 20000, 1, 1, 19160},
      {"score 2 loses 85 %", 20000, 2, 1, 18980},
      {"score 4 loses 115 %", 20000, 4, 1, 18620},
      {"score 5 loses 130 %", 20000, 5, 1, 18440},
      {"score 0 loses the plain step", 20000, 0, 1, 18800},
      {"score 6 loses the plain step", 20000, 6, 1, 18800},
      {"exactly 150000 takes the cheaper rule", 150000, 3, 1, 141000},
      {"exactly 150000 floors at a fifteenth", 150000, 3, 49, 10000},
      {"above 150000 loses (C - C/6)/15", 300000, 3, 1, 283333.34f},
      {"above 150000 floors at an eighth", 300000, 3, 16, 37500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Car(CarModel(c.cost, c.depreciation), c.age)->CarValue(), c.value, 0.02f);
  }
}

TEST_F(CarTest, ConditionAndAPendingRepairLowerTheValueButNeverBelowTheWreckPrice) {
  // Fixes the cost factor, so the lowest price is exactly 250 x 0.9 = 225. The other values
  // expected here do not contain the factor.
  Life()->DeterministicCostAdjustmentPercent = 0.9f;
  const auto model = CarModel(20000, 3);
  // The condition moves the last 30 % of the value: at 0 the car keeps 14000 x 0.7 = 9800, at 50
  // it keeps 14000 x 0.85 = 11900.
  EXPECT_FLOAT_EQ(Car(model, 5, 0)->CarValue(), 9800);
  EXPECT_FLOAT_EQ(Car(model, 5, 50)->CarValue(), 11900);

  auto repaired = Car(model, 5);
  // A pending repair is subtracted at its full cost: 14000 - 4000 = 10000.
  repaired->ActiveRepair = Repair(CAR_REPAIR_TYPE::_PART, 4000);
  EXPECT_FLOAT_EQ(repaired->CarValue(), 10000);
  // A repair dearer than the car, and a worthless old car, both fetch 250 times the cost factor.
  repaired->ActiveRepair = Repair(CAR_REPAIR_TYPE::_ACCIDENT, 20000);
  EXPECT_FLOAT_EQ(repaired->CarValue(), 225);
  EXPECT_FLOAT_EQ(Car(CarModel(1000), 49, 0)->CarValue(), 225);
  // A car read back without its model.
  EXPECT_FLOAT_EQ(PalimorSimCar().CarValue(), 225);
  EXPECT_FLOAT_EQ(PalimorSimCar().MonthlyExpense(), 0);
}

TEST_F(CarTest, ANewCarIsPerfectAndAUsedOneIsOneToTwentyYearsOldInAConditionByAge) {
  // No draws are scripted for this car, so its colour can be checked against the range 1 to 21 but
  // not against one value.
  const PalimorSimCar fresh(CarModel(20000), false);
  EXPECT_EQ(fresh.Age, 0);
  EXPECT_FLOAT_EQ(fresh.Condition, 100);
  EXPECT_GE(fresh.Color, 1);
  EXPECT_LE(fresh.Color, 21);

  struct Case {
    const char* what;
    std::vector<int> draws;  // kind, age, condition
    int age;
    float condition;
  };
  // The age is the second draw plus 1. The condition is the third draw added to the low end for
  // that age: 61 + 39 = 100 at 4 years, 5 + 94 = 99 at 5 years, 5 + 34 = 39 at 10 years. The rows
  // sit on both sides of each age limit.
  const Case cases[] = {
      {"youngest", {0, 0, 0}, 1, 61},
      {"4 years: 61 to 100, best", {0, 3, 39}, 4, 100},
      {"5 years: 5 to 99, best", {0, 4, 94}, 5, 99},
      {"9 years: 5 to 99, worst", {1, 8, 0}, 9, 5},
      {"10 years: 5 to 39, best", {1, 9, 34}, 10, 39},
      {"oldest", {2, 19, 0}, 20, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The script has to exist before the car, because the constructor makes the draws.
    ScriptedDraws draws(c.draws);
    const PalimorSimCar used(CarModel(20000), true);
    EXPECT_EQ(used.Age, c.age);
    EXPECT_FLOAT_EQ(used.Condition, c.condition);
  }
}

TEST_F(CarTest, AYearOfWearFollowsTheLifespanCurveAndNeverRaisesTheCondition) {
  // A 10-year lifespan: after its first year a new car is at 86 to 95.
  const std::vector<float> conditions = ForEachFirstDraw([&] {
    // A fresh car for each draw, so the wear of one run does not carry over into the next.
    auto car = Car(CarModel(20000, 3, 3, 2));
    car->IncrementAge();
    return car->Condition;
  });
  ASSERT_EQ(conditions.size(), 10u);
  for (size_t n = 0; n < conditions.size(); ++n) {
    SCOPED_TRACE(n);
    // The first draw is taken off 95: draw 0 leaves 95 and the highest, 9, leaves 86.
    EXPECT_NEAR(conditions[n], 95.0f - static_cast<float>(n), 1e-4f);
  }

  // A used car in condition 30 keeps it while the curve stays above.
  auto worn = Car(CarModel(20000, 3, 3, 2), 2, 30);
  worn->IncrementAge();
  EXPECT_FLOAT_EQ(worn->Condition, 30);
}

// Once the lifespan is reached the loss is a percentage of the present condition, no longer a
// point on the curve: from 50, a draw of 5 leaves 47.5 and a draw of 9 leaves 45.5. The age is
// raised before the rule is chosen, which is why a car of 9 years already falls under it.
TEST_F(CarTest, FromTheYearTheLifespanIsReachedACarLosesUpToNinePercentAYear) {
  for (int draw : {0, 5, 9}) {
    SCOPED_TRACE(draw);
    auto car = Car(CarModel(20000, 3, 3, 2), 9, 50);  // reaches its 10 years in this step
    ScriptedDraws draws({draw});
    car->IncrementAge();
    EXPECT_EQ(car->Age, 10);
    EXPECT_FLOAT_EQ(car->Condition, 50 * (1 - draw / 100.0f));
  }
}

TEST_F(CarTest, TheBreakdownDrawIsCappedByReliability) {
  struct Case {
    int reliability;
    size_t cap;
  };
  // The cap is the number of values the first draw can take. With a cap of 100 the draws 1 to 99
  // break the car, with a cap of 5 only 1 to 4 do, so a smaller cap means fewer breakdowns.
  const Case cases[] = {{1, 100}, {2, 70}, {3, 50}, {4, 25}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reliability);
    const auto outcomes = ForEachFirstDraw([&] {
      auto car = Car(CarModel(20000, 3, c.reliability), 4, 0);
      car->CheckForAnnualCarRepair();
      return car->ActiveRepair != nullptr;
    });
    EXPECT_EQ(outcomes.size(), c.cap);
    // Condition 0 and a second draw of 0: any first draw above 0 breaks the car.
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), true), static_cast<long>(c.cap) - 1);
  }
}

TEST_F(CarTest, SomeCarsCannotBreakDown) {
  struct Case {
    const char* what;
    int reliability, age, ageAtLastRepair;
    float condition;
    bool pendingRepair;
  };
  // Apart from the first row, the condition is 0, which would let nearly any draw break the car,
  // so the rule named in the row must be what prevents it. In the first row the condition of 100
  // does it, since the highest first draw is 99.
  const Case cases[] = {
      {"the most reliable score in perfect condition", 1, 4, 0, 100, false},
      {"a reliability outside 1 to 5", 0, 4, 0, 0, false},
      {"another reliability outside 1 to 5", 6, 4, 0, 0, false},
      {"a new car before its fourth year", 1, 3, 0, 0, false},
      {"three years after the last breakdown", 1, 9, 6, 0, false},
      {"a repair still pending", 1, 9, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto outcomes = ForEachFirstDraw([&] {
      auto car = Car(CarModel(20000, 3, c.reliability), c.age, c.condition);
      car->AgeAtLastRepair = c.ageAtLastRepair;
      if (c.pendingRepair) car->ActiveRepair = Repair(CAR_REPAIR_TYPE::_ACCIDENT, 10);
      car->CheckForAnnualCarRepair();
      // The pending repair is an accident, so a breakdown that wrongly replaced it would show up
      // as a part.
      return car->ActiveRepair != nullptr && car->ActiveRepair->Type == CAR_REPAIR_TYPE::_PART;
    });
    // Without this the count of 0 below would also pass if the body had never run.
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), true), 0);
  }
}

TEST_F(CarTest, AWornOutCarIsMarkedForTheScrapyardInsteadOfBreakingDown) {
  struct Case {
    int age, reliability;
    float condition;
    bool scrapped;
  };
  // Lifespan 10: scrapped from 12.5 years in a condition below 2, whatever the reliability.
  const Case cases[] = {{13, 3, 1.9f, true}, {13, 0, 0, true}, {12, 3, 0, false}, {13, 3, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << ", condition " << c.condition);
    auto car = Car(CarModel(20000, 3, c.reliability, 2), c.age, c.condition);
    ScriptedDraws draws({0, 0});  // no breakdown for the cars that are kept
    car->CheckForAnnualCarRepair();
    EXPECT_EQ(car->NeedsToBeScrapped, c.scrapped);
    EXPECT_EQ(car->ActiveRepair, nullptr);
  }
}

TEST_F(CarTest, ABreakdownBreaksACataloguePartAtAPriceByTheModelsCost) {
  Life()->DeterministicCostAdjustmentPercent = 0.9f;
  ASSERT_FALSE(PalimorDataHub::GetAllCarParts().empty());
  for (float cost : {20000.0f, 60000.0f}) {
    SCOPED_TRACE(cost);
    auto car = Car(CarModel(cost, 3, 1), 7, 10);
    ScriptedDraws draws({99, 0});  // 10 + 0 < 99
    car->CheckForAnnualCarRepair();
    ASSERT_TRUE(car->ActiveRepair);
    const PalimorSimCarRepair& repair = *car->ActiveRepair;
    ASSERT_TRUE(repair.Part);
    EXPECT_EQ(repair.Type, CAR_REPAIR_TYPE::_PART);
    // This age starts the pause between breakdowns: three years later the car still cannot break
    // down again.
    EXPECT_EQ(car->AgeAtLastRepair, 7);
    const auto& terms = repair.Part->BrokenTerms;
    EXPECT_NE(std::find(terms.begin(), terms.end(), repair.BrokenPartTerm.value_or("?")), terms.end());
    // The price factor starts to rise at a model cost of 30000. For the car of 60000 a part with a
    // base cost of 100 would come to 100 x 2 x 0.9 = 180, for the car of 20000 to 90.
    EXPECT_FLOAT_EQ(repair.Cost, repair.Part->BaseCost * (cost >= 30000 ? cost / 30000 : 1) * 0.9f);
    EXPECT_EQ(repair.DescriptiveString(), *repair.BrokenPartTerm + " " + repair.Part->Name);
  }
}

// The shares for scores 1 to 5 are 2.5, 7.5, 15, 30 and 60 % of the 14000. Scores 0 and 6 lie
// outside the scale and cost nothing.
TEST_F(CarTest, AccidentDamageIsAShareOfTheValueBySeriousness) {
  const auto car = Car(CarModel(20000, 3), 5);  // worth 14000
  const float costs[] = {0, 350, 1050, 2100, 4200, 8400, 0};
  for (int score = 0; score <= 6; ++score) {
    SCOPED_TRACE(score);
    EXPECT_FLOAT_EQ(car->RepairCostForAccidentSeriousness(score), costs[score]);
  }
}

TEST_F(CarTest, TheRepairTextNamesTheDamage) {
  auto part = std::make_shared<PalimorDataCarPart>();
  part->Name = "windshield";
  auto broken = Repair(CAR_REPAIR_TYPE::_PART, 100);
  broken->Part = part;
  broken->BrokenPartTerm = "cracked";
  EXPECT_EQ(broken->DescriptiveString(), "cracked windshield");
  EXPECT_EQ(Repair(CAR_REPAIR_TYPE::_ACCIDENT, 100)->DescriptiveString(), "accident damage");
  EXPECT_EQ(Repair(7, 100)->DescriptiveString(), "");
}

TEST_F(CarTest, TheCarLoanTestMeasuresTheValueAndAsksAFifthOfItInTheBank) {
  // The car is worth 14000 and sells for 16000.
  struct Case {
    const char* what;
    int loans;
    float balance;
    int occupation;  // 0 none, 2 job, 3 military
    float salary;
    int reason;
  };
  // The number of loans counts against a buyer who could pay the 14000 in cash, while one who is
  // short of cash is judged by job, salary and balance. The balance of 2000 is more than a tenth
  // of the price (1600) but less than a fifth of the value (2800), so it tells the two measures
  // apart.
  const Case cases[] = {
      {"cash, five loans", 5, 14000, 0, 0, LOAN_REJECTION_REASON::_NUMBER_OF_LOANS},
      {"cash, four loans", 4, 14000, 0, 0, LOAN_REJECTION_REASON::_NONE},
      {"short of cash, five loans, employed", 5, 5000, 2, 20000, LOAN_REJECTION_REASON::_NONE},
      {"short of cash, jobless", 0, 13999, 0, 0, LOAN_REJECTION_REASON::_NO_JOB},
      {"a salary below the value", 0, 5000, 2, 13999, LOAN_REJECTION_REASON::_FINANCES},
      {"a salary of exactly the value", 0, 5000, 3, 14000, LOAN_REJECTION_REASON::_NONE},
      {"exactly a fifth of the value", 0, 2800, 2, 20000, LOAN_REJECTION_REASON::_NONE},
      {"a tenth of the price is not enough", 0, 2000, 2, 20000, LOAN_REJECTION_REASON::_FINANCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The life is shared by all the rows, so cars, occupation and balance are set anew for each
    // one.
    Life()->CarArray.clear();
    for (int i = 0; i < c.loans; ++i) {
      auto owned = Car(CarModel(5000));
      owned->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 5000);
      Life()->CarArray.push_back(owned);
    }
    Life()->CarArray.push_back(Car(CarModel(5000)));  // paid for: not counted
    hero->Occupation = nullptr;
    if (c.occupation == 2) GiveJob(c.salary);
    if (c.occupation == 3) PutInMilitary(c.salary);
    SetBalance(c.balance);
    auto offer = Car(CarModel(20000, 3), 5);
    offer->DealerPrice = 16000;
    EXPECT_EQ(offer->CarLoanRejectionReason(), c.reason);
  }
}

// The down payment is a tenth of the dealer's 20000; the model's 30000 plays no part. The monthly
// 323.44 pays off 18000 in 60 months at 3 % a year. Origination does not check the balance, which
// goes from 1000 to -1000.
TEST_F(CarTest, ACarLoanIsOnTheDealersPriceAndItsDownPaymentLeavesAtOnce) {
  SetBalance(1000);
  auto car = Car(CarModel(30000), 2);
  car->DealerPrice = 20000;
  car->OriginateLoanForCar();
  ASSERT_TRUE(car->CarLoan);
  EXPECT_EQ(car->CarLoan->LoanType, LOAN_TYPE::_CAR_LOAN);
  EXPECT_EQ(car->CarLoan->YearsLeft, 5);
  EXPECT_TRUE(car->CarLoan->Active);
  EXPECT_FLOAT_EQ(car->CarLoan->DownPayment, 2000);
  EXPECT_FLOAT_EQ(car->CarLoan->Balance, 18000);
  EXPECT_NEAR(car->CarLoan->StandardMonthlyPaymentAmount(), 323.44f, 0.005f);
  EXPECT_FLOAT_EQ(Finances().BankBalance, -1000);
}

TEST_F(CarTest, TheDearestCarSortsFirstAndItsPictureFollowsItsColour) {
  auto cheap = Car(CarModel(20000));
  cheap->DealerPrice = 9000;
  auto dear = Car(CarModel(20000));
  dear->DealerPrice = 25000;
  EXPECT_LT(dear->CompareTo(*cheap), 0);
  EXPECT_GT(cheap->CompareTo(*dear), 0);
  cheap->DealerPrice = 25000;
  EXPECT_EQ(cheap->CompareTo(*dear), 0);

  // The picture is the colour minus 1 for colours 1 to 21, and 272 for a colour outside that
  // range.
  const std::pair<int, int> pictures[] = {{1, 0}, {5, 4}, {21, 20}, {0, 272}, {22, 272}};
  for (const auto& [color, picture] : pictures) {
    SCOPED_TRACE(color);
    cheap->Color = color;
    EXPECT_EQ(PalimorEmojiHub::EmojiForCar(*cheap), picture);
  }
}

}  // namespace
