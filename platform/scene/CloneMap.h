// The correspondence between an original tree and its copy, handed to components after Instantiate.
#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {

class SceneObject;

class CloneMap {
public:
  void Add(const SceneObject* original, SceneObject* copy) { m_objects[original] = copy; }
  void Add(const Component* original, Component* copy) { m_components[original] = copy; }

  SceneObject* CopyOf(const SceneObject* original) const {
    auto it = m_objects.find(original);
    return it == m_objects.end() ? nullptr : it->second;
  }
  Component* CopyOf(const Component* original) const {
    auto it = m_components.find(original);
    return it == m_components.end() ? nullptr : it->second;
  }

  // A handle into the original tree becomes a handle to the copy; any other handle is kept.
  template <class T>
  Handle<T> Remap(const Handle<T>& handle) const {
    T* target = handle.Get();
    if (!target) return handle;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (Component* copy = CopyOf(static_cast<const Component*>(target))) return Handle<T>(static_cast<T*>(copy));
    } else {
      if (SceneObject* copy = CopyOf(static_cast<const SceneObject*>(target))) return Handle<T>(copy);
    }
    return handle;
  }

private:
  std::unordered_map<const SceneObject*, SceneObject*> m_objects;
  std::unordered_map<const Component*, Component*> m_components;
};

}  // namespace kestrum
