// Save files written by an earlier build of the game: each decodes to the life that build read
// from it and encodes to the very same bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "save/LifeSaveFile.h"
#include "tests/save/LifeSaveTestSupport.h"
#include "tests/save/SavedLifeFacts.h"

namespace lifesave {
namespace {

std::vector<std::filesystem::path> KeptSaves() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KESTRUM_TEST_SOURCE_DIR "/save/corpus"))
    if (entry.path().extension() == ".bin") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SaveCorpus, EveryKeptFileDecodesToTheSameLifeAndEncodesToTheSameBytes) {
  const auto files = KeptSaves();
  ASSERT_GE(files.size(), 3u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = ReadBytes(file);
    std::filesystem::path factsFile = file;
    factsFile.replace_extension(".facts");
    const std::string facts = ReadBytes(factsFile);
    ASSERT_FALSE(facts.empty());

    ScopedController controller;
    const auto life = LifeSaveFile::Decode(bytes);
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(SavedLifeFacts(*life), facts);
    const std::string again = LifeSaveFile::Encode(life);
    ASSERT_EQ(again.size(), bytes.size());
    const auto [at, unused] = std::mismatch(again.begin(), again.end(), bytes.begin());
    EXPECT_TRUE(at == again.end()) << "first difference at byte " << (at - again.begin());
  }
}

}  // namespace
}  // namespace lifesave
