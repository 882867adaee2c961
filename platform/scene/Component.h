// Base of everything attached to a scene object: the widgets and the game's script components.
#pragma once

#include <memory>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneBlock.h"

namespace kestrum {

class CloneMap;
class SceneObject;

class Component {
public:
  virtual ~Component() = default;
  // A copied template's components share its block of storage (SceneBlock).
  static void* operator new(size_t bytes) { return SceneBlock::Allocate(bytes); }
  static void operator delete(void* component) noexcept { SceneBlock::Free(component); }

  // The object this component is attached to. Components live and die with their object.
  SceneObject& Owner() const { return *m_owner; }

  // Disabled components receive no events (a disabled button takes no clicks).
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }

  // A copy for Instantiate, of the same class. The copy is attached to the new object afterwards.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on the copy once the whole tree is copied: handles that pointed into the original tree
  // are re-pointed at the copies here (see CloneMap::Remap). References outside the tree stay.
  virtual void OnCloned(const CloneMap& /*map*/) {}

  // Handles to a component watch its object's token.
  const std::shared_ptr<kestrum::LifeToken>& LifeToken() const;
  // Whether the layout pass has work here (a fitted label, a layout group, a virtual list). The
  // pass skips subtrees without any; a component whose answer changes tells its object
  // (SceneObject::LayoutInterestChanged).
  virtual bool TakesPartInLayout() const { return false; }
  // Whether this component hides what lies beneath its object from the pointer (a modal backdrop).
  // Fixed for the component's life: objects count such components per subtree, so a search for a
  // blocker passes over subtrees that hold none.
  virtual bool BlocksPointer() const { return false; }

protected:
  Component() = default;
  // Null until the component is attached.
  SceneObject* OwnerIfAttached() const { return m_owner; }
  Component(const Component& other) : m_owner(nullptr), m_enabled(other.m_enabled) {}
  Component& operator=(const Component&) = delete;

private:
  friend class SceneObject;
  SceneObject* m_owner = nullptr;
  bool m_enabled = true;
};

// Supplies Clone() through the copy constructor: `class MyPanel : public ClonableComponent<MyPanel>`.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

protected:
  using Base::Base;
};

}  // namespace kestrum
