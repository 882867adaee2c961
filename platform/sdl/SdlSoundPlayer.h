// The sound player on SDL2_mixer: the clip files of one folder, played by index as overlapping
// one-shots. With no audio device (or no clip file) it stays silent; nothing about sound is fatal.
#pragma once

#include <string>
#include <vector>

#include "platform/services/SoundPlayer.h"

struct Mix_Chunk;

namespace kestrum {

class SdlSoundPlayer final : public SoundPlayer {
public:
  // Clip i is `<folder>/clip_<ii>.wav`, for i from 0 to clipCount - 1.
  static std::string ClipFileName(int clipIndex);
  // Voices that may sound at once; a play beyond them is dropped.
  static constexpr int kVoices = 16;

  SdlSoundPlayer(const std::string& folder, int clipCount);
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  // An index with no loaded clip, or no device, plays nothing.
  void PlayClip(int clipIndex) override;

  // For a process that is ending: stops the sound and closes the device now, and leaves SDL's audio
  // subsystem to the exit. Quitting the subsystem waits for SDL's sound-card watcher, a low-priority
  // thread that scans every card once more before it stops; on a busy machine that kept a quitting
  // game open for one to two seconds after its save was on disk. Nothing plays afterwards.
  void ShutDownForExit();

  bool HasAudioDevice() const { return m_deviceOpen; }
  int LoadedClipCount() const;
  // Voices sounding right now.
  int PlayingCount() const;

private:
  void CloseDevice();

  bool m_subsystemReady = false;
  bool m_deviceOpen = false;
  std::vector<Mix_Chunk*> m_clips;
};

}  // namespace kestrum
