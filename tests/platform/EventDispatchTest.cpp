// Pointer, wheel, drag, text and key input: who receives it, modal backdrops, and handlers that throw.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/SceneTestKit.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace kestrum {
namespace {

using test::AddButton;
using test::Place;
using test::Stretch;

// Sends synthetic input through the event dispatcher and checks which handlers ran and what state
// the widgets ended in. Each test builds its objects under the root of its own harness, then
// presses either by canvas point or through harness calls that name the object. Handlers write
// into counters and vectors, which the test compares after each gesture; most of these run on from
// one gesture to the next, so expected values are running totals. ScrollListTest extends the
// fixture with a list that is laid out before its tests start. Canvas y grows upwards.
class EventDispatchTest : public testing::Test {
protected:
  EventDispatcher& Events() { return harness.GetRuntime().GetEvents(); }
  // No move comes between press and release, so this can't become a drag. It goes by point alone:
  // unlike harness.Click, it doesn't throw when something else covers the place, which is what the
  // tests of covered objects need.
  void Tap(Vec2 p) {
    Events().PointerDown(p);
    Events().PointerUp(p);
  }

  SceneHarness harness;
};

TEST_F(EventDispatchTest, ThePressGoesToTheTopmostObjectThatTakesThePointer) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& top, int* topClicks)> build;  // builds what lies over "Bottom"
    int bottomClicks;
    int topClicks;
  };
  // The two numbers closing each case are the clicks expected on Bottom, then on Top. A pair of 0,
  // 0 means that Top took the press and did nothing with it, as the plain picture does.
  const Case cases[] = {
      {"a later sibling button", [](SceneObject& top, int* clicks) {
         top.AddComponent<Image>();
         top.AddComponent<Button>().on_click = [clicks] { ++*clicks; };
       }, 0, 1},
      {"a picture", [](SceneObject& top, int*) { top.AddComponent<Image>(); }, 0, 0},
      {"a picture that lets the pointer through",
       [](SceneObject& top, int*) { top.AddComponent<Image>().SetRaycastTarget(RaycastTarget::No); }, 1, 0},
      {"a text label", [](SceneObject& top, int*) { top.AddComponent<TextLabel>().SetText("over"); }, 1, 0},
      {"an inactive button", [](SceneObject& top, int* clicks) {
         top.AddComponent<Image>();
         top.AddComponent<Button>().on_click = [clicks] { ++*clicks; };
         top.SetActive(false);
       }, 1, 0},
      {"a button that is not interactable", [](SceneObject& top, int* clicks) {
         top.AddComponent<Image>();
         auto& button = top.AddComponent<Button>();
         button.on_click = [clicks] { ++*clicks; };
         // The object stays active and its picture still takes the press, so Bottom gets nothing
         // either. SetActive(false) in the case above differs: it takes the object out of the
         // search and lets the press through.
         button.SetInteractable(false);
       }, 0, 0},
      {"a button inside an inactive parent", [](SceneObject& top, int* clicks) {
         // Inner itself stays active and only its parent is switched off, so the press passes
         // through only if the parent's state counts for its children.
         SceneObject& inner = Stretch(top.AddChild("Inner"));
         inner.AddComponent<Image>();
         inner.AddComponent<Button>().on_click = [clicks] { ++*clicks; };
         top.SetActive(false);
       }, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int bottomClicks = 0;
    int topClicks = 0;
    AddButton(harness.Root(), "Bottom", {540, 960}, {400, 200}, &bottomClicks);
    // Added after Bottom, so it is drawn above it. Both are centred on the tapped point.
    c.build(Place(harness.Root().AddChild("Top"), {540, 960}, {200, 100}), &topClicks);
    Tap({540, 960});
    EXPECT_EQ(bottomClicks, c.bottomClicks);
    EXPECT_EQ(topClicks, c.topClicks);
    for (const auto& child : harness.Root().Children()) child->Destroy();
    // Destroy only queues the objects. The frame lets them go before the next case adds its own
    // Bottom and Top.
    harness.AdvanceFrames(1);
  }
}

TEST_F(EventDispatchTest, PressesOnAButtonsPartsReachTheButtonAndAClickNeedsDownAndUpOnIt) {
  int clicks = 0;
  int downs = 0;
  int ups = 0;
  Button& button = AddButton(harness.Root(), "AgeButton", {540, 300}, {300, 300}, &clicks);
  button.on_pointer_down = [&] { ++downs; };
  button.on_pointer_up = [&] { ++ups; };
  // Placed in the button's own coordinates: {150, 150} is the middle of a 300 x 300 button, so the
  // icon covers the point (540, 300).
  Place(button.Owner().AddChild("Icon"), {150, 150}, {100, 100}).AddComponent<Image>();
  int otherClicks = 0;
  AddButton(harness.Root(), "Other", {540, 1500}, {300, 300}, &otherClicks);

  harness.Click("AgeButton/Icon");  // the icon has no handler of its own
  EXPECT_EQ(clicks, 1);

  Events().PointerDown({540, 300});
  Events().PointerUp({540, 1500});  // released over another button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 0);
  // Both counts include the earlier press on the icon. The second gesture adds one down and one up
  // to AgeButton, but no click.
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2) << "the release goes to the pressed button wherever it happens";

  Events().PointerDown({540, 300});
  // The move is 5 across and 3 up, just under 6 units in all.
  Events().PointerMove({545, 303});  // a wobble below the drag threshold
  Events().PointerUp({545, 303});
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventDispatchTest, AModalBackdropSwallowsWhatLiesBeneathButNotItsPanel) {
  int beneathClicks = 0;
  AddButton(harness.Root(), "AgeButton", {540, 200}, {300, 200}, &beneathClicks);
  // The backdrop covers only the upper part, yet blocks the whole screen.
  SceneObject& backdrop = Place(harness.Root().AddChild("ModalBackDrop"), {540, 1200}, {1080, 1000});
  backdrop.AddComponent<Image>();
  auto& blocker = backdrop.AddComponent<ModalBlocker>();
  int besideClicks = 0;
  int besideDowns = 0;
  blocker.on_click = [&] { ++besideClicks; };
  blocker.on_pointer_down = [&] { ++besideDowns; };
  SceneObject& panel = Place(backdrop.AddChild("ScenarioPanel"), {540, 500}, {800, 600});
  panel.AddComponent<Image>();
  int choiceClicks = 0;
  AddButton(panel, "ScenarioButton1", {400, 150}, {600, 120}, &choiceClicks);

  // The harness refuses to press an object that the pointer can't reach, rather than pressing
  // whatever lies in front of it.
  EXPECT_THROW(harness.Click("AgeButton"), HarnessError);
  EXPECT_EQ(Events().TargetAt({540, 200}), &backdrop);
  Tap({540, 200});
  EXPECT_EQ(beneathClicks, 0);
  EXPECT_EQ(besideClicks, 1) << "a press on what lies beneath counts as beside the panel";
  EXPECT_EQ(besideDowns, 1);

  // The backdrop spans y 700 to 1700 and the panel 900 to 1500, so 1650 is on the backdrop only.
  Tap({540, 1650});  // on the backdrop itself, beside the panel
  EXPECT_EQ(besideClicks, 2);

  // This is y 1450: inside the panel, and well above ScenarioButton1, which ends at 1110. The
  // panel has no handler, and the press must not climb from it to the blocker that is its parent.
  Tap(CanvasRect(panel).Center() + Vec2{0, 250});  // on the panel's own picture
  EXPECT_EQ(besideClicks, 2) << "the panel is not beside itself";
  EXPECT_EQ(beneathClicks, 0);

  harness.Click("ScenarioPanel/ScenarioButton1");
  EXPECT_EQ(choiceClicks, 1);

  backdrop.Destroy();
  harness.Click("AgeButton");
  EXPECT_EQ(beneathClicks, 1);
}

TEST_F(EventDispatchTest, AThrowingHandlerIsLoggedAndInputGoesOn) {
  int clicks = 0;
  Button& failing = AddButton(harness.Root(), "Failing", {300, 960}, {200, 200}, nullptr);
  failing.on_pointer_down = [] { throw std::runtime_error("sound failed"); };
  failing.on_click = [&] {
    ++clicks;
    throw std::logic_error("choice failed");
  };
  int otherClicks = 0;
  AddButton(harness.Root(), "Other", {800, 960}, {200, 200}, &otherClicks);
  {
    // The scope closes before Other is pressed, so errors are expected from the failing button
    // only.
    ExpectPlatformErrors expected;
    harness.Click("Failing");
    EXPECT_EQ(clicks, 1) << "a throwing pointer-down does not stop the click";
    // An ASSERT, since the next line reads element 1. The pointer-down error comes first and the
    // click error second.
    ASSERT_EQ(expected.Errors().size(), 2u);
    EXPECT_NE(expected.Errors()[1].find("choice failed"), std::string::npos);
  }
  harness.Click("Other");
  harness.AdvanceFrames(1);
  EXPECT_EQ(otherClicks, 1);
}

class ScrollListTest : public EventDispatchTest {
protected:
  // A 600 x 400 viewport at the centre of the canvas with ten 100-unit rows: 600 units to scroll.
  void SetUp() override {
    SceneObject& list = Place(harness.Root().AddChild("List"), {540, 960}, {600, 400});
    scroll = &list.AddComponent<ScrollRect>();
    SceneObject& content = list.AddChild("Content");
    RectTransform& rect = content.Rect();
    // Anchors and pivot hold the content to the viewport's top edge at full width, so added height
    // extends downwards.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    // The height starts at zero. The layout pass makes it 1000 for the ten rows, which less the
    // 400 of the viewport leaves 600 to scroll.
    rect.sizeDelta = {0, 0};
    content.AddComponent<VerticalLayoutGroup>();
    scroll->SetContent(&content);
    for (int i = 0; i < 10; ++i) {
      SceneObject& row = content.AddChild("Row" + std::to_string(i));
      row.Rect().anchorMin = {0, 1};
      row.Rect().anchorMax = {1, 1};
      row.Rect().sizeDelta = {0, 100};
      row.AddComponent<Image>();
      // The row number is captured by value, so clicked lists row indexes in the order of the
      // clicks.
      row.AddComponent<Button>().on_click = [this, i] { clicked.push_back(i); };
    }
    harness.AdvanceFrames(1);  // lays the rows out
  }
  // Centre of row i while the list is at its top.
  static Vec2 RowCenter(int i) { return {540, 1160 - 50 - 100.0f * static_cast<float>(i)}; }

  ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
};

// The viewport spans y 760 to 1160. Row 5 has its centre at 1160 - 50 - 500 = 610, so neither a
// tap there nor a click by name may reach it.
TEST_F(ScrollListTest, RowsOutsideTheViewportAreClippedAway) {
  EXPECT_FLOAT_EQ(scroll->NormalizedVerticalPosition(), 1);
  Tap(RowCenter(1));
  Tap(RowCenter(5));  // below the viewport
  EXPECT_EQ(clicked, (std::vector<int>{1}));
  EXPECT_THROW(harness.Click("Row5"), HarnessError);
}

TEST_F(ScrollListTest, TheWheelAndADragScrollTheContent) {
  Events().Wheel({540, 960}, -1);  // one notch towards the bottom
  // Position 1 is the top and 0 the end. A notch moves 120 of the 600 units, which gives 0.8.
  EXPECT_NEAR(scroll->NormalizedVerticalPosition(), 1 - 120.0f / 600, 1e-5);
  Events().Wheel({100, 100}, -1);  // outside the list: nothing
  EXPECT_NEAR(scroll->NormalizedVerticalPosition(), 0.8f, 1e-5);
  Events().Wheel({540, 960}, 10);  // clamped at the top
  EXPECT_FLOAT_EQ(scroll->NormalizedVerticalPosition(), 1);

  // Dragging a row up by 300 moves the content with the pointer and is no click.
  Events().PointerDown(RowCenter(1));
  Events().PointerMove(RowCenter(1) + Vec2{0, 150});
  Events().PointerMove(RowCenter(1) + Vec2{0, 300});
  Events().PointerUp(RowCenter(1) + Vec2{0, 300});
  EXPECT_TRUE(clicked.empty());
  // The drag began at the top, and 300 of 600 units leaves the position at 0.5.
  EXPECT_NEAR(scroll->NormalizedVerticalPosition(), 0.5f, 1e-5);
  // RowCenter assumes an unscrolled list, so the 300 units scrolled are added: 610 + 300 = 910,
  // inside the viewport.
  Tap(RowCenter(5) + Vec2{0, 300});  // row 5 has come into view
  EXPECT_EQ(clicked, (std::vector<int>{5}));

  scroll->SetNormalizedVerticalPosition(0);
  harness.Click("Row9");
  EXPECT_EQ(clicked.back(), 9);
}

TEST_F(EventDispatchTest, AnInputTakesTypedTextWhileFocused) {
  SceneObject& object = Place(harness.Root().AddChild("FirstName"), {540, 960}, {600, 100});
  object.AddComponent<Image>();
  auto& input = object.AddComponent<InputField>();
  input.SetText("Jo");
  input.SetPlaceholder("First name");
  std::vector<std::string> changes;
  // Set after SetText, so the initial "Jo" is not among the recorded changes.
  input.on_value_changed = [&](const std::string& text) { changes.push_back(text); };
  AddButton(harness.Root(), "Elsewhere", {540, 300}, {200, 100}, nullptr);

  harness.TypeInto("FirstName", "s\xC3\xA9\n\t\x01");  // line breaks and control characters are dropped
  EXPECT_EQ(input.Text(), "Jos\xC3\xA9");
  // The caret counts bytes, not characters: the text has four characters but five bytes.
  EXPECT_EQ(input.Caret(), input.Text().size());
  harness.PressKey(Key::Backspace);  // one code point, two bytes
  EXPECT_EQ(input.Text(), "Jos");
  EXPECT_EQ(changes, (std::vector<std::string>{"Jos\xC3\xA9", "Jos"}));

  harness.PressKey(Key::Enter);
  EXPECT_FALSE(input.IsFocused());
  Events().TextInput("x");
  EXPECT_EQ(input.Text(), "Jos") << "no focus, no typing";

  harness.TypeInto("FirstName", "h");
  harness.Click("Elsewhere");
  EXPECT_FALSE(input.IsFocused()) << "a press elsewhere takes the focus away";
  // Without focus these must do nothing, or "Josh" would lose its letters.
  for (int i = 0; i < 6; ++i) Events().KeyPress(Key::Backspace);
  EXPECT_EQ(input.Text(), "Josh");

  harness.TypeInto("FirstName", "");
  for (int i = 0; i < 6; ++i) harness.PressKey(Key::Backspace);
  EXPECT_EQ(input.Text(), "");
  EXPECT_TRUE(input.ShowsPlaceholder());
  // Three changes came from typing and the first Backspace, ending in "Josh". Four of the last six
  // presses delete its letters, which makes seven, and the other two find the text empty.
  EXPECT_EQ(changes.size(), 7u) << "backspace on empty text is no change";
}

TEST_F(EventDispatchTest, ADropDownReportsEachChangeOnce) {
  SceneObject& object = Place(harness.Root().AddChild("Gender"), {540, 1200}, {400, 100});
  object.AddComponent<Image>();
  auto& dropdown = object.AddComponent<Dropdown>();
  auto& caption = Stretch(object.AddChild("Label")).AddComponent<TextLabel>();
  dropdown.SetCaptionLabel(&caption);
  dropdown.SetOptions({"Male", "Female", "Other"});
  std::vector<int> changes;
  dropdown.on_value_changed = [&](int index) { changes.push_back(index); };
  int beneathClicks = 0;
  AddButton(harness.Root(), "UnderTheList", {540, 1050}, {400, 100}, &beneathClicks);
  EXPECT_EQ(harness.LabelText("Gender/Label"), "Male");

  harness.PickDropdownEntry("Gender", "Other");
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(harness.LabelText("Gender/Label"), "Other");
  EXPECT_FALSE(dropdown.IsExpanded());

  harness.PickDropdownEntry("Gender", 2);  // the same entry again
  EXPECT_EQ(changes.size(), 1u);

  harness.Click("Gender");
  ASSERT_TRUE(dropdown.IsExpanded());
  Tap({540, 1050});  // the first row of the open list lies over the button
  EXPECT_EQ(beneathClicks, 0) << "the open list takes the press";
  // Entry 0 differs from the selected entry 2, so this pick is reported, unlike the repeated one
  // before it.
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));

  harness.Click("Gender");
  Tap({100, 100});  // beside the list: closes it, changes nothing
  EXPECT_FALSE(dropdown.IsExpanded());
  harness.Click("Gender");
  harness.PressKey(Key::Escape);
  EXPECT_FALSE(dropdown.IsExpanded());
  // Closing the list by a press beside it or by Escape must leave both the selection and the
  // change count alone.
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_EQ(dropdown.SelectedText(), "Male");
}

TEST_F(EventDispatchTest, ADropDownListStaysOnTheCanvas) {
  // Rows are 100 tall. At centre 250 only 200 units are free below, so six rows go above: they
  // start from the top edge at 300 and the first row's top is at 900. At centre 960 there are 910
  // units on either side, too few for the 3000 that 30 rows need.
  struct Case {
    const char* what;
    float centreY;
    int entries;
    float firstRowTop;
  };
  // The drop-down is 100 tall; its own top edge is centreY + 50, its bottom centreY - 50.
  const Case cases[] = {
      {"room below: opens downward", 1200, 3, 1150},
      {"near the bottom: opens upward", 250, 6, 300 + 600},
      {"no room either way: hangs from near the canvas top", 960, 30, 1920 - Dropdown::kLongListMargin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& object = Place(harness.Root().AddChild(c.what), {540, c.centreY}, {400, 100});
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.SetOptions(std::vector<std::string>(static_cast<size_t>(c.entries), "entry"));
    // The list is never opened here: the rectangles are asked for directly, so the objects of
    // earlier cases that stay in the scene don't matter.
    const ScreenRect first = dropdown.OptionRect(0);
    EXPECT_FLOAT_EQ(first.y + first.height, c.firstRowTop);
    const ScreenRect second = dropdown.OptionRect(1);
    EXPECT_FLOAT_EQ(second.y + second.height, first.y) << "entries run downward in order";
  }
}

}  // namespace
}  // namespace kestrum
