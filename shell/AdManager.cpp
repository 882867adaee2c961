// Loading and showing ads with the fall-backs between the two networks, and the reloads after a show.
#include "shell/AdManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "shell/GameManager.h"

// Requests, shows and reloads ads, and does nothing while the controller lacks its screen.
// Initialize has to run before the first request, since requests read the unit names it may
// replace. A show tries the first network, then the second, and a rewarded show refused by both
// falls back to an interstitial. A successful show stores its time on the controller and schedules
// the next load.
GameManager* AdManager::Game() {
  GameManager* game = GameManager::Inst;
  return game && game->HasScreen() ? game : nullptr;
}

kestrum::AdRequest AdManager::BuildAdRequest() {
  kestrum::AdRequest request;
  if (GameManager::Semaphore::ObserveGDPR()) request.extras["npa"] = "1";
  return request;
}

// The step holds a handle instead of a bare pointer, so it does nothing once the manager is gone.
void AdManager::After(double seconds, void (AdManager::*step)()) {
  kestrum::Scene* scene = Owner().GetScene();
  kestrum::Runtime* runtime = scene ? scene->GetRuntime() : nullptr;
  if (!runtime) return;
  kestrum::Handle<AdManager> self(this);
  runtime->GetScheduler().After(
      seconds,
      [self, step] {
        if (AdManager* manager = self.Get()) (manager->*step)();
      },
      kestrum::AnyHandle(self));
}

void AdManager::Initialize() {
  GameManager* game = Game();
  if (!game || !game->Services().system.IsDebugBuild()) return;
  BannerAdUnit = kTestBannerUnit;
  RewardedVideoAdUnit = kTestRewardedVideoUnit;
  InterstitialAdUnit = kTestInterstitialUnit;
}

// Covers interstitials only; rewarded videos load through LoadAllRewardedAds.
void AdManager::LoadAllAds() { LoadAllInterstitialAds(); }

void AdManager::RequestBanner() {
  GameManager* game = Game();
  if (!game || m_bannerRequested) return;
  // Set only once a controller exists, so a call made too early can be repeated.
  m_bannerRequested = true;
  game->Services().ads.RequestBanner(BannerAdUnit, BuildAdRequest());
}

void AdManager::LoadAllInterstitialAds() {
  if (GameManager* game = Game()) game->Services().ads.LoadInterstitial(InterstitialAdUnit, BuildAdRequest());
}

void AdManager::LoadAllRewardedAds() {
  if (GameManager* game = Game()) game->Services().ads.LoadRewardedVideo(RewardedVideoAdUnit, BuildAdRequest());
}

void AdManager::RecordAdShown(GameManager& game) { game.DateAtLastAdShown = game.Services().system.Now(); }

void AdManager::ShowInterstitialAd() {
  GameManager* game = Game();
  if (!game) return;
  kestrum::AdNetwork& ads = game->Services().ads;
  // A show can still be refused (another ad on screen): then nothing counts as shown.
  const bool shown = (ads.IsInterstitialLoaded() && ads.ShowInterstitial(nullptr)) ||
                     (ads.IsPlacementReady(InterstitialPlacement) && ads.ShowPlacement(InterstitialPlacement, nullptr));
  if (!shown) return;
  RecordAdShown(*game);
  DelayLoadAllInterstitialAds();
}

void AdManager::ShowRewardedAd() {
  GameManager* game = Game();
  if (!game) return;
  // ShowReviewPloy writes this key only when it asks. With 5 completed lives it returns false and
  // the video goes ahead; with 6 the question takes the video's place.
  if (!game->Services().preferences.HasKey(kReviewAskedKey) && ShowReviewPloy()) return;
  kestrum::AdNetwork& ads = game->Services().ads;
  const bool shown = (ads.IsRewardedVideoLoaded() && ads.ShowRewardedVideo(nullptr)) ||
                     (ads.IsPlacementReady(RewardedPlacement) && ads.ShowPlacement(RewardedPlacement, nullptr));
  if (!shown) {
    // Does its own recording and reload, hence the return straight after.
    ShowInterstitialAd();
    return;
  }
  RecordAdShown(*game);
  DelayLoadAllRewardedAds();
}

// Leaves out the interstitial fall-back, so ShowRewardedAd may still show an ad when this is
// false.
bool AdManager::IsVideoReady() const {
  GameManager* game = Game();
  if (!game) return false;
  const kestrum::AdNetwork& ads = game->Services().ads;
  return ads.IsRewardedVideoLoaded() || ads.IsPlacementReady(RewardedPlacement);
}

void AdManager::DelayLoadAllInterstitialAds() { After(kReloadDelaySeconds, &AdManager::LoadAllInterstitialAds); }

void AdManager::DelayLoadAllRewardedAds() { After(kReloadDelaySeconds, &AdManager::LoadAllRewardedAds); }
