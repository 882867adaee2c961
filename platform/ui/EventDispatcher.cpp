#include "platform/ui/EventDispatcher.h"

#include <cmath>
#include <type_traits>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/GuardedCall.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VisualTree.h"

namespace kestrum {
namespace {

// What an object's components are to the pointer, found once and kept on the object until a
// component is added (SceneObject::CachePointerRoles): the search then asks only for what is there.
enum PointerRole : uint8_t {
  kRolesKnown = 1 << 0,
  kRoleImage = 1 << 1,
  kRoleButton = 1 << 2,
  kRoleInput = 1 << 3,
  kRoleDropdown = 1 << 4,
  kRoleScroll = 1 << 5,
};

uint8_t RolesOf(const SceneObject& object) {
  uint8_t roles = object.CachedPointerRoles();
  if (roles != 0) return roles;
  roles = kRolesKnown;
  if (object.GetComponent<Image>()) roles |= kRoleImage;
  if (object.GetComponent<Button>()) roles |= kRoleButton;
  if (object.GetComponent<InputField>()) roles |= kRoleInput;
  if (object.GetComponent<Dropdown>()) roles |= kRoleDropdown;
  if (object.GetComponent<ScrollRect>()) roles |= kRoleScroll;
  object.CachePointerRoles(roles);
  return roles;
}

template <class T>
constexpr uint8_t RoleOf() {
  if constexpr (std::is_same_v<T, Image>) return kRoleImage;
  if constexpr (std::is_same_v<T, Button>) return kRoleButton;
  if constexpr (std::is_same_v<T, InputField>) return kRoleInput;
  if constexpr (std::is_same_v<T, Dropdown>) return kRoleDropdown;
  if constexpr (std::is_same_v<T, ScrollRect>) return kRoleScroll;
  return 0;
}

// The object's first T when it is enabled, else null.
template <class T>
T* Enabled(const SceneObject& object) {
  if constexpr (std::is_same_v<T, ModalBlocker>) {
    if (!object.CarriesPointerBlocker()) return nullptr;
  } else {
    static_assert(RoleOf<T>() != 0, "a component the dispatcher does not know");
    if (!(RolesOf(object) & RoleOf<T>())) return nullptr;
  }
  T* component = object.GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

bool TakesPointer(const SceneObject& object) {
  const uint8_t roles = RolesOf(object);
  if (!(roles & ~kRolesKnown) && !object.CarriesPointerBlocker()) return false;
  if (const auto* image = Enabled<Image>(object); image && image->GetRaycastTarget() == RaycastTarget::Yes)
    return true;
  return Enabled<Button>(object) || Enabled<InputField>(object) || Enabled<Dropdown>(object) ||
         Enabled<ScrollRect>(object) || Enabled<ModalBlocker>(object);
}

// Runs a copy: a callback may replace itself (destroying the closure that is running).
template <class... Args>
void Invoke(std::string_view where, const std::function<void(Args...)>& callback, Args... args) {
  if (!callback) return;
  auto copy = callback;
  GuardedCall(where, [&] { copy(args...); });
}

// The search for what a press reaches, from the root down, the last drawn first: the topmost
// object that takes the pointer and shows the point, unless a modal blocker is drawn above it. A
// subtree clipped away from the point is only searched for blockers (a blocker hides what lies
// beneath it wherever the pointer is), and only when it holds one (its blocker count); everything
// drawn beneath the answer is never visited.
struct HitSearch {
  Vec2 point;
  SceneObject* top = nullptr;
  SceneObject* modal = nullptr;

  // True once the answer is found.
  bool Visit(SceneObject& object, const ObjectFrame& parentFrame, bool clipped, const ScreenRect& clip) {
    if (!object.ActiveSelf() || object.IsQueuedForDestroy()) return false;
    const ObjectFrame frame = ChildFrame(parentFrame, object.Rect());
    const ScreenRect rect = frame.CanvasRect();
    bool childClipped = clipped;
    ScreenRect childClip = clip;
    if (Enabled<ScrollRect>(object)) {
      childClip = clipped ? clip.Intersect(rect) : rect;
      childClipped = true;
    }
    const auto& children = object.Children();
    const bool childrenMayShow = !childClipped || childClip.Contains(point);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (childrenMayShow ? Visit(**it, frame, childClipped, childClip) : FindBlocker(**it)) return true;
    }
    if (Enabled<ModalBlocker>(object)) {
      modal = &object;
      return true;
    }
    if (rect.Contains(point) && (!clipped || clip.Contains(point)) && TakesPointer(object)) {
      top = &object;
      return true;
    }
    return false;
  }

  bool FindBlocker(SceneObject& object) {
    if (object.PointerBlockersInSubtree() == 0 || !object.ActiveSelf() || object.IsQueuedForDestroy())
      return false;
    const auto& children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (FindBlocker(**it)) return true;
    if (!Enabled<ModalBlocker>(object)) return false;
    modal = &object;
    return true;
  }
};

}  // namespace

EventDispatcher::Target EventDispatcher::Resolve(Vec2 point) {
  Scene::TraversalGuard guard(m_scene);
  HitSearch search{point};
  search.Visit(m_scene.Root(), CanvasFrame(), false, ScreenRect{});

  Target target;
  if (search.modal) {
    // Beside every control of the modal subtree, or on what lies beneath it.
    target.object = target.hit = target.modal = search.modal;
    target.kind = HandlerKind::Modal;
    return target;
  }
  if (!search.top) return target;

  target.hit = search.top;
  for (SceneObject* o = target.hit; o; o = o->Parent()) {
    if (Enabled<Button>(*o)) {
      target.object = o;
      target.kind = HandlerKind::Button;
      break;
    }
    if (Enabled<InputField>(*o)) {
      target.object = o;
      target.kind = HandlerKind::Input;
      break;
    }
    if (Enabled<Dropdown>(*o)) {
      target.object = o;
      target.kind = HandlerKind::Dropdown;
      break;
    }
    // Presses inside a modal subtree never leak to what holds the backdrop.
    if (Enabled<ModalBlocker>(*o)) break;
  }
  // A blocker drawn beneath the hit matters only where it holds it: a drag then stops there.
  for (SceneObject* o = target.hit; o && !target.modal; o = o->Parent())
    if (Enabled<ModalBlocker>(*o)) target.modal = o;
  return target;
}

ScrollRect* EventDispatcher::ScrollListFrom(SceneObject* hit, SceneObject* modal) const {
  for (SceneObject* o = hit; o; o = o->Parent()) {
    if (auto* scroll = Enabled<ScrollRect>(*o)) return scroll;
    if (o == modal || Enabled<ModalBlocker>(*o)) break;
  }
  return nullptr;
}

SceneObject* EventDispatcher::TargetAt(Vec2 point) { return Resolve(point).object; }

Button* EventDispatcher::TopmostBackControl() {
  const std::vector<VisualItem> items = VisualTree::Collect(m_scene);
  size_t lowest = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (Enabled<ModalBlocker>(*items[i].object)) lowest = i;
  const ScreenRect canvas{0, 0, kReferenceCanvasSize.x, kReferenceCanvasSize.y};
  for (size_t i = items.size(); i-- > lowest;) {
    const VisualItem& item = items[i];
    auto* button = Enabled<Button>(*item.object);
    if (!button || button->GetBackKey() != BackKey::Presses) continue;
    // Shown: on the canvas (inside its scroll list) and not faded out.
    ScreenRect shown = item.rect.Intersect(canvas);
    if (item.clipped) shown = shown.Intersect(item.clip);
    if (shown.width <= 0 || shown.height <= 0 || item.groupAlpha <= 0) continue;
    // A disabled one does nothing now; the one beneath it belongs to another panel.
    return item.look == ControlLook::Disabled ? nullptr : button;
  }
  return nullptr;
}

SceneObject* EventDispatcher::HitAt(Vec2 point) { return Resolve(point).hit; }

InputField* EventDispatcher::FocusedInput() const {
  InputField* input = m_focused.Get();
  if (!input) return nullptr;
  if (!input->IsFocused() || !input->IsEnabled() || !input->IsInteractable() || !input->Owner().ActiveInHierarchy()) {
    input->Unfocus();
    return nullptr;
  }
  return input;
}

Dropdown* EventDispatcher::OpenDropdown() const {
  Dropdown* dropdown = m_openDropdown.Get();
  if (!dropdown) return nullptr;
  if (!dropdown->IsExpanded() || !dropdown->IsEnabled() || !dropdown->Owner().ActiveInHierarchy()) {
    dropdown->SetExpanded(false);
    return nullptr;
  }
  return dropdown;
}

void EventDispatcher::SetFocus(InputField* input) {
  InputField* current = m_focused.Get();
  if (current && current != input) current->Unfocus();
  m_focused = Handle<InputField>(input);
  if (input) input->Focus();
}

void EventDispatcher::ShowPressed(const Press& press, bool pressed) {
  if (press.kind != HandlerKind::Button) return;
  if (SceneObject* object = press.target.Get())
    if (auto* button = object->GetComponent<Button>()) button->SetPressed(pressed && button->IsInteractable());
}

void EventDispatcher::PointerDown(Vec2 point) {
  Scene::FlushScope flushAtEnd(m_scene);
  ShowPressed(m_press, false);  // a press whose release never came
  m_press = Press{};
  m_press.active = true;
  m_press.start = m_press.last = point;
  if (Dropdown* open = OpenDropdown()) {
    // An open list takes the next press, wherever it lands.
    m_press.onOpenList = true;
    m_press.listOption = open->OptionAt(point);
    return;
  }

  const Target target = Resolve(point);
  m_press.target = Handle<SceneObject>(target.object);
  m_press.kind = target.kind;
  m_press.hit = Handle<SceneObject>(target.hit);
  m_press.modal = Handle<SceneObject>(target.modal);

  InputField* input = target.kind == HandlerKind::Input ? target.object->GetComponent<InputField>() : nullptr;
  SetFocus(input && input->IsInteractable() ? input : nullptr);

  if (target.kind == HandlerKind::Button) {
    auto* button = target.object->GetComponent<Button>();
    ShowPressed(m_press, true);
    if (button->IsInteractable()) Invoke("pointer-down handler", button->on_pointer_down);
  } else if (target.kind == HandlerKind::Modal) {
    Invoke("modal pointer-down handler", target.object->GetComponent<ModalBlocker>()->on_pointer_down);
  }
}

void EventDispatcher::PointerMove(Vec2 point) {
  if (!m_press.active) return;
  if (m_press.onOpenList) {
    // A drag on an open list scrolls its entries with the pointer; its release picks nothing.
    Dropdown* open = OpenDropdown();
    if (!open) return;
    if (!m_press.listDragged) {
      if (std::hypot(point.x - m_press.start.x, point.y - m_press.start.y) <= m_dragThreshold) return;
      m_press.listDragged = true;
      m_press.last = m_press.start;
    }
    open->ScrollList(point.y - m_press.last.y);
    m_press.last = point;
    return;
  }
  if (m_press.dragging.IsNull()) {
    if (std::hypot(point.x - m_press.start.x, point.y - m_press.start.y) <= m_dragThreshold) return;
    ScrollRect* scroll = ScrollListFrom(m_press.hit.Get(), m_press.modal.Get());
    if (!scroll) {
      // Dragged off the button it looks released (its click is off too); back on, pressed again.
      if (m_press.kind == HandlerKind::Button) ShowPressed(m_press, Resolve(point).object == m_press.target.Get());
      return;
    }
    ShowPressed(m_press, false);  // a drag that scrolls the list cancels the press
    m_press.dragging = Handle<ScrollRect>(scroll);
    m_press.last = m_press.start;  // the content follows the pointer from where it was pressed
  }
  if (ScrollRect* scroll = m_press.dragging.Get()) scroll->ScrollBy(point.y - m_press.last.y);
  m_press.last = point;
}

void EventDispatcher::PointerUp(Vec2 point) {
  Scene::FlushScope flushAtEnd(m_scene);
  if (!m_press.active) return;
  const Press press = m_press;
  m_press = Press{};
  ShowPressed(press, false);

  if (press.onOpenList) {
    Dropdown* open = OpenDropdown();
    if (!open || press.listDragged) return;
    const int option = open->OptionAt(point);
    open->SetExpanded(false);
    m_openDropdown = {};
    if (option >= 0 && option == press.listOption)
      GuardedCall("drop-down change handler", [&] { open->SetValue(option, Notify::Yes); });
    return;
  }
  if (!press.dragging.IsNull()) return;

  // The release goes to the pressed button wherever it happens.
  if (press.kind == HandlerKind::Button) {
    if (SceneObject* pressed = press.target.Get()) {
      auto* button = pressed->GetComponent<Button>();
      if (button && button->IsInteractable()) Invoke("pointer-up handler", button->on_pointer_up);
    }
  }

  const Target target = Resolve(point);
  // The pointer-up handler may have destroyed the pressed object: then its handle is null here.
  if (!target.object || target.object != press.target.Get() || target.kind != press.kind) return;
  switch (target.kind) {
    case HandlerKind::Button: {
      auto* button = target.object->GetComponent<Button>();
      if (button->IsInteractable()) Invoke("click handler", button->on_click);
      break;
    }
    case HandlerKind::Dropdown: {
      auto* dropdown = target.object->GetComponent<Dropdown>();
      if (dropdown->IsInteractable() && !dropdown->Options().empty()) {
        dropdown->SetExpanded(true);
        m_openDropdown = Handle<Dropdown>(dropdown);
      }
      break;
    }
    case HandlerKind::Modal:
      Invoke("modal click handler", target.object->GetComponent<ModalBlocker>()->on_click);
      break;
    case HandlerKind::Input:
    case HandlerKind::None:
      break;
  }
}

void EventDispatcher::Wheel(Vec2 point, float notches) {
  Scene::FlushScope flushAtEnd(m_scene);
  if (Dropdown* open = OpenDropdown()) {
    // The open list takes the wheel: three entries a notch.
    open->ScrollList(-notches * 3 * open->OptionRect(0).height);
    return;
  }
  const Target target = Resolve(point);
  if (ScrollRect* scroll = ScrollListFrom(target.hit, target.modal)) scroll->ScrollBy(-notches * scroll->WheelStep());
}

void EventDispatcher::TextInput(std::string_view text) {
  Scene::FlushScope flushAtEnd(m_scene);
  if (InputField* input = FocusedInput()) GuardedCall("input change handler", [&] { input->InsertTyped(text); });
}

void EventDispatcher::KeyPress(Key key) {
  Scene::FlushScope flushAtEnd(m_scene);
  if (key == Key::Escape) {
    if (Dropdown* open = OpenDropdown()) {
      open->SetExpanded(false);
      m_openDropdown = {};
      return;
    }
  }
  InputField* input = FocusedInput();
  if (!input) return;
  switch (key) {
    case Key::Enter:
    case Key::Escape:
      SetFocus(nullptr);
      break;
    default:
      GuardedCall("input change handler", [&] { input->Edit(key); });
      break;
  }
}

}  // namespace kestrum
