// The game's own executable ended as a desktop session ends it, with SIGTERM, while it shows a saved
// life: it writes the quit save whole, and is gone within moments of the save reaching the disk,
// with or without a sound device (SDL's sound-card watcher must not hold the quit up).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/services/DataFolder.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "shell/GameManager.h"
#include "tests/support/TestGame.h"

namespace kestrum::sdltest {
namespace {

using Clock = std::chrono::steady_clock;

// How long a start may take to read its save, and a quit may take in all.
constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr auto kQuitTimeout = std::chrono::seconds(20);
// From the quit save's rename to the process's end.
constexpr double kAfterSaveSeconds = 1.0;

// A data home of its own, on memory when the machine has one, so the disk's speed does not count.
class DataHome {
 public:
  DataHome() {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kestrum-quit-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temp folder");
    m_path = pattern;
    // Where the game's preference path puts its folder under XDG_DATA_HOME.
    std::filesystem::create_directories(GameFolder());
  }
  ~DataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path GameFolder() const { return m_path / "Kestrum" / "Kestrum"; }

 private:
  std::filesystem::path m_path;
};

// Events of one folder, read as they come.
class FolderEvents {
 public:
  FolderEvents(const std::filesystem::path& dir, uint32_t mask) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd < 0 || ::inotify_add_watch(m_fd, dir.c_str(), mask) < 0) throw std::runtime_error("cannot watch " + dir.string());
  }
  ~FolderEvents() { ::close(m_fd); }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  // True when an event of `mask` on the file `name` comes within `ms` milliseconds.
  bool Await(const std::string& name, uint32_t mask, int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      alignas(inotify_event) char buffer[4096];
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & mask) && event->len > 0 && name == event->name) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd wait{m_fd, POLLIN, 0};
      ::poll(&wait, 1, static_cast<int>(std::min<long long>(left, 50)));
    }
  }

 private:
  int m_fd;
};

struct Environment {
  const char* name;
  const char* value;
};

// The game's executable with the dummy video driver and the given variables, its output dropped.
// The environment is made before the fork: the child only calls what is safe there.
pid_t StartGame(const DataHome& home, const std::vector<Environment>& environment) {
  std::vector<Environment> wanted = {{"XDG_DATA_HOME", home.Path().c_str()},
                                     {"SDL_VIDEODRIVER", "dummy"},
                                     {"SDL_RENDER_DRIVER", "software"}};
  wanted.insert(wanted.end(), environment.begin(), environment.end());
  std::vector<std::string> entries;
  for (char** at = environ; *at; ++at) {
    const std::string entry = *at;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = name == "SDL_AUDIODRIVER";
    for (const Environment& variable : wanted) replaced = replaced || name == variable.name;
    if (!replaced) entries.push_back(entry);
  }
  for (const Environment& variable : wanted) entries.push_back(std::string(variable.name) + "=" + variable.value);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* const argv[] = {const_cast<char*>(KESTRUM_GAME_BINARY), nullptr};
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

  const pid_t pid = ::fork();
  if (pid != 0) {
    if (null >= 0) ::close(null);
    return pid;
  }
  if (null >= 0) {
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  ::execve(KESTRUM_GAME_BINARY, argv, envp.data());
  ::_exit(127);
}

TEST(QuitProcessTest, SigtermWritesTheQuitSaveWholeAndEndsTheProcessRightAfter) {
  const struct {
    const char* what;
    std::vector<Environment> environment;
  } cases[] = {
      // ALSA starts its sound-card watcher, then finds no such device: the game plays silently.
      {"no sound device", {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "kestrum-no-such-device"}}},
      {"a sound device", {{"SDL_AUDIODRIVER", "dummy"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A life as the game saved it, in a data home of the case's own.
    DataHome home;
    FileDataFolder folder(home.GameFolder());
    std::string heroName;
    {
      test::TestGame game;
      game.Game().CreateNewRandomLife();
      heroName = game.Game()._currentLife_->Hero->Name->FullName();
      LifeSaveFile::Write(folder, game.Game()._currentLife_);
    }

    FolderEvents reads(home.GameFolder(), IN_CLOSE_NOWRITE);
    const pid_t pid = StartGame(home, c.environment);
    ASSERT_GT(pid, 0);
    struct Reaper {
      pid_t pid;
      ~Reaper() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    } reaper{pid};
    ASSERT_TRUE(reads.Await(kSaveFileName, IN_CLOSE_NOWRITE,
                            static_cast<int>(std::chrono::milliseconds(kStartTimeout).count())))
        << "the start never read its save";
    // Into its frame loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    FolderEvents renames(home.GameFolder(), IN_MOVED_TO);
    const auto signalled = Clock::now();
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(renames.Await(kSaveFileName, IN_MOVED_TO, static_cast<int>(std::chrono::milliseconds(kQuitTimeout).count())))
        << "no quit save";
    const auto saved = Clock::now();
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() - signalled < kQuitTimeout)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto gone = Clock::now();
    ASSERT_EQ(ended, pid) << "still running " << std::chrono::duration<double>(kQuitTimeout).count() << " s after SIGTERM";
    reaper.pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const double afterSave = std::chrono::duration<double>(gone - saved).count();
    RecordProperty(std::string(c.what) == "no sound device" ? "seconds_after_save_no_device" : "seconds_after_save_device",
                   std::to_string(afterSave));
    EXPECT_LT(afterSave, kAfterSaveSeconds) << "from the quit save's rename to the process's end";
    std::printf("[ %s ] SIGTERM to save %.3f s, save to exit %.3f s\n", c.what,
                std::chrono::duration<double>(saved - signalled).count(), afterSave);

    // The quit save is the life the game showed, whole.
    const std::shared_ptr<PalimorLife> life = LifeSaveFile::Read(folder);
    ASSERT_TRUE(life && life->Hero && life->Hero->Name);
    EXPECT_EQ(life->Hero->Name->FullName(), heroName);
    for (const auto& entry : std::filesystem::directory_iterator(home.GameFolder()))
      EXPECT_FALSE(FileDataFolder::IsTempFileName(entry.path().filename().string())) << entry.path();
  }
}

}  // namespace
}  // namespace kestrum::sdltest
