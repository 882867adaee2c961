// Audio failures are reported as information, not errors: a machine without sound plays silently.
#include "platform/sdl/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/services/PlatformLog.h"

namespace kestrum {

std::string SdlSoundPlayer::ClipFileName(int clipIndex) {
  char name[32];
  // The index is padded to at least two digits: 7 gives clip_07.wav, 123 gives clip_123.wav.
  std::snprintf(name, sizeof name, "clip_%02d.wav", clipIndex);
  return name;
}

// Starts in stages. An early return leaves the two flags showing how far it got, and the
// destructor undoes just those stages.
SdlSoundPlayer::SdlSoundPlayer(const std::string& folder, int clipCount) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlatformLog::Info(std::string("no audio, playing silently: ") + SDL_GetError());
    return;
  }
  m_subsystemReady = true;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    PlatformLog::Info(std::string("no audio device, playing silently: ") + Mix_GetError());
    return;
  }
  m_deviceOpen = true;
  Mix_AllocateChannels(kVoices);
  // A negative count gives an empty table. A clip that fails to load keeps its null slot, so the
  // later clips still match their indexes.
  m_clips.assign(static_cast<size_t>(clipCount > 0 ? clipCount : 0), nullptr);
  int missing = 0;
  for (int i = 0; i < clipCount; ++i) {
    const std::string path = folder + "/" + ClipFileName(i);
    m_clips[static_cast<size_t>(i)] = Mix_LoadWAV(path.c_str());
    if (!m_clips[static_cast<size_t>(i)]) ++missing;
  }
  if (missing > 0)
    PlatformLog::Info(std::to_string(missing) + " of " + std::to_string(clipCount) + " sound clips missing in " + folder);
}

SdlSoundPlayer::~SdlSoundPlayer() {
  CloseDevice();
  if (m_subsystemReady) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::ShutDownForExit() {
  CloseDevice();
  // With the flag cleared, the destructor skips SDL_QuitSubSystem, and its own CloseDevice call
  // returns at once.
  m_subsystemReady = false;
}

void SdlSoundPlayer::CloseDevice() {
  if (!m_deviceOpen) return;
  // Playing voices read the chunks' samples, so all voices stop before any chunk is freed, and
  // chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (Mix_Chunk*& clip : m_clips) {
    if (clip) Mix_FreeChunk(clip);
    clip = nullptr;
  }
  Mix_CloseAudio();
  m_deviceOpen = false;
}

void SdlSoundPlayer::PlayClip(int clipIndex) {
  if (!m_deviceOpen || clipIndex < 0 || clipIndex >= static_cast<int>(m_clips.size())) return;
  Mix_Chunk* clip = m_clips[static_cast<size_t>(clipIndex)];
  if (clip) Mix_PlayChannel(-1, clip, 0);  // -1: the first free voice, so plays overlap
}

int SdlSoundPlayer::LoadedClipCount() const {
  int count = 0;
  for (const Mix_Chunk* clip : m_clips)
    if (clip) ++count;
  return count;
}

int SdlSoundPlayer::PlayingCount() const { return m_deviceOpen ? Mix_Playing(-1) : 0; }

}  // namespace kestrum
