// The obituary panel's texts, entrance and exit.
#include "shell/Obituary.h"

#include "engine/TextTrim.h"
#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/BackdropTaps.h"

namespace {

// Slides a panel up over a backdrop that fades in, and fades the whole group out again. Start
// looks up the child panel and parks it with its container off screen. Show puts both back to
// their starting state, activates the container and then animates, with the end of the slide
// leading into a short settling move. Dismiss fades the container's group and hides the container
// when the fade completes. The completion callbacks hold a handle to the component, so they do
// nothing once it has gone.
kestrum::TweenService* Tweens(const kestrum::Component& component) {
  kestrum::Scene* scene = component.Owner().GetScene();
  kestrum::Runtime* runtime = scene ? scene->GetRuntime() : nullptr;
  return runtime ? &runtime->GetTweens() : nullptr;
}

void SetTrimmed(const kestrum::Handle<kestrum::TextLabel>& label, const std::string& text) {
  if (kestrum::TextLabel* l = label.Get()) l->SetText(TrimWhiteSpace(text));
}

}  // namespace

void Obituary::Start() {
  ObituaryPanel = Owner().FindChild("Obituary");
  HideObituary();
  if (kestrum::SceneObject* panel = ObituaryPanel.Get()) panel->Rect().anchoredPosition.y = m_HiddenPOS_ObituaryPanel;
}

void Obituary::ShowPrepopulated(const std::string& header, const std::string& subheader, const std::string& text) {
  SetHeader(header);
  SetSubHeader(subheader);
  SetText(text);
  Show();
}

void Obituary::SetHeader(const std::string& text) { SetTrimmed(ObituaryHeader, text); }
void Obituary::SetSubHeader(const std::string& text) { SetTrimmed(ObituarySubHeader, text); }
void Obituary::SetText(const std::string& text) { SetTrimmed(ObituaryText, text); }

void Obituary::Show() {
  kestrum::SceneObject& backdrop = Owner();
  auto* picture = backdrop.GetComponent<kestrum::Image>();
  // The picture's own opacity is read once, while the field still holds -1. Show sets the picture
  // to 0 just below, so reading it again on a later opening could take a faded value as the
  // target.
  if (picture && m_backdropAlpha < 0) m_backdropAlpha = picture->GetColor().a;
  // Dismiss leaves the group at 0, and a reopened panel would stay invisible without this.
  if (auto* group = backdrop.GetComponent<kestrum::CanvasGroup>()) group->SetAlpha(1);
  if (picture) picture->SetAlpha(0);
  kestrum::SceneObject* panel = ObituaryPanel.Get();
  if (panel) panel->Rect().anchoredPosition.y = m_HiddenPOS_ObituaryPanel;
  backdrop.Rect().anchoredPosition.y = 0;
  BackdropTaps::Block(backdrop);
  backdrop.SetActive(true);

  kestrum::TweenService* tweens = Tweens(*this);
  if (!tweens) return;
  // Tweens left from an earlier opening or dismissal are stopped first, so they do not compete
  // with the ones started below.
  tweens->StopAll(backdrop);
  if (panel) tweens->StopAll(*panel);
  if (picture) tweens->Fade(kestrum::Handle<kestrum::Image>(picture), m_backdropAlpha, 0.4, kestrum::Easing::OutCubic);
  kestrum::Handle<Obituary> self(this);
  // The slide overshoots to -670, then the callback draws the panel back by 34 to its resting
  // place at -704.
  tweens->MoveY(ObituaryPanel, kSlideInY, 0.25,
                kestrum::TweenOptions().OnComplete(
                    [self] {
                      if (Obituary* o = self.Get()) o->BounceObituaryToNormal();
                    },
                    kestrum::AnyHandle(self)));
}

void Obituary::BounceObituaryToNormal() {
  if (kestrum::TweenService* tweens = Tweens(*this)) tweens->MoveY(ObituaryPanel, kSettledY, 0.12);
}

void Obituary::Dismiss() {
  BackdropTaps::PassThrough(Owner());
  auto* group = Owner().GetComponent<kestrum::CanvasGroup>();
  kestrum::TweenService* tweens = Tweens(*this);
  // With nothing to fade, or nothing to fade it with, no completion would ever arrive, so the
  // container is hidden at once.
  if (!group || !tweens) {
    HideObituary();
    return;
  }
  kestrum::Handle<Obituary> self(this);
  tweens->Fade(kestrum::Handle<kestrum::CanvasGroup>(group), 0, 0.12,
               kestrum::TweenOptions(kestrum::Easing::OutCubic)
                   .OnComplete(
                       [self] {
                         if (Obituary* o = self.Get()) o->HideObituary();
                       },
                       kestrum::AnyHandle(self)));
}

void Obituary::HideObituary() {
  Owner().Rect().anchoredPosition.y = m_HiddenPOS_BackdropContainer;
  // Parked below the screen its top still reaches over the toolbar: inactive, it takes no taps there.
  Owner().SetActive(false);
}
