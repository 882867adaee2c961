// The in-memory data folder; names are checked like the real folder's.
#include "platform/testing/FakeDataFolder.h"

#include <stdexcept>

namespace kestrum {

// Keeps file contents in a map by name, and beside it a set of names whose reads fail. Writes,
// renames and removals keep that set in step with the map: a mark follows a renamed file, and a
// successful write or a removal clears it. Reads answer missing, unreadable and oversized files
// alike, with no value.
std::optional<std::string> FakeDataFolder::ReadFile(const std::string& name, size_t maxBytes) const {
  const auto it = m_files.find(name);
  // A file of exactly maxBytes is still returned.
  if (it == m_files.end() || m_unreadable.count(name) > 0 || it->second.size() > maxBytes) return std::nullopt;
  return it->second;
}

void FakeDataFolder::WriteFileAtomically(const std::string& name, const std::string& bytes) {
  if (!IsSafeFileName(name)) throw std::runtime_error("not a plain file name: " + name);
  if (m_failWrites) throw std::runtime_error("cannot replace " + name + ": write failed before the rename");
  m_files[name] = bytes;
  m_unreadable.erase(name);
  ++m_writes;
}

bool FakeDataFolder::Exists(const std::string& name) const { return m_files.count(name) > 0; }

bool FakeDataFolder::RenameFile(const std::string& from, const std::string& to) {
  if (!IsSafeFileName(from) || !IsSafeFileName(to)) return false;
  const auto it = m_files.find(from);
  if (it == m_files.end()) return false;
  // Stops here because the lines below would move the contents onto themselves and then erase the
  // only entry.
  if (from == to) return true;
  m_files[to] = std::move(it->second);
  m_files.erase(from);
  // A mark on the file being replaced goes with it, unless the renamed file was unreadable too.
  if (m_unreadable.erase(from) > 0) {
    m_unreadable.insert(to);
  } else {
    m_unreadable.erase(to);
  }
  return true;
}

bool FakeDataFolder::RemoveFile(const std::string& name) {
  m_unreadable.erase(name);
  return m_files.erase(name) > 0;
}

std::vector<std::string> FakeDataFolder::ListFiles() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : m_files) names.push_back(name);
  return names;  // a map's keys come sorted
}

void FakeDataFolder::SetUnreadable(const std::string& name, bool unreadable) {
  if (unreadable) {
    m_unreadable.insert(name);
  } else {
    m_unreadable.erase(name);
  }
}

}  // namespace kestrum
