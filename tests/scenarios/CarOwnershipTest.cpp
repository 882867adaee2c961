// An owned car: its profile, selling it once a year, its repair offered by the year or from the
// profile, paid, put off or unaffordable, the outcome message, the scrapyard notice, and the car
// dialogs that have no car (or no repair) to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCarPart.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimLoan.h"
#include "scenarios/career/PalimorScenarioCarRepair.h"
#include "scenarios/career/PalimorScenarioCarRepairOutcome.h"
#include "scenarios/career/PalimorScenarioCarScrap.h"
#include "scenarios/career/PalimorScenarioProfileCar.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// The two outcome bodies, compared as whole texts with what TapAwayMessage returns: the first
// follows a repair put off, the second a repair paid.
constexpr const char* kOutOfService = "Your car is out of commission until you fix it.";
constexpr const char* kBackInService = "Your car is back in service.";

// A broken alternator with two longer descriptions of the breakdown.
void BreakTheAlternator(PalimorSimCar& car, float cost) {
  // With two descriptions the choice between them is a draw over (0, 2), which a test can script;
  // answer 1 picks the second.
  auto part = std::make_shared<PalimorDataCarPart>();
  part->Name = "alternator";
  part->OptionalDescriptions = {"The lights flicker and die.", "The battery light will not go out."};
  // PendingRepair has already attached the repair to the car and returns the same shared object,
  // so the fields set below reach the car as well.
  auto repair = PendingRepair(car, CAR_REPAIR_TYPE::_PART, cost);
  repair->Part = part;
  // The term goes before the part's name: "broken alternator" in bodies and log entries, "Broken
  // Alternator" in the profile's table.
  repair->BrokenPartTerm = "broken";
}

// The profile's "Sell it", confirmed.
void SellFromTheProfile(TestGame& game, const std::shared_ptr<PalimorSimCar>& car) {
  // The sale runs only after the confirming alert is answered, so ConfirmYes must follow the
  // choice. The result dialog is left open for the caller to read and close.
  game.Open(std::make_shared<PalimorScenarioProfileCar>(car));
  game.Choose("Sell it");
  game.ConfirmYes();
  game.Settle();
}

// Each test starts with a hero of 30 who owns one sound car. The members depend on each other in
// the order of their declaration: life refers into game, and car is added to life. Tests that need
// several independent lives make local ones under the same names, which hide these.
class CarOwnershipTest : public ::testing::Test {
 protected:
  CarOwnershipTest() : life(game.NewLife(30, GENDER::_MALE, 0)) {
    Settle(life);
    life.DeterministicCostAdjustmentPercent = 1;
    // A known start for the tests on putting a repair off: it stays at 50 from the profile and
    // drops by 8 each time for the year's repair.
    game.Hero().Att_discipline = 50;
  }
  // The script is set on the class and not on an object of this fixture, so it is cleared here to
  // keep one test's scripted draws out of the next.
  ~CarOwnershipTest() override { RandomGenerator::SetScript(nullptr); }

  void ChooseAndSettle(const std::string& button) {
    game.Choose(button);
    game.Settle();
  }
  // Taps the open message away; answers its body.
  std::string TapAwayMessage() {
    // The body is read before the tap, because the tap closes the message. The style is checked
    // with EXPECT, as gtest's ASSERT macros can't be used in a function that returns a value.
    const DialogView view = game.ReadDialog();
    EXPECT_TRUE(view.messageStyle);
    game.TapBeside();
    game.Settle();
    return view.body;
  }
  // Builds the repair as the year presents it. Opened this way it has no dismiss button, may show
  // one of the part's descriptions and costs discipline when put off; opened through the profile
  // it does none of these.
  std::shared_ptr<PalimorScenarioCarRepair> YearlyRepair() {
    auto repair = std::make_shared<PalimorScenarioCarRepair>(car);
    repair->PushScenario = true;
    return repair;
  }

  TestGame game;
  PalimorLife& life;
  // Initialised after life, which it needs, and before the constructor's body, so the car is
  // already owned when Settle runs there.
  std::shared_ptr<PalimorSimCar> car = OwnCar(life);
};

TEST_F(CarOwnershipTest, TheProfileShowsTheRepairTheLoanAndTheCondition) {
  BreakTheAlternator(*car, 350);
  car->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 20000);
  // The fraction shows that the balance is cut to whole dollars and not rounded: 12000.8 is
  // expected as $12,000.
  car->CarLoan->Balance = 12000.8f;
  // In perfect condition at age 0 the car is worth the model's 20000, so the value expected below
  // is 20000 - 350 = 19650.
  car->Condition = 100;
  game.Open(std::make_shared<PalimorScenarioProfileCar>(car));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Car");
  EXPECT_EQ(view.header, "Testa Roadster");
  // A pending repair lowers the value; a new car's age still reads in years.
  EXPECT_EQ(view.table,
            (Rows{{"Repair Needed", "Broken Alternator"},
                  {"Type", "Sedan"},
                  {"Color", "Red"},
                  {"Age", "0 Years"},
                  {"Value", "$19,650"},
                  {"Monthly Expense", "$100"},
                  {"Monthly Payment", ScenarioKit::MoneyText(car->CarLoan->StandardMonthlyPaymentAmount())},
                  {"Loan Balance", "$12,000"}}));
  // An ASSERT, since reading bars[0] from an empty list would be undefined; the test has to stop
  // here instead.
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Condition");
  EXPECT_EQ(view.buttons, (Lines{"Repair it", "Sell it"}));
  EXPECT_TRUE(view.dismissButtonShown);

  game.Choose("Sell it");
  const Lines alert = game.OpenAlertTexts();
  // The question is the second text of the alert, so at least two must exist before alert[1] is
  // read.
  ASSERT_GE(alert.size(), 2u);
  EXPECT_EQ(alert[1], "Are you sure you want to sell your Testa Roadster?");
  game.ConfirmCancel();
}

TEST_F(CarOwnershipTest, ASoundCarWithoutALoanShowsNeitherRepairNorLoan) {
  // One year checks the singular "1 Year"; the new car of the test above reads "0 Years".
  car->Age = 1;
  game.Open(std::make_shared<PalimorScenarioProfileCar>(car));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.buttons, Lines{"Sell it"});
  // The loop below would pass on an empty table without checking anything, so rows must be there
  // first.
  EXPECT_FALSE(view.table.empty());
  for (const auto& [label, value] : view.table) {
    EXPECT_NE(label, "Repair Needed");
    EXPECT_NE(label, "Monthly Payment");
    EXPECT_NE(label, "Loan Balance");
  }
  // Without the repair row the table starts at Type, which puts Age at index 2 and not 3.
  EXPECT_EQ(view.table[2], (std::pair<std::string, std::string>{"Age", "1 Year"}));
}

// The price is (105 - step) percent of the value: step 0 gives 21000, step 3 gives 20400 and step
// 9 gives 19200. The loan's balance is then taken from the proceeds, so 20400 against a loan of
// 25000 leaves the bank at -4600.
TEST_F(CarOwnershipTest, ASaleFetchesNinetySixToOneHundredFivePercentAndPaysOffTheLoan) {
  struct Case {
    int step;
    float loanBalance;
    std::string price;
    float balanceAfter;
  };
  // The car is worth 20000.
  const Case cases[] = {{0, 0, "$21,000", 21000},
                        {3, 4000, "$20,400", 16400},
                        {9, 0, "$19,200", 19200},
                        {3, 25000, "$20,400", -4600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // A fresh game for each case, so that neither the balance nor the log of one sale carries into
    // the next.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    auto car = OwnCar(life);
    // A balance of 0 leaves CarLoan null, which covers the sale of a car without any loan.
    if (c.loanBalance > 0) {
      car->CarLoan = std::make_shared<PalimorSimLoan>();
      car->CarLoan->Balance = c.loanBalance;
    }
    DrawsByRange draws;
    // The draw over (0, 5) decides whether a buyer comes, and 1 brings one; the draw over (0, 10)
    // is the price step.
    draws.Answer(0, 5, 1).Answer(0, 10, c.step);
    SellFromTheProfile(game, car);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Sweet");
    EXPECT_EQ(view.body, "You managed to get " + c.price + " for your red Testa Roadster.");
    EXPECT_EQ(LoggedEntries(game), Lines{"I sold my red Testa Roadster for " + c.price + "."});
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balanceAfter);
    EXPECT_TRUE(life.CarArray.empty());
  }
}

TEST_F(CarOwnershipTest, OneSaleAttemptAYearAndOneInFiveFindsNoBuyer) {
  DrawsByRange draws;
  // Of the draws 0 to 4, 4 is the one that finds no buyer. It is set for every such draw, so the
  // count below shows how often the sale asked.
  draws.Always(0, 5, 4);
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    SellFromTheProfile(game, car);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Seriously");
    EXPECT_EQ(view.body, "Nobody wanted to buy your red Testa Roadster.");
    game.TapBeside();
    game.Settle();
  }
  // Only the first attempt drew a buyer, and only it is logged.
  EXPECT_EQ(draws.Count(0, 5), 1);
  EXPECT_EQ(LoggedEntries(game), Lines{"I tried to sell my red Testa Roadster but no one wanted to buy it."});
  // The attempt is stamped with the hero's age, which is why raising Age to 31 below opens the
  // next attempt.
  EXPECT_EQ(car->AgeAtLastSellAttempt, 30);
  EXPECT_EQ(life.CarArray.size(), 1u);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 0);

  // A year on, a buyer may come again.
  game.Hero().Age = 31;
  draws.Answer(0, 5, 0, 1);
  SellFromTheProfile(game, car);
  EXPECT_EQ(game.ReadDialog().header, "Sweet");
}

TEST_F(CarOwnershipTest, TheProfilesRepairCanBeDismissedOrPutOffWithoutAnyEffect) {
  BreakTheAlternator(*car, 350);
  // More than the 350 needed, so a lack of money can't be what leaves the repair undone.
  life.Finances->BankBalance = 1000;
  game.Open(std::make_shared<PalimorScenarioProfileCar>(car));
  ChooseAndSettle("Repair it");
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Testa Roadster");
  EXPECT_EQ(view.body, "Your car has a broken alternator.");  // never a description outside the year
  EXPECT_EQ(view.table, (Rows{{"Repair", "$350"}}));
  EXPECT_EQ(view.buttons, (Lines{"Repair it", "I might fix it later"}));
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());

  game.Open(std::make_shared<PalimorScenarioProfileCar>(car));
  ChooseAndSettle("Repair it");
  ChooseAndSettle("I might fix it later");
  EXPECT_EQ(TapAwayMessage(), kOutOfService);
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(car->ActiveRepair);
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 50);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1000);
  EXPECT_TRUE(LoggedEntries(game).empty());
}

TEST_F(CarOwnershipTest, TheYearsRepairShowsADescriptionTwoTimesInThreeAndMustBeAnswered) {
  BreakTheAlternator(*car, 350);
  struct Case {
    int showDraw;
    std::string body;
  };
  for (const Case& c :
       {Case{0, "The battery light will not go out."}, Case{1, "The battery light will not go out."},
        Case{2, "Your car has a broken alternator."}}) {
    SCOPED_TRACE(c.showDraw);
    DrawsByRange draws;
    // Draws 0 and 1 over (0, 3) show a description and 2 shows the plain sentence. The second
    // answer picks the description at index 1.
    draws.Answer(0, 3, c.showDraw).Answer(0, 2, 1);
    // Each pass opens a new scenario on the same pending repair, so the three refusals add up: 50
    // - 3 * 8 = 26.
    game.Open(YearlyRepair());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.body, c.body);
    EXPECT_FALSE(view.dismissButtonShown);
    ChooseAndSettle("I might fix it later");
    TapAwayMessage();
  }
  // Whichever body was shown, the log names the part; putting it off costs discipline (-2 is 8).
  const std::string entry = "My Testa Roadster has a broken alternator. I decided not to repair it.";
  EXPECT_EQ(LoggedEntries(game), (Lines{entry, entry, entry}));
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 50 - 3 * 8);
  EXPECT_TRUE(car->ActiveRepair);
}

TEST_F(CarOwnershipTest, PayingTheYearsRepairPutsTheCarBackInService) {
  BreakTheAlternator(*car, 350.6f);
  life.Finances->BankBalance = 350.2f;  // 350 whole dollars on each side
  game.Open(YearlyRepair());
  ChooseAndSettle("Repair it");
  EXPECT_EQ(TapAwayMessage(), kBackInService);
  EXPECT_FALSE(car->ActiveRepair);
  // The check compares whole dollars but the exact cost is charged: 350.2 - 350.6 = -0.4. The
  // tolerance allows for float arithmetic.
  EXPECT_NEAR(life.Finances->BankBalance, -0.4f, 0.001f);
  // The breakdown and the repair share one entry, joined by a line break.
  EXPECT_EQ(LoggedEntries(game), Lines{"My Testa Roadster has a broken alternator.\nI repaired the broken "
                                       "alternator on my Testa Roadster."});
}

TEST_F(CarOwnershipTest, ARepairTheHeroCannotPayStaysPendingWithoutAnOutcome) {
  PendingRepair(*car, CAR_REPAIR_TYPE::_ACCIDENT, 1200);
  // One dollar below the cost, the smallest shortfall in whole dollars.
  life.Finances->BankBalance = 1199;
  game.Open(YearlyRepair());
  EXPECT_EQ(game.ReadDialog().body, "Your car has been damaged in an accident.");
  ChooseAndSettle("Repair it");
  EXPECT_EQ(TapAwayMessage(), "You don't have enough money to repair your Roadster.\n\nYou are $1 short.");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(car->ActiveRepair);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1199);
  // Only the damage is logged; a failed payment adds no sentence about repairing or declining.
  EXPECT_EQ(LoggedEntries(game), Lines{"My Testa Roadster has an accident damage."});
}

TEST_F(CarOwnershipTest, AScrapNoticeMustBeAnsweredAndTakesTheCarAndItsLoan) {
  car->Age = 12;
  car->CarLoan = std::make_shared<PalimorSimLoan>();
  car->CarLoan->Balance = 3000;
  // A second car shows that only the scrapped one is removed.
  auto other = OwnCar(life);
  game.Open(std::make_shared<PalimorScenarioCarScrap>(car));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Car");
  EXPECT_EQ(view.header, "Testa Roadster");
  EXPECT_EQ(view.body, "Your car will no longer start and is beyond repair.");
  EXPECT_EQ(view.table, (Rows{{"Age", "12 Years"}}));
  EXPECT_EQ(view.buttons, Lines{"Scrap it"});
  EXPECT_FALSE(view.dismissButtonShown);
  ChooseAndSettle("Scrap it");
  EXPECT_EQ(life.CarArray, std::vector<std::shared_ptr<PalimorSimCar>>{other});
  EXPECT_EQ(LoggedEntries(game), Lines{"I had to scrap my Testa Roadster."});
  // Had the loan been settled, the balance would be -3000.
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 0);  // the loan is not paid
}

TEST_F(CarOwnershipTest, ACarDialogWithoutACarOrARepairWithoutAPendingRepairIsNeverShown) {
  using Make = std::function<std::shared_ptr<PalimorScenario>()>;
  // Factories and not scenarios, because each case is opened in two ways and the second needs an
  // object the first has not touched.
  const std::vector<std::pair<const char*, Make>> cases = {
      {"a profile without a car", [] { return std::make_shared<PalimorScenarioProfileCar>(nullptr); }},
      {"a repair without a car", [] { return std::make_shared<PalimorScenarioCarRepair>(nullptr); }},
      {"a scrap notice without a car", [] { return std::make_shared<PalimorScenarioCarScrap>(nullptr); }},
      {"an outcome without a car",
       [] { return std::make_shared<PalimorScenarioCarRepairOutcome>(nullptr, true); }},
      {"a repair of a sound car", [this] { return std::make_shared<PalimorScenarioCarRepair>(car); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    const std::shared_ptr<PalimorScenario> scenario = make();
    EXPECT_FALSE(scenario->ScenarioStillApplies());
    game.Open(scenario);
    EXPECT_FALSE(game.HasOpenDialog());
    // Opened directly, as a panel row opens it, it is not shown either.
    make()->ShowFromDerived();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
  }
  // Covers both repair cases above, each opened twice: an attempt that shows nothing is not
  // counted as presented.
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioCarRepair::kClassName), 0);
}

}  // namespace
}  // namespace kestrum::test
