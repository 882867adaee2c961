// Loads and shows the game's ads: network 1's banner, interstitial and rewarded video, loaded ahead
// by ad unit, and network 2's two placements, asked only when network 1 has nothing loaded. The
// review prompt takes the place of one rewarded video per installation (AdManagerReviewPrompt.cpp).
// A scene component on the controller's own object; its timed steps die with it.
#pragma once

#include <string>

#include "kestrum/ShellSettings.h"
#include "platform/scene/Component.h"
#include "platform/services/AdNetwork.h"

class GameManager;

class AdManager final : public kestrum::ClonableComponent<AdManager> {
public:
  // Stand-ins for network 1's units in a debug build, so no development run asks for real ads.
  static constexpr const char* kTestBannerUnit = "test-unit/banner";
  static constexpr const char* kTestRewardedVideoUnit = "test-unit/rewarded-video";
  static constexpr const char* kTestInterstitialUnit = "test-unit/interstitial";
  static constexpr double kLoadAllAdsDelaySeconds = 1.5;
  static constexpr double kReloadDelaySeconds = 3;
  // Exists once the review question has been asked on this installation.
  static constexpr const char* kReviewAskedKey = "sysString";
  static constexpr int kLivesBeforeReview = 6;

  // Settings of the build.
  std::string BannerAdUnit = kestrum::build::kAdBannerUnit;
  std::string RewardedVideoAdUnit = kestrum::build::kAdRewardedUnit;
  std::string InterstitialAdUnit = kestrum::build::kAdInterstitialUnit;
  std::string InterstitialPlacement = kestrum::build::kAdInterstitialPlacement;  // network 2
  std::string RewardedPlacement = kestrum::build::kAdRewardedPlacement;         // network 2

  // At start-up: a debug build switches to the test units.
  void Initialize();
  void LoadAllAds();
  // Once per run, when the splash has gone; the network refreshes the banner by itself.
  void RequestBanner();
  void LoadAllInterstitialAds();
  void LoadAllRewardedAds();
  // Shows network 1's interstitial, else network 2's interstitial placement, else nothing.
  void ShowInterstitialAd();
  // The review prompt instead, once per installation for an experienced player; else network 1's
  // rewarded video, else network 2's rewarded placement, else an interstitial. Grants nothing.
  void ShowRewardedAd();
  // Network 1's rewarded video is loaded, or network 2's rewarded placement is ready.
  bool IsVideoReady() const;
  void DelayLoadAllInterstitialAds();
  void DelayLoadAllRewardedAds();

  // --- the review prompt (AdManagerReviewPrompt.cpp) ---------------------------------------------
  // Asks how the player likes the game once they have completed 6 lives; true when it was asked.
  bool ShowReviewPloy();
  void ShowReviewConfirmation();
  void ShowFeedbackConfirm();

  // How every network-1 request is built: with "npa" = "1" while ObserveGDPR holds.
  static kestrum::AdRequest BuildAdRequest();

private:
  // The controller of the run, when it has its services; null otherwise (nothing is then done).
  static GameManager* Game();
  void After(double seconds, void (AdManager::*step)());
  void RecordAdShown(GameManager& game);

  bool m_bannerRequested = false;
};
