// The modal panel's pop-up and fade-out.
#include "shell/MCDPanel.h"

#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "shell/BackdropTaps.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

namespace {

// Runs a modal panel's opening and closing as chains of tweens, where the completion of one step
// starts the next. Show resets what an earlier run left behind and overshoots the scale,
// ScalePanelToNormal settles it and OnScaleToNormalComplete reveals the close button; Dismiss
// fades the group and ends in HidePanel. The callbacks hold a handle instead of a bare pointer, so
// a panel destroyed in mid-animation is skipped.
constexpr int kOpenClip = 15;
constexpr int kCloseClip = 6;

// Null when the owner is in no scene or the scene has no runtime, so callers must test the result.
kestrum::TweenService* Tweens(const kestrum::Component& component) {
  kestrum::Scene* scene = component.Owner().GetScene();
  kestrum::Runtime* runtime = scene ? scene->GetRuntime() : nullptr;
  return runtime ? &runtime->GetTweens() : nullptr;
}

void PlaySound(int clip) {
  if (GameManager* game = GameManager::Inst; game && game->HasScreen()) game->Sounds().PlayOneShot(clip);
}

}  // namespace

void MCDPanel::Show() {
  kestrum::SceneObject& backdrop = Owner();
  auto* picture = backdrop.GetComponent<kestrum::Image>();
  // The scene's own opacity of the backdrop; later shows start from 0 again and fade back to it.
  if (picture && m_backdropAlpha < 0) m_backdropAlpha = picture->GetColor().a;
  if (picture) picture->SetAlpha(0);
  kestrum::SceneObject* panel = PanelObj.Get();
  // Read before the scale is set to 0, as the overshoot is taken from it: 0.63 grows to about
  // 0.743 and then settles back at 0.63.
  const kestrum::Vec2 scale = panel ? panel->Rect().scale : kestrum::Vec2{kSettledScale, kSettledScale};
  if (panel) panel->Rect().scale = {0, 0};
  // Dismiss leaves the group at opacity 0; without this the panel would stay invisible when shown
  // again.
  if (auto* group = backdrop.GetComponent<kestrum::CanvasGroup>()) group->SetAlpha(1);
  BackdropTaps::Block(backdrop);
  backdrop.SetActive(true);
  if (kestrum::SceneObject* close = CloseButton.Get()) close->SetActive(false);

  if (kestrum::TweenService* tweens = Tweens(*this)) {
    // Ends earlier animations, such as a fade-out still running, so they can't work against the
    // pop-up. This has to come before the new tweens start.
    tweens->StopAll(backdrop);
    if (panel) tweens->StopAll(*panel);
    if (picture) tweens->Fade(kestrum::Handle<kestrum::Image>(picture), m_backdropAlpha, 0.4, kestrum::Easing::OutCubic);
    kestrum::Handle<MCDPanel> self(this);
    tweens->Scale(PanelObj, {scale.x * 1.18f, scale.y * 1.18f}, 0.18,
                  kestrum::TweenOptions().OnComplete(
                      [self] {
                        if (MCDPanel* p = self.Get()) p->ScalePanelToNormal();
                      },
                      kestrum::AnyHandle(self)));
  }
  PlaySound(kOpenClip);
}

void MCDPanel::ScalePanelToNormal() {
  kestrum::TweenService* tweens = Tweens(*this);
  if (!tweens) return;
  kestrum::Handle<MCDPanel> self(this);
  tweens->Scale(PanelObj, {kSettledScale, kSettledScale}, 0.05,
                kestrum::TweenOptions().OnComplete(
                    [self] {
                      if (MCDPanel* p = self.Get()) p->OnScaleToNormalComplete();
                    },
                    kestrum::AnyHandle(self)));
}

void MCDPanel::OnScaleToNormalComplete() {
  if (kestrum::SceneObject* close = CloseButton.Get()) close->SetActive(true);
}

void MCDPanel::Dismiss() {
  BackdropTaps::PassThrough(Owner());
  auto* group = Owner().GetComponent<kestrum::CanvasGroup>();
  kestrum::TweenService* tweens = Tweens(*this);
  // With nothing to fade or no service to do it, the panel is hidden at once, so closing never
  // depends on an animation.
  if (!group || !tweens) {
    HidePanel();
    return;
  }
  kestrum::Handle<MCDPanel> self(this);
  tweens->Fade(kestrum::Handle<kestrum::CanvasGroup>(group), 0, 0.12,
               kestrum::TweenOptions(kestrum::Easing::OutCubic)
                   .OnComplete(
                       [self] {
                         if (MCDPanel* p = self.Get()) p->HidePanel();
                       },
                       kestrum::AnyHandle(self)));
}

void MCDPanel::DismissMouseDown() { PlaySound(kCloseClip); }

// The object is kept, not destroyed, so Show can bring it back.
void MCDPanel::HidePanel() { Owner().SetActive(false); }
