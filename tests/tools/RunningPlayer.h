// The random player's own executable playing on a data folder, as a start of the game: its output
// read through a pipe, its log (standard error) kept in memory, stopped, continued or killed at will.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace kestrum::autoplay {

class RunningPlayer {
 public:
  // A start that waits longer than this to load its life hangs.
  static constexpr int kStartTimeoutMs = 60000;

  RunningPlayer(const std::filesystem::path& folder, uint64_t seed, int lives = 1000000) {
    int output[2];
    // A file, not a pipe: a log nobody reads while it plays can never make the player wait.
    m_log = ::memfd_create("kestrum-player-log", MFD_CLOEXEC);
    if (::pipe(output) != 0 || m_log < 0) throw std::runtime_error("no pipe");
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(output[1], STDOUT_FILENO);
      ::dup2(m_log, STDERR_FILENO);
      ::close(output[0]);
      ::close(output[1]);
      const std::string seedText = std::to_string(seed), livesText = std::to_string(lives);
      ::execl(KESTRUM_AUTOPLAY_BINARY, KESTRUM_AUTOPLAY_BINARY, "--lives", livesText.c_str(), "--seed",
              seedText.c_str(), "--data-dir", folder.c_str(), "--show-loaded", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(output[1]);
    m_output = output[0];
  }
  ~RunningPlayer() {
    if (m_pid > 0) Kill();
    ::close(m_output);
    ::close(m_log);
  }
  RunningPlayer(const RunningPlayer&) = delete;
  RunningPlayer& operator=(const RunningPlayer&) = delete;

  // The "loaded life: ..." line the start prints once its data folder is open and its life loaded;
  // nothing when the process ends or stays silent first.
  std::optional<std::string> LoadedLife() {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (text.find('\n') == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count();
      pollfd wait{m_output, POLLIN, 0};
      if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return std::nullopt;
      char buffer[256];
      const ssize_t n = ::read(m_output, buffer, sizeof buffer);
      if (n <= 0) return std::nullopt;
      text.append(buffer, static_cast<size_t>(n));
    }
    const std::string prefix = "loaded life: ";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    return text.substr(prefix.size(), text.find('\n') - prefix.size());
  }

  // Stops the process and returns once it is stopped.
  void Stop() {
    ::kill(m_pid, SIGSTOP);
    int status = 0;
    ::waitpid(m_pid, &status, WUNTRACED);
  }
  void Continue() { ::kill(m_pid, SIGCONT); }

  // True when the process was still playing: it ends by the kill, not by itself.
  bool Kill() {
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // What it logged so far.
  std::string Log() const {
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::pread(m_log, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0)
      text.append(buffer, static_cast<size_t>(n));
    return text;
  }

 private:
  pid_t m_pid = -1;
  int m_output = -1;
  int m_log = -1;
};

}  // namespace kestrum::autoplay
