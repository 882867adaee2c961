// The random player started on a folder that holds a living hero (what a killed run leaves): it
// plays that life on from its year, however soon it ends, and then new lives as ever.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/PalimorLife.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "tests/support/TestGame.h"
#include "tools/autoplay/Autoplay.h"

namespace kestrum::autoplay {
namespace {

// A folder holding a fresh random life whose hero dies `yearsLeft` years on.
std::filesystem::path FolderWithHeroDyingIn(int yearsLeft) {
  test::TestGame game;
  game.PressAgeButton();
  game.Settle();
  PalimorSimHero& hero = game.Hero();
  EXPECT_TRUE(hero.Alive);
  EXPECT_NE(hero.Death, nullptr);
  // Health and happiness in the middle band leave the age of death where it is.
  hero.Att_health = hero.Att_happiness = 50;
  hero.Death->AgeAtDeath = hero.Age + yearsLeft;
  game.Game().OnApplicationPause(true);
  std::filesystem::path kept = game.DataFolderPath().string() + "-kept";
  std::filesystem::copy(game.DataFolderPath(), kept);
  return kept;
}

TEST(AutoplayResumedLifeTest, ALivingHeroInTheFolderIsPlayedOnEvenWhenTheFirstYearIsItsLast) {
  for (int yearsLeft : {1, 4}) {
    SCOPED_TRACE(yearsLeft);
    const std::filesystem::path folder = FolderWithHeroDyingIn(yearsLeft);
    Report report;
    {
      Autoplay player(74, folder);
      report = player.Play(2);
    }
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    EXPECT_EQ(report.lives, 2);
    EXPECT_GE(report.years, yearsLeft - 1) << "the resumed life's later years count as any";
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace kestrum::autoplay
