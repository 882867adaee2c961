// The file-backed preference store: restarts, damaged files, atomic saves.
#include "platform/services/FilePreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/PlatformLog.h"
#include "platform/testing/FakeDataFolder.h"

namespace kestrum {
namespace {

// Runs FilePreferenceStore against real files in a scratch folder and checks what a restart would
// see. A restart is played by building another store over the same folder, so only what reached
// the disk should come back. Tests either save through one store and read through the next, or
// plant raw bytes under kFile and look at the file names, the bytes kept aside and the error
// count. That count and the quiet flag belong to PlatformLog and outlast a single test, so the
// fixture resets them. A fake folder stands in where a file has to refuse reading.
constexpr const char* kFile = FilePreferenceStore::kDefaultFileName;

class PreferenceStoreTest : public testing::Test {
protected:
  void SetUp() override {
    // Process id plus test name keep parallel runs of the test binary out of each other's folder.
    m_dir = std::filesystem::temp_directory_path() /
            ("kestrum-prefs-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    PlatformLog::ResetErrorCount();
  }
  void TearDown() override {
    std::filesystem::remove_all(m_dir);
    // Tests here turn quiet on and leave it on, so it is undone at this point, which also covers a
    // test left early by a failed ASSERT.
    PlatformLog::SetQuiet(false);
    PlatformLog::ResetErrorCount();
  }

  // The temporary stream is flushed and closed at the end of the statement, so a store built on
  // the next line reads the complete file. Binary mode and the string's own length carry zero
  // bytes and line breaks through unchanged.
  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream(m_dir / name, std::ios::binary) << bytes;
  }
  // A missing file gives an empty string, just like an empty one, so tests that care about
  // presence compare FileNames as well.
  std::string ReadRaw(const std::string& name) const {
    std::ifstream in(m_dir / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) names.push_back(entry.path().filename());
    // Directory order is unspecified. The sort is by text, not by number, so a suffix of 1000
    // comes before 998.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path m_dir;
};

TEST_F(PreferenceStoreTest, AwkwardTextsSurviveARestart) {
  // Keys are put to the same trial as values, hence the last row. The embedded nul needs its
  // length spelled out: 6 + 1 + 5 = 12 bytes, where a plain literal would end after "before".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"quotes", R"(Ann "Nan" O'Lee)"},
      {"backslashes", R"(C:\names\new \u0041 \")"},
      {"line breaks", "first\nsecond\r\nthird\tend"},
      {"accents", "José Ñúñez Müller"},
      {"emoji", "👩‍👩‍👧 🇯🇵"},
      {"other scripts", "山田 太郎 محمد"},
      {"record separators", "Ann|Lee|1,Tom|Ray|0"},
      {"looks like json", R"({"misc1": 15, "gdpr": "1"})"},
      {"embedded nul", std::string("before\0after", 12)},
      {"control bytes", "\x01\x1f\x7f"},
      {"empty", ""},
      {"long", std::string(100000, 'x')},
      {"key with \"quotes\"\nand a line break", "value"},
  };
  {
    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    for (const auto& [key, value] : cases) store.SetString(key, value);
    ASSERT_TRUE(store.Save());
  }
  FileDataFolder folder(m_dir.string());
  FilePreferenceStore restarted(folder);
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(restarted.HasKey(key));
    // A fallback that is not empty tells a stored empty text from a lost key.
    EXPECT_EQ(restarted.GetString(key, "fallback"), value);
  }
  EXPECT_EQ(PlatformLog::ErrorCount(), 0u);
}

TEST_F(PreferenceStoreTest, IntegersSurviveARestartAndTypesDoNotMix) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"LivesCompleted", 0}, {"SoundVolume", 1}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
  {
    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    for (const auto& [key, value] : cases) store.SetInt(key, value);
    store.SetString("Misc1", "15");
    ASSERT_TRUE(store.Save());
  }
  FileDataFolder folder(m_dir.string());
  FilePreferenceStore restarted(folder);
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(restarted.GetInt(key, 77), value);
    EXPECT_EQ(restarted.GetString(key, "not a text"), "not a text");
  }
  EXPECT_EQ(restarted.GetInt("Misc1", 10), 10) << "a text that holds digits is still a text";
  EXPECT_EQ(restarted.GetInt("missing", 5), 5);
  EXPECT_FALSE(restarted.HasKey("missing"));
}

TEST_F(PreferenceStoreTest, ValuesWrittenByOthersThatAreNoIntReadAsTheFallback) {
  // The two large numbers lie outside int: 4294967296 is 2^32 and would become 0 if cut to 32
  // bits, and -2147483649 is INT_MIN - 1 and would wrap to INT_MAX. Neither result equals the
  // fallback -9, so silent narrowing would be noticed.
  WriteRaw(kFile, R"({"fraction": 1.5, "too big": 4294967296, "too small": -2147483649,
                      "list": [1, 2], "flag": true, "nothing": null, "kept": 3})");
  FileDataFolder folder(m_dir.string());
  FilePreferenceStore store(folder);
  for (const char* key : {"fraction", "too big", "too small", "list", "flag", "nothing"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.GetInt(key, -9), -9);
    EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
  }
  EXPECT_EQ(store.GetInt("kept"), 3);
  EXPECT_EQ(PlatformLog::ErrorCount(), 0u) << "a valid object is not damaged";
}

TEST_F(PreferenceStoreTest, MalformedUtf8ReadsTheSameBeforeAndAfterARestart) {
  const std::string typed = "Ann\xff\xfe Lee\xc3";  // stray bytes and a cut-off sequence
  std::string before;
  {
    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    store.SetString("CustomPersons", typed);
    // Taken before the save, so a store that changed the text only while writing would give a
    // different answer after the restart. The test leaves open what becomes of the bad bytes.
    before = store.GetString("CustomPersons");
    ASSERT_TRUE(store.Save());
  }
  FileDataFolder folder(m_dir.string());
  FilePreferenceStore restarted(folder);
  EXPECT_EQ(restarted.GetString("CustomPersons"), before);
  EXPECT_NE(before.find("Ann"), std::string::npos);
  EXPECT_NE(before.find(" Lee"), std::string::npos);
  // A file holding malformed UTF-8 counts as damaged, so zero errors also shows that the saved
  // file was well formed.
  EXPECT_EQ(PlatformLog::ErrorCount(), 0u);
}

TEST_F(PreferenceStoreTest, OnlySavedChangesSurviveARestart) {
  {
    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    store.SetInt("LivesCompleted", 4);
    store.SetString("GDPR", "1");
    ASSERT_TRUE(store.Save());
    store.DeleteKey("GDPR");
    store.SetInt("LivesCompleted", 5);  // never saved
  }
  {
    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    EXPECT_EQ(store.GetInt("LivesCompleted"), 4);
    EXPECT_EQ(store.GetString("GDPR"), "1");
    // Deletion needs a save of its own; the third store then misses the key while the untouched
    // number is still 4.
    store.DeleteKey("GDPR");
    ASSERT_TRUE(store.Save());
  }
  FileDataFolder folder(m_dir.string());
  FilePreferenceStore store(folder);
  EXPECT_FALSE(store.HasKey("GDPR"));
  EXPECT_EQ(store.GetInt("LivesCompleted"), 4);
}

TEST_F(PreferenceStoreTest, ADamagedFileReadsAsEmptyAndIsKeptAside) {
  // Valid JSON is not enough: an array or a bare text at the top level counts as damage, and so
  // does a file of zero length. The cut-off row has a complete LivesCompleted before the break,
  // yet nothing is salvaged from it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cut off", R"({"LivesCompleted": 3, "CustomPers)"},
      {"not json", "LivesCompleted=3"},
      {"an array", "[1, 2, 3]"},
      {"a bare text", "\"LivesCompleted\""},
      {"empty", ""},
      {"binary", std::string("\x00\xff\x13\x37", 4)},
      {"malformed utf-8 in a text", "{\"CustomPersons\": \"Ann\xff\"}"},
      {"deeply nested", std::string(200000, '[')},
  };
  PlatformLog::SetQuiet(true);
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // A fresh folder per row restarts the numbering, so the copy is .damaged-1 each time.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    PlatformLog::ResetErrorCount();
    WriteRaw(kFile, bytes);

    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("LivesCompleted"));
    EXPECT_FALSE(store.HasKey("CustomPersons"));
    EXPECT_EQ(PlatformLog::ErrorCount(), 1u);
    const std::string aside = std::string(kFile) + ".damaged-1";
    // One name in the list means the file was moved, not copied, and that no replacement is
    // written until a save.
    ASSERT_EQ(FileNames(), std::vector<std::string>{aside});
    EXPECT_EQ(ReadRaw(aside), bytes) << "the damaged copy keeps every byte";

    store.SetInt("LivesCompleted", 1);
    ASSERT_TRUE(store.Save());
    FilePreferenceStore restarted(folder);
    EXPECT_EQ(restarted.GetInt("LivesCompleted"), 1);
    EXPECT_EQ(ReadRaw(aside), bytes);
  }
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
  PlatformLog::SetQuiet(true);
  FileDataFolder folder(m_dir.string());
  WriteRaw(kFile, "first damage");
  { FilePreferenceStore store(folder); }
  WriteRaw(kFile, "second damage");
  { FilePreferenceStore store(folder); }
  const std::string aside = std::string(kFile) + ".damaged-";
  EXPECT_EQ(FileNames(), (std::vector<std::string>{aside + "1", aside + "2"}));
  EXPECT_EQ(ReadRaw(aside + "1"), "first damage");
  EXPECT_EQ(ReadRaw(aside + "2"), "second damage");
}

TEST_F(PreferenceStoreTest, HugeAndDeeplyNestedFilesGiveDefaultsAtOnce) {
  // The three texts are well-formed JSON, two of them with a plain LivesCompleted at the front,
  // but their depth or size makes the store treat them as damaged.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"100,000 levels in a value", "{\"LivesCompleted\": 3, \"Misc1\": " + std::string(100000, '[') +
                                        std::string(100000, ']') + "}"},
      {"1,000,000 levels of objects", [] {
         std::string text;
         for (int i = 0; i < 1000000; ++i) text += "{\"a\":";
         return text + "1" + std::string(1000000, '}');
       }()},
      {"a 200 MB text", "{\"LivesCompleted\": 3, \"Misc1\": \"" + std::string(size_t{200} << 20, 'x') + "\"}"},
  };
  PlatformLog::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    WriteRaw(kFile, c.bytes);
    PlatformLog::ResetErrorCount();

    const auto start = std::chrono::steady_clock::now();
    FileDataFolder folder(m_dir.string());
    FilePreferenceStore store(folder);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);  // catches a hang (the old parser never came back); speed is not measured here
    EXPECT_FALSE(store.HasKey("LivesCompleted"));
    EXPECT_EQ(PlatformLog::ErrorCount(), 1u);
    EXPECT_EQ(FileNames(), std::vector<std::string>{std::string(kFile) + ".damaged-1"});
    store.SetInt("LivesCompleted", 1);
    EXPECT_TRUE(store.Save());
  }
}

TEST_F(PreferenceStoreTest, OnlyTheNewestFewDamagedCopiesAreKept) {
  PlatformLog::SetQuiet(true);
  const std::string aside = std::string(kFile) + ".damaged-";
  // What a folder looks like after many damaged starts of an earlier version that kept them all.
  for (int n = 1; n <= 999; ++n) WriteRaw(aside + std::to_string(n), "old damage " + std::to_string(n));
  FileDataFolder folder(m_dir.string());
  WriteRaw(kFile, "new damage");
  { FilePreferenceStore store(folder); }
  // The new copy takes the highest number plus one, 999 + 1 = 1000, and the three highest are
  // kept. Sorted as text, 1000 stands first.
  EXPECT_EQ(FileNames(), (std::vector<std::string>{aside + "1000", aside + "998", aside + "999"}));
  EXPECT_EQ(ReadRaw(aside + "1000"), "new damage");
  EXPECT_EQ(ReadRaw(aside + "999"), "old damage 999");

  for (int start = 0; start < 5; ++start) {
    WriteRaw(kFile, "damage " + std::to_string(start));
    FilePreferenceStore store(folder);
  }
  // Five more starts used 1001 to 1005, start n taking 1001 + n, so the last three remain and 1005
  // holds the text of start 4.
  EXPECT_EQ(FileNames(), (std::vector<std::string>{aside + "1003", aside + "1004", aside + "1005"}));
  EXPECT_EQ(ReadRaw(aside + "1005"), "damage 4");
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
  PlatformLog::SetQuiet(true);
  FakeDataFolder folder;
  folder.WriteFileAtomically(kFile, R"({"LivesCompleted": 9})");
  folder.SetUnreadable(kFile, true);

  FilePreferenceStore store(folder);
  EXPECT_FALSE(store.HasKey("LivesCompleted"));
  // The save below writes under kFile again, which would destroy the old content had it not been
  // moved first.
  store.SetInt("LivesCompleted", 1);
  ASSERT_TRUE(store.Save());

  const std::string aside = std::string(kFile) + ".damaged-1";
  ASSERT_TRUE(folder.Exists(aside));
  folder.SetUnreadable(aside, false);
  EXPECT_EQ(folder.ReadFile(aside), R"({"LivesCompleted": 9})");
  EXPECT_EQ(PlatformLog::ErrorCount(), 1u);
}

TEST_F(PreferenceStoreTest, ASaveThatDiesBeforeTheRenameKeepsTheOldFileAndRetriesLater) {
  PlatformLog::SetQuiet(true);
  FileDataFolder folder(m_dir.string());
  FilePreferenceStore store(folder);
  store.SetInt("LivesCompleted", 2);
  ASSERT_TRUE(store.Save());
  const std::string saved = ReadRaw(kFile);

  store.SetInt("LivesCompleted", 3);
  // The exception interrupts the save just before the new content takes the place of the old file.
  // Save must turn it into false and one logged error, not let it through.
  folder.before_rename = [] { throw std::runtime_error("power cut"); };
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(PlatformLog::ErrorCount(), 1u);
  EXPECT_EQ(ReadRaw(kFile), saved);
  EXPECT_EQ(FileNames(), std::vector<std::string>{kFile}) << "no temp file is left behind";
  EXPECT_EQ(store.GetInt("LivesCompleted"), 3) << "the change is still in memory";
  {
    FilePreferenceStore restarted(folder);
    EXPECT_EQ(restarted.GetInt("LivesCompleted"), 2);
  }

  folder.before_rename = nullptr;
  ASSERT_TRUE(store.Save()) << "the unsaved change is written by the next save";
  FilePreferenceStore restarted(folder);
  EXPECT_EQ(restarted.GetInt("LivesCompleted"), 3);
}

}  // namespace
}  // namespace kestrum
