// The achievements catalogue and its completion record, the list of the main menu built from it,
// and the banner's record, texts and slides.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/AchieveListItem.h"
#include "shell/AchievementBanner.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

// Follows achievements from stored keys to the screen. The preference store holds the completion
// record, LoadAchievements builds the catalogue and the completed count from it, the menu turns
// each entry into a row, and the banner writes a record and, in a separate call, slides in. The
// count is a result of loading, so a newly written record shows in it only after the next load.
// The tests move time by hand, which lets them look at slides and fades part of the way through.
class AchievementsTest : public ::testing::Test {
protected:
  GameManager& Game() { return game.Game(); }
  // The waits let the menu and then the list finish moving before the next step.
  void OpenAchievementsFromTheMenu() {
    game.Harness().Click("MenuButton");
    game.AdvanceSeconds(1);
    game.Harness().Click("AchievementsButton");
    game.AdvanceSeconds(0.5);
  }
  SceneObject& Rows() { return *Game().AchievementsItemList.Get(); }

  TestGame game;
};

TEST_F(AchievementsTest, WithNoKeysStoredTheCatalogueHas63OpenEntriesInItsOrder) {
  Game().LoadAchievements();
  const auto& catalogue = Game().AchievementsDictionary;
  ASSERT_EQ(catalogue.size(), 63u);
  EXPECT_EQ(Game().AchievementsCompletedCount, 0);
  EXPECT_EQ(catalogue.front().Key, "acCompleteLife");
  EXPECT_EQ(catalogue.front().Title, "Complete a Life");
  EXPECT_EQ(catalogue.front().Description, "Complete a full life");
  // Fixed positions pin the order, since the rows in the menu follow it.
  EXPECT_EQ(catalogue[1].Title, "Octogenerian");
  EXPECT_EQ(catalogue[35].Title, "There's Always Canada");
  EXPECT_EQ(catalogue[55].Key, "acPlasticSurgerySpouseLeavesAfterSexChange");
  EXPECT_EQ(catalogue[60].Title, "Winnipeg, Eh?");
  EXPECT_EQ(catalogue.back().Key, "acGetCalledSkeezy");
  EXPECT_EQ(catalogue.back().Description, "Get called \"skeezy\"");
  std::set<std::string> keys;
  for (const GameManager::Achievement& entry : catalogue) {
    SCOPED_TRACE(entry.Key);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(entry.Key.rfind("ac", 0), 0u);
    EXPECT_FALSE(entry.Title.empty());
    EXPECT_FALSE(entry.Description.empty());
    keys.insert(entry.Key);
  }
  EXPECT_EQ(keys.size(), 63u) << "every key once";
}

TEST_F(AchievementsTest, OnlyAStoredOneCompletesAnAchievement) {
  FakePreferenceStore& store = game.Fakes().preferences;
  // Only the integer 1 counts: 2, 0 and the text "1" leave an achievement open, as does a key that
  // was not stored, like acLiveTo120.
  store.SetInt("acLiveTo80", 1);
  store.SetInt("acLiveTo90", 2);
  store.SetInt("acLiveTo100", 0);
  store.SetString("acLiveTo110", "1");
  store.SetInt("acGetCalledSkeezy", 1);
  EXPECT_TRUE(Game().IsAchievementComplete("acLiveTo80"));
  for (const char* open : {"acLiveTo90", "acLiveTo100", "acLiveTo110", "acLiveTo120"})
    EXPECT_FALSE(Game().IsAchievementComplete(open)) << open;

  Game().LoadAchievements();
  // The two are acLiveTo80 and acGetCalledSkeezy; acLiveTo90 joins them below once its 2 becomes
  // 1.
  EXPECT_EQ(Game().AchievementsCompletedCount, 2);
  // Loading again starts afresh: the same 63 records, the count recomputed.
  store.SetInt("acLiveTo90", 1);
  Game().LoadAchievements();
  EXPECT_EQ(Game().AchievementsDictionary.size(), 63u);
  EXPECT_EQ(Game().AchievementsCompletedCount, 3);
}

TEST_F(AchievementsTest, TheMenuShowsOneRowPerAchievementMarkedByItsCompletion) {
  // acLiveTo80 is the second entry of the catalogue, so row 1 is the completed one and row 0
  // serves as the open one.
  game.Fakes().preferences.SetInt("acLiveTo80", 1);
  OpenAchievementsFromTheMenu();
  EXPECT_EQ(Game().m_menuListLevel, 1);
  // Lists stand 800 apart: the main one has moved out to the left and the achievements have taken
  // its place at 0.
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMainMenu"), -800);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollAchievements"), 0);
  EXPECT_EQ(Game().MainMenuPanelBackButton->GetComponent<Image>()->PictureIndex(), 1);

  ASSERT_EQ(Rows().Children().size(), 63u);
  const auto row = [&](size_t i) -> AchieveListItem& { return *Rows().Children()[i]->GetComponent<AchieveListItem>(); };
  AchieveListItem& open = row(0);
  AchieveListItem& complete = row(1);
  EXPECT_EQ(open.Title->Text(), "Complete a Life");
  EXPECT_EQ(open.Description->Text(), "Complete a full life");
  EXPECT_EQ(complete.Title->Text(), "Octogenerian");
  EXPECT_EQ(row(62).Title->Text(), "Skeezy");

  EXPECT_EQ(complete.Title->GetColor(), complete.m_ColorBlue);
  EXPECT_EQ(complete.Description->GetColor(), complete.m_ColorBlue);
  EXPECT_TRUE(complete.CompleteCheck->ActiveSelf());
  EXPECT_EQ(complete.Icon->GetGreyOut(), GreyOut::Off);
  EXPECT_EQ(open.Title->GetColor(), open.m_ColorGrey);
  EXPECT_EQ(open.Description->GetColor(), open.m_ColorGrey);
  EXPECT_FALSE(open.CompleteCheck->ActiveSelf());
  EXPECT_EQ(open.Icon->GetGreyOut(), GreyOut::On);
  EXPECT_NE(open.Icon->PictureIndex(), complete.Icon->PictureIndex()) << "each achievement its own picture";

  // Back, then open again after another achievement was recorded: the same rows, refreshed.
  Game().MenuBackButtonClick();
  game.AdvanceSeconds(0.5);
  // Written straight to the store, so only reopening the list can bring it to row 0.
  game.Fakes().preferences.SetInt("acCompleteLife", 1);
  game.Harness().Click("AchievementsButton");
  game.AdvanceSeconds(0.5);
  // Still 63, not 126: opening again must not add a second set of rows.
  EXPECT_EQ(Rows().Children().size(), 63u);
  EXPECT_TRUE(row(0).CompleteCheck->ActiveSelf());
  EXPECT_EQ(Game().AchievementsCompletedCount, 2);
}

TEST_F(AchievementsTest, TheBannerRecordsAndAnnouncesAnAchievement) {
  AchievementBanner& banner = *Game().AchievementBannerGO.Get();
  EXPECT_EQ(GameManager::PalimorAchievementInterface.Get(), &banner);
  SceneObject& object = banner.Owner();
  auto* group = object.GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(object.Rect().anchoredPosition.y, AchievementBanner::kHiddenY);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);

  banner.CompleteAchievement("acRescueLion", "Lion Tamer", "Rescue a lion");
  EXPECT_EQ(game.Fakes().preferences.SavedInt("acRescueLion"), 1);
  EXPECT_TRUE(Game().IsAchievementComplete("acRescueLion"));
  EXPECT_EQ(banner.Title->Text(), "Lion Tamer");
  EXPECT_EQ(banner.SubTitle->Text(), "Rescue a lion");
  EXPECT_FLOAT_EQ(group->Alpha(), 0) << "completing does not show the banner";
  // The catalogue has not been loaded since, so the count does not follow yet.
  EXPECT_EQ(Game().AchievementsCompletedCount, 0);

  game.ClearSounds();
  banner.ShowBanner();
  EXPECT_EQ(game.PlayedClips(), std::vector<int>{20});
  // Time since ShowBanner stands at 0.3, 2.4, 2.6 and 2.9 s at the checks. The fade from 2.5 to
  // 2.8 s has therefore not begun at 2.4, is under way at 2.6 and is over at 2.9.
  game.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(object.Rect().anchoredPosition.y, AchievementBanner::kShownY);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  game.AdvanceSeconds(2.1);
  EXPECT_FLOAT_EQ(group->Alpha(), 1) << "it stays 2.5 s";
  game.AdvanceSeconds(0.2);
  EXPECT_GT(group->Alpha(), 0) << "then fades out over 0.3 s";
  EXPECT_LT(group->Alpha(), 1);
  game.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(object.Rect().anchoredPosition.y, AchievementBanner::kHiddenY);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

}  // namespace
}  // namespace kestrum::test
