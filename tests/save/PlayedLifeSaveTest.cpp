// Lives played through the real game and saved by it: every year's file reads back and writes the
// same bytes, shared places come back as separate copies, and a life read without its past, world or
// money record, or with holes in its lists, still plays its next years.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimWorld.h"
#include "platform/random/RandomGenerator.h"
#include "save/LifeSaveFile.h"
#include "save/MessagePackReader.h"
#include "save/PlaceRecords.h"
#include "save/SaveFile.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/RandomPlayer.h"
#include "tests/support/TestGame.h"

namespace lifesave {
namespace {

using kestrum::test::TestGame;

// Decodes beside a running game: the decoded hero and past do not replace the game's own.
std::shared_ptr<PalimorLife> DecodeAside(GameManager& game, const std::string& bytes) {
  const auto hero = game._hero_;
  const auto past = game._past_;
  std::shared_ptr<PalimorLife> life;
  try {
    life = LifeSaveFile::Decode(bytes);
  } catch (...) {
    game._hero_ = hero;
    game._past_ = past;
    throw;
  }
  game._hero_ = hero;
  game._past_ = past;
  return life;
}

// Where two encodings first differ; their common length when one is a prefix of the other.
size_t FirstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i])
    ++i;
  return i;
}

std::string SavedFile(TestGame& game) { return ReadBytes(game.DataFolderPath() / kestrum::kSaveFileName); }

// The same bytes again after a decode, or where they part.
void ExpectReadsBackAsItWasWritten(GameManager& game, const std::string& bytes) {
  const auto life = DecodeAside(game, bytes);
  ASSERT_NE(life, nullptr);
  const std::string again = LifeSaveFile::Encode(life);
  ASSERT_EQ(FirstDifference(again, bytes), bytes.size()) << "sizes " << again.size() << " and " << bytes.size();
  ASSERT_EQ(again.size(), bytes.size());
}

TEST(PlayedLifeSave, EveryYearOfRandomLivesReadsBackAsItWasWritten) {
  constexpr int kLives = 6;
  constexpr int kMaxYears = 130;
  int years = 0;
  int deaths = 0;
  for (int i = 0; i < kLives; ++i) {
    const uint64_t seed = 7100 + static_cast<uint64_t>(i);
    SCOPED_TRACE("life seed " + std::to_string(seed));
    TestGame game;
    kestrum::RandomGenerator::SeedAll(seed);
    RandomPlayer player(game, seed);
    player.StartLife();
    {
      // In the running game the birthplace is the first emigration place itself.
      const PalimorLife& life = game.Life();
      ASSERT_FALSE(life.DeterministicEmigrationPlaceArray.empty());
      ASSERT_EQ(life.Hero->PlaceOfBirth, life.DeterministicEmigrationPlaceArray[0]);
    }
    for (int year = 0; year < kMaxYears && player.HeroAlive(); ++year) {
      player.PlayYear();
      ++years;
      SCOPED_TRACE("hero age " + std::to_string(game.Hero().Age));
      // The file the year step wrote, and the life as its year's dialogs left it.
      const std::string written = SavedFile(game);
      ASSERT_GT(written.size(), 1000u);
      ExpectReadsBackAsItWasWritten(game.Game(), written);
      ExpectReadsBackAsItWasWritten(game.Game(), LifeSaveFile::Encode(game.Game()._currentLife_));
      if (HasFatalFailure()) return;

      const auto loaded = DecodeAside(game.Game(), written);
      ASSERT_FALSE(loaded->DeterministicEmigrationPlaceArray.empty());
      const auto& birthplace = loaded->Hero->PlaceOfBirth;
      const auto& firstPlace = loaded->DeterministicEmigrationPlaceArray[0];
      ASSERT_NE(birthplace, nullptr);
      EXPECT_NE(birthplace, firstPlace);
      EXPECT_EQ(kestrum::EncodeSave(birthplace), kestrum::EncodeSave(firstPlace));
    }
    if (!player.HeroAlive()) ++deaths;
  }
  // Long lives, most of them to their end.
  EXPECT_GT(years, kLives * 30);
  EXPECT_GE(deaths, kLives / 2);
}

// The bytes with the life's own entries under these keys renamed, so that a reader no longer knows
// them: found by walking the life's map, never by searching the bytes.
std::string WithLifeKeysHidden(std::string bytes, const std::vector<std::string>& keys) {
  kestrum::MessagePackReader reader(bytes);
  const uint32_t count = reader.ReadMapHeader();
  size_t hidden = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const std::string_view key = reader.ReadKey();
    for (const std::string& wanted : keys) {
      if (key != wanted) continue;
      bytes[static_cast<size_t>(key.data() - bytes.data())] = '#';
      ++hidden;
    }
    reader.Skip();
  }
  if (hidden != keys.size()) throw std::invalid_argument("the life lacks one of the keys");
  return bytes;
}

// Whether the life's own entry under the key holds a record's map.
bool LifeEntryIsAMap(const std::string& bytes, const std::string& wanted) {
  kestrum::MessagePackReader reader(bytes);
  const uint32_t count = reader.ReadMapHeader();
  for (uint32_t i = 0; i < count; ++i) {
    const std::string_view key = reader.ReadKey();
    if (key == wanted) {
      const auto code = static_cast<unsigned char>(bytes[reader.Position()]);
      return (code >= 0x80 && code <= 0x8F) || code == 0xDE || code == 0xDF;
    }
    reader.Skip();
  }
  return false;
}

// A game that has played a few years of a random life, then loads `bytes` as if the app had just
// started on them.
class LoadedLifeTest : public testing::Test {
 protected:
  void PlaySomeYears(int years) {
    kestrum::RandomGenerator::SeedAll(8300);
    m_player.StartLife();
    for (int i = 0; i < years && m_player.HeroAlive(); ++i)
      m_player.PlayYear();
    ASSERT_TRUE(m_player.HeroAlive());
    m_game.Game().OnApplicationPause(true);
  }

  // Starts a second game on a folder that holds only these bytes.
  std::unique_ptr<TestGame> StartOn(const std::string& bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-loaded-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    WriteBytes(std::filesystem::path(pattern) / kestrum::kSaveFileName, bytes);
    return std::make_unique<TestGame>(TestGame::Launch::PastSplash, pattern);
  }

  TestGame m_game;
  RandomPlayer m_player{m_game, 8300};
};

TEST_F(LoadedLifeTest, ALifeReadWithoutItsPastWorldOrMoneyRecordPlaysOn) {
  PlaySomeYears(12);
  const std::string saved = SavedFile(m_game);
  auto withNil = [this](const char* what) {
    auto life = DecodeAside(m_game.Game(), SavedFile(m_game));
    if (std::string(what) == "Past") life->Past = nullptr;
    if (std::string(what) == "World") life->World = nullptr;
    if (std::string(what) == "Finances") life->Finances = nullptr;
    return LifeSaveFile::Encode(life);
  };
  const struct {
    std::string what;
    std::string bytes;
  } cases[] = {
      {"no past entry", WithLifeKeysHidden(saved, {"Past"})},
      {"no world entry", WithLifeKeysHidden(saved, {"World"})},
      {"no money entry", WithLifeKeysHidden(saved, {"Finances"})},
      {"none of the three", WithLifeKeysHidden(saved, {"Past", "World", "Finances"})},
      {"a nil past", withNil("Past")},
      {"a nil world", withNil("World")},
      {"a nil money record", withNil("Finances")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TestGame> again = StartOn(c.bytes);
    GameManager& game = again->Game();
    ASSERT_NE(game._currentLife_, nullptr);
    const PalimorLife& life = *game._currentLife_;
    ASSERT_NE(life.Past, nullptr);
    ASSERT_NE(life.World, nullptr);
    ASSERT_NE(life.Finances, nullptr);
    EXPECT_EQ(game._past_, life.Past) << "the fresh past is the controller's";
    EXPECT_EQ(game._hero_, life.Hero);

    const int age = life.Hero->Age;
    RandomPlayer player(*again, 8400);
    for (int year = 0; year < 3 && player.HeroAlive(); ++year)
      player.PlayYear();
    EXPECT_GT(life.Hero->Age, age);
    // The next save holds all three again.
    const std::string next = SavedFile(*again);
    for (const char* key : {"Past", "World", "Finances"}) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(LifeEntryIsAMap(next, key));
    }
  }
}

}  // namespace
}  // namespace lifesave
