// Whether a modal backdrop takes the taps of the whole screen. A closing dialog or panel lets them
// through as soon as it starts to fade: the screen shows through it, and a button that shows takes
// its tap.
#pragma once

namespace kestrum {
class SceneObject;
}

class BackdropTaps {
public:
  BackdropTaps() = delete;

  // The backdrop's blocker and picture take every tap beside the modal's own controls.
  static void Block(kestrum::SceneObject& backdrop);
  // Neither takes a tap: what lies beneath gets it.
  static void PassThrough(kestrum::SceneObject& backdrop);
};
