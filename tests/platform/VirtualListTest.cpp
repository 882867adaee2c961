// The virtual list: objects only for the rows in and near the view, placed as a vertical layout
// group places its children; the list's height; the view kept in place when rows above it turn out
// taller than estimated; and the running totals it rests on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/Template.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/PrefixSums.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/VirtualList.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

using test::Place;

constexpr Padding kPadding{.top = 10, .bottom = 20, .left = 0, .right = 0};
constexpr float kSpacing = 5;
constexpr float kViewHeight = 120;

// A row as the log's rows are: hanging from the top, as wide as the list, its label's height fitted.
// Font size 20 on the fixed measurer: 10 units a letter, 24 a line; 20 letters fill a 200-wide row.
std::shared_ptr<Template> RowTemplate() {
  auto row = std::make_shared<Template>("Row");
  RectTransform& rect = row->Root().Rect();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  auto& label = row->Root().AddComponent<TextLabel>();
  label.SetFontSize(20);
  label.SetFit(LabelFit::Height);
  return row;
}

// A scroll list 200 wide and kViewHeight tall with its content hanging from its top.
SceneObject& ScrollList(SceneHarness& harness, const std::string& name, float x) {
  SceneObject& list = Place(harness.Root().AddChild(name), {x, 960}, {200, kViewHeight});
  auto& scroll = list.AddComponent<ScrollRect>();
  SceneObject& content = list.AddChild("Content");
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().pivot = {0.5f, 1};
  content.Rect().sizeDelta = {0, 0};
  scroll.SetContent(&content);
  return content;
}

// The same rows twice: in a virtual list and, as every row's own child, in a vertical layout group.
struct TwoLists {
  explicit TwoLists(const std::vector<std::string>& texts) {
    SceneObject& virtualContent = ScrollList(harness, "Virtual", 300);
    list = &virtualContent.AddComponent<VirtualList>();
    list->SetPadding(kPadding);
    list->SetSpacing(kSpacing);
    SceneObject& groupContent = ScrollList(harness, "Group", 700);
    auto& group = groupContent.AddComponent<VerticalLayoutGroup>();
    group.SetPadding(kPadding);
    group.SetSpacing(kSpacing);
    const auto row = RowTemplate();
    for (const std::string& text : texts) {
      list->Append(row, text);
      harness.GetScene().Instantiate(*row, &groupContent).GetComponent<TextLabel>()->SetText(text);
    }
    harness.AdvanceFrames(1);
  }

  // Both scrolled to the same place of their content, then laid out.
  void ScrollBoth(float normalized) {
    for (const char* name : {"Virtual", "Group"})
      harness.Find(name).GetComponent<ScrollRect>()->SetNormalizedVerticalPosition(normalized);
    harness.AdvanceFrames(1);
  }

  // Every row with an object is where the group's row of the same index is.
  void ExpectPlacedAsTheGroupPlacesThem() {
    const SceneObject& groupContent = harness.Find("Group/Content");
    ASSERT_GT(list->RealisedCount(), 0u);
    for (size_t row = list->FirstRealised(); row < list->FirstRealised() + list->RealisedCount(); ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      const ScreenRect shown = CanvasRect(*list->ObjectOf(row));
      const ScreenRect expected = CanvasRect(groupContent.Child(row));
      EXPECT_FLOAT_EQ(shown.height, expected.height);
      EXPECT_NEAR(shown.Top(), expected.Top(), 0.01f);
      EXPECT_FLOAT_EQ(shown.x - 300, expected.x - 700);
    }
  }

  SceneHarness harness;
  VirtualList* list = nullptr;
};

std::vector<std::string> Texts(size_t count, bool mixedHeights) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < count; ++i) {
    // 1, 2 or 3 lines of 20 letters, or all of one line.
    const size_t lines = mixedHeights ? 1 + (i * 7 % 3) : 1;
    texts.push_back(std::string(lines * 20 - 1, static_cast<char>('a' + i % 26)));
  }
  return texts;
}

TEST(VirtualListTest, OnlyRowsInAndNearTheViewHaveObjectsPlacedAsAGroupPlacesItsRows) {
  TwoLists lists(Texts(3000, false));
  const SceneObject& content = lists.harness.Find("Virtual/Content");
  EXPECT_FLOAT_EQ(RectSize(content).y, RectSize(lists.harness.Find("Group/Content")).y);
  EXPECT_FLOAT_EQ(RectSize(content).y, 10 + 3000 * 24 + 2999 * 5 + 20);
  // 120 in view and 60 beyond each edge: rows of 29 per step.
  EXPECT_LE(lists.list->RealisedCount(), 10u);
  EXPECT_GE(lists.list->RealisedCount(), 5u);
  lists.ExpectPlacedAsTheGroupPlacesThem();
  EXPECT_LT(content.Children().size(), 40u) << "objects for a viewport, not for 3000 rows";

  for (float position : {0.5f, 0.0f, 0.999f, 1.0f}) {
    SCOPED_TRACE(position);
    lists.ScrollBoth(position);
    lists.ExpectPlacedAsTheGroupPlacesThem();
    EXPECT_LE(lists.list->RealisedCount(), 10u);
  }
  lists.ScrollBoth(0);
  EXPECT_EQ(lists.list->FirstRealised() + lists.list->RealisedCount(), 3000u) << "the last row shows";
  EXPECT_EQ(lists.list->ObjectOf(2999)->GetComponent<TextLabel>()->Text(), Texts(3000, false)[2999]);
}

TEST(VirtualListTest, RowsTallerThanEstimatedAboveTheViewLeaveTheViewInPlace) {
  const std::vector<std::string> texts = Texts(600, true);
  TwoLists lists(texts);
  // Straight to the bottom: the rows on the way were never measured. The rows that come into view
  // are, and a second scroll to the bottom settles on their heights.
  lists.ScrollBoth(0);
  lists.ScrollBoth(0);
  const VirtualList& list = *lists.list;
  const size_t last = list.FirstRealised() + list.RealisedCount() - 1;
  EXPECT_EQ(last, 599u);
  const SceneObject& viewport = lists.harness.Find("Virtual");
  EXPECT_FLOAT_EQ(CanvasRect(*list.ObjectOf(599)).Bottom(), CanvasRect(viewport).Bottom() + kPadding.bottom);

  // Scrolling up a little at a time: each row that comes in is measured, and what showed stays put.
  auto* scroll = viewport.GetComponent<ScrollRect>();
  for (int step = 0; step < 40; ++step) {
    const size_t watched = list.FirstRealised() + list.RealisedCount() / 2;
    const float before = CanvasRect(*list.ObjectOf(watched)).Top();
    scroll->ScrollBy(-30);
    const float moved = CanvasRect(*list.ObjectOf(watched)).Top() - before;  // the scroll alone
    lists.harness.AdvanceFrames(1);
    ASSERT_NE(list.ObjectOf(watched), nullptr);
    EXPECT_NEAR(CanvasRect(*list.ObjectOf(watched)).Top() - before, moved, 0.01f) << "step " << step;
    // The rows stand one below the other.
    for (size_t row = list.FirstRealised(); row + 1 < list.FirstRealised() + list.RealisedCount(); ++row)
      EXPECT_NEAR(CanvasRect(*list.ObjectOf(row)).Bottom() - kSpacing, CanvasRect(*list.ObjectOf(row + 1)).Top(),
                  0.01f);
  }
  // Once every row has shown, the list is as tall as the group.
  lists.ScrollBoth(1);
  for (int step = 0; step < 2000 && scroll->NormalizedVerticalPosition() > 0; ++step) {
    scroll->ScrollBy(40);
    lists.harness.AdvanceFrames(1);
  }
  EXPECT_FLOAT_EQ(RectSize(lists.harness.Find("Virtual/Content")).y, RectSize(lists.harness.Find("Group/Content")).y);
}

TEST(VirtualListTest, AppendingBelowWhatShowsNeedsNoArrangementAndClearingKeepsTheObjects) {
  TwoLists lists(Texts(50, false));
  VirtualList& list = *lists.list;
  const auto row = RowTemplate();
  const float height = RectSize(lists.harness.Find("Virtual/Content")).y;
  EXPECT_FALSE(list.NeedsArrange());
  list.Append(row, "far below the view");
  EXPECT_FALSE(list.NeedsArrange());
  EXPECT_FLOAT_EQ(RectSize(lists.harness.Find("Virtual/Content")).y, height + 24 + kSpacing)
      << "the height is there before any arrangement";
  lists.harness.Find("Virtual").GetComponent<ScrollRect>()->SetNormalizedVerticalPosition(0);
  EXPECT_TRUE(list.NeedsArrange()) << "the list moved";

  const size_t objects = lists.harness.Find("Virtual/Content").Children().size();
  list.Clear();
  lists.harness.Find("Virtual").GetComponent<ScrollRect>()->SetNormalizedVerticalPosition(1);
  lists.harness.AdvanceFrames(1);
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_EQ(list.RealisedCount(), 0u);
  EXPECT_FLOAT_EQ(RectSize(lists.harness.Find("Virtual/Content")).y, kPadding.top + kPadding.bottom);
  list.Append(row, "again");
  lists.harness.AdvanceFrames(1);
  EXPECT_EQ(list.RealisedCount(), 1u);
  EXPECT_LE(lists.harness.Find("Virtual/Content").Children().size(), objects + 20u);

  // Objects someone else destroys are made again for the rows that need them.
  for (const auto& child : lists.harness.Find("Virtual/Content").Children()) child->Destroy();
  lists.harness.AdvanceFrames(1);
  for (int i = 0; i < 5; ++i) list.Append(row, "row " + std::to_string(i));
  lists.harness.AdvanceFrames(1);
  EXPECT_EQ(list.RealisedCount(), 6u);
  EXPECT_EQ(list.ObjectOf(5)->GetComponent<TextLabel>()->Text(), "row 4");
}

TEST(PrefixSumsTest, TotalsAndThePassingEntryMatchASimpleSum) {
  std::mt19937 random(7);
  PrefixSums sums;
  std::vector<double> values;
  for (int step = 0; step < 3000; ++step) {
    if (values.empty() || random() % 3 != 0) {
      values.push_back(static_cast<double>(random() % 50));
      sums.Append(values.back());
    } else {
      const size_t at = random() % values.size();
      values[at] = static_cast<double>(random() % 50);
      sums.Set(at, values[at]);
    }
    if (step % 97 != 0) continue;
    double total = 0;
    for (size_t i = 0; i <= values.size(); ++i) {
      ASSERT_EQ(sums.Total(i), total) << i;
      if (i < values.size()) total += values[i];
    }
    for (double target : {-1.0, 0.0, total / 3, total / 2 + 0.5, total - 1, total, total + 1}) {
      size_t passing = 0;
      double running = 0;
      while (passing < values.size() && running + values[passing] <= target) running += values[passing++];
      EXPECT_EQ(sums.FirstPassing(target), passing) << target;
    }
  }
}

}  // namespace
}  // namespace kestrum
