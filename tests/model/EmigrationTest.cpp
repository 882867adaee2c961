// Moving abroad: whether a place admits the hero (home always, never while serving, the wanted
// always, the restricted only when rich), one answer per hero year, and what the move costs.
#include <gtest/gtest.h>

#include <memory>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimPlace.h"
#include "tests/model/DrawsByRange.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// Checks whether a destination lets the hero in, how long that answer holds and what the move
// costs. Each test sets the hero's occupation, history and bank balance, builds a destination and
// scripts the random draws by their range, so the outcome does not depend on the order of the
// rolls. The answer and the hero's age at the time are stored on the place itself, and a test that
// wants a new answer has to reset that age or change the hero's. The fixture adds finances to the
// life, since the tests set the bank balance there.
class EmigrationTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Life()->Finances = std::make_shared<PalimorSimFinances>();
  }

  // The crime lies in the birthplace, yet the cases abroad show that the record also restricts
  // entry to other countries.
  void GiveCriminalRecord() {
    past->PrisonerHistoryArray.push_back(Term({hero->PlaceOfBirth}, PRISONER_DISCHARGE_TYPE::_COMPLETED));
  }
};

TEST_F(EmigrationTest, WhoIsLetInAndWhoIsNot) {
  enum class To { Birthplace, BirthplaceReadBack, Abroad };
  struct Case {
    const char* what;
    To to;
    bool serving, record, wanted;
    int strictness, strictDraw;
    float balance;
    int barDraw;
    bool admitted;
  };
  // Serving refuses even the birthplace, while being home or being wanted there outweighs both a
  // record and strictness 5. For the restricted, the balance must exceed 250000 plus the draw:
  // with a draw of 499999 the bar is 749999, so that balance fails and 750000 passes. At
  // strictness 3 a draw of 1 restricts the hero and a draw of 2 does not.
  const Case cases[] = {
      {"home", To::Birthplace, false, true, false, 5, 0, 0.0f, 0, true},
      {"home, read back from the save file", To::BirthplaceReadBack, false, true, false, 5, 0, 0.0f, 0, true},
      {"home while serving", To::Birthplace, true, false, false, 0, 0, 0.0f, 0, false},
      {"abroad while serving", To::Abroad, true, false, false, 0, 0, 0.0f, 0, false},
      {"abroad, nothing against", To::Abroad, false, false, false, 0, 0, 0.0f, 0, true},
      {"wanted there for open crimes", To::Abroad, false, true, true, 5, 0, 0.0f, 0, true},
      {"a record, poor", To::Abroad, false, true, false, 0, 0, 250000.0f, 0, false},
      {"a record, rich", To::Abroad, false, true, false, 0, 0, 250001.0f, 0, true},
      {"a record, rich, a high bar", To::Abroad, false, true, false, 0, 0, 749999.0f, 499999, false},
      {"a record, richer than the highest bar", To::Abroad, false, true, false, 0, 0, 750000.0f, 499999,
       true},
      {"a strict country, let through", To::Abroad, false, false, false, 3, 2, 0.0f, 0, true},
      {"a strict country, restricted", To::Abroad, false, false, false, 3, 1, 0.0f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->Occupation = c.serving ? std::make_shared<PalimorSimOccupationMilitary>() : nullptr;
    past->PrisonerHistoryArray.clear();
    past->OpenCrimeArray.clear();
    if (c.record) GiveCriminalRecord();
    Life()->Finances->BankBalance = c.balance;
    hero->PlaceOfBirth->Country->Strictness = c.strictness;

    std::shared_ptr<PalimorSimPlace> destination = hero->PlaceOfBirth;
    // An equal copy of the birthplace stands in for one loaded from a save, so home must be
    // recognised by its values.
    if (c.to == To::BirthplaceReadBack)
      destination = Place(Country("Testland", "tl", c.strictness), "Testville");
    if (c.to == To::Abroad) destination = Place(Country("Farland", "fl", c.strictness), "Port");
    // The open crime is in another city of the destination's country, so being wanted applies to
    // the whole country.
    if (c.wanted) past->OpenCrimeArray.push_back(Crime(1, Place(destination->Country, "Elsewhere")));
    // Several cases use the same birthplace object, which would otherwise repeat the answer stored
    // by an earlier case.
    destination->AgeAtLastEmigrationPermission = 0;  // no answer yet this year

    DrawsByRange draws;
    draws.Answer(0, 5, c.strictDraw).Answer(0, 500000, c.barDraw);
    EXPECT_EQ(destination->WillPermitHeroToEmigrate(), c.admitted);
    EXPECT_EQ(destination->LastEmigrationPermission, c.admitted);
    EXPECT_EQ(destination->AgeAtLastEmigrationPermission, 30);
  }
}

TEST_F(EmigrationTest, TheAnswerStandsForTheHeroYear) {
  GiveCriminalRecord();
  Life()->Finances->BankBalance = 500000.0f;
  const auto destination = Place(Country("Farland", "fl"), "Port");
  {
    // The inner block ends this object before the next one is made. Its destructor clears the
    // generator's script and would otherwise wipe out the later one.
    DrawsByRange draws;
    draws.Answer(0, 500000, 0);
    EXPECT_TRUE(destination->WillPermitHeroToEmigrate());
  }
  DrawsByRange draws;
  draws.Always(0, 500000, 499999);  // the bar is now out of reach
  // Now both the service and the raised bar of 749999 speak against the hero, so a fresh decision
  // would refuse. The answer stays true only because the stored one is reused, and the zero count
  // confirms that no bar was drawn.
  hero->Occupation = std::make_shared<PalimorSimOccupationMilitary>();
  EXPECT_TRUE(destination->WillPermitHeroToEmigrate()) << "the same answer within the year";
  EXPECT_EQ(draws.Count(0, 500000), 0);
  hero->Age = 31;
  EXPECT_FALSE(destination->WillPermitHeroToEmigrate());
  EXPECT_EQ(destination->AgeAtLastEmigrationPermission, 31);
}

TEST_F(EmigrationTest, TheMoveCostsByContinentAndPriceLevelWithAFloorAndTheLifesCostFactor) {
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_TRUE(us);
  // The cases set the country's price as a multiple of the US price, so a zero here would make
  // every ratio meaningless.
  ASSERT_GT(us->PriceOfCoke, 0.0f);
  struct Case {
    const char* what;
    bool sameContinent;
    float priceRatio, costFactor;
    float cost;
  };
  // The base is 2500 to another continent and 1250 within the same one, multiplied by the price
  // ratio, raised to at least 750 and only then multiplied by the cost factor. A quarter of 2500
  // is 625, so the floor gives 750 and a factor of 1.1 makes it 825; applying the factor first
  // would have given 750.
  const Case cases[] = {
      {"another continent, a quarter of the price", false, 0.25f, 1.0f, 750.0f},
      {"the same, at the highest cost factor", false, 0.25f, 1.1f, 825.0f},
      {"another continent, the same price", false, 1.0f, 0.9f, 2250.0f},
      {"another continent, twice the price", false, 2.0f, 1.0f, 5000.0f},
      {"the same continent, the same price", true, 1.0f, 1.0f, 1250.0f},
      {"the same continent, a quarter of the price", true, 0.25f, 1.0f, 750.0f},
      {"the same continent, at the floor", true, 0.6f, 1.0f, 750.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Life()->DeterministicCostAdjustmentPercent = c.costFactor;
    auto country = Country("Farland", "fl");
    country->Continent = c.sameContinent ? hero->PlaceOfResidence->Country->Continent : "Elsewhere";
    country->PriceOfCoke = us->PriceOfCoke * c.priceRatio;
    EXPECT_FLOAT_EQ(Place(country, "Port")->CostToEmigrate(), c.cost);
  }
}

// The pinned catalogue holds only France, so there is no US price to compare with. The country's
// price of 0.5 then has no effect, and the full 2500 for another continent remains.
TEST_F(EmigrationTest, WithoutAPriceOfTheUsCountryTheBaseIsNotScaled) {
  PinAsset("ENC_countries",
           "Continent,Name,Code,DefiniteArticle,Demonym,ReversesNames,Cities,Religion,Disasters,TravelAppeal,"
           "Volatility,Strictness,Population,PriceOfCoke,LifeExpectancyMale,LifeExpectancyFemale,"
           "RetirementAgeMale,RetirementAgeFemale,DrivingAge,SchoolLeavingAge,Hdi,TopTaxRate,DeathPenalty,"
           "Prostitution\n"
           "Europe,France,fr,no,French,no,Paris,None,,5,1,2,1000,$1.80,70,80,65,65,16,16,0.9,30%,no,no\n");
  auto country = Country("Farland", "fl");
  country->Continent = "Elsewhere";
  country->PriceOfCoke = 0.5f;
  EXPECT_FLOAT_EQ(Place(country, "Port")->CostToEmigrate(), 2500.0f);
}

}  // namespace
