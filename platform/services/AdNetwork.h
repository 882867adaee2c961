// The seam of the game's two ad networks: network 1 loads a banner, interstitials and rewarded
// videos ahead by ad unit; network 2 keeps named placements ready by itself.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace kestrum {

// How an ad request is built. The one extra the game uses is "npa" = "1": ask for
// non-personalised ads.
struct AdRequest {
  std::map<std::string, std::string> extras;

  bool NonPersonalised() const {
    const auto it = extras.find("npa");
    return it != extras.end() && it->second == "1";
  }
  bool operator==(const AdRequest&) const = default;
};

enum class AdOutcome {
  Closed,     // the ad was closed (an interstitial, or a video not watched to the end)
  Completed,  // a rewarded video was watched to the end
};

// Main thread only; every callback runs on the main thread, never inside the call that caused it.
class AdNetwork {
public:
  // Runs once when a shown ad goes away; may be empty.
  using ShowFinished = std::function<void(AdOutcome)>;

  virtual ~AdNetwork() = default;

  // --- network 1 ---------------------------------------------------------------------------------
  // A full-width banner at the bottom of the screen, shown once loaded and refreshed by the network.
  virtual void RequestBanner(const std::string& adUnit, const AdRequest& request) = 0;
  // Starts loading a new interstitial; it replaces the previous one, loaded or still loading.
  virtual void LoadInterstitial(const std::string& adUnit, const AdRequest& request) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  // Shows the loaded interstitial and uses it up. False, with nothing shown, when none is loaded
  // or another ad is on screen.
  virtual bool ShowInterstitial(ShowFinished finished) = 0;
  // Loads the one rewarded-video service of the run with a video of `adUnit`.
  virtual void LoadRewardedVideo(const std::string& adUnit, const AdRequest& request) = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  virtual bool ShowRewardedVideo(ShowFinished finished) = 0;

  // --- network 2 ---------------------------------------------------------------------------------
  virtual bool IsPlacementReady(const std::string& placement) const = 0;
  // Shows the placement's ad; it is not ready again until the network has loaded the next one.
  virtual bool ShowPlacement(const std::string& placement, ShowFinished finished) = 0;
};

}  // namespace kestrum
