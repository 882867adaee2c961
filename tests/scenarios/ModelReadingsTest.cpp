// What the scenario dialogs read from the model: the house repossession's refund of the hero's
// equity, the car dialogs' titles, the accident-prone car by its model, the partner's caption and
// the demanding child's picture.
#include <gtest/gtest.h>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataHouseType.h"
#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimLoan.h"
#include "platform/random/RandomGenerator.h"
#include "scenarios/career/PalimorScenarioCarAccident.h"
#include "scenarios/career/PalimorScenarioCarRepair.h"
#include "scenarios/career/PalimorScenarioCarScrap.h"
#include "scenarios/career/PalimorScenarioRepossession.h"
#include "scenarios/family/PalimorScenarioChildDemands.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Builds a scenario on a small hand-made life, opens it in a test game and compares what the
// dialog shows, or what the answer leaves in the model, with figures worked out in advance. The
// fixture holds one game and a settled life of a man of 30 with 1000 in the bank, which the tests
// fill with a house, cars, a partner or a child before opening anything. Scripted random numbers
// are global, so the destructor removes them after a test.
class ModelReadingsTest : public ::testing::Test {
 protected:
  ModelReadingsTest() : life(game.NewLife(30, GENDER::_MALE, 1000)) { fixtures::Settle(life); }
  ~ModelReadingsTest() override { RandomGenerator::SetScript(nullptr); }

  // A house worth 100000 with a mortgage of that balance.
  std::shared_ptr<PalimorSimHouse> MortgagedHouse(float balance) {
    auto house = AddHouse(life);
    house->Type = std::make_shared<PalimorDataHouseType>();
    house->Type->PriceScore = 3;
    house->Bedrooms = 2;
    house->ValueAdj = 1;
    house->Condition = 100;
    house->Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, 100000);
    house->Mortgage->Balance = balance;
    return house;
  }

  // Must stay declared before life: members are initialised in this order, and life is a reference
  // obtained from this game.
  TestGame game;
  PalimorLife& life;
};

TEST_F(ModelReadingsTest, TheBankRefundsTheEquityFixedWhenItCame) {
  auto house = MortgagedHouse(60000);
  game.Open(std::make_shared<PalimorScenarioRepossession>(house));
  // The refund is worked out when the scenario comes, so ruining the house between the dialog and
  // the answer must not lower it.
  house->Condition = 0;  // later wear changes nothing
  game.Choose("Cooperate with the bank");
  game.Settle();
  // The refund is 100000 - 60000 = 40000, on top of the 1000 already there.
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1000 + 40000);
  EXPECT_TRUE(life.HouseArray.empty());

  // Owing more than the house is worth refunds nothing.
  game.Open(std::make_shared<PalimorScenarioRepossession>(MortgagedHouse(120000)));
  game.Choose("Cooperate with the bank");
  game.Settle();
  // Here 100000 - 120000 would be -20000, yet the balance stays at 41000: the shortfall is not
  // charged to the hero.
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 41000);
}

TEST_F(ModelReadingsTest, TheCarDialogsAreTitledByMakeAndModel) {
  auto car = AddCar(life, true);
  car->Model = CarModel(1, 3);
  game.Open(std::make_shared<PalimorScenarioCarRepair>(car));
  EXPECT_EQ(game.ReadDialog().header, "Testa Roadster");
  game.Choose("I might fix it later");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Testa Roadster");  // the outcome
  // Closes the outcome, so that the next header read comes from the scrap dialog.
  game.TapBeside();
  game.Settle();
  game.Open(std::make_shared<PalimorScenarioCarScrap>(car));
  EXPECT_EQ(game.ReadDialog().header, "Testa Roadster");
}

TEST_F(ModelReadingsTest, TheAccidentProneCarIsTheUsableOneWhoseModelScoresHighest) {
  auto sedan = AddCar(life);
  sedan->Model = CarModel(1, 4);  // 60
  auto coupe = AddCar(life);
  coupe->Model = CarModel(3, 3);  // 75 x 1.25 = 93.75
  auto broken = AddCar(life, true);
  broken->Model = CarModel(3, 1);  // 100, but under repair
  // The broken car would win with 100 if repairs were ignored; among the usable ones 93.75 beats
  // 60.
  EXPECT_EQ(PalimorScenarioCarAccident::GetMostAccidentProneCar(), coupe);

  // The roll must stay below the unrounded score.
  for (const auto& [roll, eligible] : {std::pair{93, true}, std::pair{94, false}}) {
    SCOPED_TRACE(roll);
    // The script answers every draw with the same number. A score cut down to 93 would refuse the
    // roll of 93, since 93 is not below 93.
    RandomGenerator::SetScript([roll = roll](int, int) { return roll; });
    PalimorScenarioCarAccident accident;
    EXPECT_EQ(accident.ScenarioIsEligibleForRandomPush(), eligible);
  }
}

TEST_F(ModelReadingsTest, ThePartnersDialogIsCaptionedByTheRelationship) {
  AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  game.Open(std::make_shared<PalimorScenarioLoverLeaves>());
  EXPECT_EQ(game.ReadDialog().caption, "Wife");
}

TEST_F(ModelReadingsTest, TheDemandingChildShowsItsOwnPicture) {
  auto child = AddChild(life, 5);
  child->Gender = GENDER::_FEMALE;
  game.Open(std::make_shared<PalimorScenarioChildDemands>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.iconIndex, PalimorEmojiHub::EmojiForPerson(*child));
  // The fixed number catches a change in EmojiForPerson itself, which the comparison above would
  // follow unnoticed.
  EXPECT_EQ(view.iconIndex, 188);
  EXPECT_EQ(view.caption, "Daughter");
}

}  // namespace
}  // namespace kestrum::test
