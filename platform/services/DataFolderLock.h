// One game per data folder: an exclusive advisory lock (flock) on a file in the folder, held for as
// long as the object lives. The kernel drops it when the process dies, however it dies, so a lock
// that is held always belongs to a live process.
#pragma once

#include <string>

namespace kestrum {

class DataFolderLock {
public:
  // The lock file. It stays empty and is never removed: only its lock means anything.
  static constexpr const char* kFileName = "kestrum.lock";

  enum class State {
    Held,         // this process may write in the folder
    InUse,        // another process holds it: this one must touch nothing in the folder
    Unavailable,  // no lock can be taken there (a folder that cannot be made, a read-only one
                  // without the lock file, something else in the lock file's place)
  };

  // Makes the folder when it is missing, then tries the lock once, without waiting. Creating the
  // lock file is all it ever writes; a folder in use is left exactly as it was.
  explicit DataFolderLock(std::string folder);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // For the tools: the lock as above, and DataFolderInUse thrown when another process holds it.
  static DataFolderLock TakeForTool(std::string folder);

  State GetState() const { return m_state; }
  bool Held() const { return m_state == State::Held; }
  bool InUse() const { return m_state == State::InUse; }
  const std::string& Folder() const { return m_folder; }
  // Why the lock is unavailable, for the log; empty otherwise.
  const std::string& Problem() const { return m_problem; }

private:
  std::string m_folder;
  State m_state = State::Unavailable;
  std::string m_problem;
  int m_fd = -1;
};

}  // namespace kestrum
