// Houses: a broker's offer drawn from its type, the value by price score, rooms, condition and the
// hero's age, the texts, the yearly wear, the mortgage test and origination, the order and picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "tests/model/MoneyTestSupport.h"

namespace {

using HouseTest = MoneyTest;

// Runs house objects against hand-computed results, with the hero, the current life and the bank
// balance all held by the shared fixture. Tests of the drawing constructor feed it a fixed list of
// random draws, so the order of the numbers in a script must match the order in which the
// constructor asks for them. The other tests build a house with fixed values through House and
// then change the hero or the balance, because value and mortgage rules read those at the moment
// of the call. Most amounts derive from price score 3, worth 50000 a bedroom, which makes the
// two-bedroom house of the mortgage tests worth 100000.
std::shared_ptr<PalimorDataHouseType> OfferType(int minAge, int maxAge) {
  auto type = std::make_shared<PalimorDataHouseType>();
  type->Name = "bungalow";
  type->AlternateNameArray = {"", "cottage"};
  type->DescriptorArray = {"cosy", "draughty"};
  type->MinBedrooms = 2;
  type->MaxBedrooms = 4;
  type->MinBathrooms = 1;
  type->MaxBathrooms = 2;
  type->MinAge = minAge;
  type->MaxAge = maxAge;
  return type;
}

// Each script holds only the draws its path uses, so its length varies. A new build skips age and
// condition, a type with a minimum age skips the new-build question, equal age limits take no age
// draw, and a house without a descriptor skips the choice of one. A draw is an offset from the
// lower limit: in the first case bedrooms 2 gives 2 + 2 = 4, and factor 29 gives 1.15 - 0.29 =
// 0.86.
TEST_F(HouseTest, AnOfferIsDrawnFromItsType) {
  struct Case {
    const char* what;
    int minAge, maxAge;
    std::vector<int> draws;
    int age;
    float condition;
    const char* name;
    const char* descriptor;
    int bedrooms, bathrooms;
    float valueAdj;
  };
  // In the second case draw 1 declines the new build, 25 is the age and 94 gives condition 5 + 94
  // = 99. Name draw 0 must yield the type's own name and never the empty alternate.
  const Case cases[] = {
      // new build?, [age, condition], name, descriptor?, [which], bedrooms, bathrooms, value factor
      {"a new build", 0, 30, {0, 1, 0, 1, 2, 1, 29}, 0, 100, "cottage", "draughty", 4, 2, 0.86f},
      {"an old house, no descriptor", 0, 30, {1, 25, 94, 0, 2, 0, 0, 0}, 25, 99, "bungalow", "", 2, 1, 1.15f},
      {"age 2 is in perfect condition", 2, 2, {0, 0, 0, 0, 0, 0}, 2, 100, "bungalow", "cosy", 2, 1, 1.15f},
      {"age 3 has 90 to 99", 3, 3, {9, 0, 0, 0, 0, 0, 0}, 3, 99, "bungalow", "cosy", 2, 1, 1.15f},
      {"10 to 19 has 75 to 99", 10, 20, {9, 0, 0, 0, 0, 0, 0, 0}, 19, 75, "bungalow", "cosy", 2, 1, 1.15f},
      {"20 and over has 5 to 99", 20, 60, {0, 0, 0, 0, 0, 0, 0, 0}, 20, 5, "bungalow", "cosy", 2, 1, 1.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDraws draws(c.draws);
    const PalimorSimHouse house(OfferType(c.minAge, c.maxAge));
    EXPECT_EQ(house.Age, c.age);
    EXPECT_FLOAT_EQ(house.Condition, c.condition);
    EXPECT_EQ(house.ChosenTypeName, c.name);
    EXPECT_EQ(house.ChosenDescriptor, c.descriptor);
    EXPECT_EQ(house.Bedrooms, c.bedrooms);
    EXPECT_EQ(house.Bathrooms, c.bathrooms);
    EXPECT_FLOAT_EQ(house.ValueAdj, c.valueAdj);
    EXPECT_EQ(house.YearsOwnedByHero, 0);
  }
}

// Equal limits force one bedroom and five bathrooms whatever is drawn, so no script is needed. The
// cap then cuts the bathrooms to 1 + 2 = 3, even though that is below the type's own minimum of 5.
TEST_F(HouseTest, AnOfferNeverHasMoreThanTwoBathroomsOverItsBedrooms) {
  auto type = OfferType(5, 5);
  type->MinBedrooms = type->MaxBedrooms = 1;
  type->MinBathrooms = type->MaxBathrooms = 5;
  const PalimorSimHouse house(type);
  EXPECT_EQ(house.Bedrooms, 1);
  EXPECT_EQ(house.Bathrooms, 3);
}

TEST_F(HouseTest, ANewBuildComesOneTimeInFiveAndOnlyWhenTheTypeAllowsIt) {
  int newBuilds = 0;
  // The second scripted number makes an existing house 10 years old. Without it a drawn age of 0,
  // which this type allows, could be mistaken for a new build and spoil the count.
  for (int first = 0; first < 5; ++first) {
    ScriptedDraws draws({first, 10});
    if (PalimorSimHouse(OfferType(0, 30)).Age == 0) ++newBuilds;
  }
  EXPECT_EQ(newBuilds, 1);
  // With a minimum age the first draw is the age itself.
  ScriptedDraws draws({0});
  EXPECT_EQ(PalimorSimHouse(OfferType(1, 30)).Age, 1);
}

// The value is the price per bedroom times (bedrooms + half the bathrooms), times the house's own
// factor, times 0.8 + 0.2 x condition / 100. With score 3, two bedrooms and one bathroom that is
// 50000 x 2.5 = 125000, and a factor of 0.9 brings it to 112500. Scores outside 1 to 5 fall back
// to the price of score 1.
TEST_F(HouseTest, TheValueFollowsPriceScoreRoomsAndCondition) {
  struct Case {
    const char* what;
    int priceScore, bedrooms, bathrooms;
    float valueAdj, condition, value;
  };
  const Case cases[] = {
      {"score 2", 2, 1, 0, 1.0f, 100, 25000},
      {"score 3", 3, 1, 0, 1.0f, 100, 50000},
      {"score 4", 4, 1, 0, 1.0f, 100, 80000},
      {"score 5", 5, 1, 0, 1.0f, 100, 150000},
      {"score 1", 1, 1, 0, 1.0f, 100, 15000},
      {"score 0 prices like 1", 0, 1, 0, 1.0f, 100, 15000},
      {"score 6 prices like 1", 6, 1, 0, 1.0f, 100, 15000},
      {"a bathroom is half a bedroom", 3, 2, 1, 1.0f, 100, 125000},
      {"the house's own factor", 3, 2, 1, 0.9f, 100, 112500},
      {"condition 0 keeps 80 %", 3, 1, 0, 1.0f, 0, 40000},
      {"condition 50 keeps 90 %", 3, 1, 0, 1.0f, 50, 45000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto house = House(HouseType(c.priceScore), c.bedrooms, c.bathrooms, c.valueAdj, c.condition);
    EXPECT_FLOAT_EQ(house->PropertyValue(), c.value);
    // Upkeep is one percent of the current value a year, so it falls along with the condition.
    EXPECT_FLOAT_EQ(house->MonthlyExpense(), c.value / 100 / 12);
  }
}

TEST_F(HouseTest, AHouseThatGainsValueGrowsThreePercentForEachYearOfTheHerosAgePast18) {
  const auto gaining = House(HouseType(3, true), 1, 0);
  const auto flat = House(HouseType(3, false), 1, 0);
  // Ages up to 18 must give no growth at all. A bare power with a negative exponent would make the
  // house cheaper for a young hero.
  for (int age : {0, 10, 18}) {
    SCOPED_TRACE(age);
    hero->Age = age;
    EXPECT_FLOAT_EQ(gaining->PropertyValue(), 50000);
  }
  hero->Age = 28;
  // Growth compounds, so ten years give about 1.344 and not 1.30. The looser tolerance leaves room
  // for float error in the power.
  EXPECT_NEAR(gaining->PropertyValue() / 50000, std::pow(1.03, 10), 1e-5);
  EXPECT_FLOAT_EQ(flat->PropertyValue(), 50000);
  hero->Age = 19;
  EXPECT_FLOAT_EQ(gaining->PropertyValue(), 51500);
}

// HouseStringWithSpecsWithDescriptorIsCapitalized takes its three flags in the order specs,
// descriptor, capitals. The capitals reach the descriptor, the name and the added word, but not
// the "br/ba" part.
TEST_F(HouseTest, TheNameForTextsTakesDescriptorHomeCapitalsAndSpecsOnRequest) {
  auto type = HouseType();
  type->RequiresHomeAfterName = true;
  auto house = House(type, 3, 2);
  house->ChosenDescriptor = "cosy";
  struct Case {
    bool specs, descriptor, capitalized;
    const char* text;
  };
  const Case cases[] = {
      {false, false, false, "bungalow home"},        {false, true, false, "cosy bungalow home"},
      {false, true, true, "Cosy Bungalow Home"},     {true, true, true, "3br/2ba Cosy Bungalow Home"},
      {true, false, false, "3br/2ba bungalow home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(house->HouseStringWithSpecsWithDescriptorIsCapitalized(c.specs, c.descriptor, c.capitalized),
              c.text);
  }
  // An empty descriptor must leave no leading space even when it is asked for. A missing type name
  // is different: the space before "home" stays.
  house->ChosenDescriptor = "";
  EXPECT_EQ(house->HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, false), "bungalow home");
  house->ChosenTypeName.reset();
  EXPECT_EQ(house->HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, false), " home");
}

TEST_F(HouseTest, TheDescriptionEndsWithTheRoundedPrice) {
  // 1.15 x 7500 x 0.998 is 8607.75: rounded up, not cut off.
  auto house = House(HouseType(1), 0, 1, 1.15f, 99);
  house->ChosenDescriptor = "cosy";
  // Pins the exact value first, so that a failure of the text below points to the rounding or the
  // format and not to the price. Half a bedroom at 15000 gives the 7500.
  ASSERT_FLOAT_EQ(house->PropertyValue(), 8607.75f);
  EXPECT_EQ(house->Description(), "0br/1ba Cosy Bungalow ($8,608)");
}

// IncrementAge raises the age first and then tests the new age, so a house of 9 is already subject
// to wear. Reaching 10, 20 and 50 each adds one more draw, and every draw of 1 costs one point of
// condition: from 49 the draws 1, 1, 0 leave 98.
TEST_F(HouseTest, WearBeginsAtTenAndGrowsAtTwentyAndFifty) {
  struct Case {
    int ageBefore;
    std::vector<int> draws;
    float condition;
  };
  const Case cases[] = {
      {8, {1, 1, 1}, 100},  // no draw below 10
      {9, {0}, 100},       {9, {1}, 99},        {19, {1, 0}, 99},
      {19, {1, 1}, 98},    {49, {1, 1, 0}, 98}, {49, {1, 1, 1}, 97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ageBefore << " with " << c.draws.size() << " draws");
    auto house = House(HouseType(), 2, 1, 1.0f, 100);
    house->Age = c.ageBefore;
    house->YearsOwnedByHero = 3;
    ScriptedDraws draws(c.draws);
    house->IncrementAge();
    EXPECT_EQ(house->Age, c.ageBefore + 1);
    EXPECT_EQ(house->YearsOwnedByHero, 4);
    EXPECT_FLOAT_EQ(house->Condition, c.condition);
  }
}

// With the full price in the bank only the number of mortgages matters, and a fifth existing one
// blocks the next. With less, employment is tested first, then a salary of at least 20 % and a
// balance of at least 10 % of the value; both limits are inclusive.
TEST_F(HouseTest, TheMortgageTestChecksLoansOnlyForAHeroWhoCouldPayCash) {
  // The house is worth 100000.
  struct Case {
    const char* what;
    int mortgages;
    float balance;
    int occupation;  // 0 none, 2 job, 3 military, 4 prison
    float salary;
    int reason;
  };
  const Case cases[] = {
      {"cash, five mortgages", 5, 100000, 0, 0, LOAN_REJECTION_REASON::_NUMBER_OF_LOANS},
      {"cash, four mortgages", 4, 100000, 0, 0, LOAN_REJECTION_REASON::_NONE},
      {"short of cash, five mortgages, jobless", 5, 99999, 0, 0, LOAN_REJECTION_REASON::_NO_JOB},
      {"short of cash, five mortgages, employed", 5, 50000, 2, 30000, LOAN_REJECTION_REASON::_NONE},
      {"in prison", 0, 50000, 4, 0, LOAN_REJECTION_REASON::_NO_JOB},
      {"serving", 0, 50000, 3, 30000, LOAN_REJECTION_REASON::_NONE},
      {"a salary of exactly a fifth", 0, 50000, 2, 20000, LOAN_REJECTION_REASON::_NONE},
      {"a salary below a fifth", 0, 50000, 2, 19999, LOAN_REJECTION_REASON::_FINANCES},
      {"a balance of exactly a tenth", 0, 10000, 2, 30000, LOAN_REJECTION_REASON::_NONE},
      {"a balance below a tenth", 0, 9999, 2, 30000, LOAN_REJECTION_REASON::_FINANCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The life and the hero outlast each case, so houses and occupation are reset before the next
    // one is set up.
    Life()->HouseArray.clear();
    for (int i = 0; i < c.mortgages; ++i) {
      auto owned = House(HouseType());
      owned->Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, 1000);
      Life()->HouseArray.push_back(owned);
    }
    // In the case with four mortgages this is the fifth house, so counting houses instead of
    // mortgages would wrongly refuse the offer.
    Life()->HouseArray.push_back(House(HouseType()));  // owned outright: not counted
    hero->Occupation = nullptr;
    if (c.occupation == 2) GiveJob(c.salary);
    if (c.occupation == 3) PutInMilitary(c.salary);
    if (c.occupation == 4) hero->Occupation = std::make_shared<PalimorSimOccupationPrisoner>();
    SetBalance(c.balance);
    const auto offer = House(HouseType(3), 2, 0);
    ASSERT_FLOAT_EQ(offer->PropertyValue(), 100000);
    EXPECT_EQ(offer->MortgageRejectionReason(), c.reason);
  }
}

// OriginateMortgage does not ask MortgageRejectionReason or look for enough cash; a caller has to
// test that beforehand. Ten percent of 100000 leaves the bank, 5000 - 10000 = -5000, and the other
// 90000 becomes the loan.
TEST_F(HouseTest, AMortgageTakesTheDownPaymentAtOnceEvenIntoDebt) {
  SetBalance(5000);
  const auto house = House(HouseType(3), 2, 0);
  house->OriginateMortgage();
  ASSERT_TRUE(house->Mortgage);
  const PalimorSimLoan& mortgage = *house->Mortgage;
  EXPECT_EQ(mortgage.LoanType, LOAN_TYPE::_MORTGAGE);
  EXPECT_EQ(mortgage.YearsLeft, 30);
  EXPECT_TRUE(mortgage.Active);
  EXPECT_FLOAT_EQ(mortgage.DownPayment, 10000);
  EXPECT_FLOAT_EQ(mortgage.FinancedAmount, 90000);
  EXPECT_FLOAT_EQ(mortgage.Balance, 90000);
  EXPECT_NEAR(mortgage.StandardMonthlyPaymentAmount(), 429.67f, 0.005f);
  EXPECT_FLOAT_EQ(Finances().BankBalance, -5000);
}

TEST_F(HouseTest, TheDearestHouseSortsFirstAndItsPictureFollowsTheValue) {
  const auto cheap = House(HouseType(3), 2, 0);  // 100000
  const auto dear = House(HouseType(5), 2, 0);   // 300000
  const auto equal = House(HouseType(3), 2, 0);
  EXPECT_LT(dear->CompareTo(*cheap), 0);
  EXPECT_GT(cheap->CompareTo(*dear), 0);
  EXPECT_EQ(cheap->CompareTo(*equal), 0);
  std::vector<std::shared_ptr<PalimorSimHouse>> market{cheap, dear};
  // CompareTo is negative when the left house is worth more, so "less than 0" puts the dearest in
  // front. The cheap house goes in first to make the sort do real work.
  std::stable_sort(market.begin(), market.end(),
                   [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  EXPECT_EQ(market.front(), dear);

  EXPECT_EQ(PalimorEmojiHub::EmojiForHouse(*cheap), 126);
  EXPECT_EQ(PalimorEmojiHub::EmojiForHouse(*dear), 128);
}

}  // namespace
