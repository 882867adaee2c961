// The game's own executable started on a data folder another process holds: it says in its window
// that Kestrum is already running, waits there for the player, quits when the window is closed
// (SIGTERM, which SDL turns into a quit as it does a closed window) and leaves the folder byte for
// byte as it was. Once the other process is gone, the same start takes the folder and removes what
// a dead writer left there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/services/DataFolderLock.h"
#include "tests/save/LifeSaveTestSupport.h"

namespace kestrum::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts and fonts take their time under the sanitizers.
constexpr auto kStartTimeout = 60s;

fs::path GameProgram() {
  const char* build = std::getenv("KESTRUM_BUILD_DIR");
  return (build ? fs::path(build) : fs::current_path()) / "kestrum";
}

// The game in a window of SDL's dummy video driver, its data under `dataHome`, its log read back.
class RunningGame {
public:
  explicit RunningGame(const fs::path& dataHome) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(fds[1], STDERR_FILENO);
      ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
      const std::string program = GameProgram().string();
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    m_log = fds[0];
  }
  ~RunningGame() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
    ::close(m_log);
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // Reads the log until it holds `text`; false when the game ends or stays silent first.
  bool LogShows(const std::string& text) {
    const auto deadline = Clock::now() + kStartTimeout;
    while (m_logged.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd wait{m_log, POLLIN, 0};
      if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return false;
      char buffer[4096];
      const ssize_t n = ::read(m_log, buffer, sizeof buffer);
      if (n <= 0) return false;
      m_logged.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }
  const std::string& Logged() const { return m_logged; }

  bool StillRunning() { return ::waitpid(m_pid, nullptr, WNOHANG) == 0; }

  // Closes the window; the exit status, or nothing when the game is still there after the timeout.
  std::optional<int> Close() {
    ::kill(m_pid, SIGTERM);
    for (const auto until = Clock::now() + kStartTimeout; Clock::now() < until;) {
      int status = 0;
      if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }

private:
  pid_t m_pid = -1;
  int m_log = -1;
  std::string m_logged;
};

TEST(SecondStart, TheGameOnAFolderInUseSaysSoTouchesNothingAndQuitsWhenClosed) {
  ASSERT_TRUE(fs::exists(GameProgram())) << GameProgram() << " is not built";
  const lifesave::TempFolder home;
  const fs::path folder = home / "Kestrum" / "Kestrum";  // the game's folder under XDG_DATA_HOME
  fs::create_directories(folder);
  const std::string damaged = "\x81\xA4Hero\x93 a damaged life";
  lifesave::WriteBytes(folder / "gamedatainfo", damaged);
  lifesave::WriteBytes(folder / "gamedatainfo.tmp-a1B2c3", "the temp file of a write in progress");
  {
    const DataFolderLock otherGame(folder.string());
    ASSERT_TRUE(otherGame.Held());
    const auto before = lifesave::FolderSnapshot(folder);
    RunningGame second(home.Path());
    ASSERT_TRUE(second.LogShows("Kestrum is already running")) << second.Logged();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(second.StillRunning()) << "the notice waits for the player";
    EXPECT_EQ(second.Close(), 0) << second.Logged();
    EXPECT_EQ(lifesave::FolderSnapshot(folder), before) << "the second start changed the folder";
  }

  // The other game gone, the same start plays: it holds the folder, and the temp file left is a
  // dead writer's, removed; the damaged save stays until a save would replace it.
  RunningGame first(home.Path());
  for (const auto until = Clock::now() + kStartTimeout;
       Clock::now() < until && !DataFolderLock(folder.string()).InUse() && first.StillRunning();)
    std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(DataFolderLock(folder.string()).InUse()) << first.Logged();
  EXPECT_EQ(first.Close(), 0) << first.Logged();
  EXPECT_FALSE(fs::exists(folder / "gamedatainfo.tmp-a1B2c3"));
  EXPECT_EQ(lifesave::ReadBytes(folder / "gamedatainfo"), damaged);
  EXPECT_EQ(first.Logged().find("already running"), std::string::npos) << first.Logged();
}

}  // namespace
}  // namespace kestrum::test
