// A copied template's objects share one block of storage: every piece stays usable until it is
// freed, whatever order the pieces go in, whichever thread frees them, and however long one of
// them (a handle's token) outlives the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneBlock.h"
#include "platform/scene/Template.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {
namespace {

// An allocation together with the byte value that fills it, so a later write into it by a
// neighbour or by a free shows up as a changed byte.
struct Piece {
  unsigned char* bytes;
  size_t size;
  unsigned char mark;
};

bool Intact(const Piece& piece) {
  return std::all_of(piece.bytes, piece.bytes + piece.size, [&](unsigned char b) { return b == piece.mark; });
}

TEST(SceneBlockTest, PiecesOutliveTheirScopeAndEachOtherInAnyOrderOnAnyThread) {
  std::vector<Piece> pieces;
  {
    // Too small for all of them: the last pieces come from the heap.
    SceneBlock::Scope block(600);
    for (size_t i = 0; i < 24; ++i) {
      // Sizes run from 8 to 307 bytes and add up to 3780, far more than the 600 the scope was
      // given. Most are not multiples of 16, so the alignment check below depends on the
      // allocator's rounding.
      const size_t size = 8 + 13 * i;
      auto* bytes = static_cast<unsigned char*>(SceneBlock::Allocate(size));
      ASSERT_EQ(reinterpret_cast<uintptr_t>(bytes) % 16, 0u);
      // Marks run from 1 to 24: each piece has its own, and none is zero, so neither a neighbour's
      // bytes nor zeroed memory can pass for intact.
      const auto mark = static_cast<unsigned char>(i + 1);
      std::memset(bytes, mark, size);
      pieces.push_back({bytes, size, mark});
    }
    EXPECT_GT(block.RequestedBytes(), 600u) << "what did not fit still counts towards the next block";
  }
  // The fixed seed makes a failing order come up again on the next run.
  std::shuffle(pieces.begin(), pieces.end(), std::mt19937(7));
  const size_t half = pieces.size() / 2;
  for (size_t i = 0; i < half; ++i) {
    // The scope has already closed, so the block must be kept alive by its pieces. After each
    // free, the pieces not yet freed are checked byte by byte.
    SceneBlock::Free(pieces[i].bytes);
    for (size_t j = i + 1; j < pieces.size(); ++j) ASSERT_TRUE(Intact(pieces[j])) << "piece " << j;
  }
  // The remaining twelve pieces go on a thread that never opened the scope, so the very last free
  // happens there.
  std::thread other([&] {
    for (size_t i = half; i < pieces.size(); ++i) SceneBlock::Free(pieces[i].bytes);
  });
  other.join();
}

TEST(SceneBlockTest, AScopeInsideAnOpenOneLeavesThePiecesToTheOuterBlock) {
  SceneBlock::Scope outer(4096);
  void* first = SceneBlock::Allocate(32);
  // Measured rather than assumed to be 32, because the count may include more than the bytes asked
  // for. The later checks are multiples of it.
  const size_t one = outer.RequestedBytes();
  ASSERT_GT(one, 0u);
  {
    SceneBlock::Scope inner(4096);
    void* second = SceneBlock::Allocate(32);
    EXPECT_EQ(inner.RequestedBytes(), 0u) << "the inner scope opened no block";
    // Freeing does not lower the count: the outer scope still reports two pieces below, as it
    // totals what was requested and not what is in use.
    SceneBlock::Free(second);
  }
  EXPECT_EQ(outer.RequestedBytes(), 2 * one) << "the inner piece came from the outer block";
  // Still open after the inner scope closed.
  void* third = SceneBlock::Allocate(32);
  EXPECT_EQ(outer.RequestedBytes(), 3 * one);
  SceneBlock::Free(third);
  SceneBlock::Free(first);
}

TEST(SceneBlockTest, HandlesToACopiedTemplateOutliveItsObjects) {
  Template row("Row");
  row.Root().AddChild("Caption").AddComponent<TextLabel>().SetText("caption");
  row.Root().AddComponent<Button>();
  SceneHarness harness;
  // Kept outside the loop so that each handle still refers to the previous, destroyed copy while
  // the next one is being made.
  Handle<SceneObject> caption;
  Handle<TextLabel> label;
  Handle<Button> button;
  for (int copy = 0; copy < 3; ++copy) {
    SCOPED_TRACE(copy);
    SceneObject& object = harness.GetScene().Instantiate(row);
    caption = object.FindChild("Caption")->GetHandle();
    label = object.FindChild("Caption")->GetComponent<TextLabel>();
    button = object.GetComponent<Button>();
    ASSERT_EQ(label->Text(), "caption");
    object.Destroy();
    // Null at once, though the object is still in the tree. After the next frame the objects are
    // freed, and the handles must still answer without touching them.
    EXPECT_TRUE(caption.IsNull());
    harness.AdvanceFrames(1);
    EXPECT_EQ(caption.Get(), nullptr);
    EXPECT_EQ(label.Get(), nullptr);
    EXPECT_EQ(button.Get(), nullptr);
  }
}

}  // namespace
}  // namespace kestrum
