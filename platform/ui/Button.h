// A pressable control: click (down and up on the same button), pointer down and pointer up.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace kestrum {

// Instantiate copies a button's state but not its callbacks: wire them on the copy.
class Button final : public Component {
public:
  Button() = default;
  Button(const Button& other) : Component(other), m_interactable(other.m_interactable) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

  // A button that is not interactable still catches the pointer (nothing beneath gets it) but
  // ignores it; the back end may draw it greyed.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  std::function<void()> on_click;
  std::function<void()> on_pointer_down;
  std::function<void()> on_pointer_up;

private:
  bool m_interactable = true;
};

}  // namespace kestrum
