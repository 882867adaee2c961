// The shipped catalogue with one data set replaced by a plain text of the test's own, for as long as
// the object lives: a record the shipped data lacks, or one it has taken away.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/AssetCipher.h"
#include "data/PalimorDataHub.h"
#include "kestrum/BuildConfig.h"
#include "platform/services/ResourceLoader.h"

namespace kestrum::test {

class CatalogueWithSet {
 public:
  // asset: the enciphered asset's name ("ENC_colleges"); plain: its text, header line first.
  CatalogueWithSet(std::string asset, std::string plain)
      : m_loader(std::make_shared<Loader>(std::move(asset), std::move(plain))) {
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(m_loader);
  }
  ~CatalogueWithSet() {
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(nullptr);
  }
  CatalogueWithSet(const CatalogueWithSet&) = delete;
  CatalogueWithSet& operator=(const CatalogueWithSet&) = delete;

 private:
  class Loader final : public ResourceLoader {
   public:
    Loader(std::string asset, std::string plain) : m_asset(std::move(asset)), m_plain(std::move(plain)) {}
    std::optional<std::string> LoadTextAsset(const std::string& name) const override {
      if (name != m_asset) return m_shipped.LoadTextAsset(name);
      const auto iv = AssetCipher::RandomIv();
      return iv ? AssetCipher::EncipherAsset(m_plain, build::kAssetKey, *iv) : std::nullopt;
    }

   private:
    std::string m_asset;
    std::string m_plain;
    FolderResourceLoader m_shipped{std::vector<std::string>{build::kAssetDir}};
  };
  std::shared_ptr<Loader> m_loader;
};

}  // namespace kestrum::test
