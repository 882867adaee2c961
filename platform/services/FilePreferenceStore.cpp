// Preferences as one JSON object in a file; a damaged file is kept aside, never fatal.
#include "platform/services/FilePreferenceStore.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/services/DamagedCopies.h"
#include "platform/services/PlatformLog.h"
#include "platform/text/Utf8.h"

namespace kestrum {
namespace {

using Json = nlohmann::json;

// Our own preferences are a flat object of short values, far below both limits; a file beyond
// either is damaged, and parsing it as it stands would cost time and memory without end.
constexpr size_t kMaxFileBytes = size_t{4} << 20;
constexpr int kMaxNesting = 32;

// The deepest nesting of arrays and objects, counted outside strings; stops counting once past
// `limit`.
int NestingDepth(const std::string& text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(DataFolder& folder, std::string fileName)
    : m_folder(folder), m_fileName(std::move(fileName)) {
  Load();
}

void FilePreferenceStore::Load() {
  if (!m_folder.Exists(m_fileName)) return;
  const std::optional<std::string> text = m_folder.ReadFile(m_fileName, kMaxFileBytes);
  if (!text) {
    // Left in place, the next save would overwrite a file we merely failed to read.
    KeepDamagedFileAside("cannot be read or is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return;
  }
  if (NestingDepth(*text, kMaxNesting) > kMaxNesting) {
    KeepDamagedFileAside("nests deeper than " + std::to_string(kMaxNesting) + " levels");
    return;
  }
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    KeepDamagedFileAside("is not a JSON object");
    return;
  }
  m_values = std::move(parsed);
}

void FilePreferenceStore::KeepDamagedFileAside(const std::string& reason) {
  if (const std::optional<std::string> aside = DamagedCopies::KeepAside(m_folder, m_fileName)) {
    PlatformLog::Error("preferences file " + m_fileName + " " + reason + "; kept aside as " + *aside +
                       ", starting with empty preferences");
    return;
  }
  PlatformLog::Error("preferences file " + m_fileName + " " + reason +
                     " and could not be kept aside; it is replaced on the next save");
}

bool FilePreferenceStore::HasKey(const std::string& key) const { return m_values.contains(key); }

int FilePreferenceStore::GetInt(const std::string& key, int fallback) const {
  const auto it = m_values.find(key);
  if (it == m_values.end() || !it->is_number_integer()) return fallback;
  if (it->is_number_unsigned()) {
    const auto value = it->get<uint64_t>();
    return value <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value) : fallback;
  }
  const auto value = it->get<int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

void FilePreferenceStore::SetInt(const std::string& key, int value) {
  m_values[key] = value;
  m_dirty = true;
}

std::string FilePreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = m_values.find(key);
  if (it == m_values.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
  m_values[key] = WithValidUtf8(value);
  m_dirty = true;
}

void FilePreferenceStore::DeleteKey(const std::string& key) {
  if (m_values.erase(key) > 0) m_dirty = true;
}

bool FilePreferenceStore::Save() {
  if (!m_dirty) return true;
  try {
    m_folder.WriteFileAtomically(m_fileName, m_values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  } catch (const std::exception& e) {
    PlatformLog::Error(std::string("cannot save preferences: ") + e.what());
    return false;
  }
  m_dirty = false;
  return true;
}

}  // namespace kestrum
