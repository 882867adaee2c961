// The life save file checked by an independent reader against the record keys of every saved type,
// and random files in the same form read and written back byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "engine/PalimorLife.h"
#include "save/LifeSaveFile.h"
#include "tests/save/LifeBuilders.h"
#include "tests/save/LifeSaveTestSupport.h"

namespace lifesave {
namespace {

using json = nlohmann::json;

// Maps each type name to a list of entries whose first element is the member's key and second its
// kind. A missing or malformed file makes the parse throw, which fails the calling test.
json RecordKeys() {
  std::ifstream in(KESTRUM_TEST_SOURCE_DIR "/save/schema/record-keys.json");
  return json::parse(in);
}

// Tells whether a member's kind refers to saved records, either directly or through one level of
// list. For "list of X" the eight-character prefix is cut off and X is looked up among the
// schema's types; "occupation" is accepted by name, without a lookup.
bool HoldsRecords(const json& schema, const std::string& kind) {
  const std::string listOf = "list of ";
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  const std::string element = kind.rfind(listOf, 0) == 0 ? kind.substr(listOf.size()) : kind;
  return kind == "occupation" || schema.contains(element);
}

TEST(LifeSchema, RichLifeHasTheKeysAndKindsOfEveryRecordType) {
  const TempFolder folder;
  const std::string bytes = LifeSaveFile::Encode(MakeRichLife());
  WriteBytes(folder / "gamedatainfo", bytes);
  const json report = json::parse(RunSchemaScript("check '" + (folder / "gamedatainfo").string() + "'"));
  EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump(1);

  const json schema = RecordKeys();
  // Pins the number of types, since the loop below would pass without checking anything on an
  // empty schema. Adding or removing a type in the key file means changing this count too.
  ASSERT_EQ(schema.size(), 46u);
  const json& coverage = report["coverage"];
  for (const auto& [type, keys] : schema.items()) {
    SCOPED_TRACE(type);
    // Has to stop the test here: indexing a const json object with an absent key is not allowed.
    ASSERT_TRUE(coverage.contains(type)) << "no " << type << " in the rich life";
    for (const auto& entry : keys) {
      const std::string key = entry[0];
      const std::string kind = entry[1];
      // Escort lists are always empty; every other record member is filled somewhere.
      if (!HoldsRecords(schema, kind) || key == "EscortArray") continue;
      SCOPED_TRACE(key);
      EXPECT_GT(coverage[type][key]["set"].get<int>(), 0);
    }
  }

  // Members that are empty for some holders: both branches are in the file.
  const std::vector<std::pair<std::string, std::string>> emptyBranches = {
      {"PalimorSimLover", "Occupation"},
      {"PalimorSimChild", "Occupation"},
      {"PalimorSimLover", "CareerString"},
      {"PalimorSimParent", "CareerString"},
      {"PalimorSimOccupationStudent", "StudentLoan"},
      {"PalimorSimHouse", "Mortgage"},
      {"PalimorSimCar", "CarLoan"},
      {"PalimorSimCar", "ActiveRepair"},
      {"PalimorSimCarRepair", "Part"},
      {"PalimorSimCarRepair", "BrokenPartTerm"},
      {"PalimorSimDeath", "OverdoseDrug"},
      {"PalimorSimDeath", "FatalDisease"},
      {"PalimorSimDeath", "KillerAnimal"},
      {"PalimorSimDeath", "FatalWitchRemedy"},
      {"PalimorSimDeath", "FatalPlasticSurgery"},
      {"PalimorDataWitchRemedy", "TreatsDisease"},
      {"PalimorSimDisease", "BodyPart"},
      {"PalimorDataCareer", "HolidayDateString"},
      {"PalimorDataDrug", "NicknameArray"},
      {"PalimorSimPlace", "AvailableMovie"},
      {"PalimorSimPlace", "AvailableMovieTitle"},
      {"PalimorSimPlace", "BestFriendFirstName"},
  };
  // The loop above asks only for filled members; here each pair must occur both nil and set,
  // whatever its kind.
  for (const auto& [type, key] : emptyBranches) {
    SCOPED_TRACE(type + "." + key);
    EXPECT_GT(coverage[type][key]["nil"].get<int>(), 0);
    EXPECT_GT(coverage[type][key]["set"].get<int>(), 0);
  }
}

// The input comes from the script and not from Encode, so a mistake that Encode and Decode share
// cannot cancel itself out.
TEST(LifeSchema, RandomLivesReadBackAndWriteTheSameBytes) {
  const TempFolder folder;
  constexpr int kLives = 8;
  RunSchemaScript("generate 11 " + std::to_string(kLives) + " '" + folder.Path().string() + "'");
  for (int i = 0; i < kLives; ++i) {
    SCOPED_TRACE("life " + std::to_string(i));
    const std::string bytes = ReadBytes(folder / ("life-" + std::to_string(i) + ".bin"));
    // ReadBytes gives an empty string for a file it cannot open, so a life the script did not
    // write stops here, before Decode.
    ASSERT_GT(bytes.size(), 1000u);
    const auto life = LifeSaveFile::Decode(bytes);
    ASSERT_NE(life, nullptr);
    const std::string again = LifeSaveFile::Encode(life);
    // Must be fatal, as the loop below bounds its index by the size of bytes alone while reading
    // both strings.
    ASSERT_EQ(again.size(), bytes.size());
    size_t differsAt = 0;
    while (differsAt < bytes.size() && bytes[differsAt] == again[differsAt])
      ++differsAt;
    // The index reaches the full size only if no byte differs; a mismatch at byte 5 leaves it at
    // 5, so a failure names the offset instead of printing binary data.
    EXPECT_EQ(differsAt, bytes.size()) << "first difference at byte " << differsAt;
  }
}

}  // namespace
}  // namespace lifesave
