// A pressable control: click (down and up on the same button), pointer down and pointer up. While
// held it looks pressed, and while not interactable it looks disabled; both looks reach everything
// the button holds.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace kestrum {

// How a control and what it holds are drawn.
enum class ControlLook { Normal, Pressed, Disabled };

// What the desktop's back key (Escape) does with a button: nothing, or press it when it is the
// topmost shown back control (a panel's back button, a dialog's close button).
enum class BackKey { Ignores, Presses };

// Instantiate copies a button's state but not its callbacks: wire them on the copy.
class Button final : public Component {
public:
  Button() = default;
  Button(const Button& other)
      : Component(other), m_interactable(other.m_interactable), m_backKey(other.m_backKey) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

  // A button that is not interactable still catches the pointer (nothing beneath gets it) but
  // ignores it, and is drawn greyed.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  // Held down with the pointer over it; the event dispatcher keeps this.
  bool IsPressed() const { return m_pressed; }
  void SetPressed(bool pressed) { m_pressed = pressed; }

  ControlLook Look() const {
    if (!m_interactable) return ControlLook::Disabled;
    return m_pressed ? ControlLook::Pressed : ControlLook::Normal;
  }

  BackKey GetBackKey() const { return m_backKey; }
  void SetBackKey(BackKey backKey) { m_backKey = backKey; }

  std::function<void()> on_click;
  std::function<void()> on_pointer_down;
  std::function<void()> on_pointer_up;

private:
  bool m_interactable = true;
  bool m_pressed = false;
  BackKey m_backKey = BackKey::Ignores;
};

}  // namespace kestrum
