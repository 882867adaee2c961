// A sound player for tests: records every clip and haptic request instead of playing them.
#pragma once

#include <vector>

#include "platform/services/SoundPlayer.h"

namespace kestrum {

class FakeSoundPlayer final : public SoundPlayer {
public:
  void PlayClip(int clipIndex) override { m_clips.push_back(clipIndex); }
  void PlayHaptic() override { ++m_haptics; }

  // Every clip index played, oldest first.
  const std::vector<int>& PlayedClips() const { return m_clips; }
  int HapticCount() const { return m_haptics; }
  void Clear() {
    m_clips.clear();
    m_haptics = 0;
  }

private:
  std::vector<int> m_clips;
  int m_haptics = 0;
};

}  // namespace kestrum
