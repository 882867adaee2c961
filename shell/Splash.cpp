// The splash timeline.
#include "shell/Splash.h"

#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "shell/AdManager.h"
#include "shell/GameManager.h"

namespace {

// Null while the object is in no scene. Each delayed step asks again instead of keeping the
// pointer from the step before.
kestrum::Runtime* RuntimeOf(const kestrum::Component& component) {
  kestrum::Scene* scene = component.Owner().GetScene();
  return scene ? scene->GetRuntime() : nullptr;
}

}  // namespace

// Each step starts the next from its own callback. The fades begin at 3.0 s, OnLogoFaded runs at
// 3.3, the disclaimer appears at 3.8, the whole splash fades from 5.8 and is removed at 6.0.
void Splash::Start() {
  kestrum::Runtime* runtime = RuntimeOf(*this);
  if (!runtime) return;
  // The callbacks hold a handle, not this, because the splash may be gone when they run; Get() is
  // then null and the chain ends.
  kestrum::Handle<Splash> self(this);
  runtime->GetScheduler().After(
      3.0,
      [self] {
        Splash* splash = self.Get();
        kestrum::Runtime* rt = splash ? RuntimeOf(*splash) : nullptr;
        if (!rt) return;
        rt->GetTweens().Fade(splash->Copyright, 0, 0.3);
        // Both fades take 0.3 s, so one completion callback, on the logo, is enough to continue.
        rt->GetTweens().Fade(splash->SplashLogo, 0, 0.3, kestrum::TweenOptions().OnComplete([self] {
          if (Splash* s = self.Get()) s->OnLogoFaded();
        }, kestrum::AnyHandle(self)));
      },
      kestrum::AnyHandle(self));
}

void Splash::OnLogoFaded() {
  kestrum::Runtime* runtime = RuntimeOf(*this);
  if (!runtime) return;
  DisclaimerRoutine();
  kestrum::Handle<Splash> self(this);
  // The move runs beside the disclaimer's timeline and ends at about 5.1 s, before the splash
  // starts to fade at 5.8.
  runtime->GetTweens().Move(Sperm, {764, 712}, 1.8, kestrum::TweenOptions().OnComplete([self] {
    Splash* splash = self.Get();
    if (!splash) return;
    if (kestrum::SceneObject* sperm = splash->Sperm.Get()) sperm->Destroy();
    if (kestrum::TextLabel* logo = splash->SplashLogo.Get()) logo->Owner().Destroy();
  }, kestrum::AnyHandle(self)));
}

void Splash::DisclaimerRoutine() {
  kestrum::Runtime* runtime = RuntimeOf(*this);
  if (!runtime) return;
  kestrum::Handle<Splash> self(this);
  kestrum::Scheduler& scheduler = runtime->GetScheduler();
  scheduler.After(
      0.5,
      [self] {
        Splash* splash = self.Get();
        kestrum::Runtime* rt = splash ? RuntimeOf(*splash) : nullptr;
        if (!rt) return;
        // The fade takes 0.3 of the two seconds below, which leaves the disclaimer fully visible
        // for 1.7.
        rt->GetTweens().Fade(splash->SplashDisclaimer, 1, 0.3);
        // Two seconds from the start of the disclaimer's fade.
        rt->GetScheduler().After(
            2.0,
            [self] {
              Splash* s = self.Get();
              kestrum::Runtime* r = s ? RuntimeOf(*s) : nullptr;
              // The splash's own object must carry the CanvasGroup: without it the timeline stops
              // here and OnSplashFaded is not reached.
              auto* group = s ? s->Owner().GetComponent<kestrum::CanvasGroup>() : nullptr;
              if (!r || !group) return;
              r->GetTweens().Fade(kestrum::Handle<kestrum::CanvasGroup>(group), 0, 0.2,
                                  kestrum::TweenOptions().OnComplete([self] {
                                    if (Splash* done = self.Get()) done->OnSplashFaded();
                                  }, kestrum::AnyHandle(self)));
            },
            kestrum::AnyHandle(self));
      },
      kestrum::AnyHandle(self));
}

// The banner request is optional, the removal is not: without a game or an ad manager the splash
// still goes.
void Splash::OnSplashFaded() {
  if (GameManager* game = GameManager::Inst)
    if (AdManager* ads = game->AdManager.Get()) ads->RequestBanner();
  Owner().Destroy();
}
