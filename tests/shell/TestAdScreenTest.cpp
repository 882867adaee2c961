// The test ads as the player sees them: a marked full-screen placeholder that blocks the game until
// its button closes it, and a marked banner strip that leaves the toolbar working.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/services/TestAdProvider.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/TextLabel.h"
#include "shell/TestAdScreen.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

TEST(TestAdScreenTest, AShownTestAdIsMarkedBlocksTheGameAndClosesWithItsButton) {
  TestGame game;
  Runtime& runtime = game.Harness().GetRuntime();
  TestAdProvider::Options options;
  options.loadDelaySeconds = 0.5;
  // The load delay goes through the game's own scheduler, so it passes as the test advances the
  // game and not with the wall clock.
  TestAdProvider ads([&runtime](double seconds, std::function<void()> work) {
                       runtime.GetScheduler().After(seconds, std::move(work));
                     },
                     [&runtime](std::string label, std::function<void()> onClosed) {
                       TestAdScreen::PresentOverlay(runtime, label, std::move(onClosed));
                     },
                     options);
  // The npa value of 1 is what the overlay's text must report as non-personalised below.
  ads.LoadInterstitial("unit-7", AdRequest{{{"npa", "1"}}});
  // 0.6 s is just past the load delay of 0.5 s, so the ad is ready to be shown.
  game.AdvanceSeconds(0.6);
  // Empty until the callback runs, so the comparison with Closed also fails if no outcome was ever
  // reported.
  std::optional<AdOutcome> outcome;
  ASSERT_TRUE(ads.ShowInterstitial([&outcome](AdOutcome o) { outcome = o; }));
  game.Harness().AdvanceFrames(1);

  ASSERT_NE(game.Harness().TryFind(TestAdScreen::kOverlayName), nullptr);
  EXPECT_EQ(game.Harness().LabelText("TestAdHeading"), "TEST AD");
  const std::string text = game.Harness().LabelText(TestAdScreen::kOverlayTextName);
  EXPECT_NE(text.find("unit-7"), std::string::npos) << text;
  EXPECT_NE(text.find("non-personalised"), std::string::npos) << text;
  EXPECT_THROW(game.Harness().Click("MenuButton"), HarnessError) << "the game beneath takes no presses";

  game.Harness().Click(TestAdScreen::kCloseButtonName);
  // The outcome is there as soon as the click returns; the overlay's removal is checked only after
  // a further frame.
  EXPECT_EQ(outcome, AdOutcome::Closed);
  game.Harness().AdvanceFrames(1);
  EXPECT_EQ(game.Harness().TryFind(TestAdScreen::kOverlayName), nullptr);
  // The same click threw while the overlay was up, so getting through without an exception is the
  // check.
  game.Harness().Click("MenuButton");
}

TEST(TestAdScreenTest, TheBannerStripIsMarkedAndLeavesTheToolbarWorking) {
  TestGame game;
  Runtime& runtime = game.Harness().GetRuntime();
  TestAdScreen::PresentBanner(runtime, "Test banner ad\nunit-3");
  // The second banner must take the place of the first. Its label shows the line break as a space:
  // "Test banner ad\nunit-4" reads "Test banner ad unit-4" after the mark.
  TestAdScreen::PresentBanner(runtime, "Test banner ad\nunit-4");
  game.Harness().AdvanceFrames(1);
  SceneObject& banner = game.Harness().Find(TestAdScreen::kBannerName);
  EXPECT_EQ(banner.FindByName("ButtonText")->GetComponent<TextLabel>()->Text(), "TEST AD  Test banner ad unit-4");
  int banners = 0;
  // Each comparison adds 0 or 1, over the direct children of the root.
  for (const auto& child : runtime.Root().Children()) banners += child->Name() == TestAdScreen::kBannerName;
  EXPECT_EQ(banners, 1);
  game.Harness().Click("MenuButton");
  game.AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuShownY);
}

}  // namespace
}  // namespace kestrum::test
