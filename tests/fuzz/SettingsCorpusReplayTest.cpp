// Replays the settings readers' fuzz corpus through the fuzz check, each file also cut short at
// every length, so a cut inside a string, an escape or a number is covered too.
#include <gtest/gtest.h>

#include "tests/fuzz/CorpusFiles.h"
#include "tests/fuzz/SettingsReaderFuzz.h"

namespace kestrum {
namespace {

TEST(SettingsCorpusReplay, EveryFileAndTruncationPassesTheFuzzCheck) {
  const auto files = CorpusFiles(KESTRUM_TEST_SOURCE_DIR "/fuzz/corpus/settings");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = Contents(file);
    for (size_t length = 0; length <= bytes.size(); ++length)
      ASSERT_EQ(CheckSettingsReaderOn(std::string_view(bytes).substr(0, length)), "") << "cut to " << length;
  }
}

}  // namespace
}  // namespace kestrum
