// Storage shared by the objects of one copied template: its scene objects, their components, child,
// component and lookup lists and life tokens are carved from one allocation while a block is open
// on the thread, and come from the heap otherwise. A block is freed with the last piece carved
// from it, so any piece may outlive the rest (a handle keeps its token's control block).
#pragma once

#include <cstddef>

namespace kestrum {

class SceneBlock {
  struct Header;

public:
  // Opens a block of `bytes` on this thread for as long as the scope lives. Within an open scope a
  // second one opens nothing: the pieces keep going to the outer block.
  class Scope {
  public:
    explicit Scope(size_t bytes);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // What the pieces asked of this scope's block so far, those that did not fit included: the
    // size for next time. 0 for a scope that opened nothing.
    size_t RequestedBytes() const;

  private:
    Header* m_block = nullptr;
  };

  // 16-aligned. From the open block when the piece fits, else from the heap.
  static void* Allocate(size_t bytes);
  // Any thread; the block goes when its last piece and its scope have.
  static void Free(void* piece) noexcept;

private:
  static void Unreference(Header* block) noexcept;
  // Only the opening thread carves from its block; frees may come from any thread.
  static thread_local Header* s_open;
};

}  // namespace kestrum
