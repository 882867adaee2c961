// Turns pointer, wheel, text and key input into calls on the scene's widgets.
//
// A pointer event goes to the topmost active object under the pointer that takes the pointer (an
// image that is a raycast target, or a button, input, drop-down, scroll list or modal blocker), then
// up its parents to the first one that handles that kind of event. An active modal blocker hides
// everything drawn beneath it: such presses, and presses on the blocker itself, go to the blocker.
// A click is a press and a release on the same handler; a press that moves beyond the drag threshold
// over a scroll list drags it instead. While a drop-down's list is open it takes every press, drag
// and wheel turn. A pressed button looks pressed until the release, or while the pointer is dragged
// off it. Handlers that throw are logged and the run goes on; objects
// destroyed during a dispatch leave the tree at its end.
#pragma once

#include <string_view>

#include "platform/scene/Handle.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Key.h"

namespace kestrum {

class Button;
class Dropdown;
class InputField;
class Scene;
class SceneObject;
class ScrollRect;

class EventDispatcher {
public:
  explicit EventDispatcher(Scene& scene) : m_scene(scene) {}

  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  // Positive notches scroll towards the top of the content.
  void Wheel(Vec2 point, float notches);
  // Typed text (UTF-8) for the focused input.
  void TextInput(std::string_view text);
  void KeyPress(Key key);

  // The object a press at `point` would reach (its handler), or null. For harnesses and tools.
  SceneObject* TargetAt(Vec2 point);
  // The object actually under the pointer at `point` (the modal blocker when one hides it), or null.
  SceneObject* HitAt(Vec2 point);
  InputField* FocusedInput() const;
  Dropdown* OpenDropdown() const;
  // What the back key presses: the topmost shown button marked for it, at or above the topmost modal
  // blocker (a modal panel without one has none). Null when there is none or it is disabled.
  Button* TopmostBackControl();

  // Canvas units a press must move before it becomes a drag.
  float DragThreshold() const { return m_dragThreshold; }
  void SetDragThreshold(float units) { m_dragThreshold = units; }

private:
  enum class HandlerKind { None, Button, Input, Dropdown, Modal };
  struct Target {
    SceneObject* object = nullptr;
    HandlerKind kind = HandlerKind::None;
    SceneObject* hit = nullptr;    // the object actually under the pointer
    SceneObject* modal = nullptr;  // the modal blocker in force, if any
  };
  Target Resolve(Vec2 point);
  ScrollRect* ScrollListFrom(SceneObject* hit, SceneObject* modal) const;
  void SetFocus(InputField* input);

  Scene& m_scene;
  float m_dragThreshold = 10;

  struct Press {
    bool active = false;
    Handle<SceneObject> target;
    HandlerKind kind = HandlerKind::None;
    Handle<SceneObject> hit;
    Handle<SceneObject> modal;
    Vec2 start;
    Vec2 last;
    Handle<ScrollRect> dragging;
    bool onOpenList = false;
    bool listDragged = false;
    int listOption = -1;
  };
  // The pressed look of the press's button, when it has one.
  static void ShowPressed(const Press& press, bool pressed);

  Press m_press;
  Handle<InputField> m_focused;
  Handle<Dropdown> m_openDropdown;
};

}  // namespace kestrum
