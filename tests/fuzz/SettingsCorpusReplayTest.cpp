// Replays the settings readers' fuzz corpus through the fuzz check, each file also cut short at
// every length, so a cut inside a string, an escape or a number is covered too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/SettingsReaderFuzz.h"

namespace kestrum {
namespace {

TEST(SettingsCorpusReplay, EveryFileAndTruncationPassesTheFuzzCheck) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KESTRUM_TEST_SOURCE_DIR "/fuzz/corpus/settings"))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    const std::string bytes = contents.str();
    for (size_t length = 0; length <= bytes.size(); ++length)
      ASSERT_EQ(CheckSettingsReaderOn(std::string_view(bytes).substr(0, length)), "") << "cut to " << length;
  }
}

}  // namespace
}  // namespace kestrum
