// The optional parts of a tween: easing, completion and the completion's owner.
#pragma once

#include <functional>

#include "platform/anim/Easing.h"
#include "platform/scene/Handle.h"

namespace kestrum {

struct TweenOptions {
  Easing easing = Easing::Default;
  // Runs once when the tween reaches its end, unless the target or the owner is gone by then.
  std::function<void()> on_complete;
  // The object the completion belongs to (usually the component whose method it calls). Unbound:
  // only the target decides.
  AnyHandle owner;
};

}  // namespace kestrum
