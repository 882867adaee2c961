// The shared scenario helpers: paying or the cannot-afford message, results ahead of the chain,
// pronouns and the log line after the refresh.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenarioInsufficientFinances.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

class ScenarioKitTest : public ::testing::Test {
protected:
  TestGame game;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioKitTest, PayingComparesWholeDollarsAndChargesTheFullCost) {
  const struct {
    float balance;
    float cost;
    bool pays;
  } cases[] = {{100, 100, true},       {100.2f, 100.9f, true}, {99.9f, 100, false}, {0, 0, true},
               {0.5f, 0.9f, true},     {-0.5f, 0.9f, true},    {-1, 0, false},      {5000, 12.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " for " + std::to_string(c.cost));
    game.NewLife(30, 0, c.balance);
    auto scenario = MakeChoices("A", 1, journal);
    auto rest = MakeChoices("Rest", 1, journal);
    scenario->SetNextScenario(rest);
    EXPECT_EQ(ScenarioKit::ChargeOrChainCannotAfford(*scenario, c.cost, "to pay"), c.pays);
    if (c.pays) {
      EXPECT_FLOAT_EQ(game.Life().Finances->BankBalance, c.balance - c.cost);
      EXPECT_EQ(scenario->NextScenario(), rest);
    } else {
      EXPECT_FLOAT_EQ(game.Life().Finances->BankBalance, c.balance);
      const auto message = std::dynamic_pointer_cast<PalimorScenarioInsufficientFinances>(scenario->NextScenario());
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->NextScenario(), rest);
    }
  }
}

TEST_F(ScenarioKitTest, TheCannotAffordMessageOfAnEmptyAccount) {
  game.NewLife(30, 0, 0);
  auto message = std::make_shared<PalimorScenarioInsufficientFinances>("to take the GED exam", 120, nullptr);
  EXPECT_TRUE(message->Title == "In the red" || message->Title == "Flat broke" || message->Title == "Penniless")
      << message->Title;
  EXPECT_EQ(message->Body, "You don't have enough money to take the GED exam.\n\nYou are broke.");
  EXPECT_EQ(message->TableDictionary.Rows(),
            (std::vector<ScenarioTable::Row>{{"Cost", "$120"}, {"Bank Balance", "$0"}}));
  EXPECT_TRUE(message->FeedbackStyleScenario);
  EXPECT_EQ(message->ClassName(), "PalimorScenarioInsufficientFinances");
}

TEST_F(ScenarioKitTest, TheCannotAffordMessageNamesTheShortfallInWholeDollars) {
  game.NewLife(30, 0, 120.60f);
  auto next = MakeChoices("Next", 1, journal);
  auto message = std::make_shared<PalimorScenarioInsufficientFinances>("to buy a car", 500, next);
  EXPECT_TRUE(message->Title == "You're short" || message->Title == "No funds" || message->Title == "Not enough")
      << message->Title;
  EXPECT_EQ(message->Body, "You don't have enough money to buy a car.\n\nYou are $379 short.");
  EXPECT_EQ(message->TableDictionary.Get("Bank Balance"), "$120");

  // Shown, it has no buttons; a tap beside it closes it and the rest of the chain follows.
  game.Open(message);
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Cost", "$500"}, {"Bank Balance", "$120"}}));
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"show Next"}));
}

TEST_F(ScenarioKitTest, EachTitleOfTheCannotAffordMessageIsDrawn) {
  for (const float balance : {0.0f, 10.0f}) {
    game.NewLife(30, 0, balance);
    std::set<std::string> titles;
    for (int i = 0; i < 60; ++i)
      titles.insert(std::make_shared<PalimorScenarioInsufficientFinances>("to pay", 100, nullptr)->Title);
    EXPECT_EQ(titles.size(), 3u);
  }
}

TEST_F(ScenarioKitTest, InsertedResultsShowLastInsertedFirst) {
  game.NewLife();
  auto scenario = MakeChoices("A", 1, journal);
  auto rest = MakeChoices("Rest", 1, journal);
  scenario->SetNextScenario(rest);
  const auto first = ScenarioKit::InsertResult(*scenario, "First", "one");
  const auto second = ScenarioKit::InsertResultWithQuip(*scenario, {"Quip A", "Quip B"}, "two");
  EXPECT_EQ(scenario->NextScenario(), second);
  EXPECT_EQ(second->NextScenario(), first);
  EXPECT_EQ(first->NextScenario(), rest);
  EXPECT_TRUE(second->Title == "Quip A" || second->Title == "Quip B");
  EXPECT_TRUE(second->FeedbackStyleScenario);
}

TEST_F(ScenarioKitTest, PronounsFollowTheGender) {
  EXPECT_EQ(ScenarioKit::HeOrShe(0) + ScenarioKit::HimOrHer(0) + ScenarioKit::HisOrHer(0) +
                ScenarioKit::HimselfOrHerself(0) + ScenarioKit::ManOrWoman(0) + ScenarioKit::BoyOrGirl(0),
            "hehimhishimselfmanboy");
  EXPECT_EQ(ScenarioKit::HeOrShe(1) + ScenarioKit::HimOrHer(1) + ScenarioKit::HisOrHer(1) +
                ScenarioKit::HimselfOrHerself(1) + ScenarioKit::ManOrWoman(1) + ScenarioKit::BoyOrGirl(1),
            "sheherherherselfwomangirl");
}

TEST_F(ScenarioKitTest, RefreshAndLogRefreshesThenWritesTheLine) {
  game.NewLife();
  ScenarioKit::RefreshAndLog("I did it.");
  ScenarioKit::RefreshAndLog("");
  EXPECT_EQ(game.LogHistory(), std::vector<std::string>{"I did it."});
}

}  // namespace
}  // namespace kestrum::test
