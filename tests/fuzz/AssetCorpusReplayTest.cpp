// Replays the asset reader's fuzz corpus through the fuzz check, each file also cut short at every
// length, so a cut inside a quote, a cell or a placeholder is covered too.
#include <gtest/gtest.h>

#include "data/PalimorDataHub.h"
#include "tests/fuzz/AssetReaderFuzz.h"
#include "tests/fuzz/CorpusFiles.h"

namespace kestrum {
namespace {

TEST(AssetCorpusReplay, EveryFileAndTruncationPassesTheFuzzCheck) {
  const auto files = CorpusFiles(KESTRUM_TEST_SOURCE_DIR "/fuzz/corpus/asset");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = Contents(file);
    for (size_t length = 0; length <= bytes.size(); ++length) {
      ASSERT_EQ(CheckAssetReaderOn(std::string_view(bytes).substr(0, length)), "") << "cut to " << length;
    }
  }
  PalimorDataHub::UnloadAllSets();
  PalimorDataHub::SetResourceLoader(nullptr);
}

}  // namespace
}  // namespace kestrum
