// The scenario base outside its dialog: the presentation log, what Show records, the log category it
// sets, the plain-message constructor and the choice records.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimHero.h"
#include "platform/random/RandomGenerator.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

// Gives a test a fresh game with a life at age 30 and an empty journal. The members are built
// before the constructor body runs, so the game exists when NewLife is called on it. The journal
// is shared with the scenarios, which write what happens to them into it.
class ScenarioContractTest : public ::testing::Test {
protected:
  ScenarioContractTest() { game.NewLife(30); }

  TestGame game;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioContractTest, ShowingLogsTheClassWithTheHerosAgeAndBecomesTheVisibleScenario) {
  auto scenario = MakeChoices("A", 1, journal);
  game.Open(scenario);
  // Stops the test here if nothing was logged, because the lines below index entry 0.
  ASSERT_EQ(game.Life().ScenarioLogArray.size(), 1u);
  EXPECT_EQ(game.Life().ScenarioLogArray[0]->ScenarioName, "RecordingScenario");
  EXPECT_EQ(game.Life().ScenarioLogArray[0]->HeroAge, 30);
  EXPECT_EQ(game.Life().ScenarioLogArray[0]->Description(), "Age 30: RecordingScenario");
  EXPECT_EQ(game.Game()._currentVisibleScenario_, scenario);
}

TEST_F(ScenarioContractTest, PresentationCountsIgnoreLetterCaseAndYearsSinceUseTheLatestEntry) {
  PalimorLife& life = game.Life();
  EXPECT_EQ(life.PresentedCountForScenario("PalimorScenarioLoveDate"), 0);
  // A class that was never presented gives INT_MAX and not 0, which keeps it apart from one
  // presented this year and lets an "at least n years ago" comparison pass for it.
  EXPECT_EQ(life.YearsSinceScenario("PalimorScenarioLoveDate"), INT_MAX);
  game.Hero().Age = 20;
  life.LogScenarioPresentation("PalimorScenarioLoveDate");
  game.Hero().Age = 25;
  life.LogScenarioPresentation("palimorscenariolovedate");
  life.LogScenarioPresentation("PalimorScenarioOther");
  game.Hero().Age = 28;
  // Two of the three entries match once letter case is ignored; the entry for the other class does
  // not count.
  EXPECT_EQ(life.PresentedCountForScenario("PALIMORSCENARIOLOVEDATE"), 2);
  // The latest matching entry was made at 25 and the hero is now 28, so 28 - 25 = 3. Counting from
  // the entry made at 20 would give 8.
  EXPECT_EQ(life.YearsSinceScenario("PalimorScenarioLoveDate"), 3);
  EXPECT_EQ(life.YearsSinceScenario(*MakeChoices("A", 1, journal)), INT_MAX);
}

TEST_F(ScenarioContractTest, ShowSetsTheLogCategoryByHowTheScenarioCame) {
  PalimorLifeLog& log = *game.Life().LifeLog;
  log.Log("a pushed line");
  auto pulled = MakeChoices("A", 1, journal);
  pulled->on_choice = [&](RecordingScenario&, int) { log.Log("what I chose"); };
  game.Open(pulled);
  EXPECT_EQ(log.LifeLogCategory, PalimorLifeLog::Pull);
  game.ChooseAndSettle(1);
  // The line logged during the scenario is set off from the earlier one by an empty line.
  EXPECT_EQ(game.DisplayedLogLines(), (std::vector<std::string>{"a pushed line", "", "what I chose"}));

  auto pushed = MakeChoices("B", 1, journal);
  // Has to be set before the scenario is opened, since showing it is what sets the category.
  pushed->PushScenario = true;
  game.Open(pushed);
  EXPECT_EQ(log.LifeLogCategory, PalimorLifeLog::Push);
}

TEST_F(ScenarioContractTest, ThePlainMessageIsAMessageWithWhatItWasGiven) {
  auto next = MakeChoices("B", 1, journal);
  // Lives on the stack and is not shown. Nothing may call shared_from_this on it, which throws for
  // an object that no shared_ptr owns.
  PalimorScenario message("Title", "Body", next);
  EXPECT_TRUE(message.FeedbackStyleScenario);
  EXPECT_FALSE(message.HasDismissButton);
  EXPECT_EQ(message.Title, "Title");
  EXPECT_EQ(message.Body, "Body");
  EXPECT_EQ(message.ExteriorTitle, "");
  EXPECT_EQ(message.NextScenario(), next);
  EXPECT_EQ(message.CustomEmojiIndex, -1);
  EXPECT_EQ(message.CustomSoundFileIndex, -1);
  // The -1 of an unset custom index is not passed on: the effective index falls back to 0.
  EXPECT_EQ(message.EmojiIndex(), 0);
  EXPECT_EQ(message.ClassName(), "PalimorScenario");
}

TEST_F(ScenarioContractTest, AScenarioMadeWithoutAControllerHasNoViewAndStillWorks) {
  // The controller is a global, so it is kept here and put back straight after the scenario is
  // built. The calls further down run with the controller present, yet the scenario stays without
  // a view.
  GameManager* controller = GameManager::Inst;
  GameManager::Inst = nullptr;
  auto scenario = MakeChoices("A", 1, journal);
  GameManager::Inst = controller;
  EXPECT_EQ(scenario->AlertView(), nullptr);
  scenario->RefreshScenario();
  scenario->SetNextScenario(MakeChoices("B", 1, journal));
  scenario->Destroy();
  // Destroying the scenario leaves its link to the next one in place.
  EXPECT_NE(scenario->NextScenario(), nullptr);
}

TEST_F(ScenarioContractTest, ChoiceConstructorsSetConfirmationAndCollapseAsDocumented) {
  // After the title come the default style and then the collapse flag, so true and false land in
  // different fields and a swap would show.
  const PalimorScenarioChoice plain("Go", true, false);
  EXPECT_EQ(plain.ConfirmationString, "");
  EXPECT_TRUE(plain.IsDefaultStyle);
  EXPECT_FALSE(plain.CollapseAnyOpenListsWhenSelected);
  EXPECT_FALSE(plain.RequiresConfirmation());
  // A literal confirmation must not turn into the bool of the first form.
  const PalimorScenarioChoice confirmed("Quit", "Really?", false);
  // C++ prefers turning a literal into bool over building a std::string from it. Without a
  // constructor that takes the literal as text, "Really?" would arrive as a mere true.
  EXPECT_EQ(confirmed.ConfirmationString, "Really?");
  // True although no argument asks for it: in this form the last argument sets the default style.
  EXPECT_TRUE(confirmed.CollapseAnyOpenListsWhenSelected);
  EXPECT_FALSE(confirmed.IsDefaultStyle);
  EXPECT_TRUE(confirmed.RequiresConfirmation());
}

TEST(LifeRecordTest, TheCostFactorIsOneOfTwentyOneHundredthsFrom90To110) {
  // A fixed seed makes the draws the same on each run, so the count of distinct values at the end
  // cannot fail by chance.
  RandomGenerator::SeedAll(7);
  std::set<int> seen;
  // With 21 equally likely values, a given one is missed by all 400 draws with a chance of about
  // (20/21)^400, some 3 in a billion.
  for (int i = 0; i < 400; ++i) {
    PalimorLife life;
    const float factor = life.DeterministicCostAdjustmentPercent;
    // Rounds instead of casting, because a float product can land just below the whole number and
    // a cast would then give one hundredth too few.
    const int hundredths = static_cast<int>(std::lround(factor * 100));
    EXPECT_NEAR(factor * 100, hundredths, 1e-3);
    EXPECT_GE(hundredths, 90);
    EXPECT_LE(hundredths, 110);
    seen.insert(hundredths);
    ASSERT_NE(life.LifeLog, nullptr);
    ASSERT_NE(life.LifeInterface, nullptr);
    EXPECT_TRUE(life.IncrementAgeScenarioQueueArray.empty());
  }
  EXPECT_EQ(seen.size(), 21u);
  // The generator is shared through static calls, so its test hook is reset before other tests use
  // it.
  RandomGenerator::ResetTestHook();
}

}  // namespace
}  // namespace kestrum::test
