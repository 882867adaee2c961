// Writes into a folder as they begin, seen through inotify: a file made or written to.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/services/DataFolder.h"
#include "save/SaveFile.h"

namespace kestrum::autoplay {

// A temporary file the save writer makes beside the save file, for WaitForTheNextMade.
inline bool IsSaveTempFile(const std::string& name) {
  return name.rfind(std::string(kSaveFileName) + ".tmp-", 0) == 0 && FileDataFolder::IsTempFileName(name);
}

class FolderWrites {
 public:
  explicit FolderWrites(const std::filesystem::path& dir) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd < 0 || ::inotify_add_watch(m_fd, dir.c_str(), IN_CREATE | IN_MODIFY) < 0)
      throw std::runtime_error("cannot watch " + dir.string());
  }
  ~FolderWrites() { ::close(m_fd); }
  FolderWrites(const FolderWrites&) = delete;
  FolderWrites& operator=(const FolderWrites&) = delete;

  // Forgets the writes so far, then waits for the next one; false when none came in time.
  bool WaitForTheNext(int timeoutMs) {
    Forget();
    pollfd wait{m_fd, POLLIN, 0};
    return ::poll(&wait, 1, timeoutMs) > 0;
  }

  // Forgets the writes so far, then waits for the next file made whose name `wanted` takes; its
  // name, or nothing when none came in time.
  std::optional<std::string> WaitForTheNextMade(int timeoutMs,
                                                const std::function<bool(const std::string&)>& wanted) {
    Forget();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count();
      pollfd wait{m_fd, POLLIN, 0};
      if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return std::nullopt;
      alignas(inotify_event) char events[4096];
      const ssize_t n = ::read(m_fd, events, sizeof events);
      for (ssize_t at = 0; n > 0 && at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if ((event->mask & IN_CREATE) && event->len > 0 && wanted(event->name))
          return std::string(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  void Forget() {
    char events[4096];
    while (::read(m_fd, events, sizeof events) > 0) {
    }
  }

  int m_fd;
};

}  // namespace kestrum::autoplay
