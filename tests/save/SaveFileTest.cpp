// The save file in the data folder: atomic writes that keep the old file on failure, and reads
// that give no life for anything but a whole, well-formed value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>

#include "platform/services/DataFolder.h"
#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
#include "tests/save/SaveTestBytes.h"
#include "tests/save/SaveTestRecords.h"

namespace savetest {
namespace {

using kestrum::FileDataFolder;
using kestrum::kSaveFileName;
using kestrum::ReadSaveFile;
using kestrum::WriteSaveFile;

// A real folder that counts reads and can fail them.
class CountingFolder : public kestrum::DataFolder {
public:
  explicit CountingFolder(const std::string& path) : disk(path) {}
  // Counts before it can throw, so a failed read is counted too. The default for maxBytes is
  // repeated because C++ takes default arguments from the static type used in the call.
  std::optional<std::string> ReadFile(const std::string& name, size_t maxBytes = kMaxFileBytes) const override {
    ++reads;
    if (failWithBadAlloc) throw std::bad_alloc();
    return disk.ReadFile(name, maxBytes);
  }
  void WriteFileAtomically(const std::string& name, const std::string& bytes) override {
    disk.WriteFileAtomically(name, bytes);
  }
  bool Exists(const std::string& name) const override { return disk.Exists(name); }
  bool RenameFile(const std::string& from, const std::string& to) override { return disk.RenameFile(from, to); }
  bool RemoveFile(const std::string& name) override { return disk.RemoveFile(name); }
  std::vector<std::string> ListFiles() const override { return disk.ListFiles(); }
  std::string Path() const override { return disk.Path(); }

  // Open to the tests, which set its before_rename hook and read the file through it without
  // touching the count or the forced failure.
  FileDataFolder disk;
  // Has to be mutable because ReadFile is const.
  mutable int reads = 0;
  bool failWithBadAlloc = false;
};

class SaveFileTest : public testing::Test {
protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("kestrum-savefile-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_folder = std::make_unique<CountingFolder>(m_dir.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(m_dir);
    Effects() = SideEffects();
  }

  // Writes straight to the file, past the atomic write, so a test can put bytes there that no save
  // would produce.
  void PutFile(const std::string& bytes) {
    std::ofstream(m_dir / kSaveFileName, std::ios::binary) << bytes;
  }
  std::string FileBytes() const { return m_folder->disk.ReadFile(kSaveFileName).value_or("<none>"); }

  std::filesystem::path m_dir;
  std::unique_ptr<CountingFolder> m_folder;
};

TEST_F(SaveFileTest, ALifeIsWrittenAndReadBackWithOneRead) {
  const auto saved = MakeSampleLife();
  WriteSaveFile(*m_folder, saved);
  const auto life = ReadSaveFile<Life>(*m_folder);
  ASSERT_NE(life, nullptr);
  // The count runs from the start of the test, so writing must not read either.
  EXPECT_EQ(m_folder->reads, 1);
  EXPECT_EQ(life->Hero->Name->LastName, "Ruiz");
  // All of it, but for the sample's null record entry, which is dropped when read.
  ASSERT_EQ(saved->Hero->RecordArray.back(), nullptr);
  saved->Hero->RecordArray.pop_back();
  EXPECT_EQ(kestrum::EncodeSave(life), kestrum::EncodeSave(saved));
}

TEST_F(SaveFileTest, NoLifeIsTheSingleByteNilAndReadsAsNone) {
  // The typed null pointer tells the template its record type, which a plain nullptr could not.
  WriteSaveFile(*m_folder, std::shared_ptr<Life>());
  EXPECT_EQ(ToHex(FileBytes()), "C0");
  EXPECT_EQ(ReadSaveFile<Life>(*m_folder), nullptr);
}

TEST_F(SaveFileTest, WhatTheFileHoldsDecidesWhetherThereIsALife) {
  const std::string life = kestrum::EncodeSave(MakeSampleLife(1));
  struct Case {
    const char* name;
    std::string bytes;
    bool holdsLife;
  };
  // A lone byte holds no life, though DecodeSave itself accepts a single 80 as an empty map. With
  // one more byte, 80 00, it is a life, since bytes after the first whole value are ignored. A
  // leading nil means no life, even with a map after it.
  const std::vector<Case> cases = {
      {"empty", "", false},
      {"one byte", Hex("80"), false},
      {"nil and more", Hex("C0 80 80"), false},
      {"an empty map", Hex("80 00"), true},
      {"a life and trailing bytes", life + Hex("C1 FF 00"), true},
      {"a life cut short", life.substr(0, life.size() - 1), false},
      {"not a map", Hex("92 01 02"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(c.bytes);
    EXPECT_EQ(ReadSaveFile<Life>(*m_folder) != nullptr, c.holdsLife);
    EXPECT_EQ(FileBytes(), c.bytes) << "reading never changes the file";
  }
  std::filesystem::remove(m_dir / kSaveFileName);
  EXPECT_EQ(ReadSaveFile<Life>(*m_folder), nullptr) << "no file";
}

TEST_F(SaveFileTest, AnyFailureWhileReadingIsNoLife) {
  PutFile(kestrum::EncodeSave(MakeSampleLife(1)));
  // DecodeSave lets std::bad_alloc out; ReadSaveFile turns it into no life, whether the folder
  // throws it, as here, or a record's constructor does, as below.
  m_folder->failWithBadAlloc = true;
  EXPECT_EQ(ReadSaveFile<Life>(*m_folder), nullptr);

  m_folder->failWithBadAlloc = false;
  Effects().failNextHero = true;
  EXPECT_EQ(ReadSaveFile<Life>(*m_folder), nullptr);
}

TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousFile) {
  auto first = MakeSampleLife(1);
  WriteSaveFile(*m_folder, first);
  const std::string before = FileBytes();

  // Interrupted after the new bytes are on disk but before they replace the file.
  m_folder->disk.before_rename = [] { throw std::runtime_error("power cut"); };
  // The exception passes through to the caller, who thereby learns that the save did not happen.
  EXPECT_THROW(WriteSaveFile(*m_folder, MakeSampleLife(3)), std::runtime_error);
  EXPECT_EQ(FileBytes(), before);
  // Cleared so that the next write fails in the encoding and not in the hook.
  m_folder->disk.before_rename = nullptr;

  // Records that cannot be encoded never reach the file.
  auto loop = std::make_shared<Chain>();
  loop->Next = loop;
  EXPECT_THROW(WriteSaveFile(*m_folder, loop), kestrum::SaveFormatError);
  // Breaks the cycle; a record that owns itself would never be freed.
  loop->Next.reset();
  EXPECT_EQ(FileBytes(), before);

  // Counts every entry in the folder after both failed writes: only the save itself may remain.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir)) ++files;
  EXPECT_EQ(files, 1u) << "no temp file is left behind";
}

}  // namespace
}  // namespace savetest
