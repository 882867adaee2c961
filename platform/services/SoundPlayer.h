// One-shot sound clips chosen by index, played overlapping. Failure to play is never fatal.
#pragma once

namespace kestrum {

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  virtual void PlayClip(int clipIndex) = 0;
  // The selection haptic; desktops have none, so implementations may record or ignore it.
  virtual void PlayHaptic() {}
};

}  // namespace kestrum
