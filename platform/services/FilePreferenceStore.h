// Preferences kept as one JSON object in a file of the data folder, replaced atomically on save.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceStore.h"

namespace kestrum {

// Reads the file once, when constructed. A file that cannot be read, is larger or nests deeper
// than any the store writes, or is not a JSON object is renamed aside ("<file>.damaged-N", the
// newest few copies kept), logged, and the store starts empty; nothing throws. Texts must be UTF-8: a malformed sequence is replaced by U+FFFD when set, so the
// value read back is the same before and after a restart.
class FilePreferenceStore final : public PreferenceStore {
public:
  static constexpr const char* kDefaultFileName = "preferences.json";

  // `folder` must outlive the store.
  explicit FilePreferenceStore(DataFolder& folder, std::string fileName = kDefaultFileName);

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetInt(const std::string& key, int value) override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  bool Save() override;

private:
  void Load();
  void KeepDamagedFileAside(const std::string& reason);

  DataFolder& m_folder;
  std::string m_fileName;
  nlohmann::json m_values = nlohmann::json::object();
  bool m_dirty = false;
};

}  // namespace kestrum
