// The random player's own process, killed with SIGKILL at random moments while it plays and saves
// its lives; every other kill waits for a write into the data folder to begin and strikes within
// microseconds, inside the save most times. After each kill the save file reads back as the start
// reads it, whole: the life the killed process saved last, or the one before (nothing only before
// its first year). The next start, at once, leaves none of the temp files a kill left, loads that
// life and plays on.
// KESTRUM_KILLS sets the number of kills (40 by default), for longer runs by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/services/DataFolder.h"
#include "save/LifeSaveFile.h"
#include "tests/tools/FolderWrites.h"
#include "tests/tools/RunningPlayer.h"
#include "tools/autoplay/Autoplay.h"

namespace kestrum::autoplay {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultKills = 40;
// Kills stop once this much time per kill wanted is spent, however many are left.
constexpr auto kTimeBudgetPerKill = std::chrono::milliseconds(2250);
// The longest wait between a start and its kill: long enough for several years under the sanitizers.
constexpr int kMaxKillDelayMs = 800;
// A kill meant for a write strikes anyway when none begins this soon.
constexpr int kWriteWaitMs = 3000;

int KillsWanted() {
  const char* text = std::getenv("KESTRUM_KILLS");
  const int kills = text ? std::atoi(text) : kDefaultKills;
  return kills > 0 ? kills : kDefaultKills;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> TempFilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (FileDataFolder::IsTempFileName(entry.path().filename().string())) names.insert(entry.path().filename());
  return names;
}

void SpinFor(std::chrono::microseconds time) {
  const auto until = Clock::now() + time;
  while (Clock::now() < until) {
  }
}

// What a kill left in the save file, beside the file before that start.
enum class Left { NoSaveYet, TheLifeAsBefore, ALaterYearOfIt, ANewLife };

const char* Describe(Left left) {
  switch (left) {
    case Left::NoSaveYet: return "no save yet";
    case Left::TheLifeAsBefore: return "the life as the start found it";
    case Left::ALaterYearOfIt: return "a later year of that life";
    case Left::ANewLife: return "a new life";
  }
  return "?";
}

struct SavedLife {
  std::string bytes;
  std::string name;
  int age = 0;
  std::string description;  // as the player prints the life it loaded
};

class KilledPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path root =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (root / "kestrum-killed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(m_dir);
  }

  // The save file as the start reads it; nothing when there is none. Fails the test on a damaged
  // one or one without a life.
  std::optional<SavedLife> ReadSave() {
    const std::filesystem::path file = m_dir / "gamedatainfo";
    if (!std::filesystem::exists(file)) return std::nullopt;
    const LifeSaveFile::Found found = LifeSaveFile::Load(FileDataFolder(m_dir.string()));
    EXPECT_FALSE(found.damaged) << "a kill left a damaged save";
    EXPECT_NE(found.life, nullptr) << "a kill left a save without a life";
    if (!found.life || !found.life->Hero) return std::nullopt;
    const PalimorSimHero& hero = *found.life->Hero;
    return SavedLife{FileBytes(file), hero.Name ? hero.Name->FullName() : "", hero.Age,
                     DescribeLife(found.life.get())};
  }

  std::filesystem::path m_dir;
};

Left Compare(const std::optional<SavedLife>& before, const std::optional<SavedLife>& after) {
  if (!after) return Left::NoSaveYet;
  if (before && before->bytes == after->bytes) return Left::TheLifeAsBefore;
  if (before && before->name == after->name && after->age > before->age) return Left::ALaterYearOfIt;
  return Left::ANewLife;
}

TEST_F(KilledPlayerTest, EveryKillLeavesAWholeLifeAndTheNextStartPlaysItOn) {
  const int wanted = KillsWanted();
  std::mt19937_64 random(std::random_device{}());
  std::uniform_int_distribution<int> delayMs(0, kMaxKillDelayMs);
  std::uniform_int_distribution<int> intoWriteUs(0, 150);
  FolderWrites writes(m_dir);
  std::map<Left, int> tally;
  int tempFilesLeft = 0;
  int killsInWrites = 0;
  int kills = 0;
  std::optional<SavedLife> saved;
  std::set<std::string> leftover;
  const auto began = Clock::now();

  const auto budget = kTimeBudgetPerKill * wanted;
  for (; kills < wanted && Clock::now() - began < budget; ++kills) {
    SCOPED_TRACE("kill " + std::to_string(kills + 1));
    RunningPlayer player(m_dir, random());
    const std::optional<std::string> loaded = player.LoadedLife();
    ASSERT_TRUE(loaded.has_value()) << "the start did not load its data folder";
    EXPECT_EQ(*loaded, saved ? saved->description : "none") << "the start loads the life the last kill left";
    for (const std::string& name : leftover)
      EXPECT_FALSE(std::filesystem::exists(m_dir / name)) << name << " outlived the next start";

    // A whole life takes the player far less than the random wait, so a kill after it nearly
    // always finds a later life than the one loaded: every fourth kill strikes in one of the
    // loaded life's own first saves instead, to see that the start played on it.
    const bool intoTheLoadedLife = kills % 4 == 3;
    if (!intoTheLoadedLife) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    const bool inAWrite = intoTheLoadedLife ? writes.WaitForTheNextMade(kWriteWaitMs, IsSaveTempFile).has_value()
                                            : kills % 2 == 1 && writes.WaitForTheNext(kWriteWaitMs);
    if (inAWrite) {
      SpinFor(std::chrono::microseconds(intoWriteUs(random)));
      ++killsInWrites;
    }
    // The kernel drops the killed process's lock on the data folder before the wait returns, so
    // the next start may come at once.
    ASSERT_TRUE(player.Kill()) << "the player ended before its kill";

    leftover = TempFilesIn(m_dir);
    if (!leftover.empty()) ++tempFilesLeft;
    const std::optional<SavedLife> after = ReadSave();
    if (HasFailure()) return;
    ASSERT_TRUE(after || !saved) << "a kill lost the save file";
    ++tally[Compare(saved, after)];
    saved = after;
  }

  std::cout << kills << " kills in "
            << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count() << " s, "
            << killsInWrites << " of them as a write began; " << tempFilesLeft
            << " left a temp file, which the next start removed:\n";
  for (const auto& [left, count] : tally) std::cout << "  " << count << " left " << Describe(left) << "\n";
  EXPECT_GE(kills, std::min(wanted, 10)) << "too few kills within the time budget";
  EXPECT_GT(tally[Left::ALaterYearOfIt], 0) << "no start played on the life it loaded";
}

}  // namespace
}  // namespace kestrum::autoplay
