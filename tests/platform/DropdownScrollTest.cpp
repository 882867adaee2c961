// A drop-down whose entry list is taller than the canvas: it hangs below the canvas top with a
// margin above and below, its entries scroll with the wheel and a drag, within the list's ends,
// and a drag picks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

using test::Place;

class DropdownScrollTest : public testing::Test {
protected:
  // 40 entries of 100 units: 4000 tall, 2080 more than the canvas.
  Dropdown& LongDropdown(int entries = 40) {
    SceneObject& object = Place(harness.Root().AddChild("Country"), {540, 960}, {600, 100});
    object.AddComponent<Image>();
    auto& dropdown = object.AddComponent<Dropdown>();
    std::vector<std::string> options;
    for (int i = 0; i < entries; ++i) options.push_back("Country " + std::to_string(i));
    dropdown.SetOptions(options);
    harness.Click("Country");
    return dropdown;
  }
  float FirstRowTop(const Dropdown& dropdown) const { return dropdown.OptionRect(0).Top(); }
  void Drag(Vec2 from, Vec2 to) {
    EventDispatcher& events = harness.GetRuntime().GetEvents();
    events.PointerDown(from);
    events.PointerMove({from.x, (from.y + to.y) / 2});
    events.PointerMove(to);
    events.PointerUp(to);
  }

  SceneHarness harness;
};

TEST_F(DropdownScrollTest, TheWheelScrollsTheEntriesBetweenTheListsEnds) {
  constexpr float kTop = 1920 - Dropdown::kLongListMargin;
  constexpr float kBottom = Dropdown::kLongListMargin;
  Dropdown& dropdown = LongDropdown();
  ASSERT_TRUE(dropdown.IsExpanded());
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), kTop);
  const ScreenRect shown = dropdown.ListViewport();
  EXPECT_FLOAT_EQ(shown.Top(), kTop);
  EXPECT_FLOAT_EQ(shown.y, kBottom);
  EventDispatcher& events = harness.GetRuntime().GetEvents();
  events.Wheel({540, 960}, -1);  // towards the end of the list: three entries a notch
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), kTop + 300);
  events.Wheel({540, 960}, 2);  // back past the first entry: it stops there
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), kTop);
  for (int i = 0; i < 20; ++i) events.Wheel({540, 960}, -1);
  // The last entry is reachable and stops at the bottom of the list's viewport.
  EXPECT_FLOAT_EQ(dropdown.OptionRect(39).y, kBottom);
  EXPECT_TRUE(dropdown.IsExpanded());

  // A click picks the entry now shown there.
  const int shown39 = dropdown.OptionAt({540, kBottom + 50});
  EXPECT_EQ(shown39, 39);
  harness.ClickAt({540, kBottom + 50});
  EXPECT_EQ(dropdown.SelectedText(), "Country 39");
  // Opened again, the list starts from its first entry.
  harness.Click("Country");
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), kTop);
}

// The margins above and below a hanging list show the screen, not rows: a press there picks no
// row scrolled behind them, and closes the list.
TEST_F(DropdownScrollTest, TheMarginsOfAHangingListHideItsRows) {
  Dropdown& dropdown = LongDropdown();
  dropdown.ScrollList(250);  // a row now lies behind the top margin, part of one behind the bottom
  for (const Vec2 point : {Vec2{540, 1900}, Vec2{540, 20}}) {
    SCOPED_TRACE(point.y);
    EXPECT_EQ(dropdown.OptionAt(point), -1);
  }
  harness.ClickAt({540, 1900});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.SelectedText(), "Country 0");
}

TEST_F(DropdownScrollTest, ADragMovesTheEntriesWithThePointerAndPicksNothing) {
  Dropdown& dropdown = LongDropdown();
  std::vector<int> changes;
  dropdown.on_value_changed = [&](int index) { changes.push_back(index); };
  constexpr float kTop = 1920 - Dropdown::kLongListMargin;
  Drag({540, 400}, {540, 900});  // upwards by 500
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), kTop + 500);
  EXPECT_TRUE(dropdown.IsExpanded());
  EXPECT_TRUE(changes.empty());
  Drag({540, 900}, {540, 200});  // down by 700: stops at the first entry
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), kTop);
  EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownScrollTest, AListThatFitsDoesNotMove) {
  Dropdown& dropdown = LongDropdown(5);
  const float top = FirstRowTop(dropdown);
  harness.GetRuntime().GetEvents().Wheel({540, 700}, -3);
  Drag({540, 700}, {540, 1000});
  EXPECT_FLOAT_EQ(FirstRowTop(dropdown), top);
  EXPECT_TRUE(dropdown.IsExpanded());
}

}  // namespace
}  // namespace kestrum
