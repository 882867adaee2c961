// A data folder in memory for tests, with a switch that makes writes fail before their rename.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/services/DataFolder.h"

namespace kestrum {

class FakeDataFolder final : public DataFolder {
public:
  std::optional<std::string> ReadFile(const std::string& name, size_t maxBytes = kMaxFileBytes) const override;
  // With failing writes on, throws std::runtime_error and leaves the old file as it was, like a
  // write that died before its rename.
  void WriteFileAtomically(const std::string& name, const std::string& bytes) override;
  bool Exists(const std::string& name) const override;
  bool RenameFile(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& name) override;
  std::vector<std::string> ListFiles() const override;
  std::string Path() const override { return "memory"; }

  void SetFailWrites(bool fail) { m_failWrites = fail; }
  // The file stays listed but every read of it fails, like one without read permission.
  void SetUnreadable(const std::string& name, bool unreadable);
  // Successful writes so far.
  int WriteCount() const { return m_writes; }
  const std::map<std::string, std::string>& Files() const { return m_files; }

private:
  std::map<std::string, std::string> m_files;
  std::set<std::string> m_unreadable;
  bool m_failWrites = false;
  int m_writes = 0;
};

}  // namespace kestrum
