// Whole-file reads and atomic writes of the data folder.
#include "platform/services/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kestrum {
namespace {

class DataFolderTest : public testing::Test {
protected:
  void SetUp() override {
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
  const std::string bytes("\x00\x01\xff life", 8);
  folder.WriteFileAtomically("gamedatainfo", bytes);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), bytes);
  folder.WriteFileAtomically("gamedatainfo", "");
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), std::string());
}

TEST_F(DataFolderTest, WriteInterruptedBeforeRenameKeepsTheOldFile) {
  FileDataFolder folder(m_dir.string());
  folder.WriteFileAtomically("gamedatainfo", "old life");
  folder.before_rename = [] { throw std::runtime_error("killed"); };
  EXPECT_THROW(folder.WriteFileAtomically("gamedatainfo", "new life"), std::runtime_error);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), "old life");
  EXPECT_EQ(FilesInFolder(), 1u) << "the temp file is cleaned up";
}

TEST_F(DataFolderTest, UnsafeNamesAreRefused) {
  FileDataFolder folder(m_dir.string());
  for (const char* name : {"", ".", "..", "../escape", "a/b"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(folder.WriteFileAtomically(name, "x"), std::runtime_error);
    EXPECT_FALSE(folder.ReadFile(name).has_value());
  }
}

TEST_F(DataFolderTest, WriteIntoAnUnwritablePlaceReportsTheError) {
  std::filesystem::create_directories(m_dir);
  std::ofstream(m_dir / "blocker") << "a file where a folder should be";
  FileDataFolder folder((m_dir / "blocker").string());
  EXPECT_THROW(folder.WriteFileAtomically("gamedatainfo", "x"), std::runtime_error);
}

}  // namespace
}  // namespace kestrum
