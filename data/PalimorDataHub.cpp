// The hub's shared machinery: the asset table, where assets come from, deciphering and splitting,
// the cell readers and the hub generator. The sets' loaders and lookups live in the domain files
// beside this one.
#include "data/PalimorDataHub.h"

#include <mutex>

#include "data/AssetCipher.h"
#include "data/AssetRow.h"
#include "data/CsvLines.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCompanyNameStructure.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataMilitaryRank.h"
#include "kestrum/BuildConfig.h"
#include "platform/services/PlatformLog.h"
#include "platform/services/ResourceLoader.h"
#include "platform/services/SystemInfo.h"

using kestrum::CsvLines;

std::vector<std::shared_ptr<PalimorDataCountry>> PalimorDataHub::_countrySet;
std::vector<std::shared_ptr<PalimorDataDrug>> PalimorDataHub::_drugSet;
std::vector<std::shared_ptr<PalimorDataFood>> PalimorDataHub::_foodSet;
std::vector<std::shared_ptr<PalimorDataCollege>> PalimorDataHub::_collegeSet;
std::vector<std::shared_ptr<PalimorDataMilitaryRank>> PalimorDataHub::_militarySet;
std::vector<std::shared_ptr<PalimorDataCareer>> PalimorDataHub::_careerSet;
std::vector<std::shared_ptr<PalimorDataCompanyNameStructure>> PalimorDataHub::_companyNameStructureSet;
std::vector<std::string> PalimorDataHub::_companyNameColorSet;
std::vector<std::string> PalimorDataHub::_companyNameTypeSet;
std::vector<std::shared_ptr<PalimorDataDiseaseType>> PalimorDataHub::_diseaseTypeSet;

namespace {

struct HubServices {
  std::mutex lock;
  std::shared_ptr<const kestrum::ResourceLoader> loader;
  std::shared_ptr<const kestrum::SystemInfo> systemInfo;
};

HubServices& Services() {
  static HubServices services;
  return services;
}

std::shared_ptr<const kestrum::ResourceLoader> CurrentLoader() {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  if (!services.loader) {
    services.loader =
        std::make_shared<kestrum::FolderResourceLoader>(kestrum::FolderResourceLoader::DefaultFolders());
  }
  return services.loader;
}

std::vector<AssetProblem>& Problems() {
  static std::vector<AssetProblem> problems;
  return problems;
}

bool IsEnciphered(const std::string& assetName) {
  return assetName.rfind("ENC_", 0) == 0;
}

}  // namespace

std::shared_ptr<const kestrum::SystemInfo> PalimorDataHub::CurrentSystemInfo() {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  return services.systemInfo;
}

const std::vector<PalimorDataHub::AssetEntry>& PalimorDataHub::AssetTable() {
  // Sets without a loader yet carry only their names.
  static const std::vector<AssetEntry> table = {
      {"ENC_countries", "_countrySet", "PalimorDataCountry", true, [] { Countries(); },
       [] { return _countrySet.size(); }, [] { _countrySet.clear(); }},
      {"ENC_names", "", "", true},
      {"ENC_body-parts", "_bodyPartSet", "PalimorDataBodyPart", true},
      {"ENC_drugs", "_drugSet", "PalimorDataDrug", true, [] { Drugs(); }, [] { return _drugSet.size(); },
       [] { _drugSet.clear(); }},
      {"ENC_animals", "_animalSet", "PalimorDataAnimal", true},
      {"ENC_insults", "_insultSet", "PalimorDataInsult", true},
      {"ENC_food", "_foodSet", "PalimorDataFood", true, [] { Foods(); }, [] { return _foodSet.size(); },
       [] { _foodSet.clear(); }},
      {"ENC_colleges", "_collegeSet", "PalimorDataCollege", true, [] { Colleges(); },
       [] { return _collegeSet.size(); }, [] { _collegeSet.clear(); }},
      {"ENC_military-ranks", "_militarySet", "PalimorDataMilitaryRank", true, [] { MilitaryRanks(); },
       [] { return _militarySet.size(); }, [] { _militarySet.clear(); }},
      {"ENC_death-types", "_deathSet", "PalimorDataDeathType", true},
      {"ENC_careers", "_careerSet", "PalimorDataCareer", true, [] { Careers(); },
       [] { return _careerSet.size(); }, [] { _careerSet.clear(); }},
      {"ENC_company-name-structure", "_companyNameStructureSet", "PalimorDataCompanyNameStructure", true,
       [] { CompanyNameStructures(); }, [] { return _companyNameStructureSet.size(); },
       [] { _companyNameStructureSet.clear(); }},
      {"ENC_company-name-color", "_companyNameColorSet", "text", true, [] { CompanyNameColors(); },
       [] { return _companyNameColorSet.size(); }, [] { _companyNameColorSet.clear(); }},
      {"ENC_company-name-type", "_companyNameTypeSet", "text", true, [] { CompanyNameTypes(); },
       [] { return _companyNameTypeSet.size(); }, [] { _companyNameTypeSet.clear(); }},
      {"ENC_car-models", "_carModelSet", "PalimorDataCarModel", true},
      {"ENC_house-types", "_houseTypeSet", "PalimorDataHouseType", true},
      {"ENC_disease-types", "_diseaseTypeSet", "PalimorDataDiseaseType", true, [] { DiseaseTypes(); },
       [] { return _diseaseTypeSet.size(); }, [] { _diseaseTypeSet.clear(); }},
      {"ENC_pastimes", "_pastimeSet", "text", true},
      {"ENC_witch-remedies", "_witchRemedySet", "PalimorDataWitchRemedy", true},
      {"ENC_plastic-surgeries", "_plasticSurgerySet", "PalimorDataPlasticSurgery", true},
      {"ENC_wedding-venues", "_weddingVenueSet", "PalimorDataWeddingVenue", true},
      {"ENC_cruises", "_cruiseSet", "PalimorDataCruise", true},
      {"vrk_car-parts", "_carPartSet", "PalimorDataCarPart", false},
      {"ENC_movies", "_movieSet", "PalimorDataMovie", true},
      {"ENC_child-demands", "_childDemandSet", "PalimorDataChildDemand", true},
      {"ENC_child-break-items", "_childBreakItemSet", "PalimorDataChildBreakItem", true},
      {"ENC_weapons", "_weaponSet", "PalimorDataWeapon", true},
      {"ENC_bully-scenarios", "_bullyScenarioSet", "PalimorDataBullyScenario", true},
      {"ENC_hookup-scenarios", "_hookupScenarioSet", "PalimorDataHookupScenario", true},
      {"ENC_breakup-scenarios", "_breakupScenarioSet", "PalimorDataBreakupScenario", true},
      {"ENC_war-scenarios", "_warScenarioSet", "PalimorDataWarScenario", true},
      {"ENC_news-events", "_newsEventSet", "PalimorDataNewsEvent", true},
      {"ENC_birth-circumstances", "_birthCircumstanceSet", "PalimorDataBirthCircumstance", true},
  };
  return table;
}

void PalimorDataHub::SetResourceLoader(std::shared_ptr<const kestrum::ResourceLoader> loader) {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  services.loader = std::move(loader);
}

void PalimorDataHub::SetSystemInfo(std::shared_ptr<const kestrum::SystemInfo> systemInfo) {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  services.systemInfo = std::move(systemInfo);
}

void PalimorDataHub::UnloadAllSets() {
  for (const AssetEntry& entry : AssetTable()) {
    if (entry.Unload) entry.Unload();
  }
  Problems().clear();
}

void PalimorDataHub::LoadAllSets() {
  for (const AssetEntry& entry : AssetTable()) {
    if (entry.Load) entry.Load();
  }
}

const std::vector<AssetProblem>& PalimorDataHub::ReadProblems() {
  return Problems();
}

void PalimorDataHub::Report(AssetProblem problem) {
  Problems().push_back(std::move(problem));
}

std::optional<std::string> PalimorDataHub::ReadAssetText(const std::string& assetName) {
  auto text = CurrentLoader()->LoadTextAsset(assetName);
  if (!text) {
    Report({assetName, 0, -1, "the asset is missing"});
    kestrum::PlatformLog::Error("data asset " + assetName + " is missing");
    return std::nullopt;
  }
  if (!IsEnciphered(assetName)) return text;
  auto plain = kestrum::AssetCipher::DecipherAsset(*text, kestrum::build::kAssetKey);
  if (!plain) {
    Report({assetName, 0, -1, "the asset does not decipher"});
    kestrum::PlatformLog::Error("data asset " + assetName + " does not decipher");
    return std::nullopt;
  }
  return plain;
}

void PalimorDataHub::ForEachRecordLine(const std::string& assetName, std::string_view text,
                                       const std::function<void(AssetRow&)>& fill) {
  const std::vector<std::string_view> lines = CsvLines::SplitLines(text);
  // Line 0 is the header, whatever it holds.
  for (size_t i = 1; i < lines.size(); ++i) {
    AssetRow row(assetName, static_cast<int>(i + 1), lines[i], &Problems());
    fill(row);
  }
}

void PalimorDataHub::ForEachRecordLine(const std::string& assetName,
                                       const std::function<void(AssetRow&)>& fill) {
  const auto text = ReadAssetText(assetName);
  if (text) ForEachRecordLine(assetName, *text, fill);
}

kestrum::RandomGenerator& PalimorDataHub::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorDataHub::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

std::string PalimorDataHub::GetSafeString(std::string_view cell) {
  return CsvLines::SafeString(cell);
}

int PalimorDataHub::GetSafeInt(std::string_view cell) {
  return CsvLines::ParseIntCell(cell).value_or(0);
}
