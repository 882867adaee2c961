// The hero's death dialog: the completed life it counts, the Death toolbar, its text and net worth,
// and the two buttons that write the last line and open the obituary panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/PalimorLife.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "platform/ui/TextLabel.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "shell/Obituary.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

class DeathHeroTest : public ::testing::Test {
 protected:
  // Builds the state a death leaves behind by setting it directly, without playing up to it. The
  // life is settled first and the game's _past_ is taken from it, and only then is the hero given
  // a death and marked as no longer alive. The dialog must be opened after this.
  PalimorLife& DeadHero(int age, int deathType, float bankBalance) {
    PalimorLife& life = game.NewLife(age, GENDER::_MALE, bankBalance);
    Settle(life);
    game.Game()._past_ = life.Past;
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Tom", "Ash", false);
    life.Hero->Death = std::make_shared<PalimorSimDeath>();
    life.Hero->Death->DeathType = deathType;
    life.Hero->Death->AgeAtDeath = age;
    life.Hero->Death->DescriptiveSentence = "<pronoun> died of old age.";
    life.Hero->Alive = false;
    return life;
  }

  void ShowDeath() { game.Open(std::make_shared<PalimorScenarioDeathHero>()); }

  std::string LastLogLine() { return game.LogHistory().empty() ? "" : game.LogHistory().back(); }

  TestGame game;
};

TEST_F(DeathHeroTest, ShowingCountsALifeAndSetsTheDeathToolbar) {
  DeadHero(71, DEATH_TYPE::_NATURAL, 2500.7f);
  // Taken just before the dialog opens, so the check is on the one life that showing it adds,
  // whatever the count was already.
  const int before = game.Game().LivesCompleted();
  ShowDeath();
  EXPECT_EQ(game.Game().LivesCompleted(), before + 1);
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Death);

  const DialogView dialog = game.ReadDialog();
  EXPECT_EQ(dialog.caption, "Death");
  EXPECT_EQ(dialog.header, "Tom Ash");
  EXPECT_EQ(dialog.body, "You died at the age of 71.\n\nYou died of old age.");
  EXPECT_EQ(dialog.buttons, (std::vector<std::string>{"Rest in peace", "Haunt this game"}));
  // Without a dismiss button the dialog can only be left through one of its two choices, and both
  // of them write the last line.
  EXPECT_FALSE(dialog.dismissButtonShown);
  ASSERT_EQ(dialog.table.size(), 1u);
  EXPECT_EQ(dialog.table[0].first, "Net Worth");
}

TEST_F(DeathHeroTest, EitherButtonWritesTheLastLineAndOpensTheObituary) {
  // Cents are cut off and not rounded: 2500.7 becomes $2,500 and -310.9 becomes $310 of debt. A
  // balance of 0.9 comes to 0, which is neither wealth nor debt, so the sentence about money is
  // left out altogether.
  const struct {
    int button;
    float balance;
    const char* line;
  } cases[] = {
      {1, 2500.7f, "I died of old age. My net worth at the time of my death was $2,500."},
      {2, -310.9f, "I died of old age. I was $310 in debt at the time of my death."},
      {1, 0.9f, "I died of old age."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // An age of 1 is used for the singular "1 year"; the suicide test covers the plural with 30.
    PalimorLife& life = DeadHero(1, DEATH_TYPE::_NATURAL, c.balance);
    ShowDeath();
    game.ChooseAndSettle(c.button);
    EXPECT_EQ(LastLogLine(), c.line);
    Obituary* panel = game.Game().Obituary.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ObituaryHeader->Text(), "Tom Ash");
    EXPECT_EQ(panel->ObituarySubHeader->Text(), "Aged 1 year");
    ASSERT_TRUE(life.ObituaryString.has_value());
    EXPECT_EQ(panel->ObituaryText->Text(), *life.ObituaryString);
    // The obituary is closed again so that the next case starts without it and finds a panel
    // opened by its own button.
    game.Harness().Click("ObituaryCloseButton");
    game.Settle();
  }
}

TEST_F(DeathHeroTest, SuicideSaysSoAndWritesNoLine) {
  DeadHero(30, DEATH_TYPE::_SUICIDE, 100);
  ShowDeath();
  EXPECT_EQ(game.ReadDialog().body, "You died at the age of 30.\n\nYou ended your own life.");
  // The dialog is already open at this point, so an equal count afterwards shows that the button
  // itself added nothing to the log.
  const size_t lines = game.LogHistory().size();
  game.ChooseAndSettle(2);
  EXPECT_EQ(game.LogHistory().size(), lines);
  EXPECT_EQ(game.Game().Obituary->ObituarySubHeader->Text(), "Aged 30 years");
}

}  // namespace
}  // namespace kestrum::test
