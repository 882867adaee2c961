// The optional parts of a tween: easing, completion and the completion's owner.
//   tweens.MoveY(panel, -30, 0.15, TweenOptions(Easing::OutCubic).OnComplete([this] { Settle(); }, self));
#pragma once

#include <functional>
#include <utility>

#include "platform/anim/Easing.h"
#include "platform/scene/Handle.h"

namespace kestrum {

struct TweenOptions {
  TweenOptions() = default;
  TweenOptions(Easing e) : easing(e) {}  // NOLINT: implicit, an easing alone is the common case

  // Runs once when the tween reaches its end, unless the target, or the owner when one is given,
  // is gone by then. The owner is the object the completion belongs to (usually the component
  // whose method it calls).
  TweenOptions& OnComplete(std::function<void()> completion, AnyHandle completionOwner = {}) {
    on_complete = std::move(completion);
    owner = std::move(completionOwner);
    return *this;
  }

  Easing easing = Easing::Default;
  std::function<void()> on_complete;
  AnyHandle owner;
};

}  // namespace kestrum
