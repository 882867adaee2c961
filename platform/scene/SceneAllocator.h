// The allocator of the scene's own lists and tokens: pieces of the open SceneBlock, or the heap.
#pragma once

#include <cstddef>

#include "platform/scene/SceneBlock.h"

namespace kestrum {

template <class T>
class SceneAllocator {
public:
  using value_type = T;
  static_assert(alignof(T) <= 16, "scene pieces are 16-aligned");

  SceneAllocator() = default;
  template <class U>
  SceneAllocator(const SceneAllocator<U>&) {}  // NOLINT: rebinding

  T* allocate(size_t count) { return static_cast<T*>(SceneBlock::Allocate(count * sizeof(T))); }
  void deallocate(T* piece, size_t) noexcept { SceneBlock::Free(piece); }

  // Every piece knows where it came from, so any allocator frees any piece.
  template <class U>
  bool operator==(const SceneAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const SceneAllocator<U>&) const {
    return false;
  }
};

}  // namespace kestrum
