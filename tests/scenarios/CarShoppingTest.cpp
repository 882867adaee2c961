// Car shopping: who may go to the dealers, the facts of a car on offer, buying it with a loan (or
// being refused one, for each reason) or with cash, and the cannot-afford message.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimLoan.h"
#include "scenarios/career/PalimorScenarioCarForSale.h"
#include "scenarios/career/PalimorScenarioCarSellers.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Compares pointers, so it finds this very car and not another with equal fields, such as a second
// one from MakeCar.
bool Holds(const std::vector<std::shared_ptr<PalimorSimCar>>& cars,
           const std::shared_ptr<PalimorSimCar>& car) {
  return std::find(cars.begin(), cars.end(), car) != cars.end();
}

// The ages 17 and 18 sit on either side of the limit. The hero of 12 lacks both age and license
// and is told only "Age", so age is the reason that comes first.
TEST(CarSellersTest, OnlyALicensedAdultMayShop) {
  struct Case {
    int age;
    bool licensed;
    std::string body;
    Rows table;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {18, true, "Go car shopping today!", {}, {"Shop for cars"}},
      {18, false, "You are unable to go car shopping.", {{"Reason", "No Driving License"}}, {}},
      {17, true, "You are unable to go car shopping.", {{"Reason", "Age"}}, {}},
      {12, false, "You are unable to go car shopping.", {{"Reason", "Age"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + (c.licensed ? " licensed" : ""));
    TestGame game;
    Settle(game.NewLife(c.age));
    game.Life().DrivingLicense = c.licensed;
    // The check takes no life as an argument, so it runs only after the new life and its license
    // are in place. It must agree with the dialog: eligible exactly when the shopping button is
    // offered.
    EXPECT_EQ(PalimorScenarioCarSellers::UserIsEligibleToGoCarShopping(), !c.buttons.empty());
    game.Open(std::make_shared<PalimorScenarioCarSellers>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Shopping");
    EXPECT_EQ(view.header, "Cars");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.table, c.table);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_TRUE(view.dismissButtonShown);
  }
}

// Each test starts with a hero of 30 who owns no car, and a named dealer. OnOffer puts a car into
// stock, Buy takes it through the sale dialog, and the tests then check where the car, the money
// and the loan ended up.
class CarForSaleTest : public ::testing::Test {
 protected:
  CarForSaleTest() : life(game.NewLife(30, GENDER::_MALE, 0)) {
    Settle(life);
    life.DeterministicCostAdjustmentPercent = 1;
    // The name opens the text of a refused loan application.
    dealer->CompanyName = "Honest Joe's Autos";
  }

  // A car of the model in the first dealer's stock of the hero's place, at the model's price.
  std::shared_ptr<PalimorSimCar> OnOffer(int age = 0, float condition = 100) {
    auto car = MakeCar(CarModel(), age, condition);
    // The asking price is set apart from the model's cost and stays 20000 for a used car too; a
    // test that needs another price overwrites it afterwards.
    car->DealerPrice = 20000;
    car->Dealer = dealer;
    Stock().push_back(car);
    return car;
  }
  // Returns a reference to the live stock, so OnOffer adds to it and later checks see what a
  // purchase removed.
  std::vector<std::shared_ptr<PalimorSimCar>>& Stock() {
    return life.Hero->PlaceOfResidence->AvailableCarsDealer1Array;
  }

  // Leaves the dialog that follows the choice open for the caller: the new ride, the refusal or
  // the cannot-afford message.
  void Buy(const std::shared_ptr<PalimorSimCar>& car, const std::string& how) {
    game.Open(std::make_shared<PalimorScenarioCarForSale>(car));
    game.Choose(how);
    game.Settle();
  }

  TestGame game;
  PalimorLife& life;
  std::shared_ptr<PalimorSimCompany> dealer = std::make_shared<PalimorSimCompany>();
};

TEST_F(CarForSaleTest, ANewCarShowsNoAgeAndNoConditionAUsedOneShowsBoth) {
  game.Open(std::make_shared<PalimorScenarioCarForSale>(OnOffer()));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Car");
  EXPECT_EQ(view.header, "New Testa Roadster");
  EXPECT_EQ(view.table,
            (Rows{{"Price", "$20,000"}, {"Color", "Red"}, {"Type", "Sedan"}, {"Monthly Expense", "$100"}}));
  EXPECT_TRUE(view.bars.empty());
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Apply for a car loan", "Buy it with cash"}));
  EXPECT_TRUE(view.dismissButtonShown);
  // The first offer is closed before the loop opens the next one, so that ReadDialog reads the
  // used car.
  game.PressDismissButton();
  game.Settle();

  for (const auto& [age, text] : {std::pair{1, "1 Year"}, std::pair{2, "2 Years"}}) {
    SCOPED_TRACE(age);
    game.Open(std::make_shared<PalimorScenarioCarForSale>(OnOffer(age, 64)));
    view = game.ReadDialog();
    EXPECT_EQ(view.header, "Used Testa Roadster");
    // For a used car Age comes at index 3, the place Monthly Expense has in a new car's table.
    EXPECT_EQ(view.table[3], (std::pair<std::string, std::string>{"Age", text}));
    ASSERT_EQ(view.bars.size(), 1u);
    EXPECT_EQ(view.bars[0].label, "Condition");
    // A condition of 64 fills 64 percent of the bar; the tolerance of 1 leaves room for rounding
    // of the width.
    EXPECT_NEAR(view.bars[0].width, 0.64f * view.bars[0].fullWidth, 1);
    game.PressDismissButton();
    game.Settle();
  }
}

TEST_F(CarForSaleTest, AnAcceptedLoanBuysTheCarAndLogsBothSentencesInOneEntry) {
  // A balance that covers the car's value is always good for a loan.
  life.Finances->BankBalance = 25000;
  const auto car = OnOffer();
  Buy(car, "Apply for a car loan");

  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "New ride");
  EXPECT_EQ(view.body, "You are now the owner of a new red Testa Roadster.");
  EXPECT_EQ(LoggedEntries(game),
            (std::vector<std::string>{
                "I applied for a car loan to buy a new red Testa Roadster. My application was "
                "accepted.\nI bought a new red Testa Roadster for $20,000!"}));
  // The same car object moves from the dealer's stock to the hero, and the next check makes sure
  // it isn't left in both.
  EXPECT_TRUE(Holds(life.CarArray, car));
  EXPECT_FALSE(Holds(Stock(), car));
  // The loan is dereferenced below, so a missing one must stop the test here.
  ASSERT_TRUE(car->CarLoan);
  // Only the down payment leaves the bank at the purchase, not the full 20000.
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 25000 - car->CarLoan->DownPayment);
  // Without this, a down payment of 0 would satisfy the check above with an untouched balance.
  EXPECT_GT(car->CarLoan->DownPayment, 0);
}

// Each case fails on one condition while the figures it sets meet the others. The car is worth
// 20000, so the bank must hold a fifth, 4000: a salary of 15000 fails with 10000 in the bank, and
// a salary of 50000 fails with 3999.
TEST_F(CarForSaleTest, EachRefusalShowsItsReasonAndLeavesTheCarWithTheDealer) {
  struct Case {
    const char* what;
    std::function<void(PalimorLife&)> setup;
    std::string reason;
    // Begins with a space because it is appended to the sentence about the application within the
    // same entry.
    std::string logged;
  };
  const Case cases[] = {
      {"a salary below the value",
       [](PalimorLife& l) {
         GiveJob(*l.Hero)->Salary = 15000;
         l.Finances->BankBalance = 10000;
       },
       "Insufficient Finances", " I was rejected on account of insufficient finances."},
      {"a fifth of the value not in the bank",
       [](PalimorLife& l) {
         GiveJob(*l.Hero)->Salary = 50000;
         l.Finances->BankBalance = 3999;
       },
       "Insufficient Finances", " I was rejected on account of insufficient finances."},
      {"no job", [](PalimorLife& l) { l.Finances->BankBalance = 10000; }, "No Employment",
       " I was rejected on account of not having a job."},
      {"five loans already",
       [](PalimorLife& l) {
         // Enough to cover the car's value, which otherwise secures a loan even without a job, so
         // the five open loans alone cause the refusal.
         l.Finances->BankBalance = 30000;
         for (int i = 0; i < 5; ++i)
           OwnCar(l)->CarLoan = std::make_shared<PalimorSimLoan>();
       },
       "Too Many Loans", " I was rejected on account of having too many open loans."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hides the fixture's game and life so that each case starts clean; the dealer is still the
    // fixture's.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    c.setup(life);
    // Taken after the setup, which changes the balance and in the last case adds five cars, so the
    // checks below compare with the state just before the application.
    const float balance = life.Finances->BankBalance;
    const size_t carsBefore = life.CarArray.size();
    auto car = MakeCar();
    car->DealerPrice = 20000;
    car->Dealer = dealer;
    // The second dealer's stock, whereas OnOffer uses the first, so cars from both lists are put
    // on offer in these tests.
    life.Hero->PlaceOfResidence->AvailableCarsDealer2Array.push_back(car);

    game.Open(std::make_shared<PalimorScenarioCarForSale>(car));
    game.Choose("Apply for a car loan");
    game.Settle();
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Rejected");
    EXPECT_EQ(view.body, "Honest Joe's Autos rejected your loan application for the new red Testa Roadster.");
    EXPECT_EQ(view.table, (Rows{{"Reason", c.reason}}));
    EXPECT_EQ(
        LoggedEntries(game),
        std::vector<std::string>{"I applied for a car loan to buy a new red Testa Roadster." + c.logged});
    EXPECT_TRUE(Holds(life.Hero->PlaceOfResidence->AvailableCarsDealer2Array, car));
    EXPECT_EQ(life.CarArray.size(), carsBefore);
    EXPECT_FALSE(car->CarLoan);
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, balance);
  }
}

TEST_F(CarForSaleTest, CashIsCountedInWholeDollarsAndThePurchaseLogsOneSentence) {
  // 1000 whole dollars on each side: the full price is paid, so the balance goes below zero.
  life.Finances->BankBalance = 1000.40f;
  const auto car = OnOffer(3, 50);
  // Both 1000.40 and 1000.90 count as 1000, so the purchase is allowed, yet the exact price is
  // charged: 1000.40 - 1000.90 = -0.50. The log gives the price without its cents.
  car->DealerPrice = 1000.90f;
  Buy(car, "Buy it with cash");
  EXPECT_EQ(game.ReadDialog().header, "New ride");
  EXPECT_NEAR(life.Finances->BankBalance, -0.50f, 0.001f);
  EXPECT_EQ(LoggedEntries(game),
            std::vector<std::string>{"I bought a 3-year old red Testa Roadster for $1,000!"});
  EXPECT_TRUE(Holds(life.CarArray, car));
  EXPECT_FALSE(Holds(Stock(), car));
  EXPECT_FALSE(car->CarLoan);
  // Bought, it is on offer no more.
  EXPECT_FALSE(std::make_shared<PalimorScenarioCarForSale>(car)->ScenarioStillApplies());
}

TEST_F(CarForSaleTest, CashTheHeroDoesNotHaveShowsTheCannotAffordMessageAndChangesNothing) {
  // The shortfall is worked out from the exact balance and then cut: 20000 - 18500.75 = 1499.25,
  // shown as $1,499. The table cuts the balance itself to $18,500, so its two figures differ by
  // 1500.
  life.Finances->BankBalance = 18500.75f;
  const auto car = OnOffer();
  Buy(car, "Buy it with cash");
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.body,
            "You don't have enough money to buy the new red Testa Roadster.\n\nYou are $1,499 short.");
  EXPECT_EQ(view.table, (Rows{{"Cost", "$20,000"}, {"Bank Balance", "$18,500"}}));
  game.TapBeside();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  // A purchase that fails for lack of money leaves no entry, unlike a refused loan, which is
  // logged.
  EXPECT_TRUE(LoggedEntries(game).empty());
  EXPECT_TRUE(Holds(Stock(), car));
  EXPECT_TRUE(life.CarArray.empty());
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 18500.75f);
}

TEST_F(CarForSaleTest, AnOfferMadeWithoutACarIsNeverShown) {
  const auto offer = std::make_shared<PalimorScenarioCarForSale>(nullptr);
  EXPECT_FALSE(offer->ScenarioStillApplies());
  game.Open(offer);
  EXPECT_FALSE(game.HasOpenDialog());
  // This way of opening must refuse the missing car as well, so it is tried on the same offer
  // after Open has shown nothing.
  offer->ShowFromDerived();  // as the panel opens it
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
}

}  // namespace
}  // namespace kestrum::test
