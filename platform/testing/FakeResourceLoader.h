// Text assets for tests, held in memory by name.
#pragma once

#include <map>
#include <string>

#include "platform/services/ResourceLoader.h"

namespace kestrum {

// Hands out copies of texts the test has set, and no value for a name that was not set or has been
// removed.
class FakeResourceLoader final : public ResourceLoader {
public:
  std::optional<std::string> LoadTextAsset(const std::string& name) const override {
    const auto it = m_assets.find(name);
    if (it == m_assets.end()) return std::nullopt;
    // An asset set to empty text is still found, so it differs from a missing one.
    return it->second;
  }

  void SetAsset(const std::string& name, std::string text) { m_assets[name] = std::move(text); }
  void RemoveAsset(const std::string& name) { m_assets.erase(name); }

private:
  std::map<std::string, std::string> m_assets;
};

}  // namespace kestrum
