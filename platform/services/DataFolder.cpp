// Whole-file I/O on a folder; writes go to a temp file in the same folder, are synced, then renamed.
#include "platform/services/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "platform/services/DataFolderLock.h"

namespace kestrum {
namespace {

// The error code goes with the message, so a caller can tell a full disk from a read-only one.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path);
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path);
    }
    done += static_cast<size_t>(n);
  }
}

// mkstemp's pattern: the target's name, then this, then six letters or digits.
constexpr const char* kTempMarker = ".tmp-";
constexpr size_t kTempLetters = 6;

// Writes past the file-size limit then fail with EFBIG and are reported like any other failure.
void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
        current.sa_handler == SIG_DFL)
      ::signal(SIGXFSZ, SIG_IGN);
  });
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename already happened; a folder we cannot open cannot be synced
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool IsSafeFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

FileDataFolder::FileDataFolder(std::string folder) : m_folder(std::move(folder)) { IgnoreFileSizeSignal(); }

bool FileDataFolder::IsTempFileName(const std::string& name) {
  const size_t marker = name.rfind(kTempMarker);
  if (marker == std::string::npos || marker == 0) return false;
  const size_t letters = marker + std::strlen(kTempMarker);
  return name.size() - letters == kTempLetters &&
         std::all_of(name.begin() + static_cast<long>(letters), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void FileDataFolder::RemoveStaleTempFiles(const DataFolderLock& lock) {
  std::error_code ec;
  if (!lock.Held() || !std::filesystem::equivalent(lock.Folder(), m_folder, ec)) return;
  for (const std::string& name : ListFiles()) {
    if (!IsTempFileName(name)) continue;
    struct stat info {};
    const std::string path = PathOf(name);
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
}

std::string FileDataFolder::PathOf(const std::string& name) const {
  return (std::filesystem::path(m_folder) / name).string();
}

std::optional<std::string> FileDataFolder::ReadFile(const std::string& name, size_t maxBytes) const {
  if (!IsSafeFileName(name)) return std::nullopt;
  maxBytes = std::min(maxBytes, SIZE_MAX / 2);  // room for the one byte that tells a larger file
  // Non-blocking, so a named pipe in the file's place cannot stall the open; it is no regular file
  // and is refused below. For a regular file the flag changes nothing.
  const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> contents;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= maxBytes) {
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    bool failed = false;
    // The size may change while we read: a file that grew past the limit is refused all the same.
    for (;;) {
      if (done == bytes.size()) bytes.resize(std::min(maxBytes + 1, std::max<size_t>(bytes.size() * 2, 4096)));
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
      if (done > maxBytes) {
        failed = true;
        break;
      }
    }
    if (!failed) {
      bytes.resize(done);
      contents = std::move(bytes);
    }
  }
  ::close(fd);
  return contents;
}

bool FileDataFolder::RemoveFile(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  // Not synced: a removal the disk forgets leaves a file that is only removed again.
  return ::unlink(PathOf(name).c_str()) == 0;
}

std::vector<std::string> FileDataFolder::ListFiles() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool FileDataFolder::Exists(const std::string& name) const {
  std::error_code ec;
  return IsSafeFileName(name) && std::filesystem::is_regular_file(PathOf(name), ec);
}

bool FileDataFolder::RenameFile(const std::string& from, const std::string& to) {
  if (!IsSafeFileName(from) || !IsSafeFileName(to)) return false;
  if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) return false;
  SyncFolder(m_folder);
  return true;
}

void FileDataFolder::WriteFileAtomically(const std::string& name, const std::string& bytes) {
  if (!IsSafeFileName(name)) throw std::runtime_error("not a plain file name: " + name);
  std::error_code ec;
  std::filesystem::create_directories(m_folder, ec);
  if (ec) throw std::system_error(ec, "cannot create folder " + m_folder);

  const std::string target = PathOf(name);
  std::string temp = target + kTempMarker + std::string(kTempLetters, 'X');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail("cannot create a temp file beside", target);
  try {
    WriteAll(fd, bytes, temp);
    if (::fdatasync(fd) != 0) Fail("cannot sync", temp);
    ::fchmod(fd, 0644);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  // A failed close may have lost written data; the descriptor is gone either way, so never close twice.
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    Fail("cannot close", temp);
  }
  try {
    if (before_rename) before_rename();
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    Fail("cannot replace", target);
  }
  SyncFolder(m_folder);
}

}  // namespace kestrum
