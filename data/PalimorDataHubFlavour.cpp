// The scenarios' flavour sets: animals, birth circumstances, break-ups, bullies, child demands and
// break items, insults, news events, war narratives, weapons and hook-ups. Their loaders and picks.
#include <cstdint>

#include "data/AssetRow.h"
#include "data/CataloguePick.h"
#include "data/CsvLines.h"
#include "data/CurrentLifeFacts.h"
#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataBirthCircumstance.h"
#include "data/PalimorDataBreakupScenario.h"
#include "data/PalimorDataBullyScenario.h"
#include "data/PalimorDataChildBreakItem.h"
#include "data/PalimorDataChildDemand.h"
#include "data/PalimorDataHookupScenario.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataInsult.h"
#include "data/PalimorDataNewsEvent.h"
#include "data/PalimorDataWarScenario.h"
#include "data/PalimorDataWeapon.h"
#include "engine/PalimorReference.h"

using kestrum::CsvLines;

namespace {

// "male" 0, "female" 1, anything else either.
int StoryGender(const std::string& text) {
  // The comparison is exact, so a cell such as "Male" falls through to 2 and its story suits
  // either gender.
  if (text == "male") return 0;
  if (text == "female") return 1;
  return 2;
}

// The insults' own gender cell: trimmed only, "both" for either, anything unknown male.
int InsultGender(const std::string& trimmed) {
  // Here the fallback is the opposite of StoryGender's: a misspelt "bth" becomes 0, and the insult
  // is then drawn for gender 0 alone.
  if (trimmed == "female") return 1;
  if (trimmed == "both") return 2;
  return 0;
}

// Entries of a birth circumstance in the weighted draw, by its commonness class.
int BirthDrawWeight(int commonness) {
  // A class 5 circumstance is 25 times as likely as one of class 1. The default also takes 0 and
  // unknown classes, so each record has a weight of at least 1 and none is shut out of the draw by
  // its class.
  switch (commonness) {
    case 2:
      return 2;
    case 3:
      return 10;
    case 4:
      return 15;
    case 5:
      return 25;
    default:
      return 1;
  }
}

// Works for any record type with an int Gender on the 0, 1, 2 scale of StoryGender. The 2 is a
// wildcard on the record's side only: asking for gender 2 finds just the records marked 2.
template <typename T>
bool SuitsGender(const T& record, int gender) {
  return record.Gender == gender || record.Gender == 2;
}

}  // namespace

// Clearing first makes a second load replace the set instead of doubling it. Records that a caller
// still holds through a shared_ptr outlive the clear. The other loaders here follow the same
// pattern.
void PalimorDataHub::LoadAnimalSet() {
  _animalSet.clear();
  ForEachRecordLine("ENC_animals", [](AssetRow& row) {
    auto animal = std::make_shared<PalimorDataAnimal>();
    // The cell numbers are the asset's column order, so a column moved there must be moved here
    // too. The attack text sits between the scores, at 4.
    animal->Animal = row.SafeString(0);
    animal->DangerScore = row.Int(1);
    animal->AggressionScore = row.Int(2);
    animal->SkittishnessScore = row.Int(3);
    animal->AttackString = row.SafeString(4);
    animal->RabidScore = row.Int(5);
    _animalSet.push_back(std::move(animal));
  });
}

// Father types are kept as a list split at commas. The commonness is stored as the raw class and
// becomes a weight only when GetRandomBirthCircumstance draws.
void PalimorDataHub::LoadBirthCircumstanceSet() {
  _birthCircumstanceSet.clear();
  ForEachRecordLine("ENC_birth-circumstances", [](AssetRow& row) {
    auto circumstance = std::make_shared<PalimorDataBirthCircumstance>();
    circumstance->Circumstance = row.SafeString(0);
    circumstance->FatherTypeArray = CsvLines::SplitList(row.SafeString(1), ',', true);
    circumstance->CommonnessScore = row.Int(2);
    circumstance->MinMotherAge = row.Int(3);
    // A 0 in either age cell is replaced by a default, so a row with 0 and 0 covers mothers from
    // 16 to 50. The asset therefore can't ask for a real limit of 0.
    if (circumstance->MinMotherAge == 0) circumstance->MinMotherAge = 16;
    circumstance->MaxMotherAge = row.Int(4);
    if (circumstance->MaxMotherAge == 0) circumstance->MaxMotherAge = 50;
    // Only an exact "x" marks a record as clean; other text leaves it out of the clean-only draws.
    circumstance->Clean = row.SafeString(5) == "x";
    _birthCircumstanceSet.push_back(std::move(circumstance));
  });
}

// The gender word is turned into its number once, at load, so the picks by gender need only
// compare integers.
void PalimorDataHub::LoadBreakupScenarioSet() {
  _breakupScenarioSet.clear();
  ForEachRecordLine("ENC_breakup-scenarios", [](AssetRow& row) {
    auto scenario = std::make_shared<PalimorDataBreakupScenario>();
    scenario->Scenario = row.SafeString(0);
    scenario->Gender = StoryGender(row.SafeString(1));
    _breakupScenarioSet.push_back(std::move(scenario));
  });
}

// The columns and the gender scale are those of the break-up scenarios, which lets SuitsGender
// serve both.
void PalimorDataHub::LoadBullyScenarioSet() {
  _bullyScenarioSet.clear();
  ForEachRecordLine("ENC_bully-scenarios", [](AssetRow& row) {
    auto scenario = std::make_shared<PalimorDataBullyScenario>();
    scenario->Scenario = row.SafeString(0);
    scenario->Gender = StoryGender(row.SafeString(1));
    _bullyScenarioSet.push_back(std::move(scenario));
  });
}

void PalimorDataHub::LoadChildBreakItemSet() {
  _childBreakItemSet.clear();
  ForEachRecordLine("ENC_child-break-items", [](AssetRow& row) {
    auto item = std::make_shared<PalimorDataChildBreakItem>();
    item->Name = row.SafeString(0);
    item->Scenario = row.SafeString(1);
    _childBreakItemSet.push_back(std::move(item));
  });
}

// A row holds everything for one age: the amount and a list for each gender. The lookups stop at
// the first row with the age they want, so a second row for that age has no effect on them.
void PalimorDataHub::LoadChildDemandSet() {
  _childDemandSet.clear();
  ForEachRecordLine("ENC_child-demands", [](AssetRow& row) {
    auto demand = std::make_shared<PalimorDataChildDemand>();
    demand->Age = row.Int(0);
    demand->Amount = row.Int(1);
    // Each list is one cell split at commas, so a demand can't contain a comma of its own.
    demand->BoyDemandArray = CsvLines::SplitList(row.SafeString(2), ',', true);
    demand->GirlDemandArray = CsvLines::SplitList(row.SafeString(3), ',', true);
    _childDemandSet.push_back(std::move(demand));
  });
}

void PalimorDataHub::LoadInsultSet() {
  _insultSet.clear();
  ForEachRecordLine("ENC_insults", [](AssetRow& row) {
    // An empty line makes no insult; any other line does.
    if (row.CellCount() == 1 && row.Cell(0).empty()) return;
    auto insult = std::make_shared<PalimorDataInsult>();
    insult->Insult = row.SafeString(0);
    // InsultGender compares whole words, so the cell is trimmed first; a stray space around
    // "female" would otherwise turn it into male.
    insult->Gender = InsultGender(row.Trimmed(1));
    insult->Clean = row.SafeString(2) == "x";
    _insultSet.push_back(std::move(insult));
  });
}

void PalimorDataHub::LoadNewsEventSet() {
  _newsEventSet.clear();
  ForEachRecordLine("ENC_news-events", [](AssetRow& row) {
    auto event = std::make_shared<PalimorDataNewsEvent>();
    event->Type = row.SafeString(0);
    event->Scenario = row.SafeString(1);
    _newsEventSet.push_back(std::move(event));
  });
}

// Stage stays a plain number from the asset, and GetRandomWarScenarioForStage matches it exactly.
void PalimorDataHub::LoadWarScenarioSet() {
  _warScenarioSet.clear();
  ForEachRecordLine("ENC_war-scenarios", [](AssetRow& row) {
    auto scenario = std::make_shared<PalimorDataWarScenario>();
    scenario->Stage = row.Int(0);
    scenario->Scenario = row.SafeString(1);
    _warScenarioSet.push_back(std::move(scenario));
  });
}

void PalimorDataHub::LoadWeaponSet() {
  _weaponSet.clear();
  ForEachRecordLine("ENC_weapons", [](AssetRow& row) {
    auto weapon = std::make_shared<PalimorDataWeapon>();
    weapon->Name = row.SafeString(0);
    weapon->Verb = row.SafeString(1);
    // The mark widens where a weapon may turn up and doesn't confine it: a weapon with "x" is
    // still drawn outside prison.
    weapon->FoundInPrison = row.SafeString(2) == "x";
    _weaponSet.push_back(std::move(weapon));
  });
}

// This set carries both a gender and a clean mark, and GetRandomHookupScenarioForGender filters on
// the two together.
void PalimorDataHub::LoadHookupScenarioSet() {
  _hookupScenarioSet.clear();
  ForEachRecordLine("ENC_hookup-scenarios", [](AssetRow& row) {
    auto scenario = std::make_shared<PalimorDataHookupScenario>();
    scenario->Scenario = row.SafeString(0);
    scenario->Gender = StoryGender(row.SafeString(1));
    scenario->Clean = row.SafeString(2) == "x";
    _hookupScenarioSet.push_back(std::move(scenario));
  });
}

// Loads on first use, with emptiness as the sign that nothing is loaded yet. If a load yields no
// records, the next call tries again. The result refers to the hub's own vector, so a later load
// changes what the caller sees, and iterators into it don't survive that. The accessors below work
// the same way.
const std::vector<std::shared_ptr<PalimorDataAnimal>>& PalimorDataHub::Animals() {
  if (_animalSet.empty()) LoadAnimalSet();
  return _animalSet;
}
const std::vector<std::shared_ptr<PalimorDataBirthCircumstance>>& PalimorDataHub::BirthCircumstances() {
  if (_birthCircumstanceSet.empty()) LoadBirthCircumstanceSet();
  return _birthCircumstanceSet;
}
const std::vector<std::shared_ptr<PalimorDataBreakupScenario>>& PalimorDataHub::BreakupScenarios() {
  if (_breakupScenarioSet.empty()) LoadBreakupScenarioSet();
  return _breakupScenarioSet;
}
const std::vector<std::shared_ptr<PalimorDataBullyScenario>>& PalimorDataHub::BullyScenarios() {
  if (_bullyScenarioSet.empty()) LoadBullyScenarioSet();
  return _bullyScenarioSet;
}
const std::vector<std::shared_ptr<PalimorDataChildBreakItem>>& PalimorDataHub::ChildBreakItems() {
  if (_childBreakItemSet.empty()) LoadChildBreakItemSet();
  return _childBreakItemSet;
}
const std::vector<std::shared_ptr<PalimorDataChildDemand>>& PalimorDataHub::ChildDemands() {
  if (_childDemandSet.empty()) LoadChildDemandSet();
  return _childDemandSet;
}
const std::vector<std::shared_ptr<PalimorDataInsult>>& PalimorDataHub::Insults() {
  if (_insultSet.empty()) LoadInsultSet();
  return _insultSet;
}
const std::vector<std::shared_ptr<PalimorDataNewsEvent>>& PalimorDataHub::NewsEvents() {
  if (_newsEventSet.empty()) LoadNewsEventSet();
  return _newsEventSet;
}
const std::vector<std::shared_ptr<PalimorDataWarScenario>>& PalimorDataHub::WarScenarios() {
  if (_warScenarioSet.empty()) LoadWarScenarioSet();
  return _warScenarioSet;
}
const std::vector<std::shared_ptr<PalimorDataWeapon>>& PalimorDataHub::Weapons() {
  if (_weaponSet.empty()) LoadWeaponSet();
  return _weaponSet;
}
const std::vector<std::shared_ptr<PalimorDataHookupScenario>>& PalimorDataHub::HookupScenarios() {
  if (_hookupScenarioSet.empty()) LoadHookupScenarioSet();
  return _hookupScenarioSet;
}

// Going through the accessor and not the field means that even the first caller gets a loaded set.
// The same holds for the other GetAll methods.
const std::vector<std::shared_ptr<PalimorDataAnimal>>& PalimorDataHub::GetAllAnimals() {
  return Animals();
}
const std::vector<std::shared_ptr<PalimorDataBirthCircumstance>>& PalimorDataHub::GetAllBirthCircumstances() {
  return BirthCircumstances();
}
const std::vector<std::shared_ptr<PalimorDataBullyScenario>>& PalimorDataHub::GetAllBullyScenarios() {
  return BullyScenarios();
}
const std::vector<std::shared_ptr<PalimorDataBreakupScenario>>& PalimorDataHub::GetAllBreakupScenarios() {
  return BreakupScenarios();
}
const std::vector<std::shared_ptr<PalimorDataHookupScenario>>& PalimorDataHub::GetAllHookupScenarios() {
  return HookupScenarios();
}
const std::vector<std::shared_ptr<PalimorDataChildBreakItem>>& PalimorDataHub::GetAllChildBreakItems() {
  return ChildBreakItems();
}
const std::vector<std::shared_ptr<PalimorDataChildDemand>>& PalimorDataHub::GetAllChildDemands() {
  return ChildDemands();
}
const std::vector<std::shared_ptr<PalimorDataInsult>>& PalimorDataHub::GetAllInsults() {
  return Insults();
}
const std::vector<std::shared_ptr<PalimorDataNewsEvent>>& PalimorDataHub::GetAllNewsEvents() {
  return NewsEvents();
}
const std::vector<std::shared_ptr<PalimorDataWarScenario>>& PalimorDataHub::GetAllWarScenarios() {
  return WarScenarios();
}
const std::vector<std::shared_ptr<PalimorDataWeapon>>& PalimorDataHub::GetAllWeapons() {
  return Weapons();
}

std::shared_ptr<PalimorDataAnimal> PalimorDataHub::GetRandomAnimal() {
  // A null from the pick means the set was still empty after the load that Animals() tried.
  if (auto animal = CataloguePick::Uniform(Animals())) return animal;
  // A damaged install has no animals; an encounter still needs one to be answered.
  auto plain = std::make_shared<PalimorDataAnimal>();
  plain->Animal = "alley cat";
  plain->DangerScore = 1;
  plain->AggressionScore = 5;
  plain->SkittishnessScore = 4;
  plain->RabidScore = 6;
  plain->AttackString = "scratched";
  return plain;
}

// The name must match exactly, letter case included. The first match wins, and an unknown name
// gives null.
std::shared_ptr<PalimorDataAnimal> PalimorDataHub::GetAnimalForName(const std::string& name) {
  for (const auto& animal : Animals()) {
    if (animal->Animal == name) return animal;
  }
  return nullptr;
}

// A weighted draw in two passes: the first adds up the weights, the second walks the records until
// the ticket is used up. With weights 1, 10 and 25 the total is 36; ticket 12 drops to 11, then 1,
// then -24, so the third record is returned.
std::shared_ptr<PalimorDataBirthCircumstance> PalimorDataHub::GetRandomBirthCircumstance() {
  const auto& all = BirthCircumstances();
  // A first life on a release build is told only clean births, whatever the device.
  const bool cleanOnly =
      PalimorReference::KeepItClean() || (CurrentLifeFacts::LivesCompleted() == 0 && !IsDebugBuild());
  int64_t total = 0;
  for (const auto& circumstance : all) {
    if (!cleanOnly || circumstance->Clean) total += BirthDrawWeight(circumstance->CommonnessScore);
  }
  // The total is 0 when no record passes the filter, and the caller then gets null. The upper
  // bound keeps the cast to int below from overflowing.
  if (total <= 0 || total > INT32_MAX) return nullptr;
  int64_t ticket = GetRandomNumber(0, static_cast<int>(total));
  for (const auto& circumstance : all) {
    // This must skip just the records that the summing pass left out; otherwise the ticket and the
    // total would no longer describe the same set.
    if (cleanOnly && !circumstance->Clean) continue;
    ticket -= BirthDrawWeight(circumstance->CommonnessScore);
    if (ticket < 0) return circumstance;
  }
  return nullptr;
}

// Scenarios for the given gender and those for either are drawn from together. There is no clean
// filter here, since these records carry no such mark.
std::shared_ptr<PalimorDataBullyScenario> PalimorDataHub::GetRandomBullyScenarioForGender(int gender) {
  return CataloguePick::UniformWhere(
      BullyScenarios(), [gender](const PalimorDataBullyScenario& s) { return SuitsGender(s, gender); });
}

std::shared_ptr<PalimorDataBreakupScenario> PalimorDataHub::GetRandomBreakupScenarioForGender(int gender) {
  return CataloguePick::UniformWhere(
      BreakupScenarios(), [gender](const PalimorDataBreakupScenario& s) { return SuitsGender(s, gender); });
}

std::shared_ptr<PalimorDataHookupScenario> PalimorDataHub::GetRandomHookupScenarioForGender(int gender) {
  // Read once before the pick, so one draw applies the same setting to each record it tests.
  const bool cleanOnly = PalimorReference::KeepItClean();
  return CataloguePick::UniformWhere(HookupScenarios(),
                                     [gender, cleanOnly](const PalimorDataHookupScenario& s) {
                                       return SuitsGender(s, gender) && (!cleanOnly || s.Clean);
                                     });
}

std::shared_ptr<PalimorDataChildBreakItem> PalimorDataHub::GetRandomChildBreakItem() {
  return CataloguePick::Uniform(ChildBreakItems());
}

// Any gender other than 0 gets the girls' list. An age without a row gives an empty string, so
// callers must be ready for no demand.
std::string PalimorDataHub::GetChildDemandForAgeAndGender(int age, int gender) {
  for (const auto& demand : ChildDemands()) {
    if (demand->Age == age)
      return CataloguePick::Uniform(gender != 0 ? demand->GirlDemandArray : demand->BoyDemandArray);
  }
  return "";
}

// Finds the same row as GetChildDemandForAgeAndGender, so the amount belongs to the demand drawn
// for that age. It doesn't depend on gender, and an age without a row gives 0.
int PalimorDataHub::GetChildDemandAmountForAge(int age) {
  for (const auto& demand : ChildDemands()) {
    if (demand->Age == age) return demand->Amount;
  }
  return 0;
}

// The clean filter applies only when KeepItClean says so. The result is the text alone, and it is
// empty when no insult passes both tests.
std::string PalimorDataHub::GetRandomInsultForGender(int gender) {
  const bool cleanOnly = PalimorReference::KeepItClean();
  const auto insult = CataloguePick::UniformWhere(Insults(), [gender, cleanOnly](const PalimorDataInsult& i) {
    return (i.Gender == gender || i.Gender == 2) && (!cleanOnly || i.Clean);
  });
  return insult ? insult->Insult : "";
}

// Insists on the clean mark whatever KeepItClean says, for callers that need a mild insult in any
// setting.
std::string PalimorDataHub::GetRandomCleanInsultForGender(int gender) {
  const auto insult = CataloguePick::UniformWhere(Insults(), [gender](const PalimorDataInsult& i) {
    return (i.Gender == gender || i.Gender == 2) && i.Clean;
  });
  return insult ? insult->Insult : "";
}

std::shared_ptr<PalimorDataNewsEvent> PalimorDataHub::GetRandomNewsEvent() {
  return CataloguePick::Uniform(NewsEvents());
}

// Only scenarios of exactly this stage are candidates; there is no falling back to a neighbouring
// stage.
std::shared_ptr<PalimorDataWarScenario> PalimorDataHub::GetRandomWarScenarioForStage(int stage) {
  return CataloguePick::UniformWhere(WarScenarios(),
                                     [stage](const PalimorDataWarScenario& s) { return s.Stage == stage; });
}

// With inPrison false each weapon is a candidate, prison ones included; with true only those
// marked as found in prison remain.
std::shared_ptr<PalimorDataWeapon> PalimorDataHub::GetRandomAssaultWeaponAndIsInPrison(bool inPrison) {
  return CataloguePick::UniformWhere(
      Weapons(), [inPrison](const PalimorDataWeapon& w) { return !inPrison || w.FoundInPrison; });
}
