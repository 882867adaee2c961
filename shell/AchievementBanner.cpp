// The achievement banner's record, texts and slides.
#include "shell/AchievementBanner.h"

#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

namespace {

// Records an achievement, writes its texts and slides the banner in and out by changing opacity
// and height together. Recording and showing are separate steps: CompleteAchievement has to come
// before ShowBanner for the new texts to be seen. ShowBanner schedules its own hiding through
// ResetBanner, and both move the banner through Slide.
constexpr int kBannerClip = 20;

kestrum::Runtime* RuntimeOf(const kestrum::Component& component) {
  kestrum::Scene* scene = component.Owner().GetScene();
  return scene ? scene->GetRuntime() : nullptr;
}

}  // namespace

void AchievementBanner::Start() { ResetBanner(0); }

void AchievementBanner::CompleteAchievement(const std::string& achievementKey, const std::string& title,
                                            const std::string& subtitle) {
  // Without a controller that has its screen nothing is recorded, yet the texts below are still
  // written.
  if (GameManager* game = GameManager::Inst; game && game->HasScreen()) {
    game->Services().preferences.SetInt(achievementKey, 1);
    game->Services().preferences.Save();
  }
  if (kestrum::TextLabel* label = Title.Get()) label->SetText(title);
  if (kestrum::TextLabel* label = SubTitle.Get()) label->SetText(subtitle);
}

void AchievementBanner::ShowBanner() {
  kestrum::Runtime* runtime = RuntimeOf(*this);
  if (!runtime) return;
  Slide(1, kShownY, kShowSeconds);
  if (GameManager* game = GameManager::Inst; game && game->HasScreen()) game->Sounds().PlayOneShot(kBannerClip);
  kestrum::Handle<AchievementBanner> self(this);
  // The wait runs from the start of the slide in: 0.25 s of the 2.5 s go on arriving, and the
  // banner is hidden at about 2.8 s.
  runtime->GetScheduler().After(
      kStaySeconds,
      [self] {
        if (AchievementBanner* banner = self.Get()) banner->ResetBanner(kHideSeconds);
      },
      kestrum::AnyHandle(self));
}

void AchievementBanner::ResetBanner(float tweenDuration) { Slide(0, kHiddenY, tweenDuration); }

void AchievementBanner::Slide(float alpha, float y, double seconds) {
  kestrum::Runtime* runtime = RuntimeOf(*this);
  if (!runtime) return;
  kestrum::TweenService& tweens = runtime->GetTweens();
  // Without a canvas group the banner still moves, only without fading.
  if (auto* group = Owner().GetComponent<kestrum::CanvasGroup>())
    tweens.Fade(kestrum::Handle<kestrum::CanvasGroup>(group), alpha, seconds);
  tweens.MoveY(Owner().GetHandle(), y, seconds);
}
