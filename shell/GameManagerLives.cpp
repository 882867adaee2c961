// The age button with its cool-down, new random lives (from the age button, and from the menu with
// a confirmation), the steps every new life shares, and the timed ad calls around them.
#include <exception>

#include "data/PalimorDataHub.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/PlatformLog.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "shell/AdManager.h"
#include "shell/GameManager.h"
#include "shell/MCDPanel.h"
#include "shell/SoundManager.h"

namespace {
constexpr int kAgeButtonDownClip = 0;
constexpr int kNewBornClip = 1;
}  // namespace

// Tied to the press and not to the click, so it sounds even while the cool-down makes
// AgeButtonClick return early.
void GameManager::AgeButtonMouseDown() { Sounds().PlayOneShot(kAgeButtonDownClip); }

void GameManager::AgeButtonClick() {
  // Once CreateNewRandomLife has found the game data damaged, the button stays without effect,
  // sound and cool-down included.
  if (cooldown || m_gameDataDamaged) return;
  Sounds().PlayHapticshot();
  // The cool-down starts even when the year step fails: the failure is logged and the button goes
  // on working. (A save that cannot be written is no failure of the year; the save tells of it.)
  try {
    // One button serves both cases: a living hero gets a year older, while no life, no hero or a
    // dead hero leads to a new random life.
    if (_currentLife_ && _currentLife_->Hero && _currentLife_->Hero->Alive) {
      _currentLife_->IncrementAge();
    } else {
      CreateNewRandomLife();
    }
  } catch (const std::exception& e) {
    kestrum::PlatformLog::Error(std::string("the age button's year failed: ") + e.what());
  }
  cooldown = true;
  if (kestrum::SceneObject* blocker = AgeButtonBlocker.Get()) blocker->SetActive(true);
  // The callback holds a bare this, so Lifetime() is handed to the scheduler along with it.
  GetRuntime().GetScheduler().After(kCooldownSeconds, [this] { ResetCooldown(); }, Lifetime());
}

// Clears the flag before touching the scene, so clicks count again even if the button or its
// blocker is gone.
void GameManager::ResetCooldown() {
  cooldown = false;
  if (kestrum::SceneObject* button = AgeButton.Get())
    if (auto* component = button->GetComponent<kestrum::Button>()) component->SetEnabled(true);
  if (kestrum::SceneObject* blocker = AgeButtonBlocker.Get()) blocker->SetActive(false);
}

// Both ways to a random life, the age button and the menu, end here. The data is checked before
// _currentLife_ is replaced, so the current life survives when there are no countries to be born
// in.
void GameManager::CreateNewRandomLife() {
  if (m_gameDataDamaged) return;
  if (PalimorDataHub::GetAllCountries().empty()) {
    // Set before the alert is shown, so later calls return at the top and the alert doesn't come
    // up again.
    m_gameDataDamaged = true;
    kestrum::AlertRequest request;
    request.title = "Damaged game data";
    request.message = "The game data is damaged; reinstall the game.";
    request.positiveButton = "OK";
    request.on_positive = [] {};
    Services().alerts.ShowAlert(std::move(request));
    return;
  }
  // The new life becomes the current one before its setup runs, so anything in the setup that goes
  // through _currentLife_ meets the new life and not the old.
  _currentLife_ = std::make_shared<PalimorLife>();
  _currentLife_->SetupNewRandomLife();
  FinishNewLife();
}

void GameManager::FinishNewLife() {
  StartLife();
  SetHeroBarState(true);
  SetToolBarState(ToolbarState::GameStarted);
  // No ad is scheduled while no life has been completed, so the first life starts without one.
  if (LivesCompleted() > 0) DelayShowAd();
}

// The clip belongs to a newborn: a life that begins at any age but 0 starts without it.
void GameManager::StartLife() {
  if (_currentLife_ && _currentLife_->Hero && _currentLife_->Hero->Age == 0) Sounds().PlayOneShot(kNewBornClip);
}

void GameManager::DelayShowAd() {
  GetRuntime().GetScheduler().After(1.0, [this] { ShowInterstitialAd(); }, Lifetime());
}

void GameManager::ShowInterstitialAd() {
  // Counts requests, not ads shown: it goes up even when there is no ad manager.
  ++RecordedInterstitialRequestCount;
  if (::AdManager* ads = AdManager.Get()) ads->ShowInterstitialAd();
}

void GameManager::InitializeAdManager() {
  ::AdManager* ads = AdManager.Get();
  if (!ads) return;
  ads->Initialize();
  // The same handle guards the delayed call twice, as its lifetime and inside the closure, because
  // the manager may be gone by the time the delay is over.
  kestrum::Handle<::AdManager> manager(ads);
  GetRuntime().GetScheduler().After(
      ::AdManager::kLoadAllAdsDelaySeconds,
      [manager] {
        if (::AdManager* alive = manager.Get()) alive->LoadAllAds();
      },
      kestrum::AnyHandle(manager));
}

void GameManager::ShowNewLifePanel() {
  if (MCDPanel* panel = NewLifePanel.Get()) panel->Show();
}

// True from the confirmation means the alert now decides. Going on regardless would end the life
// before the player has answered.
void GameManager::StartNewRandomLife() {
  if (ConfirmEndingLivingHero(&GameManager::CreateNewRandomLifeActionGroup)) return;
  CreateNewRandomLifeActionGroup();
}

// Returns at once, without waiting for the answer: false means nobody living is at stake and the
// caller should act itself, true means onYes will run if the player agrees.
bool GameManager::ConfirmEndingLivingHero(void (GameManager::*onYes)()) {
  const std::shared_ptr<PalimorSimHero> hero = _currentLife_ ? _currentLife_->Hero : nullptr;
  if (!hero || !hero->Alive) return false;
  kestrum::AlertRequest request;
  request.title = "Confirm";
  request.message = "Are you sure you want to end the life of " + (hero->Name ? hero->Name->FullName() : "");
  request.positiveButton = "Yes";
  request.negativeButton = "Cancel";
  // The answer may come much later, so the closure checks this handle before it calls a method on
  // the bare this.
  kestrum::Handle<kestrum::SceneObject> self = ControllerRect;
  request.on_positive = [this, self, onYes] {
    if (self.Get()) (this->*onYes)();
  };
  request.on_negative = [] {};
  Services().alerts.ShowAlert(std::move(request));
  return true;
}

// Runs directly or as the alert's Yes. The menu is put away first, so the new life starts on a
// clear screen.
void GameManager::CreateNewRandomLifeActionGroup() {
  if (MCDPanel* panel = NewLifePanel.Get()) panel->Dismiss();
  CollapseAllLists();
  CreateNewRandomLife();
}
