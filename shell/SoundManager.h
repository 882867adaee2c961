// One-shot sound clips by index and the selection haptic, as every screen of the game plays them.
// Silent while the player has switched sounds off ("SoundVolume" 0).
#pragma once

namespace kestrum {
class PreferenceStore;
class SoundPlayer;
}  // namespace kestrum

class SoundManager {
public:
  SoundManager(kestrum::SoundPlayer& player, kestrum::PreferenceStore& preferences)
      : m_player(player), m_preferences(preferences) {}

  // Plays the clip once when sounds are on; plays may overlap.
  void PlayOneShot(int clipIndex);
  // Haptics are off in this game, so the request never reaches the device.
  void PlayHapticshot() {}

  // "SoundVolume" above 0 means on; a missing key reads as on and stores 1.
  bool IsSoundsEnabled();

private:
  kestrum::SoundPlayer& m_player;
  kestrum::PreferenceStore& m_preferences;
};
