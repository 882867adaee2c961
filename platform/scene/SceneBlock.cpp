#include "platform/scene/SceneBlock.h"

#include <atomic>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KESTRUM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRUM_ASAN 1
#endif
#endif
#ifndef KESTRUM_ASAN
#define KESTRUM_ASAN 0
#endif
#if KESTRUM_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace kestrum {

// The block's bookkeeping, in front of its pieces.
struct alignas(16) SceneBlock::Header {
  // One for the open scope, one per live piece.
  std::atomic<size_t> references{1};
  size_t capacity = 0;
  size_t used = 0;
  size_t requested = 0;

  unsigned char* Pieces() { return reinterpret_cast<unsigned char*>(this + 1); }
};

namespace {

// Every piece starts with the block it was carved from (null for a heap piece) and its size.
struct PieceHeader {
  void* block;
  size_t bytes;
};
constexpr size_t kPieceHeader = 16;
static_assert(sizeof(PieceHeader) <= kPieceHeader);

constexpr size_t RoundUp(size_t bytes) { return (bytes + 15) & ~static_cast<size_t>(15); }

// A piece freed inside a block that lives on is poisoned for the address sanitizer, which would
// otherwise see live memory there and miss a use after free.
void PoisonFreedPiece([[maybe_unused]] unsigned char* start, [[maybe_unused]] size_t bytes) {
#if KESTRUM_ASAN
  __asan_poison_memory_region(start, bytes);
#endif
}

}  // namespace

thread_local SceneBlock::Header* SceneBlock::s_open = nullptr;

SceneBlock::Scope::Scope(size_t bytes) {
  if (s_open) return;
  const size_t capacity = RoundUp(bytes);
  m_block = new (::operator new(sizeof(Header) + capacity)) Header;
  m_block->capacity = capacity;
  s_open = m_block;
}

SceneBlock::Scope::~Scope() {
  if (!m_block) return;
  s_open = nullptr;
  Unreference(m_block);
}

size_t SceneBlock::Scope::RequestedBytes() const { return m_block ? m_block->requested : 0; }

void* SceneBlock::Allocate(size_t bytes) {
  const size_t need = kPieceHeader + RoundUp(bytes);
  Header* block = s_open;
  unsigned char* piece = nullptr;
  if (block) {
    block->requested += need;
    if (block->capacity - block->used >= need) {
      piece = block->Pieces() + block->used;
      block->used += need;
      block->references.fetch_add(1, std::memory_order_relaxed);
    } else {
      block = nullptr;
    }
  }
  if (!piece) piece = static_cast<unsigned char*>(::operator new(need));
  new (piece) PieceHeader{block, need};
  return piece + kPieceHeader;
}

void SceneBlock::Free(void* piece) noexcept {
  if (!piece) return;
  unsigned char* start = static_cast<unsigned char*>(piece) - kPieceHeader;
  const PieceHeader header = *reinterpret_cast<PieceHeader*>(start);
  if (!header.block) {
    ::operator delete(start);
    return;
  }
  PoisonFreedPiece(start, header.bytes);
  Unreference(static_cast<Header*>(header.block));
}

void SceneBlock::Unreference(Header* block) noexcept {
  if (block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
#if KESTRUM_ASAN
    __asan_unpoison_memory_region(block->Pieces(), block->capacity);
#endif
    block->~Header();
    ::operator delete(block);
  }
}

}  // namespace kestrum
