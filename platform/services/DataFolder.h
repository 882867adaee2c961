// The app's persistent data folder: whole-file reads and atomic whole-file writes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrum {

class DataFolder {
public:
  // No file the game writes comes near this; a larger one can only be damaged, and reading it whole
  // would cost the memory of the file and more.
  static constexpr size_t kMaxFileBytes = size_t{256} << 20;

  virtual ~DataFolder() = default;

  // The whole file, or nothing on any failure (missing, unreadable, a folder, a bad name, larger
  // than `maxBytes`).
  virtual std::optional<std::string> ReadFile(const std::string& name, size_t maxBytes = kMaxFileBytes) const = 0;
  // Replaces the file as a whole: either the new bytes are there afterwards or the old file is
  // untouched. Throws std::runtime_error on failure; a failure of the system, as a
  // std::system_error with its error code.
  virtual void WriteFileAtomically(const std::string& name, const std::string& bytes) = 0;
  virtual bool Exists(const std::string& name) const = 0;
  // Renames a file of the folder, replacing a file that already has the new name. False on any
  // failure (a bad name, no such file).
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
  // False on any failure (a bad name, no such file).
  virtual bool RemoveFile(const std::string& name) = 0;
  // The names of the folder's plain files, sorted; empty when the folder does not exist.
  virtual std::vector<std::string> ListFiles() const = 0;
  // The folder's own path, for messages and tools.
  virtual std::string Path() const = 0;
};

// Names are single path components: no separators, not "." or "..", not empty.
bool IsSafeFileName(const std::string& name);

class DataFolderLock;

// The real folder on disk. The folder is created on first write when missing.
class FileDataFolder final : public DataFolder {
public:
  // Also makes a write past the process's file-size limit fail with EFBIG, as any other failed
  // write, instead of ending the process by SIGXFSZ (unless someone handles that signal).
  explicit FileDataFolder(std::string folder);

  // Removes the temp files that writes of a process that died between creating and renaming them
  // left behind. Only while `lock` is held on this folder, when no live writer can own one;
  // otherwise it does nothing.
  void RemoveStaleTempFiles(const DataFolderLock& lock);

  std::optional<std::string> ReadFile(const std::string& name, size_t maxBytes = kMaxFileBytes) const override;
  void WriteFileAtomically(const std::string& name, const std::string& bytes) override;
  bool Exists(const std::string& name) const override;
  bool RenameFile(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& name) override;
  std::vector<std::string> ListFiles() const override;
  std::string Path() const override { return m_folder; }

  // Whether the name is one of the temp files a write makes beside its target.
  static bool IsTempFileName(const std::string& name);

  // Test seam: called after the temp file is written and synced, before the rename. A throw here
  // stands for the process dying mid-write.
  std::function<void()> before_rename;

private:
  std::string PathOf(const std::string& name) const;

  std::string m_folder;
};

}  // namespace kestrum
