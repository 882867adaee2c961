// The data folder's lock: one holder at a time, in this process or another, gone with its process
// however it ends; a start that finds it held touches nothing; a folder where no lock can be taken
// is told apart from one in use.
#include "platform/services/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "platform/services/DataFolderInUse.h"
#include "tests/save/LifeSaveTestSupport.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kestrum-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_dir = m_root / "data";  // made by the first lock
  }
  void TearDown() override { fs::remove_all(m_root); }

  fs::path m_root;
  fs::path m_dir;
};

// The lock's state as a child process finds it.
DataFolderLock::State StateInAChild(const fs::path& dir) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(static_cast<int>(DataFolderLock(dir.string()).GetState()));
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<DataFolderLock::State>(WEXITSTATUS(status));
}

TEST_F(DataFolderLockTest, OneHolderAtATimeAndASecondStartTouchesNothing) {
  DataFolderLock first = DataFolderLock::TakeForTool(m_dir.string());
  ASSERT_TRUE(first.Held()) << first.Problem();
  EXPECT_TRUE(fs::is_regular_file(m_dir / DataFolderLock::kFileName));
  std::ofstream(m_dir / "gamedatainfo") << "a life";
  const auto before = lifesave::FolderSnapshot(m_dir);

  // Another process, and a second lock of this one, both find it in use.
  EXPECT_EQ(StateInAChild(m_dir), DataFolderLock::State::InUse);
  {
    const DataFolderLock second(m_dir.string());
    EXPECT_TRUE(second.InUse());
    EXPECT_TRUE(second.Problem().empty());
  }
  EXPECT_THROW(DataFolderLock::TakeForTool(m_dir.string()), DataFolderInUse);
  EXPECT_EQ(lifesave::FolderSnapshot(m_dir), before) << "a start that found the folder in use changed it";

  // A moved lock still holds; the holder gone, the next start takes it.
  const DataFolderLock moved(std::move(first));
  EXPECT_TRUE(moved.Held());
  EXPECT_FALSE(first.Held());
  EXPECT_EQ(StateInAChild(m_dir), DataFolderLock::State::InUse);
}

TEST_F(DataFolderLockTest, TheLockGoesWithItsProcessHoweverItEnds) {
  for (const int signal : {0, SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
      const DataFolderLock lock(m_dir.string());
      if (::write(ready[1], lock.Held() ? "y" : "n", 1) != 1) ::_exit(1);
      if (signal == 0) ::_exit(0);  // ends without releasing anything itself
      ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 'y');
    if (signal != 0) {
      EXPECT_EQ(DataFolderLock(m_dir.string()).GetState(), DataFolderLock::State::InUse);
      ::kill(holder, signal);
    }
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(DataFolderLock(m_dir.string()).Held());
  }
}

TEST_F(DataFolderLockTest, AFolderWhereNoLockCanBeTakenIsUnavailableNotInUse) {
  const fs::path lockFile = m_dir / DataFolderLock::kFileName;
  const struct {
    const char* what;
    fs::path folder;
    std::function<void()> place;
  } cases[] = {
      {"a file in the folder's place", m_root / "file", [this] { std::ofstream(m_root / "file") << "x"; }},
      {"a folder in the lock file's place", m_dir, [&] { fs::create_directories(lockFile); }},
      {"a named pipe in the lock file's place", m_dir,
       [&] {
         fs::create_directories(m_dir);
         ::mkfifo(lockFile.c_str(), 0600);
       }},
      {"a link in the lock file's place", m_dir,
       [&] {
         fs::create_directories(m_dir);
         fs::create_symlink(m_root / "elsewhere", lockFile);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_dir);
    fs::remove_all(m_root / "file");
    c.place();
    const auto start = std::chrono::steady_clock::now();
    const DataFolderLock lock(c.folder.string());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "the start stalled";
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable);
    EXPECT_FALSE(lock.Problem().empty());
    EXPECT_FALSE(fs::exists(m_root / "elsewhere")) << "a link was followed out of the folder";
  }
}

}  // namespace
}  // namespace kestrum
