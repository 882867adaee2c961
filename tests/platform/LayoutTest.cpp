// Rich text, the fixed measurer, label heights from the layout pass, vertical stacking, and where
// objects land on the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/testing/FixedTextMeasurer.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

using test::Place;

TEST(RichTextTest, TagsAndLineBreaksBecomeRunsAndLines) {
  // Each case gives the expected runs line by line, and the plain text expected when those lines
  // are joined with newlines.
  struct Case {
    const char* markup;
    std::vector<std::vector<TextRun>> lines;
    const char* plain;
  };
  const FontWeight R = FontWeight::Regular;
  const FontWeight B = FontWeight::Bold;
  // Only the exact tags <b>, </b> and <br> count as markup, so <i> and <br/> stay in the text as
  // written. A line feed, with or without a carriage return before it, also breaks the line.
  // Nested bold closes only at its matching end, as "abc" in one bold run shows, and a closing tag
  // with no opening one vanishes. A final <br> leaves an empty last line.
  const Case cases[] = {
      {"", {{}}, ""},
      {"plain", {{{"plain", R}}}, "plain"},
      {"<b>Salary:</b> $45,000<br><b>Age:</b> 30",
       {{{"Salary:", B}, {" $45,000", R}}, {{"Age:", B}, {" 30", R}}},
       "Salary: $45,000\nAge: 30"},
      {"one\ntwo\r\nthree", {{{"one", R}}, {{"two", R}}, {{"three", R}}}, "one\ntwo\nthree"},
      {"end<br>", {{{"end", R}}, {}}, "end\n"},
      {"<b>a<b>b</b>c</b>d", {{{"abc", B}, {"d", R}}}, "abcd"},
      {"stray</b> close", {{{"stray close", R}}}, "stray close"},
      {"a < b <i>x</i> <br/>", {{{"a < b <i>x</i> <br/>", R}}}, "a < b <i>x</i> <br/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const std::vector<TextLine> lines = RichText::Parse(c.markup);
    // The loop below indexes the expected lines by the parsed ones, so a differing count has to
    // stop the test here.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].runs, c.lines[i]) << "line " << i;
    EXPECT_EQ(RichText::PlainText(lines), c.plain);
  }
  // Bold inside a bold label changes nothing, and neighbouring runs of equal weight are joined, so
  // the three pieces become one run.
  const auto boldLabel = RichText::Parse("all <b>of</b> it", FontWeight::Bold);
  ASSERT_EQ(boldLabel[0].runs.size(), 1u) << "a bold label's runs are bold throughout";
  EXPECT_EQ(boldLabel[0].runs[0].weight, FontWeight::Bold);
}

TEST(FixedTextMeasurerTest, WrapsAtWordsAndCountsLines) {
  const FixedTextMeasurer measurer;
  // Font size 20: 10 units a letter, 12 bold, 24 a line.
  struct Case {
    const char* markup;
    TextWrap wrap;
    float maxWidth;
    int lines;
    float width;
  };
  // Without wrapping, the 14 characters of "aaaa bbbb cccc" make 140 units; with a limit of 100
  // the third word moves down. Four bold letters take 4 * 12 = 48. Spaces alone keep their line
  // but add no width. An empty text measures as no lines at all, although Parse returns one empty
  // line for it.
  const Case cases[] = {
      {"", TextWrap::Wrap, 100, 0, 0},
      {"abcde", TextWrap::Wrap, 100, 1, 50},
      {"aaaa bbbb cccc", TextWrap::Wrap, 100, 2, 90},     // "aaaa bbbb" fits in 90
      {"aaaa bbbb cccc", TextWrap::Overflow, 100, 1, 140},
      {"aaaaaaaaaaaaaaa", TextWrap::Wrap, 100, 2, 100},   // a word wider than the line breaks
      {"a<br><br>b", TextWrap::Wrap, 100, 3, 10},         // an empty line still counts
      {"<b>bold</b>", TextWrap::Wrap, 100, 1, 48},
      {"\xC3\xA9t\xC3\xA9", TextWrap::Wrap, 100, 1, 30},  // letters, not bytes
      {"   ", TextWrap::Wrap, 100, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const TextExtent extent = measurer.Measure(RichText::Parse(c.markup), 20, c.wrap, c.maxWidth);
    EXPECT_EQ(extent.lineCount, c.lines);
    // The height depends only on the line count, at 24 a line: three lines give 72 even when the
    // middle one is empty.
    EXPECT_FLOAT_EQ(extent.height, 24.0f * static_cast<float>(c.lines));
    EXPECT_FLOAT_EQ(extent.width, c.width);
  }
}

class LayoutPassTest : public testing::Test {
protected:
  // The starting height of 10 matches none of the heights the tests expect (0, 24 or 48), so a
  // label the pass failed to visit shows up. The font size is fixed at 20 to keep the measurer's
  // numbers simple: 10 units a letter and 24 a line.
  TextLabel& AddLabel(SceneObject& parent, const std::string& name, const std::string& text) {
    SceneObject& object = parent.AddChild(name);
    object.Rect().anchorMin = {0, 1};
    object.Rect().anchorMax = {1, 1};
    object.Rect().pivot = {0.5f, 1};
    object.Rect().sizeDelta = {0, 10};
    auto& label = object.AddComponent<TextLabel>();
    label.SetFontSize(20);
    label.SetText(text);
    label.SetFit(LabelFit::Height);
    return label;
  }

  SceneHarness harness;
};

TEST_F(LayoutPassTest, FittedLabelsTakeTheHeightOfTheirTextForTheirWidth) {
  // At 100 wide the text wraps after "aaaa bbbb", which gives two lines and the 48 expected below.
  SceneObject& body = Place(harness.Root().AddChild("Body"), {540, 960}, {100, 500});
  TextLabel& text = AddLabel(body, "ScenarioText", "aaaa bbbb cccc");
  TextLabel& empty = AddLabel(body, "Empty", "");
  SceneObject& fixedObject = body.AddChild("Fixed");
  // A height of 77 is no multiple of 24, so it can only survive if the pass leaves an unfitted
  // label alone.
  fixedObject.Rect().sizeDelta = {100, 77};
  fixedObject.AddComponent<TextLabel>().SetText("not fitted");
  harness.GetRuntime().ForceLayout();
  EXPECT_FLOAT_EQ(RectSize(text.Owner()).y, 48);
  EXPECT_FLOAT_EQ(RectSize(empty.Owner()).y, 0) << "an empty label has no height";
  EXPECT_FLOAT_EQ(RectSize(fixedObject).y, 77);

  // Width and text change before the same pass. At 200 wide the first part needs 140 and stays on
  // one line, and the break adds a second, hence 48. Measured against the old width it would be
  // three lines and 72.
  body.Rect().sizeDelta.x = 200;  // wider: one line
  text.SetText(text.Text() + "<br>dd");
  harness.GetRuntime().ForceLayout();
  EXPECT_FLOAT_EQ(RectSize(text.Owner()).y, 48) << "one wrapped line plus the forced break";
}

TEST_F(LayoutPassTest, AVerticalGroupStacksActiveRowsAndFitsItsHeight) {
  SceneObject& content = harness.Root().AddChild("LogContent");
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().pivot = {0.5f, 1};
  content.Rect().sizeDelta = {-880, 0};  // 200 wide, at the top of the canvas
  auto& group = content.AddComponent<VerticalLayoutGroup>();
  // Padding is added once at each end, while spacing goes only between neighbouring active rows.
  group.SetPadding({.top = 10, .bottom = 20, .left = 0, .right = 0});
  group.SetSpacing(5);
  AddLabel(content, "Age", "Age: 0 years");                   // 12 letters: one line, 24
  AddLabel(content, "Event", "I was born a healthy baby girl");  // 30 letters: two lines, 48
  AddLabel(content, "Hidden", "gone").Owner().SetActive(false);
  AddLabel(content, "Blank", "");                              // 0
  AddLabel(content, "Last", "x");                              // 24
  harness.GetRuntime().ForceLayout();

  // The sum is 141. The hidden row adds neither height nor spacing, while the blank one has no
  // height but still counts as a row and keeps the gap on both its sides.
  EXPECT_FLOAT_EQ(RectSize(content).y, 10 + 24 + 5 + 48 + 5 + 0 + 5 + 24 + 20);
  // The content hangs from the top of a canvas 1920 high, and y runs upwards, so row tops are
  // found by subtracting.
  const float top = 1920;
  struct Row {
    const char* name;
    float top;
    float height;
  };
  // Each top is the previous offset plus that row's height and the spacing: 10 + 24 + 5 = 39, then
  // 39 + 48 + 5 = 92, then 92 + 0 + 5 = 97.
  const Row rows[] = {{"Age", top - 10, 24}, {"Event", top - 39, 48}, {"Blank", top - 92, 0}, {"Last", top - 97, 24}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ScreenRect rect = CanvasRect(*content.FindChild(row.name));
    EXPECT_FLOAT_EQ(rect.Top(), row.top);
    EXPECT_FLOAT_EQ(rect.height, row.height);
  }
}

TEST_F(LayoutPassTest, AScrollListSeesTheLaidOutContentHeight) {
  SceneObject& list = Place(harness.Root().AddChild("LogScroll"), {540, 960}, {200, 100});
  auto& scroll = list.AddComponent<ScrollRect>();
  SceneObject& content = list.AddChild("LogContent");
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().pivot = {0.5f, 1};
  content.Rect().sizeDelta = {0, 0};
  content.AddComponent<VerticalLayoutGroup>();
  scroll.SetContent(&content);
  for (int i = 0; i < 10; ++i) AddLabel(content, "Line" + std::to_string(i), "line");  // 24 each
  // The layout has to run as part of an ordinary frame here; nothing in this test forces it.
  harness.AdvanceFrames(1);
  EXPECT_FLOAT_EQ(RectSize(content).y, 240);
  // Position 0 is the end of the content and 1 its beginning. Content of 240 in a view of 100
  // leaves 140 to scroll, so at the end the content's top lies 140 above the view's top.
  scroll.SetNormalizedVerticalPosition(0);  // to the end of the log
  EXPECT_FLOAT_EQ(CanvasRect(content).Top() - CanvasRect(list).Top(), 140);
  // The tween starts from the end of the log. Once its full 0.2 seconds have passed, the content
  // must be back at the start with both top edges level.
  harness.GetTweens().ScrollTo(Handle<ScrollRect>(&scroll), 1, 0.2);
  harness.AdvanceSeconds(0.2);
  EXPECT_FLOAT_EQ(scroll.NormalizedVerticalPosition(), 1);
  EXPECT_FLOAT_EQ(CanvasRect(content).Top(), CanvasRect(list).Top());
}

TEST(SceneGeometryTest, AnchorsPivotPositionAndScalePlaceTheRect) {
  struct Case {
    const char* name;
    RectTransform rect;
    ScreenRect expected;
  };
  // Five of the six arguments are Vec2 in a row, so the compiler will not notice a swap: minimum
  // anchor, maximum anchor, pivot, position, size, scale.
  auto make = [](Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size, Vec2 scale) {
    RectTransform r;
    r.anchorMin = aMin;
    r.anchorMax = aMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.scale = scale;
    return r;
  };
  // The canvas is 1080 by 1920, and a rect is given by its lower left corner. The centred one
  // starts at 540 - 50 = 490 and 960 - 25 = 935. The top strip is 1080 - 80 = 1000 wide, with its
  // top at 1910 and its bottom at 1840. Scaling works outwards from the pivot: 100 becomes 60, and
  // the bottom edge stays at 960 because the pivot lies on it.
  const Case cases[] = {
      {"centred", make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}), {490, 935, 100, 50}},
      {"below the screen", make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -2000}, {100, 50}, {1, 1}),
       {490, -1065, 100, 50}},
      {"stretched", make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}), {0, 0, 1080, 1920}},
      {"top strip inset", make({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-80, 70}, {1, 1}), {40, 1840, 1000, 70}},
      {"scaled about the pivot", make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 100}, {0.6f, 0.6f}),
       {510, 960, 60, 60}},
      {"bottom-left pivot", make({0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {1, 1}), {10, 20, 30, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An object with no parent and no scene is measured directly against the canvas.
    SceneObject object;
    object.Rect() = c.rect;
    const ScreenRect r = CanvasRect(object);
    // A small tolerance is allowed because factors such as 0.6 have no exact float value.
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
  }
  // A parent's scale applies to its children's offsets and sizes.
  SceneObject parent;
  parent.Rect().scale = {0.5f, 0.5f};
  SceneObject& child = parent.AddChild("Child");
  child.Rect().anchoredPosition = {200, 0};
  const ScreenRect r = CanvasRect(child);
  // The offset of 200 is halved to 100 and the child's width of 100 to 50, so the left edge lies
  // at 540 + 100 - 25 = 615.
  EXPECT_FLOAT_EQ(r.x, 540 + 100 - 25);
  EXPECT_FLOAT_EQ(r.width, 50);
}

}  // namespace
}  // namespace kestrum
