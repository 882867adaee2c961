// Disks and folders that make every save fail, each tried in a child process through the game's own
// start (the data folder's lock, then the game): a file-size limit below the save, the folder gone
// without write permission, replaced by a file or by a link that loops, a disk that fills up, a disk
// made read-only, and a damaged save on a read-only disk. Each failure streak is told to the player
// once and logged once, the last whole save stays, no temp file is left, the process lives, and the
// saves land again once the fault ends. Mounts are made in the child's own mount namespace, so they
// end with it whatever happens to the test.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/PlatformLog.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "shell/SaveFailureNotice.h"
#include "tests/hostile/Contained.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/RandomPlayer.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using lifesave::ReadBytes;

#if defined(__SANITIZE_ADDRESS__)
constexpr auto kDeadline = 300s;
#else
constexpr auto kDeadline = 60s;
#endif

// What makes the saves fail, and what mends it. `prepare` runs before the game starts.
struct SaveFault {
  const char* what;
  std::function<void(const fs::path&)> begin;
  std::function<void(const fs::path&)> end;
  std::function<void(const fs::path&)> prepare = [](const fs::path&) {};
  std::string expected;
};

// Throws with the call and its errno when a call of the fault fails.
void Check(int result, const std::string& call) {
  if (result != 0) throw std::runtime_error(call + ": " + std::strerror(errno));
}

// The child's mounts stay its own and go with it.
void OwnMountNamespace() {
  Check(::unshare(CLONE_NEWNS), "unshare");
  Check(::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr), "making the mounts private");
}

void MountSmallDisk(const fs::path& folder) {
  OwnMountNamespace();
  fs::create_directories(folder);
  Check(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m,mode=0700"), "mounting a tmpfs");
}

void Remount(const fs::path& folder, unsigned long readOnly) {
  Check(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | readOnly, nullptr), "remounting");
}

std::vector<std::string> Notices(TestGame& game) {
  std::vector<std::string> messages;
  for (const AlertRequest& alert : game.Fakes().alerts.Shown())
    if (alert.title == SaveFailureNotice::kTitle) messages.push_back(alert.message);
  return messages;
}

bool TempFileIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (FileDataFolder::IsTempFileName(entry.path().filename().string())) return true;
  return false;
}

// The life in the save file as "name, age"; "none" without one.
std::string Saved(const fs::path& folder) {
  const lifesave::ScopedController reader;
  const auto life = LifeSaveFile::Decode(ReadBytes(folder / kSaveFileName));
  if (!life || !life->Hero) return "none";
  return (life->Hero->Name ? life->Hero->Name->FullName() : "") + ", " + std::to_string(life->Hero->Age);
}

std::string Playing(TestGame& game) {
  const PalimorSimHero& hero = game.Hero();
  return (hero.Name ? hero.Name->FullName() : "") + ", " + std::to_string(hero.Age);
}

// A year of a living hero: a new life first when the last one has ended.
void PlayAYear(lifesave::RandomPlayer& player) {
  if (!player.HeroAlive()) player.StartLife();
  player.PlayYear();
}

// Starts the game as the app does, saves a year, lets the fault fail three years' saves, mends it
// for a year and lets it fail one more; tells what the player and the log were told, and what the
// folder held.
std::string PlayThrough(const SaveFault& fault, const fs::path& folder) {
  PlatformLog::SetQuiet(true);
  fault.prepare(folder);
  const DataFolderLock lock(folder.string());
  if (!lock.Held()) return "no lock: " + lock.Problem();
  FileDataFolder(folder.string()).RemoveStaleTempFiles(lock);
  TestGame game(TestGame::Launch::PastSplash, folder);
  lifesave::RandomPlayer player(game, 4700);
  player.StartLife();
  player.PlayYear();
  const std::string saved = ReadBytes(folder / kSaveFileName);
  if (Saved(folder) != Playing(game)) return "the first save did not land";

  fault.begin(folder);
  PlatformLog::ResetErrorCount();
  for (int year = 0; year < 3; ++year)
    PlayAYear(player);
  const size_t errors = PlatformLog::ErrorCount();
  const std::vector<std::string> told = Notices(game);
  fault.end(folder);
  std::string outcome = told.size() == 1 ? "told once: " + told[0] : std::to_string(told.size()) + " notices";
  outcome += "; " + std::to_string(errors) + (errors == 1 ? " error" : " errors") + " logged";
  outcome += ReadBytes(folder / kSaveFileName) == saved ? ", the last save kept" : ", the save changed";
  if (TempFileIn(folder)) outcome += ", a temp file left";

  PlayAYear(player);
  outcome += Saved(folder) == Playing(game) ? "; then saved" : "; then not saved";
  fault.begin(folder);
  PlayAYear(player);
  fault.end(folder);
  outcome += Notices(game).size() == 2 ? ", and told again" : ", and not told again";
  return outcome;
}

std::string Expected(const std::string& reason) {
  return "told once: " + std::string(SaveFailureNotice::kMessageStart) + reason +
         "; 1 error logged, the last save kept; then saved, and told again";
}

void RunFaults(const std::vector<SaveFault>& faults) {
  for (const SaveFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    // Made and removed here: a child's mount on the data folder ends with the child, and only
    // then can the folder go.
    const lifesave::TempFolder folder;
    EXPECT_EQ(RunContained([&] { return PlayThrough(fault, folder / "data"); }, kDeadline).outcome,
              fault.expected);
  }
}

// The folder moved aside while `standIn` makes something take its place; `end` puts it back.
SaveFault InTheFoldersPlace(const char* what, std::function<void(const fs::path&)> standIn,
                            const char* reason) {
  return {what,
          [standIn](const fs::path& folder) {
            fs::rename(folder, folder.string() + ".away");
            standIn(folder);
          },
          [](const fs::path& folder) {
            fs::remove(folder);
            fs::rename(folder.string() + ".away", folder);
          },
          [](const fs::path&) {}, Expected(reason)};
}

TEST(SaveFaults, WritesThatFailAreToldOnceAndTheSavesLandAgainWhenTheFaultEnds) {
  const rlim_t unlimited = [] {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    return limit.rlim_max;
  }();
  RunFaults({
      {"a file-size limit below the save",
       [unlimited](const fs::path&) {
         const rlimit limit{4096, unlimited};
         Check(::setrlimit(RLIMIT_FSIZE, &limit), "setrlimit");
       },
       [unlimited](const fs::path&) {
         const rlimit limit{unlimited, unlimited};
         Check(::setrlimit(RLIMIT_FSIZE, &limit), "setrlimit");
       },
       [](const fs::path&) {}, Expected("the save file would be larger than the system allows")},
      // Root may write anywhere: its writes are refused as another user's, whose uid it takes back.
      {"a folder without write permission",
       [](const fs::path& folder) {
         if (::geteuid() == 0)
           Check(::seteuid(65534), "seteuid");
         else
           fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
       },
       [](const fs::path& folder) {
         if (::getuid() == 0)
           Check(::seteuid(0), "seteuid");
         else
           fs::permissions(folder, fs::perms::owner_all);
       },
       [](const fs::path&) {}, Expected("the game has no permission to write in its save folder")},
      InTheFoldersPlace(
          "a file in the folder's place", [](const fs::path& folder) { std::ofstream(folder) << "x"; },
          "something that is not a folder stands in the save folder's place"),
      InTheFoldersPlace(
          "a link that loops in the folder's place",
          [](const fs::path& folder) { fs::create_directory_symlink(folder, folder); },
          "the save folder's path leads round in a loop"),
  });
}

TEST(SaveFaults, DisksThatFillUpOrTurnReadOnlyAreToldOnceAndTheSavesLandAgain) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small or read-only disk needs root";
  RunFaults({
      {"a disk that fills up",
       [](const fs::path& folder) {
         std::ofstream filler(folder / "filler", std::ios::binary);
         const std::string block(64 << 10, 'x');
         while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
         }
       },
       [](const fs::path& folder) { fs::remove(folder / "filler"); }, MountSmallDisk,
       Expected("the disk is full")},
      {"a disk made read-only", [](const fs::path& folder) { Remount(folder, MS_RDONLY); },
       [](const fs::path& folder) { Remount(folder, 0); }, MountSmallDisk, Expected("the disk is read-only")},
  });
}

// The start finds a damaged save on a disk already read-only: the damaged file cannot be kept
// aside, so no save may replace it; that is told once, the file stays, and once the disk can be
// written again the file is kept aside and the new life saved.
std::string DamagedSaveOnAReadOnlyDisk(const fs::path& folder) {
  PlatformLog::SetQuiet(true);
  MountSmallDisk(folder);
  const std::string damaged = "\x81\xA4Hero\x93 not a hero";
  lifesave::WriteBytes(folder / kSaveFileName, damaged);
  Remount(folder, MS_RDONLY);
  const DataFolderLock lock(folder.string());
  std::string outcome = lock.Held() ? "locked" : "no lock";
  TestGame game(TestGame::Launch::PastSplash, folder);
  lifesave::RandomPlayer player(game, 4800);
  PlatformLog::ResetErrorCount();
  for (int year = 0; year < 4; ++year)
    PlayAYear(player);
  const std::vector<std::string> told = Notices(game);
  outcome += told.size() == 1 ? "; told once: " + told[0] : "; " + std::to_string(told.size()) + " notices";
  outcome += "; " + std::to_string(PlatformLog::ErrorCount()) + " logged";
  outcome +=
      ReadBytes(folder / kSaveFileName) == damaged ? ", the damaged file kept" : ", the damaged file changed";
  Remount(folder, 0);
  PlayAYear(player);
  outcome += ReadBytes(folder / (std::string(kSaveFileName) + ".damaged-1")) == damaged
                 ? "; then kept aside"
                 : "; then not kept aside";
  outcome += Saved(folder) == Playing(game) ? " and saved" : " and not saved";
  return outcome;
}

TEST(SaveFaults, ADamagedSaveOnAReadOnlyDiskIsToldOnceAndKeptAsideOnceItCanBe) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a read-only disk needs root";
  const lifesave::TempFolder folder;
  EXPECT_EQ(RunContained([&] { return DamagedSaveOnAReadOnlyDisk(folder / "data"); }, kDeadline).outcome,
            "no lock; told once: " + std::string(SaveFailureNotice::kMessageStart) +
                SaveFailureNotice::kDamagedFileInTheWay +
                "; 1 logged, the damaged file kept; then kept aside and saved");
}

}  // namespace
}  // namespace kestrum::test
