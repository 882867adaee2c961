/*
 * Drives a headless scene as a player would: it finds objects by path, works out where they can be
 * pressed, and sends pointer, wheel, key and text events to the runtime. A click goes from Find
 * through ReachablePoint to a press and a release at the same point. Steps that cannot be carried
 * out throw HarnessError. Click runs no frame, so a test must advance frames itself to see effects
 * that need a tick.
 */
#include "platform/testing/SceneHarness.h"

#include <cmath>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VisualTree.h"

namespace kestrum {

void SceneHarness::AdvanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) m_backEnd.Frame();
}

void SceneHarness::AdvanceSeconds(double seconds) {
  const double frame = HeadlessBackEnd::kFrameSeconds;
  // A small tolerance so 0.5 s is 30 frames, not 30 and a sliver.
  const auto whole = static_cast<int>(std::floor(seconds / frame + 1e-6));
  AdvanceFrames(whole);
  const double rest = seconds - whole * frame;
  // The remainder runs as one short frame: 0.51 s is 30 frames and one of about 0.01 s. Rounding
  // leftovers, which may be slightly negative, run none.
  if (rest > 1e-9) m_backEnd.Frame(rest);
}

// Looks for the first name anywhere in the tree, the root included, and resolves the rest of the
// path from there with FindPath. A match that lacks the rest does not end the search: with two
// objects named "Panel", "Panel/Ok" finds the one that has "Ok". An empty path or a leading slash
// gives null.
SceneObject* SceneHarness::TryFind(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  if (first.empty()) return nullptr;
  std::vector<SceneObject*> stack{&Root()};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o->Name() == first) {
      if (rest.empty()) return o;
      if (SceneObject* found = o->FindPath(rest)) return found;
    }
    const auto& children = o->Children();
    // Pushed in reverse so that the first child is popped first and the earliest match in tree
    // order wins. Children queued for destroy are skipped together with what is below them.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (!(*it)->IsQueuedForDestroy()) stack.push_back(it->get());
  }
  return nullptr;
}

SceneObject& SceneHarness::Find(std::string_view path) {
  if (SceneObject* o = TryFind(path)) return *o;
  throw HarnessError("no object at \"" + std::string(path) + "\"");
}

Vec2 SceneHarness::PressPointOf(SceneObject& object) {
  // Lays out first, so the rectangles include changes made since the last frame.
  GetRuntime().ForceLayout();
  const std::optional<VisualItem> item = VisualTree::ItemOf(object);
  if (!item || item->object->GetScene() != &GetScene())
    throw HarnessError("\"" + object.Name() + "\" is not shown (inactive or queued for destroy)");
  // Aims at the part left after clipping: if the left 60 of a 100 wide object are cut off, the
  // press lands 20 from its right edge.
  const ScreenRect visible = item->clipped ? item->rect.Intersect(item->clip) : item->rect;
  if (visible.width <= 0 || visible.height <= 0) throw HarnessError("\"" + object.Name() + "\" has no visible area");
  return visible.Center();
}

// Checks a press before it is sent. An object covered by an unrelated one throws and names what
// would receive the press, so a test cannot click through whatever lies on top.
Vec2 SceneHarness::ReachablePoint(SceneObject& object) {
  const Vec2 point = PressPointOf(object);
  auto& events = GetRuntime().GetEvents();
  SceneObject* target = events.TargetAt(point);
  if (target == &object) return point;
  // A part without a handler of its own (an icon, a panel) is reached when the pointer lands on it.
  for (SceneObject* o = events.HitAt(point); o; o = o->Parent())
    if (o == &object) return point;
  throw HarnessError("a press on \"" + object.Name() + "\" reaches " +
                       (target ? "\"" + target->Name() + "\"" : std::string("nothing")));
}

void SceneHarness::Click(std::string_view path) { Click(Find(path)); }

void SceneHarness::Click(SceneObject& object) {
  const Vec2 point = ReachablePoint(object);
  auto& events = GetRuntime().GetEvents();
  events.PointerDown(point);
  events.PointerUp(point);
}

void SceneHarness::PointerDown(std::string_view path) {
  GetRuntime().GetEvents().PointerDown(ReachablePoint(Find(path)));
}

// Needs only a visible point: unlike PointerDown, the release goes ahead when something covers the
// object.
void SceneHarness::PointerUp(std::string_view path) { GetRuntime().GetEvents().PointerUp(PressPointOf(Find(path))); }

// Sets the nearest ScrollRect above the object to normalized position 1, then tries a click after
// each step of 100, for at most 60 steps. With no ScrollRect, the first failed click is passed on.
void SceneHarness::ClickScrolledIntoView(SceneObject& object) {
  constexpr int kMaxSteps = 60;
  constexpr float kStep = 100;
  ScrollRect* scroll = nullptr;
  for (SceneObject* up = object.Parent(); up && !scroll; up = up->Parent()) scroll = up->GetComponent<ScrollRect>();
  if (scroll) scroll->SetNormalizedVerticalPosition(1);
  AdvanceFrames(1);
  for (int step = 0;; ++step) {
    try {
      Click(object);
      return;
    } catch (const HarnessError&) {
      if (!scroll || step >= kMaxSteps) throw;
      scroll->ScrollBy(kStep);
      AdvanceFrames(1);
    }
  }
}

// Does not check what lies at the point. Drop-down rows are picked this way, as they are known by
// rectangle and not by object.
void SceneHarness::ClickAt(Vec2 point) {
  auto& events = GetRuntime().GetEvents();
  events.PointerDown(point);
  events.PointerUp(point);
}

void SceneHarness::TypeInto(std::string_view path, std::string_view text) {
  SceneObject& object = Find(path);
  Click(object);
  auto* input = object.GetComponent<InputField>();
  // Text events name no target, so without this check the text could go to another field or to
  // none.
  if (!input || GetRuntime().GetEvents().FocusedInput() != input)
    throw HarnessError("\"" + std::string(path) + "\" did not take the focus");
  GetRuntime().GetEvents().TextInput(text);
}

void SceneHarness::RetypeInto(std::string_view path, std::string_view text) {
  // The empty text is there for the click and the focus check, which also proves that the
  // InputField used below exists.
  TypeInto(path, "");
  auto* input = Find(path).GetComponent<InputField>();
  while (!input->Text().empty()) {
    const size_t before = input->Text().size();
    PressKey(Key::Backspace);
    // A key press that removes nothing would otherwise keep this loop running forever.
    if (input->Text().size() == before) throw HarnessError("\"" + std::string(path) + "\" does not erase");
  }
  GetRuntime().GetEvents().TextInput(text);
}

void SceneHarness::PressKey(Key key) { GetRuntime().GetEvents().KeyPress(key); }

void SceneHarness::PickDropdownEntry(std::string_view path, int index) {
  SceneObject& object = Find(path);
  auto* dropdown = object.GetComponent<Dropdown>();
  if (!dropdown) throw HarnessError("\"" + std::string(path) + "\" is not a drop-down");
  if (index < 0 || index >= static_cast<int>(dropdown->Options().size()))
    throw HarnessError("\"" + std::string(path) + "\" has no entry " + std::to_string(index));
  Click(object);
  if (!dropdown->IsExpanded()) throw HarnessError("\"" + std::string(path) + "\" did not open");
  // A list taller than the canvas is wheeled until the entry lies on it, as a player must.
  constexpr float kTolerance = 0.5f;
  while (true) {
    const ScreenRect row = dropdown->OptionRect(index);
    // Here y grows upward from 0: a row reaching below 0 is wheeled by -1, and one above the
    // canvas height by +1.
    const bool below = row.Bottom() < -kTolerance;
    if (!below && row.Top() <= kReferenceCanvasSize.y + kTolerance) break;
    const float before = dropdown->ListScroll();
    GetRuntime().GetEvents().Wheel(kReferenceCanvasSize * 0.5f, below ? -1.0f : 1.0f);
    // A list that no longer moves has reached its end, so this stops the loop.
    if (dropdown->ListScroll() == before)
      throw HarnessError("entry " + std::to_string(index) + " of \"" + std::string(path) +
                         "\" cannot be brought onto the canvas");
  }
  ClickAt(dropdown->OptionRect(index).Center());
}

void SceneHarness::PickDropdownEntry(std::string_view path, std::string_view entryText) {
  auto* dropdown = Find(path).GetComponent<Dropdown>();
  if (!dropdown) throw HarnessError("\"" + std::string(path) + "\" is not a drop-down");
  const auto& options = dropdown->Options();
  // Takes the first option that matches exactly, so of two equal entries the earlier one is
  // picked.
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == entryText) return PickDropdownEntry(path, static_cast<int>(i));
  throw HarnessError("\"" + std::string(path) + "\" has no entry \"" + std::string(entryText) + "\"");
}

std::string SceneHarness::LabelText(std::string_view path) {
  auto* label = Find(path).GetComponent<TextLabel>();
  if (!label) throw HarnessError("\"" + std::string(path) + "\" has no text label");
  return label->DisplayedText();
}

}  // namespace kestrum
