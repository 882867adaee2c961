// The correspondence between an original tree and its copy, handed to components after Instantiate.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {

class SceneObject;

class CloneMap {
public:
  void Reserve(size_t objects, size_t components) {
    m_objects.reserve(objects);
    m_components.reserve(components);
  }
  size_t ObjectCount() const { return m_objects.pairs.size(); }
  size_t ComponentCount() const { return m_components.pairs.size(); }
  void Add(const SceneObject* original, SceneObject* copy) { Add(m_objects, original, copy); }
  void Add(const Component* original, Component* copy) { Add(m_components, original, copy); }

  SceneObject* CopyOf(const SceneObject* original) const {
    return static_cast<SceneObject*>(Find(m_objects, original));
  }
  Component* CopyOf(const Component* original) const {
    return static_cast<Component*>(Find(m_components, original));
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
  // A copy adds a few dozen entries and looks up about as many: they are searched in the order
  // they came, with no allocation per entry; a large copy's entries are sorted once, at the first
  // lookup after the copy is complete.
  using Entry = std::pair<const void*, void*>;
  static constexpr size_t kSearchedInOrder = 64;
  struct Entries {
    std::vector<Entry> pairs;
    bool sorted = false;
    void reserve(size_t count) { pairs.reserve(count); }
  };
  static bool Before(const Entry& entry, const void* key) {
    return std::less<const void*>()(entry.first, key);
  }

  static void Add(Entries& entries, const void* original, void* copy) {
    entries.pairs.emplace_back(original, copy);
    entries.sorted = false;
  }
  static void* Find(Entries& entries, const void* original) {
    if (entries.pairs.size() <= kSearchedInOrder) {
      for (const Entry& entry : entries.pairs)
        if (entry.first == original) return entry.second;
      return nullptr;
    }
    if (!entries.sorted) {
      std::sort(entries.pairs.begin(), entries.pairs.end(),
                [](const Entry& a, const Entry& b) { return Before(a, b.first); });
      entries.sorted = true;
    }
    auto it = std::lower_bound(entries.pairs.begin(), entries.pairs.end(), original, Before);
    return it != entries.pairs.end() && it->first == original ? it->second : nullptr;
  }

  mutable Entries m_objects;
  mutable Entries m_components;
};

}  // namespace kestrum
