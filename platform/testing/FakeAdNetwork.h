// Ad networks for tests: the test sets what is ready; every request and every show is recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace kestrum {

// Loads never make anything ready by themselves. A show uses the ad up, like the real networks,
// and stays open until the test finishes it.
class FakeAdNetwork final : public AdNetwork {
public:
  enum class Kind { Banner, Interstitial, RewardedVideo, Placement };
  struct Call {
    Kind kind;
    std::string name;   // the ad unit, or network 2's placement
    AdRequest request;  // empty for shows and placements
  };

  void RequestBanner(const std::string& adUnit, const AdRequest& request) override;
  void LoadInterstitial(const std::string& adUnit, const AdRequest& request) override;
  bool IsInterstitialLoaded() const override { return m_interstitialLoaded; }
  bool ShowInterstitial(ShowFinished finished) override;
  void LoadRewardedVideo(const std::string& adUnit, const AdRequest& request) override;
  bool IsRewardedVideoLoaded() const override { return m_rewardedLoaded; }
  bool ShowRewardedVideo(ShowFinished finished) override;
  bool IsPlacementReady(const std::string& placement) const override;
  bool ShowPlacement(const std::string& placement, ShowFinished finished) override;

  void SetInterstitialLoaded(bool loaded) { m_interstitialLoaded = loaded; }
  void SetRewardedVideoLoaded(bool loaded) { m_rewardedLoaded = loaded; }
  void SetPlacementReady(const std::string& placement, bool ready) { m_placements[placement] = ready; }

  // Banner requests and loads, oldest first.
  const std::vector<Call>& Requests() const { return m_requests; }
  // Ads actually shown, oldest first (a show refused for want of a ready ad is not listed).
  const std::vector<Call>& Shows() const { return m_shows; }
  bool HasOpenAd() const { return m_open; }
  // Closes the open ad and reports `outcome` to whoever showed it. Throws std::logic_error when
  // no ad is open.
  void FinishOpenAd(AdOutcome outcome);

private:
  bool Show(Kind kind, const std::string& name, bool& ready, ShowFinished finished);

  bool m_interstitialLoaded = false;
  bool m_rewardedLoaded = false;
  std::map<std::string, bool> m_placements;
  std::vector<Call> m_requests;
  std::vector<Call> m_shows;
  bool m_open = false;
  ShowFinished m_finished;
};

}  // namespace kestrum
