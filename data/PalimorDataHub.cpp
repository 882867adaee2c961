// The hub's shared machinery: the asset table, where assets come from, deciphering and splitting,
// the cell readers and the hub generator. The sets' loaders and lookups live in the domain files
// beside this one.
#include "data/PalimorDataHub.h"

#include <mutex>
#include <set>

#include "data/AssetCipher.h"
#include "data/AssetRow.h"
#include "data/CsvLines.h"
#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataBirthCircumstance.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataBreakupScenario.h"
#include "data/PalimorDataBullyScenario.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataChildBreakItem.h"
#include "data/PalimorDataChildDemand.h"
#include "data/PalimorDataCollege.h"
#include "data/PalimorDataCompanyNameStructure.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataDeathType.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataHookupScenario.h"
#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataInsult.h"
#include "data/PalimorDataMilitaryRank.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataNewsEvent.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWarScenario.h"
#include "data/PalimorDataWeapon.h"
#include "data/PalimorDataWeddingVenue.h"
#include "data/PalimorDataWitchRemedy.h"
#include "kestrum/BuildConfig.h"
#include "platform/services/PlatformLog.h"
#include "platform/services/ResourceLoader.h"
#include "platform/services/SystemInfo.h"

using kestrum::CsvLines;

// Holds the game's data lists and the common path by which they are filled from assets. A set's
// lazy accessor, reached by a lookup or through the asset table, has its asset's text fetched from
// the current resource loader, deciphered if its name says so, and cut into records that are
// handed one by one to the set's own fill function. Trouble on the way goes into one shared
// problem list. Resource loader and system facts can be replaced at run time; sets already loaded
// stay as they are until UnloadAllSets empties them.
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
std::vector<std::shared_ptr<PalimorDataBodyPart>> PalimorDataHub::_bodyPartSet;
std::vector<std::shared_ptr<PalimorDataAnimal>> PalimorDataHub::_animalSet;
std::vector<std::shared_ptr<PalimorDataInsult>> PalimorDataHub::_insultSet;
std::vector<std::shared_ptr<PalimorDataDeathType>> PalimorDataHub::_deathSet;
std::vector<std::shared_ptr<PalimorDataCarModel>> PalimorDataHub::_carModelSet;
std::vector<std::shared_ptr<PalimorDataHouseType>> PalimorDataHub::_houseTypeSet;
std::vector<std::string> PalimorDataHub::_pastimeSet;
std::vector<std::shared_ptr<PalimorDataWitchRemedy>> PalimorDataHub::_witchRemedySet;
std::vector<std::shared_ptr<PalimorDataPlasticSurgery>> PalimorDataHub::_plasticSurgerySet;
std::vector<std::shared_ptr<PalimorDataWeddingVenue>> PalimorDataHub::_weddingVenueSet;
std::vector<std::shared_ptr<PalimorDataCruise>> PalimorDataHub::_cruiseSet;
std::vector<std::shared_ptr<PalimorDataCarPart>> PalimorDataHub::_carPartSet;
std::vector<std::shared_ptr<PalimorDataMovie>> PalimorDataHub::_movieSet;
std::vector<std::shared_ptr<PalimorDataChildDemand>> PalimorDataHub::_childDemandSet;
std::vector<std::shared_ptr<PalimorDataChildBreakItem>> PalimorDataHub::_childBreakItemSet;
std::vector<std::shared_ptr<PalimorDataWeapon>> PalimorDataHub::_weaponSet;
std::vector<std::shared_ptr<PalimorDataBullyScenario>> PalimorDataHub::_bullyScenarioSet;
std::vector<std::shared_ptr<PalimorDataHookupScenario>> PalimorDataHub::_hookupScenarioSet;
std::vector<std::shared_ptr<PalimorDataBreakupScenario>> PalimorDataHub::_breakupScenarioSet;
std::vector<std::shared_ptr<PalimorDataNewsEvent>> PalimorDataHub::_newsEventSet;
std::vector<std::shared_ptr<PalimorDataWarScenario>> PalimorDataHub::_warScenarioSet;
std::vector<std::shared_ptr<PalimorDataBirthCircumstance>> PalimorDataHub::_birthCircumstanceSet;

namespace {

// The lock covers just the two pointers below it, which the setters may replace while another call
// is fetching them.
struct HubServices {
  std::mutex lock;
  std::shared_ptr<const kestrum::ResourceLoader> loader;
  std::shared_ptr<const kestrum::SystemInfo> systemInfo;
};

// Built at the first call, so it is ready even for a caller that runs during static
// initialisation.
HubServices& Services() {
  static HubServices services;
  return services;
}

// Hands out a shared pointer by value, so a read under way keeps its loader alive even if
// SetResourceLoader replaces it meanwhile.
std::shared_ptr<const kestrum::ResourceLoader> CurrentLoader() {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  // Null at the start, and again after SetResourceLoader was given null; either way the default
  // folders are set up here and kept.
  if (!services.loader) {
    services.loader =
        std::make_shared<kestrum::FolderResourceLoader>(kestrum::FolderResourceLoader::DefaultFolders());
  }
  return services.loader;
}

// Every AssetRow is given a pointer to this list, so it has to stay one object for the whole run;
// it is emptied, never replaced.
std::vector<AssetProblem>& Problems() {
  static std::vector<AssetProblem> problems;
  return problems;
}

// Assets that were missing or did not decipher. They are tried again at every lookup, as an empty
// set is, but reported only the first time: a lookup in a loop must not fill the log.
std::set<std::string>& AssetsReportedUnreadable() {
  static std::set<std::string> assets;
  return assets;
}

void ReportUnreadable(const std::string& assetName, const std::string& problem) {
  // The insert reports false for a name already in the set, so an asset that stays unreadable
  // gives one problem and one log line however often it is looked up.
  if (!AssetsReportedUnreadable().insert(assetName).second) return;
  Problems().push_back({assetName, 0, -1, "the asset " + problem});
  kestrum::PlatformLog::Error("data asset " + assetName + " " + problem);
}

// Leaves Problems() alone: after a change of loader, an asset that is still unreadable gets a
// second entry there.
void ForgetReadFailures() { AssetsReportedUnreadable().clear(); }

// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// "ENC_drugs" passes, "vrk_car-parts" does not. The name decides here, not the table's Enciphered
// flag, so a new entry must have the two agree.
bool IsEnciphered(const std::string& assetName) {
  return assetName.rfind("ENC_", 0) == 0;
}

}  // namespace

// Returns a copy of the pointer taken under the lock; the caller may go on using it after
// SetSystemInfo has put in another.
std::shared_ptr<const kestrum::SystemInfo> PalimorDataHub::CurrentSystemInfo() {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  return services.systemInfo;
}

const std::vector<PalimorDataHub::AssetEntry>& PalimorDataHub::AssetTable() {
  // Each entry's three functions: the lazy accessor, the size now, and the emptying.
#define KESTRUM_SET(list, accessor) [] { accessor(); }, [] { return list.size(); }, [] { list.clear(); }
  // One KESTRUM_SET expands to the last three fields of an entry. Its lambdas capture nothing, so
  // they convert to plain function pointers, and standing inside a member function they can reach
  // the private lists and accessors. The names asset gets no functions, so its three pointers stay
  // null and whoever walks the table must test them before a call.
  static const std::vector<AssetEntry> table = {
      {"ENC_countries", "_countrySet", "PalimorDataCountry", true, KESTRUM_SET(_countrySet, Countries)},
      {"ENC_names", "", "", true},
      {"ENC_body-parts", "_bodyPartSet", "PalimorDataBodyPart", true, KESTRUM_SET(_bodyPartSet, BodyParts)},
      {"ENC_drugs", "_drugSet", "PalimorDataDrug", true, KESTRUM_SET(_drugSet, Drugs)},
      {"ENC_animals", "_animalSet", "PalimorDataAnimal", true, KESTRUM_SET(_animalSet, Animals)},
      {"ENC_insults", "_insultSet", "PalimorDataInsult", true, KESTRUM_SET(_insultSet, Insults)},
      {"ENC_food", "_foodSet", "PalimorDataFood", true, KESTRUM_SET(_foodSet, Foods)},
      {"ENC_colleges", "_collegeSet", "PalimorDataCollege", true, KESTRUM_SET(_collegeSet, Colleges)},
      {"ENC_military-ranks", "_militarySet", "PalimorDataMilitaryRank", true,
       KESTRUM_SET(_militarySet, MilitaryRanks)},
      {"ENC_death-types", "_deathSet", "PalimorDataDeathType", true, KESTRUM_SET(_deathSet, Deaths)},
      {"ENC_careers", "_careerSet", "PalimorDataCareer", true, KESTRUM_SET(_careerSet, Careers)},
      {"ENC_company-name-structure", "_companyNameStructureSet", "PalimorDataCompanyNameStructure", true,
       KESTRUM_SET(_companyNameStructureSet, CompanyNameStructures)},
      {"ENC_company-name-color", "_companyNameColorSet", "text", true,
       KESTRUM_SET(_companyNameColorSet, CompanyNameColors)},
      {"ENC_company-name-type", "_companyNameTypeSet", "text", true,
       KESTRUM_SET(_companyNameTypeSet, CompanyNameTypes)},
      {"ENC_car-models", "_carModelSet", "PalimorDataCarModel", true, KESTRUM_SET(_carModelSet, CarModels)},
      {"ENC_house-types", "_houseTypeSet", "PalimorDataHouseType", true,
       KESTRUM_SET(_houseTypeSet, HouseTypes)},
      {"ENC_disease-types", "_diseaseTypeSet", "PalimorDataDiseaseType", true,
       KESTRUM_SET(_diseaseTypeSet, DiseaseTypes)},
      {"ENC_pastimes", "_pastimeSet", "text", true, KESTRUM_SET(_pastimeSet, Pastimes)},
      {"ENC_witch-remedies", "_witchRemedySet", "PalimorDataWitchRemedy", true,
       KESTRUM_SET(_witchRemedySet, WitchRemedies)},
      {"ENC_plastic-surgeries", "_plasticSurgerySet", "PalimorDataPlasticSurgery", true,
       KESTRUM_SET(_plasticSurgerySet, PlasticSurgeries)},
      {"ENC_wedding-venues", "_weddingVenueSet", "PalimorDataWeddingVenue", true,
       KESTRUM_SET(_weddingVenueSet, WeddingVenues)},
      {"ENC_cruises", "_cruiseSet", "PalimorDataCruise", true, KESTRUM_SET(_cruiseSet, Cruises)},
      {"vrk_car-parts", "_carPartSet", "PalimorDataCarPart", false, KESTRUM_SET(_carPartSet, CarParts)},
      {"ENC_movies", "_movieSet", "PalimorDataMovie", true, KESTRUM_SET(_movieSet, Movies)},
      {"ENC_child-demands", "_childDemandSet", "PalimorDataChildDemand", true,
       KESTRUM_SET(_childDemandSet, ChildDemands)},
      {"ENC_child-break-items", "_childBreakItemSet", "PalimorDataChildBreakItem", true,
       KESTRUM_SET(_childBreakItemSet, ChildBreakItems)},
      {"ENC_weapons", "_weaponSet", "PalimorDataWeapon", true, KESTRUM_SET(_weaponSet, Weapons)},
      {"ENC_bully-scenarios", "_bullyScenarioSet", "PalimorDataBullyScenario", true,
       KESTRUM_SET(_bullyScenarioSet, BullyScenarios)},
      {"ENC_hookup-scenarios", "_hookupScenarioSet", "PalimorDataHookupScenario", true,
       KESTRUM_SET(_hookupScenarioSet, HookupScenarios)},
      {"ENC_breakup-scenarios", "_breakupScenarioSet", "PalimorDataBreakupScenario", true,
       KESTRUM_SET(_breakupScenarioSet, BreakupScenarios)},
      {"ENC_war-scenarios", "_warScenarioSet", "PalimorDataWarScenario", true,
       KESTRUM_SET(_warScenarioSet, WarScenarios)},
      {"ENC_news-events", "_newsEventSet", "PalimorDataNewsEvent", true,
       KESTRUM_SET(_newsEventSet, NewsEvents)},
      {"ENC_birth-circumstances", "_birthCircumstanceSet", "PalimorDataBirthCircumstance", true,
       KESTRUM_SET(_birthCircumstanceSet, BirthCircumstances)},
  };
#undef KESTRUM_SET
  return table;
}

// Affects only reads still to come: a set already loaded keeps its records until UnloadAllSets.
// Null brings the default folders back at the next read.
void PalimorDataHub::SetResourceLoader(std::shared_ptr<const kestrum::ResourceLoader> loader) {
  {
    // The inner block releases the lock as soon as the pointer is swapped; forgetting the failures
    // does not need it.
    HubServices& services = Services();
    std::lock_guard guard(services.lock);
    services.loader = std::move(loader);
  }
  // New resources may fail anew; each failure is worth a report again.
  ForgetReadFailures();
}

// Null is accepted and means no system facts; IsDebugBuild then goes by the build's flag.
void PalimorDataHub::SetSystemInfo(std::shared_ptr<const kestrum::SystemInfo> systemInfo) {
  HubServices& services = Services();
  std::lock_guard guard(services.lock);
  services.systemInfo = std::move(systemInfo);
}

// Clearing a list gives up only the hub's share of its records, so a record someone else still
// holds by shared pointer lives on. A reference to the list itself stays valid but finds it empty.
void PalimorDataHub::UnloadAllSets() {
  for (const AssetEntry& entry : AssetTable()) {
    // Null for the names asset, whose data sit in the countries and go with them.
    if (entry.Unload) entry.Unload();
  }
  // Problems and remembered failures go together with the sets, since reading the assets again
  // would otherwise list old problems twice and keep quiet about assets that still fail.
  Problems().clear();
  ForgetReadFailures();
}

// Works through the lazy accessors, so a set already in memory is not read afresh; call
// UnloadAllSets first for a full reread.
void PalimorDataHub::LoadAllSets() {
  for (const AssetEntry& entry : AssetTable()) {
    if (entry.Load) entry.Load();
  }
}

// The reference is to the live list: later reads add to it, and an addition may move its elements,
// so don't hold iterators into it across a lookup.
const std::vector<AssetProblem>& PalimorDataHub::ReadProblems() {
  return Problems();
}

// For problems the loaders find themselves. Unlike ReportUnreadable it neither filters repeats nor
// writes to the log.
void PalimorDataHub::Report(AssetProblem problem) {
  Problems().push_back(std::move(problem));
}

// Missing and undecipherable assets both end in no value, but with different problem texts. An
// asset that is present but empty is not a failure: the tests below ask whether there is a text,
// not whether it has content.
std::optional<std::string> PalimorDataHub::ReadAssetText(const std::string& assetName) {
  auto text = CurrentLoader()->LoadTextAsset(assetName);
  if (!text) {
    ReportUnreadable(assetName, "is missing");
    return std::nullopt;
  }
  if (!IsEnciphered(assetName)) return text;
  auto plain = kestrum::AssetCipher::DecipherAsset(*text, kestrum::build::kAssetKey);
  if (!plain) {
    ReportUnreadable(assetName, "does not decipher");
    return std::nullopt;
  }
  return plain;
}

// Lines are views into `text`, which must therefore outlive the call, and `fill` has to copy
// whatever it wants to keep.
void PalimorDataHub::ForEachRecordLine(const std::string& assetName, std::string_view text,
                                       const std::function<void(AssetRow&)>& fill) {
  const std::vector<std::string_view> lines = CsvLines::SplitLines(text);
  // Lent to each row in turn. A row lives for one pass of the loop, so `fill` must not store it or
  // its cells.
  std::vector<std::string_view> cells;
  // Line 0 is the header, whatever it holds.
  for (size_t i = 1; i < lines.size(); ++i) {
    AssetRow row(assetName, static_cast<int>(i + 1), lines[i], &Problems(), cells);
    fill(row);
  }
}

void PalimorDataHub::ForEachRecordLine(const std::string& assetName,
                                       const std::function<void(AssetRow&)>& fill) {
  // This local owns the characters that the rows view, and it lives until the last record is
  // filled.
  const auto text = ReadAssetText(assetName);
  if (text) ForEachRecordLine(assetName, *text, fill);
}

void PalimorDataHub::ForEachMultiLineRecord(const std::string& assetName, std::string_view text,
                                            const std::function<void(AssetRow&)>& fill) {
  const std::vector<std::string_view> records = CsvLines::SplitLinesOutsideQuotes(text);
  std::vector<std::string_view> cells;
  int lineNumber = 1;
  for (size_t i = 0; i < records.size(); ++i) {
    // Taken before the count moves on, so a problem anywhere in the record is reported at the line
    // where the record begins.
    const int firstLine = lineNumber;
    for (char c : records[i])
      lineNumber += (c == '\n');
    // Counts the line feed that ended the record, which is not part of it. This comes before the
    // skip below because the header and blank records take up lines too.
    ++lineNumber;
    // Record 0 is the header, whatever it holds.
    if (i == 0 || CsvLines::Trim(records[i]).empty()) continue;
    AssetRow row(assetName, firstLine, records[i], &Problems(), cells);
    fill(row);
  }
}

bool PalimorDataHub::IsDebugBuild() {
  // Fetched once, so the null test and the call see the same object. Given facts win over the
  // build's flag, even when they say it is no debug device.
  const auto info = CurrentSystemInfo();
  return info ? info->IsDebugBuild() : kestrum::build::kDebugBuild;
}

// The hub's own generator, apart from the one PalimorDataDrug keeps: draws from one do not advance
// the other.
kestrum::RandomGenerator& PalimorDataHub::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

// With `max` left out of the range, 0 and a list's size give a valid index. For an empty list the
// result is still 0, so test for emptiness before using it.
int PalimorDataHub::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

// Quotes inside the text go as well as those around it: "a ""b""" becomes a b.
std::string PalimorDataHub::GetSafeString(std::string_view cell) {
  return CsvLines::SafeString(cell);
}

// An unreadable cell cannot be told from a real 0, and no problem is recorded here: "12" gives 12,
// while "12a" and an empty cell both give 0.
int PalimorDataHub::GetSafeInt(std::string_view cell) {
  return CsvLines::ParseIntCell(cell).value_or(0);
}
