// Two starts on one data folder, as real processes: the random player's own executable, which takes
// the folder's lock as the game does. A second start timed into the first one's write (the first
// stopped there) finds the folder in use, ends with a clear error, leaves the folder byte for byte
// as it was, and the first one's save lands. Two starts on a damaged save keep the first one's
// life: the damaged file kept aside once, the life it saved in place. A file-size limit below the
// save fails the saves, not the process.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderLock.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/tools/FolderWrites.h"
#include "tests/tools/RunningPlayer.h"

namespace kestrum::autoplay {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Saves of the first start that a second start meets inside their write.
constexpr int kTimedStarts = 20;
// Writes waited for before giving up on meeting that many.
constexpr int kMaxWrites = 400;
constexpr int kWriteWaitMs = 5000;
// The status the player ends with on a folder in use.
constexpr int kInUseStatus = 3;

struct Ended {
  int status = -1;  // the exit status; 128 + the signal when one ended it
  std::string output;
};

// Runs the player to its end with its output and log together.
Ended RunPlayer(const std::vector<std::string>& arguments) {
  std::string command = std::string("'") + KESTRUM_AUTOPLAY_BINARY + "'";
  for (const std::string& argument : arguments)
    command += " '" + argument + "'";
  Ended ended;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return ended;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    ended.output.append(buffer, n);
  const int status = ::pclose(pipe);
  ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ended;
}

ino_t InodeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(TwoStartsTest, ASecondStartInsideTheFirstOnesWriteTouchesNothingAndLosesNoSave) {
  const lifesave::TempFolder folder;
  RunningPlayer first(folder.Path(), 9100);
  ASSERT_TRUE(first.LoadedLife().has_value()) << "the first start did not load its data folder";
  FolderWrites writes(folder.Path());
  int met = 0, landed = 0, writesSeen = 0;
  while (met < kTimedStarts && writesSeen < kMaxWrites) {
    const std::optional<std::string> temp = writes.WaitForTheNextMade(kWriteWaitMs, IsSaveTempFile);
    ASSERT_TRUE(temp.has_value()) << "the first start stopped saving";
    ++writesSeen;
    first.Stop();
    const ino_t written = InodeOf(folder.Path() / *temp);
    if (written == 0) {  // the write was over before the stop
      first.Continue();
      continue;
    }
    ++met;
    SCOPED_TRACE("second start " + std::to_string(met));
    const auto before = lifesave::FolderSnapshot(folder.Path());
    const Ended second = RunPlayer({"--lives", "1", "--seed", "1", "--data-dir", folder.Path().string()});
    EXPECT_EQ(second.status, kInUseStatus) << second.output;
    EXPECT_NE(second.output.find("is in use"), std::string::npos) << second.output;
    EXPECT_EQ(lifesave::FolderSnapshot(folder.Path()), before) << "the second start changed the folder";

    // Let the first one finish its write; the next one waits until this is checked.
    first.Continue();
    for (const auto until = Clock::now() + std::chrono::seconds(30);
         Clock::now() < until && fs::exists(folder.Path() / *temp);)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    first.Stop();
    if (InodeOf(folder.Path() / kSaveFileName) == written) ++landed;
    first.Continue();
    if (HasFailure()) break;
  }
  ASSERT_TRUE(first.Kill()) << "the first start ended while it played";
  std::cout << met << " second starts inside " << writesSeen << " writes of the first; " << landed
            << " of those saves seen landing, " << met - landed << " replaced by a later one first\n";
  EXPECT_EQ(met, kTimedStarts) << "too few writes met inside";
  EXPECT_GT(landed, 0);
  const std::string log = first.Log();
  EXPECT_EQ(log.find("[kestrum error]"), std::string::npos) << "the first start failed:\n" << log;
}

TEST(TwoStartsTest, TwoStartsOnADamagedSaveKeepTheFirstOnesLife) {
  const std::string damaged = "\x81\xA4Hero\x93 a damaged life";
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const lifesave::TempFolder folder;
    lifesave::WriteBytes(folder.Path() / kSaveFileName, damaged);
    RunningPlayer first(folder.Path(), 9200 + round);
    ASSERT_EQ(first.LoadedLife(), "none");
    // The second start sees the same damaged file, at once.
    const Ended second = RunPlayer({"--lives", "1", "--seed", "2", "--data-dir", folder.Path().string()});
    EXPECT_EQ(second.status, kInUseStatus) << second.output;
    const fs::path aside = folder.Path() / (std::string(kSaveFileName) + ".damaged-1");
    // The first one's first save: the damaged file aside, then its life in place.
    for (const auto until = Clock::now() + std::chrono::seconds(60);
         Clock::now() < until && !(fs::exists(aside) && fs::exists(folder.Path() / kSaveFileName));)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(first.Kill());
    EXPECT_EQ(lifesave::ReadBytes(aside), damaged);
    EXPECT_FALSE(fs::exists(folder.Path() / (std::string(kSaveFileName) + ".damaged-2")))
        << "the first one's life was moved aside";
    const LifeSaveFile::Found found = LifeSaveFile::Load(FileDataFolder(folder.Path().string()));
    EXPECT_FALSE(found.damaged);
    EXPECT_NE(found.life, nullptr) << "the save holds the first one's life";
  }
}

TEST(TwoStartsTest, AFileSizeLimitBelowTheSaveFailsTheSavesNotTheProcess) {
  const lifesave::TempFolder folder;
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    const std::string data = folder.Path().string();
    ::execl(KESTRUM_AUTOPLAY_BINARY, KESTRUM_AUTOPLAY_BINARY, "--lives", "1", "--seed", "9300", "--data-dir",
            data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  std::string printed;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(output[0], buffer, sizeof buffer)) > 0)
    printed.append(buffer, static_cast<size_t>(n));
  ::close(output[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << printed;
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed saves are the player's failures\n" << printed;
  EXPECT_NE(printed.find("lives: 1"), std::string::npos) << printed;
  EXPECT_NE(printed.find("File too large"), std::string::npos) << printed;
  EXPECT_FALSE(fs::exists(folder.Path() / kSaveFileName)) << "no save fits under the limit";
}

}  // namespace
}  // namespace kestrum::autoplay
