// The ad manager on the running game with the fake networks: what it asks for at start-up and how
// each request is built, the stored advertising configuration, the fall-backs between the two
// networks, when a shown ad counts and the reloads after it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "shell/AdManager.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using Kind = FakeAdNetwork::Kind;

// GoogleTest builds this fixture anew for each TEST_F, so each test gets its own running game,
// fake networks, preferences and clock, and nothing stored or shown in one test reaches the next.
class AdManagerTest : public ::testing::Test {
protected:
  AdManager& Ads() { return *game.Game().AdManager.Get(); }
  FakeAdNetwork& Network() { return game.Fakes().ads; }
  std::chrono::system_clock::time_point Now() { return game.Fakes().system.Now(); }

  // Adds each comparison as 0 or 1 over the whole request log, which also holds what start-up
  // asked for. Tests that need only later requests therefore take a count first and compare
  // against it.
  int CountRequests(Kind kind) {
    int n = 0;
    for (const FakeAdNetwork::Call& call : Network().Requests()) n += call.kind == kind;
    return n;
  }
  // Keeps the order of the shows, so comparing the whole vector checks both which source was used
  // and that there was no further show.
  std::vector<Kind> ShownKinds() {
    std::vector<Kind> kinds;
    for (const FakeAdNetwork::Call& call : Network().Shows()) kinds.push_back(call.kind);
    return kinds;
  }
  // Stores the configuration value, or removes the key for nullopt.
  void Store(const char* key, const std::optional<std::string>& value) {
    // A missing key and an empty text are different cases: for GDPR the first gives
    // non-personalised ads and the second does not, so nullopt has to delete the key rather than
    // store "".
    if (value)
      game.Fakes().preferences.SetString(key, *value);
    else
      game.Fakes().preferences.DeleteKey(key);
  }

  TestGame game;
};

TEST(AdManagerStartUpTest, AFreshInstallLoadsAnInterstitialAfterOneAndAHalfSecondsAndTheBannerAfterTheSplash) {
  // Starts at the first frame so that the start-up delays are still ahead and can be stepped
  // through.
  TestGame game(TestGame::Launch::AtFirstFrame);
  const FakeAdNetwork& network = game.Fakes().ads;
  EXPECT_TRUE(network.Requests().empty());
  game.AdvanceSeconds(1.4);
  EXPECT_TRUE(network.Requests().empty());
  // Brings the total to 1.6 s. With nothing asked for at 1.4 s, the two steps bracket the 1.5 s
  // delay without depending on the exact frame it falls on.
  game.AdvanceSeconds(0.2);
  // ASSERT rather than EXPECT, because the next lines index the first element and must not run on
  // an empty list.
  ASSERT_EQ(network.Requests().size(), 1u);
  EXPECT_EQ(network.Requests()[0].kind, FakeAdNetwork::Kind::Interstitial);
  EXPECT_EQ(network.Requests()[0].name, kestrum::build::kAdInterstitialUnit);
  game.AdvanceSeconds(5);
  ASSERT_EQ(network.Requests().size(), 2u);
  EXPECT_EQ(network.Requests()[1].kind, FakeAdNetwork::Kind::Banner);
  EXPECT_EQ(network.Requests()[1].name, kestrum::build::kAdBannerUnit);
  // No configuration stored yet: non-personalised ads, and 10 minutes between interstitials.
  for (const FakeAdNetwork::Call& request : network.Requests()) {
    EXPECT_EQ(request.request.extras, (std::map<std::string, std::string>{{"npa", "1"}}));
  }
  EXPECT_EQ(GameManager::Semaphore::Misc1(), 10);
  // The banner is asked for once per run; network 1's rewarded video not before one was shown.
  game.Game().AdManager->RequestBanner();
  // The wait gives a delayed request time to appear; the count staying at 2 rules out a second
  // banner as well as any rewarded video load.
  game.AdvanceSeconds(10);
  EXPECT_EQ(network.Requests().size(), 2u);
}

// Only a missing key or exactly "1" asks for non-personalised ads. The text is not trimmed or read
// as a boolean, so " 1" and "true" both count as no.
TEST_F(AdManagerTest, TheStoredGdprTextDecidesWhetherRequestsAskForNonPersonalisedAds) {
  const struct {
    std::optional<std::string> gdpr;
    bool nonPersonalised;
  } cases[] = {{std::nullopt, true}, {"1", true}, {"0", false}, {"", false}, {"true", false}, {" 1", false}};
  for (const auto& c : cases) {
    // The quotes keep an empty text or a leading space visible in a failure message and apart from
    // a missing key.
    SCOPED_TRACE(c.gdpr ? "\"" + *c.gdpr + "\"" : "(none)");
    Store("GDPR", c.gdpr);
    EXPECT_EQ(GameManager::Semaphore::ObserveGDPR(), c.nonPersonalised);
    Ads().LoadAllInterstitialAds();
    Ads().LoadAllRewardedAds();
    const auto& requests = Network().Requests();
    // Guards the unsigned size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(requests.size(), 2u);
    // The log grows from case to case, so only its last two entries, the interstitial and the
    // rewarded load just made, belong to this one.
    for (const FakeAdNetwork::Call* call : {&requests[requests.size() - 2], &requests.back()}) {
      if (c.nonPersonalised)
        EXPECT_EQ(call->request.extras, (std::map<std::string, std::string>{{"npa", "1"}}));
      else
        EXPECT_TRUE(call->request.extras.empty());
    }
  }
}

// The text has to be a number as a whole: "12abc" gives the default 10, not 12. "99999999999" does
// not fit a 32-bit int and also gives 10, while "-3" passes through unclamped.
TEST_F(AdManagerTest, TheStoredMisc1TextGivesTheMinutesBetweenInterstitials) {
  const struct {
    std::optional<std::string> misc1;
    int minutes;
  } cases[] = {{std::nullopt, 10}, {"15", 15}, {"abc", 10}, {"", 10}, {"-3", -3}, {"12abc", 10}, {"99999999999", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.misc1 ? "\"" + *c.misc1 + "\"" : "(none)");
    Store("Misc1", c.misc1);
    EXPECT_EQ(GameManager::Semaphore::Misc1(), c.minutes);
  }
}

TEST_F(AdManagerTest, WithNeitherNetworkReadyARewardedRequestShowsNothingAndChangesNothing) {
  const size_t requestsBefore = Network().Requests().size();
  EXPECT_FALSE(Ads().IsVideoReady());
  Ads().ShowRewardedAd();
  EXPECT_TRUE(Network().Shows().empty());
  EXPECT_FALSE(game.Game().DateAtLastAdShown.has_value());
  EXPECT_FALSE(game.Fakes().alerts.HasOpenAlert());
  // Longer than the 3 s reload delay, so a reload wrongly scheduled by the failed request would
  // show up in the count.
  game.AdvanceSeconds(5);
  EXPECT_EQ(Network().Requests().size(), requestsBefore) << "no reload without a shown ad";
}

TEST_F(AdManagerTest, TheFirstRewardedVideoOfARunCanOnlyComeFromNetworkTwo) {
  EXPECT_EQ(CountRequests(Kind::RewardedVideo), 0) << "network 1 has not been asked for a rewarded video";
  Network().SetPlacementReady(Ads().RewardedPlacement, true);
  EXPECT_TRUE(Ads().IsVideoReady());
  Ads().ShowRewardedAd();
  ASSERT_EQ(ShownKinds(), std::vector<Kind>{Kind::Placement});
  EXPECT_EQ(Network().Shows()[0].name, Ads().RewardedPlacement);
  EXPECT_EQ(game.Game().DateAtLastAdShown, Now());
  // Closes the first ad, since the network refuses a show while another is on screen and the
  // second one below would not count.
  Network().FinishOpenAd(AdOutcome::Completed);

  // Network 1's rewarded video is first loaded 3 s after that show; once loaded it comes first.
  game.AdvanceSeconds(2.9);
  EXPECT_EQ(CountRequests(Kind::RewardedVideo), 0);
  game.AdvanceSeconds(0.2);
  ASSERT_EQ(CountRequests(Kind::RewardedVideo), 1);
  EXPECT_EQ(Network().Requests().back().name, Ads().RewardedVideoAdUnit);
  Network().SetRewardedVideoLoaded(true);
  // With both sources ready, the second show proves the preference for network 1 and not just its
  // availability.
  Network().SetPlacementReady(Ads().RewardedPlacement, true);
  // Moves the clock on so that the last check can't pass on the time left by the first show.
  game.AdvanceWallClockMinutes(4);
  Ads().ShowRewardedAd();
  EXPECT_EQ(ShownKinds(), (std::vector<Kind>{Kind::Placement, Kind::RewardedVideo}));
  EXPECT_EQ(game.Game().DateAtLastAdShown, Now());
}

TEST_F(AdManagerTest, AnInterstitialComesFromNetworkOneThenNetworkTwoAndIsReloadedThreeSecondsAfterAShow) {
  const struct {
    bool networkOne;
    bool networkTwo;
    std::optional<Kind> shown;
  } cases[] = {{true, true, Kind::Interstitial}, {false, true, Kind::Placement}, {false, false, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "network 1 " << c.networkOne << ", network 2 " << c.networkTwo);
    // A new game for each case, because the show log, the last-shown date and pending reloads
    // would otherwise carry over.
    TestGame fresh;
    FakeAdNetwork& network = fresh.Fakes().ads;
    AdManager& ads = *fresh.Game().AdManager.Get();
    network.SetInterstitialLoaded(c.networkOne);
    network.SetPlacementReady(ads.InterstitialPlacement, c.networkTwo);
    network.SetPlacementReady(ads.RewardedPlacement, true);  // never used for an interstitial
    const size_t requestsBefore = network.Requests().size();
    ads.ShowInterstitialAd();
    if (!c.shown) {
      EXPECT_TRUE(network.Shows().empty());
      EXPECT_FALSE(fresh.Game().DateAtLastAdShown.has_value());
      fresh.AdvanceSeconds(5);
      EXPECT_EQ(network.Requests().size(), requestsBefore);
      // Leaves before the checks below, which dereference c.shown and expect a reload.
      continue;
    }
    ASSERT_EQ(network.Shows().size(), 1u);
    EXPECT_EQ(network.Shows()[0].kind, *c.shown);
    if (c.shown == Kind::Placement) {
      EXPECT_EQ(network.Shows()[0].name, ads.InterstitialPlacement);
    }
    EXPECT_EQ(fresh.Game().DateAtLastAdShown, fresh.Fakes().system.Now());
    fresh.AdvanceSeconds(2.9);
    // Compares the total rather than one kind, so an early request of any sort fails here.
    EXPECT_EQ(network.Requests().size(), requestsBefore);
    fresh.AdvanceSeconds(0.2);
    ASSERT_EQ(network.Requests().size(), requestsBefore + 1);
    EXPECT_EQ(network.Requests().back().kind, Kind::Interstitial);
  }
}

// The reload follows the kind that was shown, not the kind that was asked for: after the fall-back
// only the interstitial count rises.
TEST_F(AdManagerTest, ARewardedRequestWithoutAVideoFallsBackToAnInterstitial) {
  Network().SetInterstitialLoaded(true);
  Network().SetPlacementReady(Ads().InterstitialPlacement, true);
  EXPECT_FALSE(Ads().IsVideoReady()) << "an interstitial placement is no video";
  const int rewardedLoads = CountRequests(Kind::RewardedVideo);
  const int interstitialLoads = CountRequests(Kind::Interstitial);
  Ads().ShowRewardedAd();
  EXPECT_EQ(ShownKinds(), std::vector<Kind>{Kind::Interstitial});
  EXPECT_EQ(game.Game().DateAtLastAdShown, Now());
  game.AdvanceSeconds(3.1);
  EXPECT_EQ(CountRequests(Kind::RewardedVideo), rewardedLoads);
  EXPECT_EQ(CountRequests(Kind::Interstitial), interstitialLoads + 1);
}

TEST_F(AdManagerTest, AShowTheNetworkRefusesWhileAnotherAdIsOnScreenDoesNotCountAsShown) {
  Network().SetPlacementReady(Ads().RewardedPlacement, true);
  Ads().ShowRewardedAd();
  ASSERT_TRUE(Network().HasOpenAd());
  const auto shownAt = Now();
  // Puts Now() 20 minutes past shownAt, so a date wrongly set by the refused show would differ.
  // The first ad is deliberately left open.
  game.AdvanceWallClockMinutes(20);
  Network().SetInterstitialLoaded(true);
  // Taken before the rewarded reload runs, which is why the final count is one higher.
  const size_t requestsBefore = Network().Requests().size();
  game.AdvanceSeconds(3.1);  // the rewarded reload
  Ads().ShowInterstitialAd();
  EXPECT_EQ(Network().Shows().size(), 1u);
  EXPECT_EQ(game.Game().DateAtLastAdShown, shownAt);
  game.AdvanceSeconds(5);
  EXPECT_EQ(Network().Requests().size(), requestsBefore + 1) << "only the rewarded reload";
}

// Each row sets all three flags, so no state is left from the row before. The second row shows
// that an interstitial placement alone does not make a video ready.
TEST_F(AdManagerTest, IsVideoReadyCountsNetworkOnesVideoAndNetworkTwosRewardedPlacement) {
  const struct {
    bool video;
    bool rewardedPlacement;
    bool interstitialPlacement;
    bool ready;
  } cases[] = {{false, false, false, false}, {false, false, true, false}, {true, false, false, true},
               {false, true, false, true},   {true, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.video << c.rewardedPlacement << c.interstitialPlacement);
    Network().SetRewardedVideoLoaded(c.video);
    Network().SetPlacementReady(Ads().RewardedPlacement, c.rewardedPlacement);
    Network().SetPlacementReady(Ads().InterstitialPlacement, c.interstitialPlacement);
    EXPECT_EQ(Ads().IsVideoReady(), c.ready);
  }
}

TEST_F(AdManagerTest, ADebugBuildAsksForTheTestUnits) {
  EXPECT_EQ(Ads().InterstitialAdUnit, kestrum::build::kAdInterstitialUnit);
  game.Fakes().system.SetDebugBuild(true);
  // The units were already chosen at start-up, so Initialize has to run again after the flag
  // changes.
  Ads().Initialize();
  Ads().LoadAllInterstitialAds();
  Ads().LoadAllRewardedAds();
  const auto& requests = Network().Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[requests.size() - 2].name, AdManager::kTestInterstitialUnit);
  EXPECT_EQ(requests.back().name, AdManager::kTestRewardedVideoUnit);
  // Checked through the field, because the banner is requested only once per run and a new load
  // can't show its unit.
  EXPECT_EQ(Ads().BannerAdUnit, AdManager::kTestBannerUnit);
}

TEST(AdManagerBareControllerTest, WithoutAScreenThereIsNoAdManagerAndNoVideo) {
  GameManager bare;
  GameManager::Inst = &bare;
  EXPECT_EQ(bare.AdManager.Get(), nullptr);
  EXPECT_TRUE(GameManager::Semaphore::ObserveGDPR());
  // Has to cope with the null ad manager and leave the last-shown date unset.
  bare.ShowInterstitialAd();
  EXPECT_FALSE(bare.DateAtLastAdShown.has_value());
  // Inst points at a local object, so it is cleared before that object is destroyed; otherwise
  // later tests could follow a dangling pointer.
  GameManager::Inst = nullptr;
}

}  // namespace
}  // namespace kestrum::test
