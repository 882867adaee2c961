// The layout pass skips subtrees without a fitted label, a layout group or a virtual list. After
// each kind of change a scene that was laid out before must come out of the next pass exactly as
// the same scene laid out from scratch; and a text change inside a list moves the rows below it
// and grows the list, and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

using test::Place;

// The row spans its parent's width and hangs from the parent's top edge. With the pivot at its
// top, a change of height moves the bottom edge and leaves anchoredPosition.y alone. The height of
// 10 is only a starting value for the layout pass to replace.
SceneObject& TopRow(SceneObject& parent, const std::string& name) {
  SceneObject& row = parent.AddChild(name);
  row.Rect().anchorMin = {0, 1};
  row.Rect().anchorMax = {1, 1};
  row.Rect().pivot = {0.5f, 1};
  row.Rect().sizeDelta = {0, 10};
  return row;
}

// Fitting to height lets the layout pass set the row's sizeDelta.y from the text wrapped at the
// row's width.
TextLabel& FittedLabel(SceneObject& parent, const std::string& name, const std::string& text) {
  auto& label = TopRow(parent, name).AddComponent<TextLabel>();
  label.SetText(text);
  label.SetFit(LabelFit::Height);
  return label;
}

// A panel of plain pictures and unfitted labels (nothing to lay out) beside a list of fitted rows.
void BuildScene(SceneObject& root) {
  SceneObject& still = Place(root.AddChild("Still"), {540, 1400}, {900, 600});
  for (int i = 0; i < 30; ++i) {
    SceneObject& tile = Place(still.AddChild("Tile" + std::to_string(i)), {30.0f * i, 100}, {20, 20});
    tile.AddComponent<Image>();
    tile.AddChild("Caption").AddComponent<TextLabel>().SetText("no fit");
  }
  SceneObject& list = Place(root.AddChild("List"), {540, 600}, {600, 100});
  // The pivot at the top makes the list grow downwards, so its own position stays the same when
  // its height changes.
  list.Rect().pivot = {0.5f, 1};
  list.AddComponent<VerticalLayoutGroup>();
  for (int i = 0; i < 5; ++i) FittedLabel(list, "Row" + std::to_string(i), "row " + std::to_string(i));
}

// Each change is applied to two separate scenes, one already laid out and one fresh. It must
// therefore work from the root it is given and leave the same result in both, whatever an earlier
// layout pass wrote.
struct Change {
  const char* name;
  std::function<void(SceneObject& root)> apply;
};

// One word with no spaces, much wider than any row here, so it has to be broken over several lines
// and makes a fitted label clearly taller than a short text does.
const std::string kLong(400, 'w');

// Apart from the last entry, each change brings something to lay out into the still panel or a
// copy of it, where the previous pass found nothing. The last one changes a text where the pass
// was already at work. A new way to alter the tree belongs here as another entry.
const Change kChanges[] = {
    {"a fitted label added deep inside the still panel",
     [](SceneObject& root) { FittedLabel(*root.FindPath("Still/Tile3"), "Added", kLong); }},
    {"an unfitted label of the still panel starts to fit",
     [](SceneObject& root) {
       // The label was there before without a fit, so SetFit alone must make the pass visit this
       // subtree; no object or component is added.
       auto* label = root.FindPath("Still/Tile7/Caption")->GetComponent<TextLabel>();
       label->SetText(kLong);
       label->SetFit(LabelFit::Height);
     }},
    {"a fitted row moved into the still panel, then its text changed",
     [](SceneObject& root) {
       // This touches both sides: the still panel gains a fitted label, and the list loses a row,
       // so the rows after it have to close up.
       SceneObject* row = root.FindPath("List/Row2");
       row->SetParent(*root.FindPath("Still/Tile9"), Placement::KeepLocal);
       row->Rect().anchoredPosition = {0, 0};  // where the list had put it is history
       row->GetComponent<TextLabel>()->SetText(kLong);
     }},
    {"a list with fitted rows instantiated from a template into the still panel",
     [](SceneObject& root) {
       // The template is a local that ends with this lambda, so the tree placed in the scene has
       // to live on without it. It brings its group and fitted rows in one step, not through
       // separate calls on scene objects.
       Template copy("Copy");
       copy.Root().Rect().pivot = {0.5f, 1};
       copy.Root().AddComponent<VerticalLayoutGroup>();
       FittedLabel(copy.Root(), "A", kLong);
       FittedLabel(copy.Root(), "B", "short");
       root.GetScene()->Instantiate(copy, root.FindPath("Still/Tile1"));
     }},
    {"a copy of the still panel made while one of its captions waits to go, then given a fitted label",
     [](SceneObject& root) {
       // The caption is queued but still attached when the panel is copied, so the copy is made
       // without it and the flush then removes it from the original. The fitted label added to the
       // copied tile must still be noticed after that.
       root.FindPath("Still/Tile4/Caption")->Destroy();
       SceneObject& copy = root.GetScene()->Instantiate(*root.FindChild("Still"));
       root.GetScene()->FlushDestroyed();
       FittedLabel(*copy.FindChild("Tile4"), "Added", kLong);
     }},
    {"a layout group added to the still panel",
     [](SceneObject& root) { root.FindChild("Still")->AddComponent<VerticalLayoutGroup>(); }},
    {"one row's text grows", [](SceneObject& root) {
       root.FindPath("List/Row1")->GetComponent<TextLabel>()->SetText(kLong);
     }},
};

// Every object's rect, depth first.
std::vector<RectTransform> Rects(const SceneObject& object) {
  // The object comes before its children, and the children in their order, so in two scenes built
  // alike the same index means the same object.
  std::vector<RectTransform> rects{object.Rect()};
  for (const auto& child : object.Children()) {
    std::vector<RectTransform> below = Rects(*child);
    rects.insert(rects.end(), below.begin(), below.end());
  }
  return rects;
}

// A different number of objects counts as a difference by itself. Otherwise heights and vertical
// positions decide, and they are compared exactly, because a rect the layout did not touch keeps
// its very same values.
bool Differ(const std::vector<RectTransform>& a, const std::vector<RectTransform>& b) {
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].sizeDelta.y != b[i].sizeDelta.y || a[i].anchoredPosition.y != b[i].anchoredPosition.y) return true;
  return false;
}

// The values must match exactly, without tolerance, since both scenes should reach them by the
// same arithmetic. The size check comes first because the loop indexes both lists; a failed ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectSameRects(const SceneObject& a, const SceneObject& b) {
  const std::vector<RectTransform> left = Rects(a);
  const std::vector<RectTransform> right = Rects(b);
  ASSERT_EQ(left.size(), right.size());
  for (size_t i = 0; i < left.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(left[i].sizeDelta.x, right[i].sizeDelta.x);
    EXPECT_EQ(left[i].sizeDelta.y, right[i].sizeDelta.y);
    EXPECT_EQ(left[i].anchoredPosition.x, right[i].anchoredPosition.x);
    EXPECT_EQ(left[i].anchoredPosition.y, right[i].anchoredPosition.y);
  }
}

TEST(LayoutInterestTest, ASceneLaidOutBeforeEachChangeEndsAsOneLaidOutFromScratch) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    SceneHarness before;
    BuildScene(before.Root());
    // This first pass is what gives the layout the chance to learn which subtrees it may skip.
    // Without it both scenes would be fresh and the comparison would show nothing.
    before.GetRuntime().ForceLayout();
    const std::vector<RectTransform> unchanged = Rects(before.Root());
    change.apply(before.Root());
    before.GetScene().FlushDestroyed();
    before.GetRuntime().ForceLayout();

    // The scratch scene gets the change before its only pass, so nothing learnt earlier can
    // influence its result.
    SceneHarness scratch;
    BuildScene(scratch.Root());
    change.apply(scratch.Root());
    scratch.GetRuntime().ForceLayout();

    ExpectSameRects(before.Root(), scratch.Root());
    // A change that had no effect would leave both scenes equal and pass the comparison above, so
    // the scene is also checked against its state before the change.
    EXPECT_TRUE(Differ(Rects(before.Root()), unchanged)) << "the change must show in the layout";
  }
}

TEST(LayoutInterestTest, ALongerTextMovesTheRowsBelowAndGrowsTheListOnly) {
  SceneHarness harness;
  BuildScene(harness.Root());
  harness.GetRuntime().ForceLayout();
  SceneObject& list = *harness.Root().FindChild("List");
  const std::vector<RectTransform> still = Rects(*harness.Root().FindChild("Still"));
  std::vector<float> rowY, rowHeight;
  for (const auto& row : list.Children()) {
    // Positions and heights are saved as numbers because the rows themselves are altered by the
    // next pass.
    rowY.push_back(row->Rect().anchoredPosition.y);
    rowHeight.push_back(row->Rect().sizeDelta.y);
  }
  const float listHeight = list.Rect().sizeDelta.y;

  list.Child(1).GetComponent<TextLabel>()->SetText(kLong);
  harness.GetRuntime().ForceLayout();

  // The expected values below all follow from this one measured growth, so the test does not
  // depend on font size or line height.
  const float grown = list.Child(1).Rect().sizeDelta.y - rowHeight[1];
  ASSERT_GT(grown, 0);
  EXPECT_FLOAT_EQ(list.Rect().sizeDelta.y, listHeight + grown);
  for (size_t i = 0; i < rowY.size(); ++i) {
    SCOPED_TRACE(i);
    // Y runs upwards, so rows further down have smaller values. If row 1 grew from 24 to 120, a
    // row at -72 would have to end at -168. Row 1 itself keeps its position because its pivot is
    // at its top.
    EXPECT_FLOAT_EQ(list.Child(i).Rect().anchoredPosition.y, i <= 1 ? rowY[i] : rowY[i] - grown);
    // Row 1 is left out because its height is where the growth was taken from.
    if (i != 1) {
      EXPECT_FLOAT_EQ(list.Child(i).Rect().sizeDelta.y, rowHeight[i]);
    }
  }
  const std::vector<RectTransform> stillAfter = Rects(*harness.Root().FindChild("Still"));
  ASSERT_EQ(stillAfter.size(), still.size());
  for (size_t i = 0; i < still.size(); ++i) {
    EXPECT_EQ(stillAfter[i].sizeDelta.y, still[i].sizeDelta.y);
    EXPECT_EQ(stillAfter[i].anchoredPosition.y, still[i].anchoredPosition.y);
  }
}

}  // namespace
}  // namespace kestrum
