// A hash of everything the renderer draws, so the frame loop can skip drawing (and sleep) while the
// scene stands still, whatever changed it: input, timers, tweens, per-frame hooks or posted work.
#pragma once

#include <cstdint>

namespace kestrum {

class Dropdown;
class Scene;

class SceneSignature {
public:
  // Equal results mean an identical drawing (barring hash collisions).
  static uint64_t Of(Scene& scene, const Dropdown* openDropdown);
};

}  // namespace kestrum
