// Replays the save reader's fuzz corpora, of the codec's test records and of the game's lives, through
// their fuzz checks, each file also cut short and with single bits flipped: cut at every length (a
// life, many times larger, at every length of its first bytes and at every few after them); every
// bit of the first bytes flipped, where the outer headers are, and one bit of every byte after them
// (of every few, in a life; a different bit from byte to byte).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/fuzz/CorpusFiles.h"
#include "tests/fuzz/SaveReaderFuzz.h"

namespace kestrum {
namespace {

// Every file of the folder, cut and flipped as above, through the check; past the first bytes, cut
// and flipped at every `stride`-th byte.
void ReplayCorpus(const std::filesystem::path& folder, std::string (*check)(std::string_view), size_t stride) {
  constexpr size_t kEveryLengthUpTo = 512;
  const auto files = CorpusFiles(folder);
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = Contents(file);
    EXPECT_EQ(check(bytes), "");
    for (size_t length = 0; length < bytes.size(); length += length < kEveryLengthUpTo ? 1 : stride) {
      const std::string problem = check(std::string_view(bytes).substr(0, length));
      ASSERT_EQ(problem, "") << "cut to " << length << " bytes";
    }
    constexpr size_t kEveryBitUpTo = 64;
    std::string flipped = bytes;
    for (size_t at = 0; at < bytes.size(); at += at < kEveryBitUpTo ? 1 : stride) {
      for (int bit = 0; bit < 8; ++bit) {
        if (at >= kEveryBitUpTo && bit != static_cast<int>(at % 8)) continue;
        flipped[at] = static_cast<char>(bytes[at] ^ (1 << bit));
        const std::string problem = check(flipped);
        flipped[at] = bytes[at];
        ASSERT_EQ(problem, "") << "bit " << bit << " of byte " << at << " flipped";
      }
    }
  }
}

TEST(SaveCorpusReplay, EveryFileTruncationAndBitFlipPassesTheFuzzCheck) {
  ReplayCorpus(KESTRUM_TEST_SOURCE_DIR "/fuzz/corpus/save", &CheckSaveReaderOn, 1);
}

TEST(SaveCorpusReplay, EveryGameLifeTruncationAndBitFlipPassesTheGameLifeCheck) {
  ReplayCorpus(KESTRUM_TEST_SOURCE_DIR "/fuzz/corpus/life", &CheckLifeSaveFileOn, 7);
}

}  // namespace
}  // namespace kestrum
