// The test-mode ad provider with a hand-driven delay and a recording overlay.
#include "platform/services/TestAdProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace kestrum {
namespace {

// Drives TestAdProvider with time and screen under the test's control. A load leaves work in
// m_delays, Advance runs it when due and the ad becomes ready, a show adds an Overlay, and calling
// that overlay's close reports an outcome through the callback from Record. Banners take the same
// delay but end in m_banners. The provider is a local of each test and its callbacks point into
// the fixture, which outlives it.
constexpr double kLoadDelay = 1.0;

// Delayed work that runs only when the test advances time.
class ManualDelays {
public:
  // Keyed by due time; a multimap because several loads can fall due at the same moment, and equal
  // keys keep the order they were added in.
  void Schedule(double seconds, std::function<void()> work) { m_pending.emplace(m_now + seconds, std::move(work)); }
  // Steps the clock to each due time in turn before running its work, so work that schedules more
  // counts from its own moment, and the new work still runs in this call if it is due by the end.
  // With Advance(2), a one-second job that schedules itself again runs at 1 and at 2.
  void Advance(double seconds) {
    const double until = m_now + seconds;
    while (!m_pending.empty() && m_pending.begin()->first <= until) {
      auto next = m_pending.begin();
      m_now = next->first;
      // Taken out of the map before the call, because the work may itself call Schedule and change
      // the map.
      std::function<void()> work = std::move(next->second);
      m_pending.erase(next);
      work();
    }
    m_now = until;
  }
  size_t PendingCount() const { return m_pending.size(); }

private:
  double m_now = 0;
  std::multimap<double, std::function<void()>> m_pending;
};

// An ad on screen. Calling close plays the part of the player dismissing it.
struct Overlay {
  std::string label;
  std::function<void()> close;
};

class TestAdProviderTest : public testing::Test {
protected:
  // The placements given here begin to load without a further call; interstitial, rewarded video
  // and banner wait for theirs.
  std::unique_ptr<TestAdProvider> MakeProvider(std::vector<TestAdProvider::Placement> placements = {}) {
    TestAdProvider::Options options;
    options.loadDelaySeconds = kLoadDelay;
    options.placements = std::move(placements);
    options.showBanner = [this](std::string label) { m_banners.push_back(std::move(label)); };
    return std::make_unique<TestAdProvider>(
        [this](double seconds, std::function<void()> work) { m_delays.Schedule(seconds, std::move(work)); },
        [this](std::string label, std::function<void()> onClosed) {
          m_overlays.push_back({std::move(label), std::move(onClosed)});
        },
        std::move(options));
  }
  AdNetwork::ShowFinished Record() {
    return [this](AdOutcome outcome) { m_outcomes.push_back(outcome); };
  }

  ManualDelays m_delays;
  std::vector<Overlay> m_overlays;
  std::vector<std::string> m_banners;
  std::vector<AdOutcome> m_outcomes;
};

AdRequest NonPersonalised() { return AdRequest{{{"npa", "1"}}}; }

TEST_F(TestAdProviderTest, InterstitialIsReadyAfterTheDelayAndShowsOnce) {
  for (const bool npa : {true, false}) {
    SCOPED_TRACE(npa ? "non-personalised" : "personalised");
    m_overlays.clear();
    m_outcomes.clear();
    auto ads = MakeProvider();
    ads->LoadInterstitial("unit-interstitial", npa ? NonPersonalised() : AdRequest{});
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    EXPECT_FALSE(ads->ShowInterstitial(Record()));
    // 0.9 and then 0.2 of the delay fall on either side of it, so no check hangs on an exact sum
    // of fractions.
    m_delays.Advance(kLoadDelay * 0.9);
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    m_delays.Advance(kLoadDelay * 0.2);
    ASSERT_TRUE(ads->IsInterstitialLoaded());

    ASSERT_TRUE(ads->ShowInterstitial(Record()));
    ASSERT_EQ(m_overlays.size(), 1u);
    EXPECT_NE(m_overlays[0].label.find("interstitial"), std::string::npos);
    EXPECT_EQ(m_overlays[0].label.find("non-personalised") != std::string::npos, npa);
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "a shown interstitial is used up";
    EXPECT_FALSE(ads->ShowInterstitial(Record()));
    EXPECT_TRUE(m_outcomes.empty()) << "nothing is reported before the player closes it";

    m_overlays[0].close();
    // The second close must be ignored: one show gives one outcome.
    m_overlays[0].close();
    EXPECT_EQ(m_outcomes, std::vector<AdOutcome>{AdOutcome::Closed});
    EXPECT_EQ(m_overlays.size(), 1u);
  }
}

TEST_F(TestAdProviderTest, ANewLoadOvertakesOneStillLoading) {
  auto ads = MakeProvider();
  ads->LoadInterstitial("unit", AdRequest{});
  m_delays.Advance(kLoadDelay / 2);
  ads->LoadInterstitial("unit", NonPersonalised());
  // The first load was due at 1.0; the second, begun at 0.5, is due at 1.5. This step brings the
  // clock to 1.01, and the next one to 1.51.
  m_delays.Advance(kLoadDelay / 2 + 0.01);
  EXPECT_FALSE(ads->IsInterstitialLoaded()) << "the first load's end does not count for the second";
  m_delays.Advance(kLoadDelay / 2);
  ASSERT_TRUE(ads->IsInterstitialLoaded());
  ASSERT_TRUE(ads->ShowInterstitial(nullptr));
  EXPECT_NE(m_overlays.at(0).label.find("non-personalised"), std::string::npos) << "the newer request is shown";
}

TEST_F(TestAdProviderTest, RewardedVideoReportsCompletionWhenClosed) {
  auto ads = MakeProvider();
  EXPECT_FALSE(ads->IsRewardedVideoLoaded());
  ads->LoadRewardedVideo("unit-rewarded", AdRequest{});
  m_delays.Advance(kLoadDelay);
  ASSERT_TRUE(ads->IsRewardedVideoLoaded());
  ASSERT_TRUE(ads->ShowRewardedVideo(Record()));
  EXPECT_NE(m_overlays.at(0).label.find("rewarded video"), std::string::npos);
  EXPECT_FALSE(ads->IsRewardedVideoLoaded());
  m_overlays[0].close();
  EXPECT_EQ(m_outcomes, std::vector<AdOutcome>{AdOutcome::Completed});
}

TEST_F(TestAdProviderTest, PlacementsLoadThemselvesAndReloadAfterAShow) {
  auto ads = MakeProvider({{"video", false}, {"rewardedVideo", true}});
  EXPECT_FALSE(ads->IsPlacementReady("video"));
  m_delays.Advance(kLoadDelay);
  EXPECT_FALSE(ads->IsPlacementReady("unknown"));
  EXPECT_FALSE(ads->ShowPlacement("unknown", Record()));

  // The flag in a placement decides the outcome: Completed where it is true, Closed otherwise.
  const std::pair<std::string, AdOutcome> cases[] = {{"video", AdOutcome::Closed},
                                                     {"rewardedVideo", AdOutcome::Completed}};
  for (const auto& [placement, outcome] : cases) {
    SCOPED_TRACE(placement);
    m_overlays.clear();
    m_outcomes.clear();
    ASSERT_TRUE(ads->IsPlacementReady(placement));
    ASSERT_TRUE(ads->ShowPlacement(placement, Record()));
    EXPECT_FALSE(ads->IsPlacementReady(placement));
    ASSERT_EQ(m_overlays.size(), 1u);
    EXPECT_NE(m_overlays[0].label.find(placement), std::string::npos);
    m_overlays[0].close();
    EXPECT_EQ(m_outcomes, std::vector<AdOutcome>{outcome});
    // No time has passed since the show, so the reload is still waiting for its delay.
    EXPECT_FALSE(ads->IsPlacementReady(placement));
    m_delays.Advance(kLoadDelay);
    EXPECT_TRUE(ads->IsPlacementReady(placement));
  }
}

TEST_F(TestAdProviderTest, OnlyOneAdIsOnScreenAtATime) {
  auto ads = MakeProvider({{"video", false}});
  ads->LoadInterstitial("unit", AdRequest{});
  ads->LoadRewardedVideo("unit", AdRequest{});
  m_delays.Advance(kLoadDelay);
  ASSERT_TRUE(ads->ShowInterstitial(Record()));
  EXPECT_FALSE(ads->ShowRewardedVideo(Record()));
  EXPECT_FALSE(ads->ShowPlacement("video", Record()));
  EXPECT_TRUE(ads->IsRewardedVideoLoaded()) << "a refused show uses nothing up";
  m_overlays.at(0).close();
  EXPECT_TRUE(ads->ShowRewardedVideo(Record()));
  EXPECT_EQ(m_overlays.size(), 2u);
}

TEST_F(TestAdProviderTest, TheBannerIsShownOnceLoaded) {
  auto ads = MakeProvider();
  ads->RequestBanner("unit-banner", NonPersonalised());
  EXPECT_TRUE(m_banners.empty());
  m_delays.Advance(kLoadDelay);
  ASSERT_EQ(m_banners.size(), 1u);
  EXPECT_NE(m_banners[0].find("banner"), std::string::npos);
  EXPECT_NE(m_banners[0].find("non-personalised"), std::string::npos);
}

TEST_F(TestAdProviderTest, CallbacksArrivingAfterTheProviderIsGoneDoNothing) {
  auto ads = MakeProvider({{"video", false}});
  m_delays.Advance(kLoadDelay);
  ASSERT_TRUE(ads->ShowPlacement("video", Record()));
  ads->LoadInterstitial("unit", AdRequest{});
  ads->RequestBanner("unit", AdRequest{});
  // Destroyed with an overlay open and two loads pending; their callbacks outlive the provider and
  // must notice that it is gone.
  ads.reset();

  m_overlays.at(0).close();
  m_delays.Advance(kLoadDelay * 2);
  EXPECT_TRUE(m_outcomes.empty());
  EXPECT_TRUE(m_banners.empty());
  // An empty queue proves that the late work did run and had no effect.
  EXPECT_EQ(m_delays.PendingCount(), 0u);
}

}  // namespace
}  // namespace kestrum
