// The test ads in the window: a shown ad covers the game with a marked placeholder that a click on
// its button closes; the banner strip sits along the bottom edge. With KESTRUM_SHOT_DIR set, the
// screenshots are also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/TestAdProvider.h"
#include "shell/TestAdScreen.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

// Runs the test ad provider inside a live front end and judges what is drawn by counting pixels
// near this colour in horizontal bands of a screenshot. The provider reaches the window only
// through the callbacks given to it: delays go to the runtime's scheduler, banner and overlay to
// TestAdScreen. The clock is moved by hand, so frames have to run between a request and the check
// of its effect.
constexpr Color kMarkInk = Color::Rgba8(255, 214, 10);

class TestAdWindowTest : public FrontEndTest {
protected:
  // Saves the front end's current picture, not a Pixels already read, so call it before the next
  // Frame to match the shot being checked.
  void Save(const char* name) {
    if (const char* dir = std::getenv("KESTRUM_SHOT_DIR")) FrontEnd().SaveScreenshot(std::string(dir) + "/" + name);
  }
  // The tolerance is five times Near's default of 6/255, so slightly blended glyph edges count
  // too.
  int MarkPixels(const Pixels& shot, int y0, int y1) {
    return shot.Count(0, y0, shot.width, y1, [](const Color& c) { return Near(c, kMarkInk, 30 / 255.0f); });
  }
};

TEST_F(TestAdWindowTest, AShownAdIsAMarkedPlaceholderThatItsButtonCloses) {
  Runtime& runtime = GetRuntime();
  TestAdProvider::Options options;
  options.showBanner = [&runtime](std::string label) { TestAdScreen::PresentBanner(runtime, label); };
  TestAdProvider ads([&runtime](double seconds, std::function<void()> work) {
                       runtime.GetScheduler().After(seconds, std::move(work));
                     },
                     [&runtime](std::string label, std::function<void()> onClosed) {
                       TestAdScreen::PresentOverlay(runtime, label, std::move(onClosed));
                     },
                     options);
  ads.RequestBanner("banner-unit", AdRequest{});
  ads.LoadRewardedVideo("video-unit", AdRequest{});
  // Twelve frames of 0.1 s move the clock by 1.2 s, time for the scheduled work to run.
  for (int i = 0; i < 12; ++i) Frame(0.1);
  Pixels shot = Screenshot();
  Save("test-ad-banner.png");
  ASSERT_GT(shot.width, 0);
  // The bottom fortieth: a shot 960 pixels high gives 24 rows, starting at row 936.
  const int bannerTop = shot.height - shot.height / 40;
  EXPECT_GT(MarkPixels(shot, bannerTop, shot.height), 50) << "the banner's marked text";
  EXPECT_EQ(MarkPixels(shot, 0, bannerTop), 0);

  std::optional<AdOutcome> outcome;
  ASSERT_TRUE(ads.ShowRewardedVideo([&outcome](AdOutcome o) { outcome = o; }));
  Frame(0.1);
  shot = Screenshot();
  Save("test-ad.png");
  // Only the top two fifths are counted, which keeps the banner's own marked text at the bottom
  // out of the result.
  EXPECT_GT(MarkPixels(shot, 0, shot.height * 2 / 5), 500) << "the TEST AD heading";

  SceneObject* close = runtime.GetScene().FindByName(TestAdScreen::kCloseButtonName);
  ASSERT_NE(close, nullptr);
  // Click takes canvas coordinates and runs a frame itself.
  Click(CanvasRect(*close).Center());
  Frame(0.1);
  EXPECT_EQ(outcome, AdOutcome::Completed);
  EXPECT_EQ(runtime.GetScene().FindByName(TestAdScreen::kOverlayName), nullptr);
  shot = Screenshot();
  EXPECT_LT(MarkPixels(shot, 0, shot.height * 2 / 5), 50);
}

}  // namespace
}  // namespace kestrum::sdltest
