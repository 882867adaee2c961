// The one-shot sound player and the stored sound setting.
#include "shell/SoundManager.h"

#include "platform/services/PreferenceStore.h"
#include "platform/services/SoundPlayer.h"

namespace {
constexpr const char* kSoundVolumeKey = "SoundVolume";
}

// The first read without a stored key also writes. Once the key exists, 0 or less means off.
bool SoundManager::IsSoundsEnabled() {
  if (m_preferences.HasKey(kSoundVolumeKey)) return m_preferences.GetInt(kSoundVolumeKey) > 0;
  m_preferences.SetInt(kSoundVolumeKey, 1);
  m_preferences.Save();
  return true;
}

// The setting is read at every play, so a change applies from the next clip.
void SoundManager::PlayOneShot(int clipIndex) {
  if (IsSoundsEnabled()) m_player.PlayClip(clipIndex);
}
