// Ads in test mode: every ad is ready a short delay after it is asked for, and showing one puts a
// labelled placeholder on screen. No ad network is reachable, so this is what the game shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace kestrum {

struct TestAdProviderState;  // shared with the callbacks it hands out, which hold it weakly

// It cannot draw or keep time itself: the runtime hands it a scheduler and the presenters. Calls
// made through them after the provider is gone do nothing.
class TestAdProvider final : public AdNetwork {
public:
  // Calls `work` once, `seconds` from now, on the main thread.
  using Delay = std::function<void(double seconds, std::function<void()> work)>;
  // Puts a full-screen placeholder with `label` on screen; `onClosed` runs when the player closes it.
  using OverlayPresenter = std::function<void(std::string label, std::function<void()> onClosed)>;
  // Shows (or replaces) the bottom banner placeholder.
  using BannerPresenter = std::function<void(std::string label)>;

  struct Placement {
    std::string name;
    bool rewarded = false;
  };
  struct Options {
    double loadDelaySeconds = 1.0;
    std::vector<Placement> placements;  // network 2's; they start loading when the provider is made
    BannerPresenter showBanner;         // may be empty: the banner then loads but is not drawn
  };

  TestAdProvider(Delay delay, OverlayPresenter presentOverlay, Options options);
  ~TestAdProvider() override;
  TestAdProvider(const TestAdProvider&) = delete;
  TestAdProvider& operator=(const TestAdProvider&) = delete;

  void RequestBanner(const std::string& adUnit, const AdRequest& request) override;
  void LoadInterstitial(const std::string& adUnit, const AdRequest& request) override;
  bool IsInterstitialLoaded() const override;
  bool ShowInterstitial(ShowFinished finished) override;
  void LoadRewardedVideo(const std::string& adUnit, const AdRequest& request) override;
  bool IsRewardedVideoLoaded() const override;
  bool ShowRewardedVideo(ShowFinished finished) override;
  bool IsPlacementReady(const std::string& placement) const override;
  bool ShowPlacement(const std::string& placement, ShowFinished finished) override;

private:
  std::shared_ptr<TestAdProviderState> m_state;
};

}  // namespace kestrum
