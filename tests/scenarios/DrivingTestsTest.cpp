// The driving tests: the one the year offers, passed on (3 x smarts + discipline) / 4 above 22 or put
// off, and the one the player asks for, free at first and for a fee after that, with its bar lowered
// by each failed attempt; what a result records and shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimFinances.h"
#include "scenarios/career/PalimorScenarioPullDrivingTest.h"
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// A draw from 0 to 3 indexes these titles, so their order matters and both lists need four
// entries.
const Lines kPassTitles = {"Piece of cake", "Too easy", "Done & done", "Pull up, skrrt"};
const Lines kFailTitles = {"How embarrassing", "Whatever", "Better hitchhike", "Who gets it first try?"};

// Each test starts with a cost factor of 1 and a hero of 17. Tests that loop over cases build
// their own game inside the loop, since licence, attempts and log entries would otherwise carry
// over.
class DrivingTestsTest : public ::testing::Test {
 protected:
  DrivingTestsTest() : life(game.NewLife(17, GENDER::_FEMALE, 0)) {
    Settle(life);
    life.DeterministicCostAdjustmentPercent = 1;
  }
  // The random script is global, so it is removed here to keep one test's draws from reaching the
  // next.
  ~DrivingTestsTest() override { RandomGenerator::SetScript(nullptr); }

  // Happiness is set to 50 along with the two attributes the test weighs, so that the change
  // brought by a result has a known start.
  void Smarts(float intelligence, float discipline) {
    game.Hero().Att_intelligence = intelligence;
    game.Hero().Att_discipline = discipline;
    game.Hero().Att_happiness = 50;
  }
  // Answers the result message; gives its title and body.
  std::pair<std::string, std::string> Result() {
    // Title and body are read before the tap that closes the message. The helper also checks that
    // nothing opens afterwards, so it suits only messages that end the scenario.
    const DialogView view = game.ReadDialog();
    EXPECT_TRUE(view.messageStyle);
    game.TapBeside();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    return {view.header, view.body};
  }
  // The message that follows, whether a result or a refusal for lack of money, is left open for
  // the caller to read and close.
  void TakePulledTest() {
    game.Open(std::make_shared<PalimorScenarioPullDrivingTest>());
    game.Choose("Take the test");
    game.Settle();
  }

  // The game has to be declared before the life: members are initialised in this order, and the
  // life is a reference obtained from the game.
  TestGame game;
  PalimorLife& life;
};

// The weighted average must be strictly above 22. Smarts 20 with discipline 30 gives (60 + 30) / 4
// = 22.5 and passes; discipline 28 gives exactly 22 and fails. With smarts 0, discipline 88 gives
// 22 and fails, while 89 gives 22.25 and passes.
TEST_F(DrivingTestsTest, TheYearsTestPassesAbove22AndRecordsEveryAttempt) {
  struct Case {
    float intelligence;
    float discipline;
    int titleDraw;
    bool passes;
  };
  const Case cases[] = {
      {20, 30, 0, true}, {20, 28, 1, false}, {60, 0, 3, true}, {0, 88, 2, false}, {0, 89, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.intelligence) + ", " + std::to_string(c.discipline));
    // This game and life hide the fixture's members of the same names, so each row begins with no
    // attempt and an empty log.
    TestGame game;
    PalimorLife& life = game.NewLife(17, GENDER::_MALE, 0);
    Settle(life);
    game.Hero().Att_intelligence = c.intelligence;
    game.Hero().Att_discipline = c.discipline;
    game.Hero().Att_happiness = 50;
    DrawsByRange draws;
    draws.Answer(0, 4, c.titleDraw);

    auto test = std::make_shared<PalimorScenarioPushDrivingTest>();
    test->PushScenario = true;
    game.Open(test);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Driver");
    EXPECT_EQ(view.header, "Driving License");
    EXPECT_EQ(view.body, "It's time to take your driving test.\n\nWill you take it?");
    EXPECT_EQ(view.buttons, (Lines{"Take the test", "No, maybe someday"}));
    // Without a dismiss button the player must pick one of the two answers, unlike in the test the
    // player asks for.
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose("Take the test");
    game.Settle();

    const DialogView result = game.ReadDialog();
    // The same drawn index is used for both outcomes; passing or failing only selects the list.
    EXPECT_EQ(result.header, (c.passes ? kPassTitles : kFailTitles)[static_cast<size_t>(c.titleDraw)]);
    EXPECT_EQ(result.body, c.passes ? "You passed your driving test!" : "You failed your driving test!");
    EXPECT_EQ(LoggedEntries(game), Lines{c.passes ? "I passed my driving test and got a driving license."
                                                  : "I failed my driving test."});
    EXPECT_EQ(life.DrivingLicense, c.passes);
    EXPECT_EQ(life.DrivingTestAttempts, 1);
    EXPECT_EQ(life.AgeWhenLicensed, 17);
    // Passing: discipline +1 (4 points), happiness +2 (8); failing: happiness -2.
    EXPECT_FLOAT_EQ(game.Hero().Att_discipline, c.discipline + (c.passes ? 4 : 0));
    EXPECT_FLOAT_EQ(game.Hero().Att_happiness, c.passes ? 58 : 42);
    // A test taken, the year never offers one again.
    EXPECT_FALSE(PalimorScenarioPushDrivingTest::ScenarioIsAgeAppropriateForPush());
  }
}

// Smarts 90 and discipline 50 would easily pass, so the missing licence comes from the answer
// alone. Putting the test off takes 8 points of discipline and doesn't count as an attempt.
TEST_F(DrivingTestsTest, PuttingTheYearsTestOffCostsDisciplineAndShowsNothing) {
  Smarts(90, 50);
  game.Open(std::make_shared<PalimorScenarioPushDrivingTest>());
  game.Choose("No, maybe someday");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(LoggedEntries(game), Lines{"I couldn't be bothered to get a driving license."});
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 42);
  EXPECT_FALSE(life.DrivingLicense);
  EXPECT_EQ(life.DrivingTestAttempts, 0);
}

// Here smarts and discipline weigh the same, and their average must be above 20 - 2 x attempts.
// With none made, 25 and 16 average 20.5 and pass, while 20 and 20 don't. After three the bar is
// 14, after ten it is 0, and after eleven it is -2, which even two zeros beat.
TEST_F(DrivingTestsTest, ThePulledTestsBarFallsByTwoWithEachAttempt) {
  struct Case {
    int attempts;
    float intelligence;
    float discipline;
    bool passes;
  };
  // The first attempt needs smarts and discipline above 40 together, the fourth above 28; from the
  // eleventh on nobody fails.
  const Case cases[] = {{0, 25, 16, true}, {0, 20, 20, false}, {3, 15, 14, true}, {3, 14, 14, false},
                        {10, 0, 1, true},  {10, 0, 0, false},  {11, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attempts) + " attempts, " + std::to_string(c.intelligence + c.discipline));
    TestGame game;
    PalimorLife& life = game.NewLife(20, GENDER::_FEMALE, 100);
    Settle(life);
    life.DeterministicCostAdjustmentPercent = 1;
    life.DrivingTestAttempts = c.attempts;
    game.Hero().Att_intelligence = c.intelligence;
    game.Hero().Att_discipline = c.discipline;
    game.Open(std::make_shared<PalimorScenarioPullDrivingTest>());
    game.Choose("Take the test");
    game.Settle();
    EXPECT_EQ(life.DrivingLicense, c.passes);
    // An attempt is counted whether it passes or fails.
    EXPECT_EQ(life.DrivingTestAttempts, c.attempts + 1);
    EXPECT_EQ(game.ReadDialog().body,
              c.passes ? "You passed your driving test!" : "You failed your driving test!");
  }
}

TEST_F(DrivingTestsTest, TheFirstPulledTestIsFreeTheNextCostFiftyTimesTheCostFactor) {
  game.Hero().Age = 20;
  life.Finances->BankBalance = 100;
  life.DeterministicCostAdjustmentPercent = 1.1f;
  // An average of 10 stays below the bar of 20 and then of 18, so both paid-for and free attempts
  // fail and the fee can be followed.
  Smarts(10, 10);  // fails the first attempts
  game.Open(std::make_shared<PalimorScenarioPullDrivingTest>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Driver");
  EXPECT_EQ(view.header, "Driving License");
  EXPECT_EQ(view.body, "Take your driving test today!");
  EXPECT_TRUE(view.table.empty());
  EXPECT_EQ(view.buttons, Lines{"Take the test"});
  EXPECT_TRUE(view.dismissButtonShown);
  game.Choose("Take the test");
  game.Settle();
  Result();
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 100);

  game.Open(std::make_shared<PalimorScenarioPullDrivingTest>());
  view = game.ReadDialog();
  // After a failed attempt the table appears with the fee, 50 x 1.1 = $55, and the number of
  // failures; before the first attempt it was empty.
  EXPECT_EQ(view.table, (Rows{{"Cost", "$55"}, {"Failed Attempts", "1"}}));
  game.Choose("Take the test");
  game.Settle();
  Result();
  // The factor 1.1 has no exact binary form, so 100 - 55 is compared with a small tolerance.
  EXPECT_NEAR(life.Finances->BankBalance, 45, 0.001f);
  EXPECT_EQ(life.DrivingTestAttempts, 2);

  // The next fee is more than what is left: nothing is counted.
  life.Finances->BankBalance = 54.9f;
  TakePulledTest();
  // In whole dollars 54.9 counts as 54, below the fee of 55. The shortfall is only 10 cents, which
  // the message shows as $0.
  EXPECT_EQ(Result().second, "You don't have enough money to take the driving test.\n\nYou are $0 short.");
  EXPECT_EQ(life.DrivingTestAttempts, 2);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 54.9f);
  // Only the two failed tests are logged; the refusal adds no entry.
  EXPECT_EQ(LoggedEntries(game), (Lines{"I failed my driving test.", "I failed my driving test."}));
}

// The price is $0, but the balance is still compared with it, and -1 is less than 0. Smarts and
// discipline of 90 make sure that money alone stops the test.
TEST_F(DrivingTestsTest, EvenTheFreeTestNeedsABalanceThatIsNotBelowZero) {
  Smarts(90, 90);
  life.Finances->BankBalance = -1;
  TakePulledTest();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "You don't have enough money to take the driving test.\n\nYou are broke.");
  EXPECT_EQ(view.table, (Rows{{"Cost", "$0"}, {"Bank Balance", "$-1"}}));
  // The refusal has to be closed before the test can be asked for again.
  Result();
  EXPECT_FALSE(life.DrivingLicense);
  EXPECT_EQ(life.DrivingTestAttempts, 0);
  EXPECT_TRUE(LoggedEntries(game).empty());

  // Less than a dollar below zero is still zero whole dollars.
  life.Finances->BankBalance = -0.5f;
  TakePulledTest();
  EXPECT_EQ(Result().second, "You passed your driving test!");
  EXPECT_TRUE(life.DrivingLicense);
}

// The years are the current age less the age at licensing, 40 - 18 = 22. No test is offered any
// more, so only the dismiss button remains.
TEST_F(DrivingTestsTest, ALicensedHeroIsToldForHowLong) {
  game.Hero().Age = 40;
  life.DrivingLicense = true;
  life.AgeWhenLicensed = 18;
  game.Open(std::make_shared<PalimorScenarioPullDrivingTest>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "You already have your driving license!");
  EXPECT_EQ(view.table, (Rows{{"Years Licensed", "22"}}));
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
}

}  // namespace
}  // namespace kestrum::test
