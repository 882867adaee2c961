// Whole-file I/O on a folder; writes go to a temp file in the same folder, are synced, then renamed.
#include "platform/services/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kestrum {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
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

FileDataFolder::FileDataFolder(std::string folder) : m_folder(std::move(folder)) {}

std::string FileDataFolder::PathOf(const std::string& name) const {
  return (std::filesystem::path(m_folder) / name).string();
}

std::optional<std::string> FileDataFolder::ReadFile(const std::string& name) const {
  if (!IsSafeFileName(name)) return std::nullopt;
  std::error_code ec;
  const std::string path = PathOf(name);
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return contents.str();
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
  if (ec) throw std::runtime_error("cannot create folder " + m_folder + ": " + ec.message());

  const std::string target = PathOf(name);
  std::string temp = target + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail("cannot create a temp file beside", target);
  try {
    WriteAll(fd, bytes, temp);
    if (::fsync(fd) != 0) Fail("cannot sync", temp);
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
