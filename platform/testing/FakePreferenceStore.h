// Preferences in memory for tests, keeping apart what was saved from what was only set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/services/PreferenceStore.h"

namespace kestrum {

class FakePreferenceStore final : public PreferenceStore {
public:
  bool HasKey(const std::string& key) const override { return m_values.count(key) > 0; }
  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetInt(const std::string& key, int value) override { m_values[key] = value; }
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }
  void DeleteKey(const std::string& key) override { m_values.erase(key); }
  bool Save() override;

  int SaveCount() const { return m_saves; }
  // What the last Save made persistent: what a restart would read.
  std::optional<int> SavedInt(const std::string& key) const;
  std::optional<std::string> SavedString(const std::string& key) const;
  // Forgets changes made since the last Save, as a restart would.
  void DiscardUnsaved() { m_values = m_saved; }

private:
  using Value = std::variant<int, std::string>;
  std::map<std::string, Value> m_values;
  std::map<std::string, Value> m_saved;
  int m_saves = 0;
};

}  // namespace kestrum
