// The shipped catalogue with its disease types replaced by one plain flu, for as long as it lives:
// every disease a scenario asks for by another name is then missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetCipher.h"
#include "data/PalimorDataHub.h"
#include "kestrum/BuildConfig.h"
#include "platform/services/ResourceLoader.h"

namespace kestrum::test {

// Swaps the resource loader of PalimorDataHub on construction and clears it on destruction,
// unloading the sets both times so that records read through one loader are not served under the
// next. The nested Loader answers one asset name with its own enciphered text and passes other
// names on to the folder of shipped assets. Two such objects must not overlap, because the first
// one destroyed clears the loader for both.
class CatalogueWithOnlyTheFlu {
 public:
  CatalogueWithOnlyTheFlu() : m_loader(std::make_shared<Loader>()) {
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(m_loader);
  }
  ~CatalogueWithOnlyTheFlu() {
    PalimorDataHub::UnloadAllSets();
    PalimorDataHub::SetResourceLoader(nullptr);
  }
  // A copy's destructor would clear the loader while the original still relied on it.
  CatalogueWithOnlyTheFlu(const CatalogueWithOnlyTheFlu&) = delete;
  CatalogueWithOnlyTheFlu& operator=(const CatalogueWithOnlyTheFlu&) = delete;

 private:
  class Loader final : public ResourceLoader {
   public:
    std::optional<std::string> LoadTextAsset(const std::string& name) const override {
      if (name != "ENC_disease-types") return m_shipped.LoadTextAsset(name);
      const std::string plain =
          "Name,UsesIndefiniteArticle,UsesDefiniteArticle,ImpactsBodyPart,Gender,SingleYearDisease,"
          "ContractsOrganicallyScore,CuresOrganicallyScore,TreatmentEffectivenessScore,CanBeFatal,MinAge,"
          "MaxAge,"
          "HealthImpactScore,HappinessImpactScore,AppearanceImpactScore,CostScore,SeriousnessScore,"
          "TreatedByChiropractor,TreatedByAcupuncture\n"
          "flu,,x,,both,x,5,15,5,x,0,0,2,2,0,2,2,,\n";
      // The text is enciphered like a shipped asset, with a new IV per load; without an IV the
      // load yields nullopt.
      const auto iv = AssetCipher::RandomIv();
      return iv ? AssetCipher::EncipherAsset(plain, build::kAssetKey, *iv) : std::nullopt;
    }

   private:
    FolderResourceLoader m_shipped{std::vector<std::string>{build::kAssetDir}};
  };
  std::shared_ptr<Loader> m_loader;
};

}  // namespace kestrum::test
