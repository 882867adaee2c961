// Reading a life back: byte-identical writing, separate copies where the running game shared one
// object, the controller's hero and past, what a start needs of a life, damaged and cut files, and
// the save file in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/services/DataFolder.h"
#include "save/BelongingRecords.h"
#include "save/CatalogueRecords.h"
#include "save/HealthRecords.h"
#include "save/LifeRecords.h"
#include "save/LifeSaveFile.h"
#include "save/OccupationRecords.h"
#include "save/PastRecords.h"
#include "save/PersonRecords.h"
#include "save/PlaceRecords.h"
#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
#include "tests/save/LifeBuilders.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/SaveTestBytes.h"

namespace lifesave {
namespace {

using savetest::Hex;
using savetest::Str;

// Equal contents: the same bytes in the file.
template <class T>
std::string Saved(const std::shared_ptr<T>& record) {
  return kestrum::EncodeSave(record);
}

// The bytes with one entry's key renamed (same length), so that a reader no longer knows it.
std::string WithKeyRenamed(std::string bytes, const std::string& key) {
  const std::string entry = Str(key);
  const size_t at = bytes.find(entry);
  if (at == std::string::npos) throw std::invalid_argument("no key " + key);
  bytes[at + entry.size() - key.size()] = '#';
  return bytes;
}

// The bytes with an empty list entry made nil, as a file written elsewhere may hold it.
std::string WithEmptyListNil(std::string bytes, const std::string& key) {
  const std::string entry = Str(key) + Hex("90");
  const size_t at = bytes.find(entry);
  if (at == std::string::npos) throw std::invalid_argument("no empty list " + key);
  bytes[at + entry.size() - 1] = static_cast<char>(0xC0);
  return bytes;
}

// Puts a null entry into the middle of the list (true) or takes it out again (false).
template <class T>
std::function<void(bool)> HoleIn(std::vector<std::shared_ptr<T>>& list) {
  if (list.empty()) throw std::invalid_argument("an empty list has no middle");
  const auto middle = static_cast<std::ptrdiff_t>(list.size() / 2);
  return [&list, middle](bool put) {
    if (put)
      list.insert(list.begin() + middle, nullptr);
    else
      list.erase(list.begin() + middle);
  };
}

TEST(LifeReading, RichLifeWritesBackTheSameBytes) {
  const auto saved = MakeRichLife();
  const std::string bytes = LifeSaveFile::Encode(saved);
  const auto life = LifeSaveFile::Decode(bytes);
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(LifeSaveFile::Encode(life), bytes);
  // The remedy keeps the price factor it was offered with.
  EXPECT_EQ(life->CurrentWitchRemedy->Cost(), saved->CurrentWitchRemedy->Cost());
  // Bytes after the life are never looked at.
  const auto withTail = LifeSaveFile::Decode(bytes + Hex("C1 FF 00"));
  ASSERT_NE(withTail, nullptr);
  EXPECT_EQ(LifeSaveFile::Encode(withTail), bytes);
}

TEST(LifeReading, SharedObjectsComeBackAsEqualSeparateCopies) {
  const auto saved = MakeRichLife();
  ASSERT_EQ(saved->Hero->PlaceOfBirth, saved->DeterministicEmigrationPlaceArray.at(0));
  const auto life = LifeSaveFile::Decode(LifeSaveFile::Encode(saved));
  ASSERT_NE(life, nullptr);

  struct Pair {
    const char* name;
    std::string first;
    std::string second;
    bool distinct;
  };
  const auto& hero = *life->Hero;
  const auto& past = *life->Past;
  const std::vector<Pair> pairs = {
      {"birthplace and first emigration place", Saved(hero.PlaceOfBirth),
       Saved(life->DeterministicEmigrationPlaceArray[0]),
       hero.PlaceOfBirth != life->DeterministicEmigrationPlaceArray[0]},
      {"residence and the newest move's destination", Saved(hero.PlaceOfResidence),
       Saved(past.EmigrationHistoryArray.at(0)->ToPlace),
       hero.PlaceOfResidence != past.EmigrationHistoryArray[0]->ToPlace},
      {"the hero's and the partner's residence", Saved(hero.PlaceOfResidence),
       Saved(life->Lover->PlaceOfResidence), hero.PlaceOfResidence != life->Lover->PlaceOfResidence},
      {"a company of the hero's residence and of the partner's", Saved(hero.PlaceOfResidence->CompanyArray.at(0)),
       Saved(life->Lover->PlaceOfResidence->CompanyArray.at(0)),
       hero.PlaceOfResidence->CompanyArray[0] != life->Lover->PlaceOfResidence->CompanyArray[0]},
      {"a residence's country and another place's", Saved(hero.PlaceOfResidence->Country),
       Saved(past.EmigrationHistoryArray[0]->ToPlace->Country),
       hero.PlaceOfResidence->Country != past.EmigrationHistoryArray[0]->ToPlace->Country},
      {"a car's dealer and the company of the residence", Saved(life->CarArray.at(0)->Dealer),
       Saved(hero.PlaceOfResidence->CompanyArray.at(1)),
       life->CarArray[0]->Dealer != hero.PlaceOfResidence->CompanyArray[1]},
      {"a fatal disease and the same disease in the list",
       Saved(past.ExLoverArray.at(0)->Death->FatalDisease), Saved(past.ExLoverArray[0]->DiseaseArray.at(0)),
       past.ExLoverArray[0]->Death->FatalDisease != past.ExLoverArray[0]->DiseaseArray[0]},
      {"a disease type and the remedy's", Saved(hero.DiseaseArray.at(0)->DiseaseType),
       Saved(life->CurrentWitchRemedy->TreatsDisease),
       hero.DiseaseArray[0]->DiseaseType != life->CurrentWitchRemedy->TreatsDisease},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    EXPECT_EQ(pair.first, pair.second);
    EXPECT_TRUE(pair.distinct);
  }
  // Changing one copy leaves the other as it was.
  life->CarArray[0]->Dealer->CompanyName = "Renamed";
  EXPECT_NE(hero.PlaceOfResidence->CompanyArray[1]->CompanyName, "Renamed");
}

TEST(LifeReading, HeroAndPastBecomeTheControllersAsTheyAreRead) {
  const ScopedController controller;
  const auto life = LifeSaveFile::Decode(LifeSaveFile::Encode(MakeRichLife()));
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(GameManager::Inst->_hero_, life->Hero);
  EXPECT_EQ(GameManager::Inst->_past_, life->Past);

  // Alone, too: an empty map still makes a hero or past; nil makes none and leaves the current one.
  const auto hero = kestrum::DecodeSave<PalimorSimHero>(Hex("80"));
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(GameManager::Inst->_hero_, hero);
  EXPECT_FALSE(hero->Alive);
  EXPECT_EQ(hero->Name, nullptr);
  EXPECT_EQ(kestrum::DecodeSave<PalimorSimHero>(Hex("C0")), nullptr);
  EXPECT_EQ(GameManager::Inst->_hero_, hero);
  const auto past = kestrum::DecodeSave<PalimorSimPast>(Hex("80"));
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(GameManager::Inst->_past_, past);
  EXPECT_EQ(kestrum::DecodeSave<PalimorSimPast>(Hex("C0")), nullptr);
  EXPECT_EQ(GameManager::Inst->_past_, past);

  // A hero reached through the person union is made the current hero the same way.
  const auto throughUnion = kestrum::DecodeSave<PalimorSimPerson>(Hex("92 D2 00 00 00 03 80"));
  ASSERT_NE(throughUnion, nullptr);
  EXPECT_EQ(throughUnion->Kind(), PalimorSimPerson::PersonKind::Hero);
  EXPECT_EQ(GameManager::Inst->_hero_.get(), static_cast<const void*>(throughUnion.get()));
}

TEST(LifeReading, PersonUnionKeepsEachKind) {
  using Kind = PalimorSimPerson::PersonKind;
  const std::vector<std::pair<std::shared_ptr<PalimorSimPerson>, std::string>> persons = {
      {std::make_shared<PalimorSimChild>(), "92 D2 00 00 00 00 DE 00 20"},
      {std::make_shared<PalimorSimLover>(), "92 D2 00 00 00 01 DE 00 27"},
      {std::make_shared<PalimorSimParent>(), "92 D2 00 00 00 02 DE 00 20"},
      {std::make_shared<PalimorSimHero>(), "92 D2 00 00 00 03 DE 00 17"},
      {std::make_shared<PalimorSimGenericPerson>(), "92 D2 00 00 00 04 DE 00 17"},
  };
  for (const auto& [person, start] : persons) {
    SCOPED_TRACE(start);
    const std::string bytes = Saved(person);
    EXPECT_EQ(bytes.substr(0, Hex(start).size()), Hex(start));
    const auto back = kestrum::DecodeSave<PalimorSimPerson>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Kind(), person->Kind());
  }
  EXPECT_EQ(Kind::Child, kestrum::DecodeSave<PalimorSimPerson>(Hex("92 00 80"))->Kind());
  EXPECT_EQ(kestrum::DecodeSave<PalimorSimPerson>(Hex("92 05 80")), nullptr);
}

TEST(LifeReading, FailedReadPutsBackTheControllersHeroAndPast) {
  const ScopedController controller;
  const auto formerHero = std::make_shared<PalimorSimHero>();
  const auto formerPast = std::make_shared<PalimorSimPast>();
  GameManager::Inst->_hero_ = formerHero;
  GameManager::Inst->_past_ = formerPast;

  const std::string bytes = LifeSaveFile::Encode(MakeRichLife());
  // Cut after the hero and the past were read: both were made the current ones, then the read fails.
  const size_t world = bytes.find(Str("World"));
  ASSERT_NE(world, std::string::npos);
  EXPECT_THROW(LifeSaveFile::Decode(bytes.substr(0, world + 2)), kestrum::SaveFormatError);
  EXPECT_EQ(GameManager::Inst->_hero_, formerHero);
  EXPECT_EQ(GameManager::Inst->_past_, formerPast);

  // A life without a hero is no life, and gives back the former ones too.
  auto heroless = MakeRichLife();
  heroless->Hero = nullptr;
  EXPECT_EQ(LifeSaveFile::Decode(LifeSaveFile::Encode(heroless)), nullptr);
  EXPECT_EQ(GameManager::Inst->_hero_, formerHero);
  EXPECT_EQ(GameManager::Inst->_past_, formerPast);

  // A nil life touches nothing.
  EXPECT_EQ(LifeSaveFile::Decode(Hex("C0 C0")), nullptr);
  EXPECT_EQ(GameManager::Inst->_hero_, formerHero);
}

TEST(LifeReading, EveryStrictPrefixFailsCleanly) {
  const ScopedController controller;
  const auto formerHero = std::make_shared<PalimorSimHero>();
  const auto formerPast = std::make_shared<PalimorSimPast>();
  GameManager::Inst->_hero_ = formerHero;
  GameManager::Inst->_past_ = formerPast;
  // Every prefix of the small life; the rich life, eight times its size, at a stride that still cuts
  // through each of its records several times.
  const std::vector<std::pair<std::string, size_t>> files = {{LifeSaveFile::Encode(MakeSmallLife()), 1},
                                                             {LifeSaveFile::Encode(MakeRichLife()), 101}};
  for (const auto& [bytes, stride] : files) {
    ASSERT_GT(bytes.size(), 10000u);
    for (size_t length = 2; length < bytes.size(); length += stride) {
      SCOPED_TRACE(length);
      EXPECT_THROW(LifeSaveFile::Decode(std::string_view(bytes).substr(0, length)), kestrum::SaveFormatError);
      ASSERT_EQ(GameManager::Inst->_hero_, formerHero);
      ASSERT_EQ(GameManager::Inst->_past_, formerPast);
    }
  }
}

TEST(LifeReading, WhatAStartNeedsIsThere) {
  auto saved = MakeSmallLife();
  saved->LifeLog = nullptr;
  saved->LifeInterface = nullptr;
  const auto life = LifeSaveFile::Decode(LifeSaveFile::Encode(saved));
  ASSERT_NE(life, nullptr);
  ASSERT_NE(life->LifeLog, nullptr);
  EXPECT_TRUE(life->LifeLog->EntireLogHistory.empty());
  ASSERT_NE(life->LifeInterface, nullptr);
  EXPECT_EQ(life->LifeInterface->T1ButtonState, 0);
}

TEST(LifeReading, MissingAndNilMembersReadAsEmpty) {
  const std::string bytes = LifeSaveFile::Encode(MakeSmallLife());

  // No saved cost factor is 0, not one the life's constructor rolled.
  const auto noFactor = LifeSaveFile::Decode(WithKeyRenamed(bytes, "DeterministicCostAdjustmentPercent"));
  ASSERT_NE(noFactor, nullptr);
  EXPECT_EQ(noFactor->DeterministicCostAdjustmentPercent, 0.0f);

  // Lists missing or nil in a file written elsewhere are walked as empty lists.
  std::string nilLists = WithKeyRenamed(bytes, "ScenarioLogArray");
  for (const char* key :
       {"ChildArray", "HouseArray", "OpenCrimeArray", "ExLoverArray", "AddictionArray", "CompanyArray"}) {
    nilLists = WithEmptyListNil(nilLists, key);
  }
  const auto life = LifeSaveFile::Decode(nilLists);
  ASSERT_NE(life, nullptr);
  EXPECT_TRUE(life->ScenarioLogArray.empty());
  EXPECT_TRUE(life->ChildArray.empty());
  EXPECT_TRUE(life->HouseArray.empty());
  EXPECT_TRUE(life->Past->OpenCrimeArray.empty());
  EXPECT_TRUE(life->Past->ExLoverArray.empty());
  EXPECT_TRUE(life->Hero->AddictionArray.empty());
  EXPECT_TRUE(life->Hero->PlaceOfResidence->CompanyArray.empty());

  // A key in another letter case is another key: the hero is not read, so there is no life.
  std::string smallHero = bytes;
  smallHero[smallHero.find(Str("Hero")) + 1] = 'h';
  EXPECT_EQ(LifeSaveFile::Decode(smallHero), nullptr);

  // Nil is kept where the model holds nothing: the alcohol drug has no nickname list at all.
  const auto rich = LifeSaveFile::Decode(LifeSaveFile::Encode(MakeRichLife()));
  ASSERT_NE(rich, nullptr);
  const auto& alcohol = rich->Hero->AddictionArray.at(0)->Drug;
  ASSERT_EQ(alcohol->Name, "alcohol");
  EXPECT_FALSE(alcohol->NicknameArray.has_value());
  EXPECT_EQ(rich->Hero->AddictionArray.at(1)->Drug->NicknameArray,
            (std::vector<std::string>{"smack", "", "horse"}));
  EXPECT_FALSE(rich->Lover->Occupation == nullptr);
  EXPECT_FALSE(rich->ObituaryString.has_value());
  EXPECT_EQ(rich->LastOneNightStandLover->CareerString, std::optional<std::string>(""));
}

TEST(LifeReading, NilEntriesOfRecordListsAreDropped) {
  // A file written elsewhere may hold nil among a list's records; the model walks its lists without
  // looking for holes, so they never reach it.
  const auto life = MakeRichLife();
  const std::string whole = LifeSaveFile::Encode(life);
  auto& hero = *life->Hero;
  auto& past = *life->Past;
  auto& residence = *hero.PlaceOfResidence;
  const std::vector<std::pair<const char*, std::function<void(bool)>>> lists = {
      {"children", HoleIn(life->ChildArray)},
      {"houses", HoleIn(life->HouseArray)},
      {"cars", HoleIn(life->CarArray)},
      {"presentation log", HoleIn(life->ScenarioLogArray)},
      {"emigration places", HoleIn(life->DeterministicEmigrationPlaceArray)},
      {"ex-partners", HoleIn(past.ExLoverArray)},
      {"prison terms", HoleIn(past.PrisonerHistoryArray)},
      {"a term's crimes", HoleIn(past.PrisonerHistoryArray.at(0)->CrimeArray)},
      {"open crimes", HoleIn(past.OpenCrimeArray)},
      {"the hero's diseases", HoleIn(hero.DiseaseArray)},
      {"the hero's addictions", HoleIn(hero.AddictionArray)},
      {"companies", HoleIn(residence.CompanyArray)},
      {"doctors", HoleIn(residence.DoctorArray)},
  };
  for (const auto& [what, hole] : lists) {
    SCOPED_TRACE(what);
    hole(true);
    const std::string withHole = LifeSaveFile::Encode(life);
    hole(false);
    ASSERT_GT(withHole.size(), whole.size()) << "the hole is written as nil";
    const auto back = LifeSaveFile::Decode(withHole);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(LifeSaveFile::Encode(back), whole);
  }
  // All holes at once, at the front, the middle and the end of one list.
  life->ChildArray.insert(life->ChildArray.begin(), nullptr);
  life->ChildArray.insert(life->ChildArray.begin() + 2, nullptr);
  life->ChildArray.push_back(nullptr);
  const auto back = LifeSaveFile::Decode(LifeSaveFile::Encode(life));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(LifeSaveFile::Encode(back), whole);
}

TEST(LifeReading, EscortLivingInItsOwnPlaceIsWrittenAsATree) {
  auto place = MakePlace("Faro", MakeCountry("Portugal", "pt", 10'300'000), true);
  auto escort = std::make_shared<PalimorSimGenericPerson>();
  escort->Name = std::make_shared<PalimorSimPersonName>();
  escort->PlaceOfResidence = place;
  escort->PlaceOfBirth = place;
  place->EscortArray = {escort};

  const std::string bytes = Saved(place);  // ends: the cycle is cut
  place->EscortArray.clear();
  const std::string withoutEscorts = Saved(place);
  place->EscortArray = {escort};

  const auto back = kestrum::DecodeSave<PalimorSimPlace>(bytes);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->EscortArray.size(), 1u);
  const auto& readEscort = back->EscortArray[0];
  EXPECT_NE(readEscort->PlaceOfResidence, back);
  EXPECT_EQ(Saved(readEscort->PlaceOfResidence), withoutEscorts);
  EXPECT_EQ(Saved(readEscort->PlaceOfBirth), withoutEscorts);
  EXPECT_EQ(Saved(back), bytes);
  place->EscortArray.clear();  // the cycle would otherwise keep both alive
}

// A place or catalogue record held many times is written once and copied; where its bytes depend on
// the places open around it (an escort's way back), it must be written anew. Either way the file is
// what writing every holder out in full gives: the same life decoded, where nothing is shared any
// more and nothing can be copied, writes the same bytes.
TEST(LifeReading, SharedPlacesAndEscortPathsWriteWhatFullCopiesWrite) {
  const auto portugal = MakeCountry("Portugal", "pt", 10'300'000);
  const auto porto = MakePlace("Porto", portugal, true);
  const auto faro = MakePlace("Faro", portugal, true);
  const auto braga = MakePlace("Braga", MakeCountry("Spain", "es", 47'400'000), true);
  auto escort = [](std::shared_ptr<PalimorSimPlace> residence, std::shared_ptr<PalimorSimPlace> birthplace) {
    auto person = std::make_shared<PalimorSimGenericPerson>();
    person->Name = std::make_shared<PalimorSimPersonName>();
    person->PlaceOfResidence = std::move(residence);
    person->PlaceOfBirth = std::move(birthplace);
    return person;
  };
  const struct {
    std::string what;
    std::function<void()> link;
  } cases[] = {
      {"shared places without escorts", [] {}},
      // Faro's bytes hold Braga's; copied wherever Braga is not open around it.
      {"an escort living elsewhere", [&] { faro->EscortArray = {escort(braga, braga)}; }},
      // Porto written inside Faro's escort, then on its own: each time Faro is cut short.
      {"two places leading to each other",
       [&] {
         faro->EscortArray = {escort(porto, faro)};
         porto->EscortArray = {escort(faro, braga)};
       }},
      {"an escort living in her own place", [&] { porto->EscortArray = {escort(porto, porto)}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& place : {porto, faro, braga}) place->EscortArray.clear();
    c.link();
    ScopedController controller;
    auto life = MakeSmallLife();
    life->Hero->PlaceOfResidence = faro;
    life->Hero->PlaceOfBirth = porto;
    life->Father->PlaceOfResidence = braga;
    life->Mother->PlaceOfResidence = porto;
    life->DeterministicEmigrationPlaceArray = {porto, faro, braga, faro, porto};
    const std::string shared = LifeSaveFile::Encode(life);
    const auto back = LifeSaveFile::Decode(shared);
    ASSERT_NE(back, nullptr);
    // Read back, every holder has its own place, down to the country and the companies.
    const auto& birthplace = back->Hero->PlaceOfBirth;
    const auto& firstPlace = back->DeterministicEmigrationPlaceArray[0];
    ASSERT_NE(birthplace, firstPlace);
    EXPECT_NE(birthplace->Country, firstPlace->Country);
    ASSERT_FALSE(birthplace->CompanyArray.empty());
    EXPECT_NE(birthplace->CompanyArray[0], firstPlace->CompanyArray[0]);
    EXPECT_EQ(Saved(birthplace), Saved(firstPlace));
    EXPECT_EQ(LifeSaveFile::Encode(back), shared);
    EXPECT_EQ(Saved(back->DeterministicEmigrationPlaceArray[1]), Saved(faro));
  }
  for (const auto& place : {porto, faro, braga}) place->EscortArray.clear();  // cycles keep places alive
}

// A folder on disk that can fail its atomic write just before the rename.
class LifeSaveFolder : public testing::Test {
 protected:
  TempFolder m_temp;
  kestrum::FileDataFolder m_folder{m_temp.Path().string()};
};

TEST_F(LifeSaveFolder, WrittenLifeReadsBackAndBadFilesGiveNone) {
  LifeSaveFile::Write(m_folder, nullptr);
  EXPECT_EQ(ReadBytes(m_temp / "gamedatainfo"), Hex("C0"));
  EXPECT_EQ(LifeSaveFile::Read(m_folder), nullptr);

  const auto saved = MakeSmallLife();
  LifeSaveFile::Write(m_folder, saved);
  const auto life = LifeSaveFile::Read(m_folder);
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(LifeSaveFile::Encode(life), LifeSaveFile::Encode(saved));

  const std::string good = LifeSaveFile::Encode(saved);
  for (const std::string& bad :
       {std::string(), Hex("DE"), Hex("C0 DE 00 43"), good.substr(0, good.size() - 1),
        Hex("DE 00 43") + Str("Hero") + Hex("C2")}) {
    SCOPED_TRACE(savetest::ToHex(bad.substr(0, 8)));
    WriteBytes(m_temp / "gamedatainfo", bad);
    EXPECT_EQ(LifeSaveFile::Read(m_folder), nullptr);
    EXPECT_EQ(ReadBytes(m_temp / "gamedatainfo"), bad);  // left in place
  }

  // A write that dies before the rename keeps the life written before.
  LifeSaveFile::Write(m_folder, saved);
  m_folder.before_rename = [] { throw std::runtime_error("killed"); };
  EXPECT_THROW(LifeSaveFile::Write(m_folder, MakeRichLife()), std::runtime_error);
  EXPECT_EQ(ReadBytes(m_temp / "gamedatainfo"), good);
}

TEST_F(LifeSaveFolder, AStartTellsADamagedFileFromOneThatHoldsNoLife) {
  const std::string good = LifeSaveFile::Encode(MakeSmallLife());
  const struct {
    const char* what;
    std::optional<std::string> bytes;  // none: no file
    bool life;
    bool damaged;
  } cases[] = {
      {"no file", std::nullopt, false, false},
      {"empty", std::string(), false, false},
      {"one byte", Hex("DE"), false, false},
      {"nil", Hex("C0"), false, false},
      {"nil and more", Hex("C0 DE 00 43"), false, false},
      {"a life", good, true, false},
      {"cut short", good.substr(0, good.size() - 1), false, true},
      {"a life without a hero", Hex("80 C0"), false, true},
      {"not a map", Hex("93 01 02 03"), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(m_temp / "gamedatainfo");
    if (c.bytes) WriteBytes(m_temp / "gamedatainfo", *c.bytes);
    const LifeSaveFile::Found found = LifeSaveFile::Load(m_folder);
    EXPECT_EQ(found.life != nullptr, c.life);
    EXPECT_EQ(found.damaged, c.damaged);
  }

  // Larger than any save (a sparse file, so it costs no disk): damaged, and never read whole.
  std::filesystem::resize_file(m_temp / "gamedatainfo", kestrum::DataFolder::kMaxFileBytes + 1);
  EXPECT_TRUE(LifeSaveFile::Load(m_folder).damaged);
  LifeSaveFile::KeepDamagedFileAside(m_folder);
  EXPECT_FALSE(std::filesystem::exists(m_temp / "gamedatainfo"));
  EXPECT_EQ(std::filesystem::file_size(m_temp / "gamedatainfo.damaged-1"), kestrum::DataFolder::kMaxFileBytes + 1);
  EXPECT_NO_THROW(LifeSaveFile::KeepDamagedFileAside(m_folder)) << "nothing left to keep";
}

}  // namespace
}  // namespace lifesave
