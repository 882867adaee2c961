// The desktop services: the sound player with and without an audio device and the generated clips,
// the URL opener's refusals, and the per-user data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "kestrum/BuildConfig.h"
#include "platform/sdl/SdlPrefPath.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/services/DataFolder.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

// Exercises the sound player, the generated clips, the URL check and the per-user folder against
// real files and environment variables. The sound tests share one clip count and one folder from
// the build configuration, so the clips must be built before these tests run. ScopedEnv and
// TempFolder tie a changed variable or a scratch folder to a scope, which makes block ends and the
// order of locals matter.
constexpr int kClipCount = 21;
const std::string kSoundFolder = std::string(build::kAssetDir) + "/sounds";

// Sets an environment variable for the scope of a test and restores it afterwards.
class ScopedEnv {
public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
  // name is kept only as a pointer, so it must outlive the object, as a string literal does.
  ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    // Tells a variable that was set but empty from one that was not set; m_old is empty in both
    // cases.
    m_had = std::getenv(name) != nullptr;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (m_had) {
      setenv(m_name, m_old.c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

private:
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

TEST(SdlSoundPlayerTest, PlaysTheGeneratedClipsOverlapping) {
  UseDummyDrivers();
  SdlSoundPlayer player(kSoundFolder, kClipCount);
  ASSERT_TRUE(player.HasAudioDevice());
  EXPECT_EQ(player.LoadedClipCount(), kClipCount);
  player.PlayClip(5);
  player.PlayClip(5);
  player.PlayClip(20);
  // Clip 5 counts twice, so starting it again must not cut off the first playback.
  EXPECT_EQ(player.PlayingCount(), 3);
  player.PlayClip(-1);
  // Valid indexes run from 0 to 20, so -1 and 21 are the nearest values outside the range, and
  // neither may add a playing sound.
  player.PlayClip(kClipCount);
  EXPECT_EQ(player.PlayingCount(), 3);
}

TEST(SdlSoundPlayerTest, RunsSilentWithoutAnAudioDeviceOrClips) {
  {
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundPlayer player(kSoundFolder, kClipCount);
    EXPECT_FALSE(player.HasAudioDevice());
    for (int clip : {0, 7, -3, 99}) player.PlayClip(clip);
    EXPECT_EQ(player.PlayingCount(), 0);
  }
  // The block above has to end first: UseDummyDrivers keeps a driver the environment already
  // names, and would keep the bogus one.
  UseDummyDrivers();
  TempFolder empty;
  SdlSoundPlayer player(empty.Path(), kClipCount);
  EXPECT_EQ(player.LoadedClipCount(), 0);
  player.PlayClip(0);
  EXPECT_EQ(player.PlayingCount(), 0);
}

TEST(SoundClipsTest, TheBuildMakesTwentyOneDistinctClips) {
  std::set<std::string> contents;
  for (int i = 0; i < kClipCount; ++i) {
    SCOPED_TRACE(i);
    std::ifstream in(kSoundFolder + "/" + SdlSoundPlayer::ClipFileName(i), std::ios::binary);
    ASSERT_TRUE(in) << "missing clip";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string wav = bytes.str();
    // 20 ms at 44100 samples a second is 882 samples, or 1764 bytes at two bytes each; with the
    // 44-byte header a file must exceed 1808 bytes.
    ASSERT_GT(wav.size(), 44u + 44100 / 50 * 2);  // a header and at least 20 ms of sound
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    contents.insert(wav);
  }
  // The set drops duplicates, so two byte-identical clips would leave 20 entries.
  EXPECT_EQ(contents.size(), static_cast<size_t>(kClipCount));
}

TEST(SdlUrlOpenerTest, RefusesAnythingButAPlainAbsoluteUrl) {
  const struct {
    const char* url;
    bool openable;
  } cases[] = {
      {"mailto:feedback@example.com?subject=Kestrum%20feedback", true},
      {"https://example.com/app/kestrum", true},
      {"", false},
      {"example.com", false},
      {"https://example.com/a b", false},        // a space could split the handler's arguments
      {"https://example.com/\n--option", false},  // control characters
      {"-x:y", false},                            // a scheme must start with a letter
      {"https:", false},
      {"https://example.com/\xC3", false},       // malformed UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(SdlUrlOpener::IsOpenableUrl(c.url), c.openable);
  }
  SdlUrlOpener opener;
  EXPECT_FALSE(opener.OpenUrl("not a url"));
}

TEST(SdlPrefPathTest, UsesTheUsersDataFolderAndCanWriteThere) {
  TempFolder home;
  // Declared after the folder and so destroyed before it: the variable is restored before the
  // folder it names is removed.
  ScopedEnv xdg("XDG_DATA_HOME", home.Path());
  const std::string folder = SdlPrefPath::For("Kestrum", "Kestrum");
  EXPECT_EQ(folder.rfind(home.Path(), 0), 0u) << folder;
  EXPECT_NE(folder.back(), '/');
  FileDataFolder data(folder);
  // A lone 0xC0 byte is not valid UTF-8, so this round trip shows that contents pass through as
  // raw bytes.
  data.WriteFileAtomically("gamedatainfo", std::string(1, '\xC0'));
  EXPECT_EQ(data.ReadFile("gamedatainfo"), std::string(1, '\xC0'));
}

}  // namespace
}  // namespace kestrum::sdltest
