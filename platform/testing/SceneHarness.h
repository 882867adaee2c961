// The base of headless tests: a runtime on the headless back end, time moved by hand, and input
// given the way a player gives it (a press at an object's visible centre, which must reach it).
// Failures (no such object, something else would get the press) throw HarnessError.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/Vec2.h"
#include "platform/testing/HeadlessBackEnd.h"
#include "platform/ui/Key.h"

namespace kestrum {

class SceneObject;

class HarnessError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class SceneHarness {
public:
  SceneHarness() = default;

  Runtime& GetRuntime() { return m_backEnd.GetRuntime(); }
  Scene& GetScene() { return GetRuntime().GetScene(); }
  SceneObject& Root() { return GetRuntime().Root(); }
  TweenService& GetTweens() { return GetRuntime().GetTweens(); }
  Scheduler& GetScheduler() { return GetRuntime().GetScheduler(); }
  ManualClock& GetClock() { return m_backEnd.GetClock(); }

  // --- time ------------------------------------------------------------------------------------
  void AdvanceFrames(int frames);
  // Whole frames of HeadlessBackEnd::kFrameSeconds, then one shorter frame for the rest.
  void AdvanceSeconds(double seconds);

  // --- finding ---------------------------------------------------------------------------------
  // "Name/Child/Grandchild": the first segment is searched by name anywhere in the scene (depth
  // first, the first match whose remaining path resolves wins), the rest as a child path.
  SceneObject* TryFind(std::string_view path);
  SceneObject& Find(std::string_view path);

  // --- input -----------------------------------------------------------------------------------
  // Press and release at the object's visible centre. Throws when the press would reach another
  // object (a modal in front, an inactive or clipped object).
  void Click(std::string_view path);
  void Click(SceneObject& object);
  // The press of a player who looks for an entry of a list: the enclosing scroll list is brought
  // to its top, then scrolled down a step at a time until a press reaches the object.
  void ClickScrolledIntoView(SceneObject& object);
  void PointerDown(std::string_view path);
  void PointerUp(std::string_view path);
  void ClickAt(Vec2 point);
  // Clicks the input (focusing it) and types the text.
  void TypeInto(std::string_view path, std::string_view text);
  // Clicks the input, erases what it holds with Backspace and types the text.
  void RetypeInto(std::string_view path, std::string_view text);
  void PressKey(Key key);
  // Opens the drop-down with a click and clicks the entry.
  void PickDropdownEntry(std::string_view path, int index);
  void PickDropdownEntry(std::string_view path, std::string_view entryText);

  // --- reading ---------------------------------------------------------------------------------
  // What the label on that object shows: plain text, tags resolved.
  std::string LabelText(std::string_view path);
  // Where a press on the object lands (centre of its visible part); throws when nothing is visible.
  Vec2 PressPointOf(SceneObject& object);
  // The point Click(object) presses at, after the same check: the press must reach `object`, as its
  // handler or by landing on it or on a part of it. A timing harness checks first, then times
  // ClickAt(point) alone.
  Vec2 ReachablePoint(SceneObject& object);

private:
  HeadlessBackEnd m_backEnd;
};

}  // namespace kestrum
