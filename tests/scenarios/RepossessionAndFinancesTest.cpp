// The bank's warning and repossession of a house or a car, with the figures of the year step, the
// police for a hero who refuses to leave, and the finances screen with its tax rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/career/PalimorScenarioProfileFinances.h"
#include "scenarios/career/PalimorScenarioRepossession.h"
#include "scenarios/career/PalimorScenarioRepossessionWarning.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/HouseFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Buttons = std::vector<std::string>;

// A hero of 40 with 1000 in the bank and its attributes at 50.
class RepossessionTest : public ::testing::Test {
 protected:
  RepossessionTest() : life(game.NewLife(40, GENDER::_MALE, 1000)) {
    Settle(life);
    game.Game()._past_ = life.Past;
    life.DeterministicCostAdjustmentPercent = 1;
    PalimorSimHero& hero = game.Hero();
    // The three attributes start at the same 50, so a change can be read straight off the expected
    // value: a happiness of 34 is a loss of 16, a discipline of 54 a gain of 4.
    hero.Att_karma = hero.Att_discipline = hero.Att_happiness = 50;
  }

  // Members are initialised in the order of their declaration and life is bound to what NewLife
  // returns from game, so game has to stay declared above life.
  TestGame game;
  PalimorLife& life;
};

// Both warnings are built while the loans exist and the account holds 1000, and are opened after
// all of that has changed. The expected tables therefore carry the 5000, 7000 and 1000 of the
// construction. A warning that took its figures on opening would find no loan and an account at
// -250.
TEST_F(RepossessionTest, AWarningKeepsTheFiguresOfTheMomentTheBankSentIt) {
  const auto house = OwnHouse(life);
  MortgageOn(*house, 5000);
  auto houseWarning = std::make_shared<PalimorScenarioRepossessionWarning>(house);
  const auto car = OwnCar(life);
  car->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 20000);
  car->CarLoan->Balance = 7000;
  auto carWarning = std::make_shared<PalimorScenarioRepossessionWarning>(car);
  // Later in the same year step the last instalments are paid and the loans go; a dialog before the
  // warnings changes the balance.
  house->Mortgage = nullptr;
  car->CarLoan = nullptr;
  life.Finances->BankBalance = -250;

  game.Open(houseWarning);
  DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(houseWarning->ExteriorTitle, "House");  // a plain message shows no caption
  EXPECT_EQ(view.header, "Repossession");
  EXPECT_EQ(
      view.body,
      "You are behind on the mortgage payments for your bungalow.\n\nThe bank is threatening to repossess "
      "your property.");
  // The whole table is compared as a vector, so the order of the rows counts as well as their
  // text. The property value belongs to a house; the car's table below has three rows and goes
  // without it.
  EXPECT_EQ(view.table, (Rows{{"Monthly Mortgage", "$859"},
                              {"Mortgage Balance", "$5,000"},
                              {"Property Value", "$200,000"},
                              {"Bank Balance", "$1,000"}}));
  EXPECT_TRUE(view.buttons.empty());
  game.TapBeside();
  game.Settle();
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 34);
  EXPECT_EQ(LoggedEntries(game).back(), "The bank is threatening to repossess my bungalow.");

  game.Open(carWarning);
  view = game.ReadDialog();
  EXPECT_EQ(carWarning->ExteriorTitle, "Car");
  EXPECT_EQ(
      view.body,
      "You are behind on the car payments for your Testa Roadster.\n\nThe bank is threatening to repossess "
      "your car.");
  // With no property value row, the car's bank balance stands at index 2 instead of 3. It still
  // reads 1000, although the account has been at -250 since before the first warning was opened.
  EXPECT_EQ(view.table[1], (std::pair<std::string, std::string>{"Loan Balance", "$7,000"}));
  EXPECT_EQ(view.table[2], (std::pair<std::string, std::string>{"Bank Balance", "$1,000"}));
  ASSERT_EQ(view.table.size(), 3u);
  // For the car's payment just the label is compared; the amount is left open.
  EXPECT_EQ(view.table[0].first, "Monthly Payment");
  game.TapBeside();
  game.Settle();
  // The losses add up: the house's warning took happiness from 50 to 34, a loss of 16, and the
  // car's takes another 8 from there.
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 26);
  EXPECT_EQ(LoggedEntries(game).back(), "The bank is threatening to repossess my Testa Roadster.");
  EXPECT_TRUE(life.HouseArray.size() == 1 && life.CarArray.size() == 1) << "a warning takes nothing";
}

TEST_F(RepossessionTest, TheYearThatPaysOffTheMortgageStillShowsItsWarning) {
  // Overdrawn without a job, in the last year of the mortgage: the year warns, then pays it off.
  game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  life.DrivingLicense = true;
  // The age at death is put at 120, 80 years past the hero's 40, to keep a death out of the year
  // that is played here.
  life.Hero->Death = std::make_shared<PalimorSimDeath>();
  life.Hero->Death->AgeAtDeath = 120;
  // Every entry of the random push table gets a presentation in the log before the year runs, so
  // none of them starts the year as a scenario that was not yet presented.
  for (const auto& entry : PalimorLife::RandomPushTable())
    life.LogScenarioPresentation(entry.ClassName);
  life.Finances->BankBalance = -100;
  const auto house = OwnHouse(life);
  // One year left makes this step the one that clears the mortgage. The test depends on the
  // warning and the last payment falling in the same year.
  MortgageOn(*house, 3000)->YearsLeft = 1;

  // The year may bring other dialogs too, so each view is copied here as it is answered and the
  // warning is then looked up by its header, not by its position. The lambda holds a reference to
  // this vector, which must outlive the call.
  std::vector<DialogView> seen;
  game.PressAgeButton();
  game.Settle();
  AnswerEveryDialog(game, [&seen](const DialogView& view) { seen.push_back(view); });
  // The end state and the dialog disagree on purpose: the mortgage is gone while the flag is set,
  // and the warning's table still gives the 3000 owed before the payment.
  EXPECT_EQ(house->Mortgage, nullptr);
  EXPECT_TRUE(house->RepossessionWarningInEffect);
  const auto warning =
      std::find_if(seen.begin(), seen.end(), [](const DialogView& v) { return v.header == "Repossession"; });
  // Both checks must stop the test on failure, because the lines below dereference the iterator
  // and index the first two rows.
  ASSERT_NE(warning, seen.end());
  ASSERT_GE(warning->table.size(), 2u);
  // The payment is the same $859 as for the balance of 5000 in the test above, so it does not
  // follow what is left of the loan.
  EXPECT_EQ(warning->table[0], (std::pair<std::string, std::string>{"Monthly Mortgage", "$859"}));
  EXPECT_EQ(warning->table[1], (std::pair<std::string, std::string>{"Mortgage Balance", "$3,000"}));
}

TEST_F(RepossessionTest, AHouseIsTakenWithItsRefundWhicheverWayTheHeroBehaves) {
  struct Case {
    const char* what;
    const char* button;
    float mortgage;
    // The sentence is pasted directly behind the first one of the body, which is why it carries
    // its own leading space. It is empty when no refund is announced.
    std::string refundSentence;
    float balanceAfter;
    // Both count from 50. Cooperating adds 4 to each, while refusing drops discipline to 0 and
    // karma by 16 to 34.
    float discipline, karma;
    std::string logged;
    std::vector<std::string> headers;  // the dialogs that follow
  };
  // The refund is the bungalow's value of 200000 less the mortgage: 150000 owed leaves 50000. With
  // 210000 owed the difference is negative, and the account stays at 1000 instead of being
  // charged. With 199999.5 owed the half dollar is still paid in, giving 1000.5, but the dialog
  // does not mention it.
  const Case cases[] = {
      {"cooperating with equity",
       "Cooperate with the bank",
       150000,
       " You will get a refund of $50,000 to cover your equity in the property.",
       1000 + 50000,
       54,
       54,
       "The bank repossessed my bungalow. I cooperated with their efforts.",
       {}},
      {"refusing with equity",
       "Refuse to leave the house",
       150000,
       " You will get a refund of $50,000 to cover your equity in the property.",
       1000 + 50000,
       0,
       34,
       "The bank came to repossess my bungalow. I refused to leave so the police came and dragged me out.",
       {"Kicking & screaming"}},
      {"owing more than it is worth",
       "Cooperate with the bank",
       210000,
       "",
       1000,
       54,
       54,
       "The bank repossessed my bungalow. I cooperated with their efforts.",
       {}},
      {"half a dollar of equity",
       "Cooperate with the bank",
       199999.5f,
       "",
       1000.5f,
       54,
       54,
       "The bank repossessed my bungalow. I cooperated with their efforts.",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This game and life hide the fixture's members of the same names. A new pair for each case
    // keeps balances, attributes and log entries from carrying over, and it needs its own
    // attribute setup because the fixture's constructor touched the other hero.
    TestGame game;
    PalimorLife& life = game.NewLife(40, GENDER::_MALE, 1000);
    Settle(life);
    PalimorSimHero& hero = game.Hero();
    hero.Att_karma = hero.Att_discipline = hero.Att_happiness = 50;
    // The house to keep is added first, so code that simply removed the front of the array would
    // fail the check below. That check compares shared pointers, and so the identity of the house,
    // not its description.
    const auto kept = OwnHouse(life, MakeHouse(1, 1));
    const auto taken = OwnHouse(life);
    MortgageOn(*taken, c.mortgage);

    game.Open(std::make_shared<PalimorScenarioRepossession>(taken));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "House");
    EXPECT_EQ(view.header, "Repossession");
    EXPECT_EQ(view.body,
              "The bank is repossessing your bungalow." + c.refundSentence + "\n\nHow will you behave?");
    EXPECT_EQ(view.buttons, (Buttons{"Refuse to leave the house", "Cooperate with the bank"}));
    // Without a dismiss button the player has to pick one of the two answers, which decides
    // discipline, karma and the logged text.
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose(c.button);
    game.Settle();

    EXPECT_EQ(life.HouseArray, std::vector<std::shared_ptr<PalimorSimHouse>>{kept});
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balanceAfter);
    EXPECT_FLOAT_EQ(hero.Att_happiness, 0) << "-5 whatever the answer";
    EXPECT_FLOAT_EQ(hero.Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(hero.Att_karma, c.karma);
    EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{c.logged});
    std::vector<std::string> headers;
    // Whatever follows is tapped away and its header kept, so the comparison after the loop
    // catches a missing dialog as well as an unexpected one. Refusing brings the police message;
    // cooperating must bring nothing.
    while (game.HasOpenDialog()) {
      const DialogView next = game.ReadDialog();
      headers.push_back(next.header);
      if (next.header == "Kicking & screaming") {
        EXPECT_EQ(next.body, "The police arrived and dragged you out of your bungalow.");
      }
      game.TapBeside();
      game.Settle();
    }
    EXPECT_EQ(headers, c.headers);
  }
}

// The chain runs from the house's repossession to the car's notice and then to a plain scenario.
// With a crime open, the police message is followed by the capture, and neither of the two later
// links opens. In the refusing case above, where the test adds no open crime, nothing follows the
// message.
TEST_F(RepossessionTest, RefusingWithOpenCrimesPutsTheArrestInPlaceOfTheRestOfTheChain) {
  life.Past->OpenCrimeArray.push_back(
      std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ASSAULT, 39, life.Hero->PlaceOfResidence));
  const auto house = OwnHouse(life);
  const auto car = OwnCar(life);
  auto carNotice = std::make_shared<PalimorScenarioRepossession>(car);
  auto later = std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr);
  carNotice->SetNextScenario(later);
  auto repossession = std::make_shared<PalimorScenarioRepossession>(house);
  repossession->SetNextScenario(carNotice);

  game.Open(repossession);
  game.Choose("Refuse to leave the house");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Kicking & screaming");
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioCrimeCapture::kClassName);
  // An unset alert is taken as the sign that a scenario was not opened. The car that is still
  // owned confirms it for the notice.
  EXPECT_FALSE(carNotice->ScenarioAlertPrefab);
  EXPECT_FALSE(later->ScenarioAlertPrefab);
  EXPECT_EQ(life.CarArray.size(), 1u) << "the car's notice was dropped with the rest of the chain";
}

TEST_F(RepossessionTest, ACarsNoticeTakesTheCarWhenDismissed) {
  const auto car = OwnCar(life);
  car->CarLoan = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_CAR_LOAN, 20000);
  // Both cars come from the same fixture, so the check at the end tells them apart by pointer: the
  // one named in the notice must go and the other must stay.
  const auto other = OwnCar(life);
  game.Open(std::make_shared<PalimorScenarioRepossession>(car));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Car");
  EXPECT_EQ(view.header, "Repossession");
  EXPECT_EQ(view.body, "The bank has repossessed your Testa Roadster.");
  EXPECT_TRUE(view.buttons.empty());
  // A car's notice reverses the house's dialog: no answers to choose from, and a dismiss button in
  // their place.
  ASSERT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(life.CarArray, std::vector<std::shared_ptr<PalimorSimCar>>{other});
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1000) << "nothing is refunded for a car";
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 20);
  EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{"The bank repossessed my Testa Roadster."});
}

// --- the finances screen -----------------------------------------------------------------------------

TEST_F(RepossessionTest, TheFinancesShowTheIncomeOfAJobOrAServiceWithItsTaxRate) {
  life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ann", "Lee", false);
  const auto house = OwnHouse(life);
  // These loans and the fixture's account give the lower rows: assets are 200000 for the house
  // plus 1000 in the bank, liabilities 150000, and the net worth is the 51000 between them.
  MortgageOn(*house, 150000);
  GiveJob(game.Hero())->Salary = 50000;

  game.Open(std::make_shared<PalimorScenarioProfileFinances>());
  // The outflow row is compared with what the life itself computes, so it checks that the figure
  // is passed on and formatted, not its amount. Liabilities are printed with the minus sign behind
  // the dollar sign.
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Finances");
  EXPECT_EQ(view.header, "Ann Lee");
  EXPECT_EQ(view.body, "");
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
  // 9325 at 10 %, 28625 at 15 % and 12050 at 25 %: 8238.75 of 50000.
  EXPECT_EQ(view.table, (Rows{{"Bank Balance", "$1,000"},
                              {"Income", "$50,000"},
                              {"Tax Rate", "16.5%"},
                              {"Monthly Outflow", ScenarioKit::MoneyText(life.Finances->MonthlyOutflow())},
                              {"Assets", "$201,000"},
                              {"Liabilities", "$-150,000"},
                              {"Net Worth", "$51,000"}}));
  game.PressDismissButton();
  game.Settle();

  // A student earns nothing and pays no tax; a soldier's rate is that of the service's pay.
  PutInSchool(game.Hero(), SCHOOL_TYPE::_UNDERGRADUATE)->Salary = 0;
  game.Open(std::make_shared<PalimorScenarioProfileFinances>());
  view = game.ReadDialog();
  EXPECT_EQ(view.table[1], (std::pair<std::string, std::string>{"Income", "$0"}));
  // The tax row is left out altogether when there is no income, which moves the outflow up to
  // index 2. The job paying 50000 from the first part no longer counts.
  EXPECT_EQ(view.table[2].first, "Monthly Outflow");
  game.PressDismissButton();
  game.Settle();

  // 9325 is the whole of the 10 % band, so the tax is 932.5 and the rate exactly 10.0%. Any pay
  // above it would reach into the 15 % band and raise the average.
  PutInMilitary(game.Hero())->Salary = 9325;
  game.Open(std::make_shared<PalimorScenarioProfileFinances>());
  EXPECT_EQ(game.ReadDialog().table[2], (std::pair<std::string, std::string>{"Tax Rate", "10.0%"}));
}

TEST(ProfileFinancesTest, TheTaxRateIsAPercentageWithOneDecimal) {
  for (const auto& [rate, text] :
       {std::pair{0.164775f, "16.5%"}, std::pair{0.1f, "10.0%"}, std::pair{0.0f, "0.0%"},
        std::pair{0.37f, "37.0%"}, std::pair{0.00049f, "0.0%"}, std::pair{0.2345f, "23.5%"}}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PalimorScenarioProfileFinances::TaxRateText(rate), text);
  }
}

}  // namespace
}  // namespace kestrum::test
