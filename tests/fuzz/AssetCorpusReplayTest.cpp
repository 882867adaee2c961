// Replays the asset reader's fuzz corpus through the fuzz check, each file also cut short at every
// length, so a cut inside a quote, a cell or a placeholder is covered too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "data/PalimorDataHub.h"
#include "tests/fuzz/AssetReaderFuzz.h"

namespace kestrum {
namespace {

TEST(AssetCorpusReplay, EveryFileAndTruncationPassesTheFuzzCheck) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KESTRUM_TEST_SOURCE_DIR "/fuzz/corpus/asset")) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    const std::string bytes = contents.str();
    for (size_t length = 0; length <= bytes.size(); ++length) {
      ASSERT_EQ(CheckAssetReaderOn(std::string_view(bytes).substr(0, length)), "") << "cut to " << length;
    }
  }
  PalimorDataHub::UnloadAllSets();
  PalimorDataHub::SetResourceLoader(nullptr);
}

}  // namespace
}  // namespace kestrum
