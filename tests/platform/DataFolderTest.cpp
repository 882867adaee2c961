// Whole-file reads and atomic writes of the data folder.
#include "platform/services/DataFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/services/DataFolderLock.h"

namespace kestrum {
namespace {

class DataFolderTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folder. The folder is only cleared, not made, so a test can also see how a missing folder
    // behaves.
    m_dir = std::filesystem::temp_directory_path() /
            ("kestrum-datafolder-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  size_t FilesInFolder() const {
    size_t n = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(m_dir)) ++n;
    return n;
  }

  std::filesystem::path m_dir;
};

TEST_F(DataFolderTest, WriteThenReadGivesTheSameBytes) {
  FileDataFolder folder(m_dir.string());
  EXPECT_FALSE(folder.ReadFile("gamedatainfo").has_value());
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end: three bytes and the five of " life" make 8.
  const std::string bytes("\x00\x01\xff life", 8);
  folder.WriteFileAtomically("gamedatainfo", bytes);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), bytes);
  folder.WriteFileAtomically("gamedatainfo", "");
  // An empty file reads as an empty string, which is not the same as the missing value of a file
  // that does not exist.
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), std::string());
}

TEST_F(DataFolderTest, WriteInterruptedBeforeRenameKeepsTheOldFile) {
  FileDataFolder folder(m_dir.string());
  folder.WriteFileAtomically("gamedatainfo", "old life");
  // The hook runs when the new bytes are in the temp file but the real name still belongs to the
  // old file.
  folder.before_rename = [] { throw std::runtime_error("killed"); };
  EXPECT_THROW(folder.WriteFileAtomically("gamedatainfo", "new life"), std::runtime_error);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), "old life");
  EXPECT_EQ(FilesInFolder(), 1u) << "the temp file is cleaned up";
}

TEST_F(DataFolderTest, UnsafeNamesAreRefused) {
  FileDataFolder folder(m_dir.string());
  for (const char* name : {"", ".", "..", "../escape", "a/b"}) {
    SCOPED_TRACE(name);
    // A bad name makes a write throw, while a read only answers that there is no such file.
    EXPECT_THROW(folder.WriteFileAtomically(name, "x"), std::runtime_error);
    EXPECT_FALSE(folder.ReadFile(name).has_value());
  }
}

TEST_F(DataFolderTest, WriteIntoAnUnwritablePlaceReportsTheError) {
  std::filesystem::create_directories(m_dir);
  std::ofstream(m_dir / "blocker") << "a file where a folder should be";
  // The folder's own path is a regular file, so no folder can be made there.
  FileDataFolder folder((m_dir / "blocker").string());
  EXPECT_THROW(folder.WriteFileAtomically("gamedatainfo", "x"), std::runtime_error);
}

// Runs `work` in a child process and waits for it; the child's exit status.
template <class Work>
int InChildProcess(Work work) {
  const pid_t child = ::fork();
  // The child leaves through _exit, so it neither runs on into the parent's tests nor flushes
  // output buffers copied from the parent.
  if (child == 0) {
    work();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // This is the raw status from waitpid, so callers need macros such as WIFSIGNALED to read it.
  return status;
}

std::vector<std::string> TempFilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (FileDataFolder::IsTempFileName(entry.path().filename().string())) names.push_back(entry.path().filename());
  return names;
}

TEST_F(DataFolderTest, OnlyTheLockHolderRemovesTheTempFilesOfWritersKilledBeforeTheirRename) {
  FileDataFolder(m_dir.string()).WriteFileAtomically("gamedatainfo", "old life");
  // A writer that dies between creating its temp file and renaming it, by a real SIGKILL.
  const int status = InChildProcess([this] {
    const DataFolderLock lock(m_dir.string());
    FileDataFolder writer(m_dir.string());
    writer.before_rename = [] { ::raise(SIGKILL); };
    writer.WriteFileAtomically("gamedatainfo", "new life");
  });
  // Death by a signal proves that the writer got as far as the hook. SIGKILL allows no cleanup, so
  // its temp file stays, while the system releases its lock.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(TempFilesIn(m_dir).size(), 1u);
  // "draft" has five characters after ".tmp-", and the pattern wants six.
  std::ofstream(m_dir / "notes.tmp-draft") << "not one of ours: the name does not fit the pattern";

  // A live writer holds the lock and stands between its write and its rename: however old its
  // temp file, nobody else removes it, and its save lands.
  int go[2];
  // The live writer blocks on this pipe inside its hook until the parent writes a byte, which
  // holds it between write and rename for as long as the checks need.
  ASSERT_EQ(::pipe(go), 0);
  const pid_t live = ::fork();
  if (live == 0) {
    const DataFolderLock lock(m_dir.string());
    FileDataFolder writer(m_dir.string());
    writer.before_rename = [&] {
      char byte;
      if (::read(go[0], &byte, 1) != 1) ::_exit(2);
    };
    // The exit code tells the failures apart: 2 when the pipe could not be read, 3 when the lock
    // was not held. So 0 means that the save was made under the lock.
    writer.WriteFileAtomically("gamedatainfo", "live life");
    ::_exit(lock.Held() ? 0 : 3);
  }
  // Waits up to 2000 x 5 ms, ten seconds, for the second temp file; the first is the dead
  // writer's.
  for (int i = 0; i < 2000 && TempFilesIn(m_dir).size() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(TempFilesIn(m_dir).size(), 2u) << "the live writer never began";
  {
    const DataFolderLock notHeld(m_dir.string());
    EXPECT_TRUE(notHeld.InUse());
    // Passing a lock is not enough: one that is not held removes nothing, and neither does the one
    // below, which is held but belongs to another folder.
    FileDataFolder(m_dir.string()).RemoveStaleTempFiles(notHeld);
    const DataFolderLock elsewhere((m_dir / "other").string());
    ASSERT_TRUE(elsewhere.Held());
    FileDataFolder(m_dir.string()).RemoveStaleTempFiles(elsewhere);
  }
  EXPECT_EQ(TempFilesIn(m_dir).size(), 2u);
  ASSERT_EQ(::write(go[1], "x", 1), 1);
  int liveStatus = 0;
  ::waitpid(live, &liveStatus, 0);
  ::close(go[0]);
  ::close(go[1]);
  EXPECT_TRUE(WIFEXITED(liveStatus) && WEXITSTATUS(liveStatus) == 0) << liveStatus;
  EXPECT_EQ(FileDataFolder(m_dir.string()).ReadFile("gamedatainfo"), "live life");

  // The next holder: every temp file left is a dead writer's.
  const DataFolderLock next(m_dir.string());
  ASSERT_TRUE(next.Held());
  FileDataFolder(m_dir.string()).RemoveStaleTempFiles(next);
  EXPECT_TRUE(TempFilesIn(m_dir).empty());
  EXPECT_EQ(FileDataFolder(m_dir.string()).ReadFile("gamedatainfo"), "live life");
  EXPECT_TRUE(std::filesystem::exists(m_dir / "notes.tmp-draft"));
}

TEST_F(DataFolderTest, TempFileNamesAreTheWritersPatternOnly) {
  // A name fits when something stands before ".tmp-" and exactly six letters or digits follow. The
  // second list breaks this with nothing in front, five or seven characters, or a dot among the
  // six.
  for (const char* name : {"gamedatainfo.tmp-a1B2c3", "preferences.json.tmp-XXXXXX"})
    EXPECT_TRUE(FileDataFolder::IsTempFileName(name)) << name;
  for (const char* name : {".tmp-a1B2c3", "gamedatainfo", "gamedatainfo.tmp-a1B2c", "gamedatainfo.tmp-a1B2c3d",
                           "gamedatainfo.tmp-a1B2c.", "gamedatainfo.damaged-1"})
    EXPECT_FALSE(FileDataFolder::IsTempFileName(name)) << name;
}

TEST_F(DataFolderTest, ReadsRefuseFilesLargerThanTheirLimit) {
  FileDataFolder folder(m_dir.string());
  folder.WriteFileAtomically("gamedatainfo", std::string(1000, 'x'));
  // The limit is inclusive: 1000 bytes pass a limit of 1000. At 999 the read gives nothing at all
  // rather than the first 999 bytes.
  EXPECT_EQ(folder.ReadFile("gamedatainfo", 1000)->size(), 1000u);
  EXPECT_FALSE(folder.ReadFile("gamedatainfo", 999).has_value());
  EXPECT_EQ(folder.ReadFile("gamedatainfo")->size(), 1000u);
  // The default limit, with a sparse file that costs no disk space.
  std::filesystem::resize_file(m_dir / "gamedatainfo", DataFolder::kMaxFileBytes + 1);
  EXPECT_FALSE(folder.ReadFile("gamedatainfo").has_value());
  std::filesystem::resize_file(m_dir / "gamedatainfo", 0);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), std::string());
}

TEST_F(DataFolderTest, ListsAndRemovesItsPlainFiles) {
  FileDataFolder folder(m_dir.string());
  EXPECT_TRUE(folder.ListFiles().empty()) << "no folder yet";
  folder.WriteFileAtomically("b", "2");
  folder.WriteFileAtomically("a", "1");
  std::filesystem::create_directories(m_dir / "sub");
  // The names come back sorted, although "b" was written first, and the subfolder is left out.
  EXPECT_EQ(folder.ListFiles(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(folder.RemoveFile("a"));
  // False means that nothing was removed, whether because the file is already gone or, as below,
  // because the name leads out of the folder.
  EXPECT_FALSE(folder.RemoveFile("a"));
  EXPECT_FALSE(folder.RemoveFile("../a"));
  EXPECT_EQ(folder.ListFiles(), std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace kestrum
