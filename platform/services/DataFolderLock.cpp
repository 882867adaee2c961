// The lock on the data folder: flock on a lock file, taken once at start without waiting.
#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/services/DataFolderInUse.h"

namespace kestrum {
namespace {

// Not following a link, so the lock can never create a file outside the folder; non-blocking, so a
// named pipe in its place cannot stall the start (it is refused as no plain file).
int OpenLockFile(const std::string& path, int access) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), access | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// 0, or the errno of the failed attempt.
int TryLock(int fd) {
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

DataFolderLock::DataFolderLock(std::string folder) : m_folder(std::move(folder)) {
  std::error_code ignored;  // a folder that cannot be made shows in the open below
  std::filesystem::create_directories(m_folder, ignored);
  const std::string path = (std::filesystem::path(m_folder) / kFileName).string();
  // Read-only, so the lock takes no write access to the disk, which can then still be remounted
  // read-only under a running game; flock needs none.
  int fd = OpenLockFile(path, O_RDONLY);
  if (fd < 0) {
    m_problem = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    m_problem = path + " is not a plain file";
    return;
  }
  int error = TryLock(fd);
  if (error == EBADF) {
    // Over NFS, flock becomes a byte-range lock, which wants a descriptor open for writing.
    ::close(fd);
    fd = OpenLockFile(path, O_RDWR);
    error = fd < 0 ? errno : TryLock(fd);
  }
  if (error == 0) {
    m_fd = fd;
    m_state = State::Held;
    return;
  }
  if (fd >= 0) ::close(fd);
  if (error == EWOULDBLOCK) {
    m_state = State::InUse;
    return;
  }
  m_problem = "cannot lock " + path + ": " + std::strerror(error);
}

DataFolderLock::~DataFolderLock() {
  if (m_fd >= 0) ::close(m_fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : m_folder(std::move(other.m_folder)),
      m_state(std::exchange(other.m_state, State::Unavailable)),
      m_problem(std::move(other.m_problem)),
      m_fd(std::exchange(other.m_fd, -1)) {}

DataFolderLock DataFolderLock::TakeForTool(std::string folder) {
  DataFolderLock lock(std::move(folder));
  if (lock.InUse()) throw DataFolderInUse(lock.Folder());
  return lock;
}

}  // namespace kestrum
