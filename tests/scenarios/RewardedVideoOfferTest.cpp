// The rewarded-video offer: its dialog queued by the year or opened otherwise, a video asked of the
// ad manager when the player accepts, with a test ad ready or with none, and nothing when declined.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/FakeAdNetwork.h"
#include "scenarios/leisure/PalimorScenarioWatchAds.h"
#include "shell/AdManager.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::Names;

class RewardedVideoOfferTest : public LeisureTest {
 protected:
  AdManager& Ads() { return *game.Game().AdManager.Get(); }
  FakeAdNetwork& Network() { return game.Fakes().ads; }

  // Opens the offer as the year would queue it and picks the given answer. An ad that should be
  // ready has to be set up before this call.
  void Answer(const std::string& choice) {
    auto offer = std::make_shared<PalimorScenarioWatchAds>();
    offer->PushScenario = true;
    game.Open(offer);
    Choose(choice);
  }
};

TEST_F(RewardedVideoOfferTest, TheOfferQueuedByTheYearMustBeAnsweredAndOneOpenedOtherwiseCanBeDismissed) {
  for (const bool pushed : {true, false}) {
    SCOPED_TRACE(pushed ? "queued" : "opened");
    auto offer = std::make_shared<PalimorScenarioWatchAds>();
    offer->PushScenario = pushed;
    game.Open(offer);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Support Us!");
    EXPECT_EQ(view.header, "Watch video!");
    EXPECT_EQ(view.body, "Time to watch a video ads to support us!");
    EXPECT_EQ(view.buttons, (Names{"Watch video", "No, thanks"}));
    // The dismiss button is the one difference between the two ways of opening; text and answers
    // are the same.
    EXPECT_EQ(view.dismissButtonShown, !pushed);
    Choose("No, thanks");
  }
}

TEST_F(RewardedVideoOfferTest, WatchingShowsTheReadyTestAdAndChangesNothingInTheLife) {
  Network().SetPlacementReady(Ads().RewardedPlacement, true);
  // Checked before the offer opens, so that a failure to show the ad cannot be blamed on the
  // manager not having one.
  ASSERT_TRUE(Ads().IsVideoReady());
  Answer("Watch video");
  ASSERT_EQ(Network().Shows().size(), 1u);
  EXPECT_EQ(Network().Shows()[0].kind, FakeAdNetwork::Kind::Placement);
  EXPECT_EQ(Network().Shows()[0].name, Ads().RewardedPlacement);
  // The ad is played to its end before the life is examined, since a reward could be expected at
  // that point. Log, balance and happiness all stay as they were.
  Network().FinishOpenAd(AdOutcome::Completed);
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_FLOAT_EQ(Balance(), 1000);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
}

TEST_F(RewardedVideoOfferTest, WithNoAdReadyWatchingShowsNothingAndDecliningNeverAsks) {
  Answer("Watch video");
  // Accepting without a ready ad just closes the offer: no video is shown and no message takes its
  // place.
  EXPECT_TRUE(Network().Shows().empty());
  EXPECT_FALSE(game.HasOpenDialog());

  // An ad is made ready first, so that declining is what keeps it from being shown, not the lack
  // of one.
  Network().SetPlacementReady(Ads().RewardedPlacement, true);
  Answer("No, thanks");
  EXPECT_TRUE(Network().Shows().empty());
  EXPECT_FALSE(game.Game().DateAtLastAdShown.has_value());
  EXPECT_TRUE(game.LogHistory().empty());
}

}  // namespace
}  // namespace kestrum::test::leisure
