// Value animations of scene objects and widgets over time: move, fade, scale, size, colour, scroll.
//
// Each tween is bound to its target through a handle and re-checks it on every step: a target that
// is gone (or queued for destroy) kills the tween without its completion, and a completion whose
// owner is gone is skipped. Start values are taken when the tween starts; several tweens may drive
// the same property, each writing its own value in start order. A duration of 0 or less applies the
// end value and runs the completion at once, inside the starting call, so zero-duration tweens
// complete in start order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/anim/TweenOptions.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"

namespace kestrum {

class CanvasGroup;
class Image;
class SceneObject;
class ScrollRect;
class TextLabel;

using TweenId = uint64_t;

class TweenService {
public:
  // The anchored position, both axes or one.
  TweenId Move(Handle<SceneObject> target, Vec2 to, double seconds, TweenOptions options = {});
  TweenId MoveX(Handle<SceneObject> target, float to, double seconds, TweenOptions options = {});
  TweenId MoveY(Handle<SceneObject> target, float to, double seconds, TweenOptions options = {});
  TweenId Scale(Handle<SceneObject> target, Vec2 to, double seconds, TweenOptions options = {});
  // The rect transform's sizeDelta.
  TweenId Size(Handle<SceneObject> target, Vec2 to, double seconds, TweenOptions options = {});
  // The colour's alpha of an image or label, or a canvas group's alpha.
  TweenId Fade(Handle<Image> target, float alpha, double seconds, TweenOptions options = {});
  TweenId Fade(Handle<TextLabel> target, float alpha, double seconds, TweenOptions options = {});
  TweenId Fade(Handle<CanvasGroup> target, float alpha, double seconds, TweenOptions options = {});
  TweenId Color(Handle<Image> target, kestrum::Color to, double seconds, TweenOptions options = {});
  TweenId Color(Handle<TextLabel> target, kestrum::Color to, double seconds, TweenOptions options = {});
  // The scroll list's normalised vertical position.
  TweenId ScrollTo(Handle<ScrollRect> target, float normalized, double seconds, TweenOptions options = {});

  // Kills every tween of the object and of its components, without completions.
  void StopAll(const SceneObject& target);
  void Stop(TweenId id);
  bool IsRunning(TweenId id) const;
  // Running tweens of the object and its components.
  size_t CountFor(const SceneObject& target) const;
  size_t RunningCount() const;

  // One frame: advances every tween by `seconds`, applies values, runs completions in start order.
  // Tweens started during a step wait for the next one. A throwing completion is logged.
  void Step(double seconds);

private:
  struct Tween {
    TweenId id = 0;
    uint64_t targetObjectId = 0;
    AnyHandle target;
    double duration = 0;
    double elapsed = 0;
    Easing easing = Easing::Default;
    // Writes the value for eased progress; false when the target has gone.
    std::function<bool(float)> apply;
    std::function<void()> onComplete;
    AnyHandle owner;
    bool dead = false;
  };

  TweenId Start(uint64_t targetObjectId, AnyHandle target, double seconds, TweenOptions options,
                std::function<bool(float)> apply);
  // Reads the start value with `get`, then writes interpolated values with `set` (defined in the .cpp).
  template <class T, class V, class Get, class Set>
  TweenId StartProperty(const Handle<T>& target, V to, double seconds, TweenOptions options, Get get, Set set);

  void RemoveDead();

  std::vector<Tween> m_tweens;
  TweenId m_nextId = 1;
  bool m_stepping = false;
  size_t m_sizeAfterCompaction = 0;
};

}  // namespace kestrum
