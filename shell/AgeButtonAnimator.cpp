// The age button's wiggle.
#include "shell/AgeButtonAnimator.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"

void AgeButtonAnimator::Attach(kestrum::Runtime& runtime) {
  kestrum::Handle<AgeButtonAnimator> self(this);
  runtime.GetScheduler().EveryFrame(
      [self](double seconds) {
        if (AgeButtonAnimator* animator = self.Get()) animator->Step(seconds);
      },
      kestrum::AnyHandle(self));
}

kestrum::SceneObject* AgeButtonAnimator::Face() const { return Owner().FindChild("AgeButtonFace"); }

void AgeButtonAnimator::Play(const std::string& animation) {
  m_animation = animation;
  m_time = 0;
}

// Disabling puts the face back at its rest pose, if one was ever taken. m_time is kept, so
// enabling again resumes the cycle where it stopped unless Play resets it.
void AgeButtonAnimator::SetEnabled(bool enabled) {
  Component::SetEnabled(enabled);
  kestrum::SceneObject* face = Face();
  if (!enabled && face && m_restTaken) {
    face->Rect().anchoredPosition = m_restPosition;
    face->Rect().scale = m_restScale;
  }
}

void AgeButtonAnimator::Step(double seconds) {
  if (!IsEnabled() || m_animation.empty()) return;
  kestrum::SceneObject* face = Face();
  if (!face) return;
  // Read once, before the first offset is written: a later reading would take a displaced face for
  // the rest pose.
  if (!m_restTaken) {
    m_restPosition = face->Rect().anchoredPosition;
    m_restScale = face->Rect().scale;
    m_restTaken = true;
  }
  m_time += seconds;
  // A 1.6 s cycle: a side-to-side swim with a small beat of the size.
  constexpr double kTwoPi = 6.283185307179586;
  // At 0.2 s the phase is pi/4: x is about 7.07 off rest, y is 4 off and the scale is 1.06 times
  // rest. The doubled phase runs y and size through two cycles per swim.
  const double phase = kTwoPi * m_time / 1.6;
  face->Rect().anchoredPosition = {m_restPosition.x + static_cast<float>(10 * std::sin(phase)),
                                   m_restPosition.y + static_cast<float>(4 * std::sin(2 * phase))};
  const float beat = 1 + static_cast<float>(0.06 * std::sin(2 * phase));
  face->Rect().scale = {m_restScale.x * beat, m_restScale.y * beat};
}
