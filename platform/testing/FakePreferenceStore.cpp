// In-memory preferences with a saved snapshot.
#include "platform/testing/FakePreferenceStore.h"

namespace kestrum {

// Reads typed values from the live map, while SavedInt and SavedString read a second map that Save
// fills. A key that holds the other type counts as missing in all four getters.
int FakePreferenceStore::GetInt(const std::string& key, int fallback) const {
  const auto it = m_values.find(key);
  // Text is not converted: after setting the string "7", GetInt with fallback 3 returns 3.
  if (it == m_values.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

std::string FakePreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = m_values.find(key);
  if (it == m_values.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

bool FakePreferenceStore::Save() {
  // Copies the whole map, so keys deleted since the last save disappear from the snapshot too.
  m_saved = m_values;
  ++m_saves;
  return true;
}

std::optional<int> FakePreferenceStore::SavedInt(const std::string& key) const {
  const auto it = m_saved.find(key);
  if (it == m_saved.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
  return std::get<int>(it->second);
}

std::optional<std::string> FakePreferenceStore::SavedString(const std::string& key) const {
  const auto it = m_saved.find(key);
  if (it == m_saved.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

}  // namespace kestrum
