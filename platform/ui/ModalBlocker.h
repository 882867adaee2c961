// Marks a backdrop as modal: while it is active, nothing drawn beneath it receives pointer events,
// wherever the pointer is. Presses that reach no control of the modal subtree land here.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace kestrum {

// Instantiate copies the blocker but not its callbacks.
class ModalBlocker final : public Component {
public:
  ModalBlocker() = default;
  ModalBlocker(const ModalBlocker& other) : Component(other) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ModalBlocker>(*this); }
  bool BlocksPointer() const override { return true; }

  // A press beside everything of the modal subtree that takes the pointer (the backdrop itself, or
  // what lies beneath it). Presses on the modal's own panels do not come here.
  std::function<void()> on_click;
  std::function<void()> on_pointer_down;
};

}  // namespace kestrum
