/*
 * Checks a shared string type: it reads and compares like ordinary text, its copies use the same
 * characters, and texts made by a batch are packed into common blocks. The tests go from single
 * values to sharing between copies, and then to blocks that must outlive their batch and may be
 * released on several threads.
 */
#include "platform/text/SharedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kestrum {
namespace {

TEST(SharedText, ReadsAndComparesLikeTheTextItHolds) {
  const SharedText empty;
  EXPECT_TRUE(empty.empty());
  // An empty text must still give a terminated string, not a null pointer.
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_EQ(empty, "");

  const SharedText acme("Acme Paper & Sons");
  EXPECT_EQ(acme.size(), 17u);
  EXPECT_STREQ(acme.c_str(), "Acme Paper & Sons");
  EXPECT_EQ(acme, "Acme Paper & Sons");
  EXPECT_EQ(acme, std::string("Acme Paper & Sons"));
  EXPECT_FALSE(acme == "Acme Paper");
  EXPECT_EQ(acme, SharedText(std::string("Acme Paper & Sons")));
  EXPECT_EQ(" at " + acme + ".", " at Acme Paper & Sons.");
  EXPECT_EQ(std::string("Work: ") + acme, "Work: Acme Paper & Sons");
  const std::string asText = acme;
  EXPECT_EQ(asText, "Acme Paper & Sons");
  std::ostringstream out;
  out << acme;
  EXPECT_EQ(out.str(), "Acme Paper & Sons");
  std::set<std::string> names;
  EXPECT_TRUE(names.insert(acme).second);
  // The second insert is refused because a separately built text converts to an equal std::string
  // key.
  EXPECT_FALSE(names.insert(SharedText("Acme Paper & Sons")).second);

  // A text with a NUL inside keeps all of its bytes.
  const SharedText withNul(std::string_view("a\0b", 3));
  // The length is passed in explicitly, since measuring the literal would stop at the NUL and give
  // 1.
  EXPECT_EQ(withNul.size(), 3u);
  EXPECT_EQ(withNul.view(), std::string_view("a\0b", 3));
}

TEST(SharedText, CopiesShareTheCharactersAndAssigningReplacesOnlyTheOne) {
  SharedText original("Harbour Motors of the North");
  SharedText copy = original;
  EXPECT_TRUE(copy.SharesRoomWith(original));
  // The same address proves that no characters were copied; equal text alone would not.
  EXPECT_EQ(copy.data(), original.data());

  copy = "Renamed";
  EXPECT_EQ(copy, "Renamed");
  EXPECT_EQ(original, "Harbour Motors of the North");
  EXPECT_FALSE(copy.SharesRoomWith(original));

  SharedText moved = std::move(original);
  EXPECT_EQ(moved, "Harbour Motors of the North");
  EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
  moved = moved;                  // self-assignment keeps it
  EXPECT_EQ(moved, "Harbour Motors of the North");
  moved = SharedText();
  EXPECT_TRUE(moved.empty());
}

TEST(SharedText, BatchTextsShareBlocksAndOutliveTheBatch) {
  std::vector<SharedText> texts;
  {
    SharedText::Batch batch;
    for (int i = 0; i < 2000; ++i) texts.push_back(batch.Make("Company number " + std::to_string(i)));
    texts.push_back(batch.Make(""));
    texts.push_back(batch.Make(std::string(5000, 'x')));  // too long for a block: a room of its own
  }
  // Read after the batch is gone, so the texts themselves must keep their blocks alive.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(texts[static_cast<size_t>(i)], "Company number " + std::to_string(i));
  // Neighbouring texts share a block, while the first and the last of the 2000 are too far apart
  // to do so.
  EXPECT_TRUE(texts[0].SharesRoomWith(texts[1]));
  EXPECT_FALSE(texts[0].SharesRoomWith(texts[1999])) << "2000 names fill more than one block";
  EXPECT_TRUE(texts[2000].empty());
  EXPECT_EQ(texts[2001], std::string(5000, 'x'));
  EXPECT_FALSE(texts[2001].SharesRoomWith(texts[1999]));

  // The last holders of a block may go on other threads, copies made there too.
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread gets its own 500 texts, the first 0 to 499 and the last 1500 to 1999. The copy
    // is made here, before texts is cleared, and then moved into the thread.
    std::vector<SharedText> share(texts.begin() + t * 500, texts.begin() + (t + 1) * 500);
    threads.emplace_back([share = std::move(share)]() mutable {
      // Copying on the thread adds holders while other threads may be dropping theirs, so the
      // count of holders has to cope with both at once.
      std::vector<SharedText> more(share);
      share.clear();
      more.clear();
    });
  }
  // Cleared while the threads may still be running, so the last holder of a block can be on this
  // thread or on one of theirs.
  texts.clear();
  for (auto& thread : threads) thread.join();
}

}  // namespace
}  // namespace kestrum
