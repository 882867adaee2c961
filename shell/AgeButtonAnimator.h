// The age button's animator: while enabled it plays its named animation, a swimming wiggle and
// pulse of the button's face ("AgeButtonFace") that invites the first press of a new life. When
// disabled the face rests.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Vec2.h"

namespace kestrum {
class Runtime;
class SceneObject;
}  // namespace kestrum

class AgeButtonAnimator final : public kestrum::ClonableComponent<AgeButtonAnimator> {
public:
  // Starts the per-frame hook on the runtime; call once the component is in the scene.
  void Attach(kestrum::Runtime& runtime);

  // Plays the named animation from its start (while enabled).
  void Play(const std::string& animation);
  // The animation last played; "" before the first.
  const std::string& CurrentAnimation() const { return m_animation; }

  void SetEnabled(bool enabled);

private:
  void Step(double seconds);
  kestrum::SceneObject* Face() const;

  std::string m_animation;
  double m_time = 0;
  kestrum::Vec2 m_restPosition;
  kestrum::Vec2 m_restScale{1, 1};
  bool m_restTaken = false;
};
