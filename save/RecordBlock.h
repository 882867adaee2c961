// Room for the records of one list, made at once: a place's hundred-odd companies, read from a
// file or copied from a repeat, were as many allocations. Each record stays owned on its own (its
// shared pointer's count and the record itself live in a slot of the room); the room is given back
// when the last record made in it is gone, whichever thread lets it go.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace kestrum {

class RecordBlock {
public:
  // A list's room while the list is filled: room for up to `slots` records (at most kMaxSlots), made
  // when the first is; more than that are allocated one by one. The room goes when the filling
  // ends and the last record made in it is gone.
  class Filling {
  public:
    explicit Filling(size_t slots) : m_block(new RecordBlock(slots < kMaxSlots ? slots : kMaxSlots)) {}
    ~Filling() { m_block->EndFilling(); }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;
    RecordBlock* Block() const { return m_block; }

  private:
    RecordBlock* m_block;
  };
  // A damaged file's list may announce far more records than it holds.
  static constexpr size_t kMaxSlots = 1024;

  // allocate_shared's allocator: slots of the one size it asks for, from the room.
  template <class U>
  class Allocator {
  public:
    using value_type = U;
    explicit Allocator(RecordBlock* block) : m_block(block) {}
    template <class V>
    Allocator(const Allocator<V>& other) : m_block(other.m_block) {}

    U* allocate(size_t n) { return static_cast<U*>(m_block->Take(n * sizeof(U), alignof(U))); }
    void deallocate(U* p, size_t) { m_block->Give(p, alignof(U)); }

    template <class V>
    bool operator==(const Allocator<V>& other) const {
      return m_block == other.m_block;
    }

  private:
    template <class>
    friend class Allocator;
    RecordBlock* m_block;
  };

  RecordBlock(const RecordBlock&) = delete;
  RecordBlock& operator=(const RecordBlock&) = delete;

private:
  // While the list is filled the count stands this far above the records made and not yet gone,
  // so that no record let go meanwhile can bring it to zero; the records made are added at the end,
  // at once rather than one shared count step each.
  static constexpr size_t kFilling = SIZE_MAX / 2;

  explicit RecordBlock(size_t slots) : m_slots(slots) {}
  void Release() {
    if (m_users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  void EndFilling() {
    const size_t lift = kFilling - m_made;
    if (m_users.fetch_sub(lift, std::memory_order_acq_rel) == lift) delete this;
  }
  ~RecordBlock() {
    if (m_room) ::operator delete(m_room, std::align_val_t(m_align));
  }

  // Only while the list is filled, on the filling thread; Give may come from any thread later.
  void* Take(size_t size, size_t align) {
    if (m_room == nullptr && m_slots > 0) {
      m_size = (size + align - 1) / align * align;
      m_align = align < alignof(std::max_align_t) ? alignof(std::max_align_t) : align;
      m_room = static_cast<std::byte*>(::operator new(m_size * m_slots, std::align_val_t(m_align)));
    }
    // A record made beyond the room holds it too: its allocator asks the room where it lives.
    void* slot = m_used < m_slots && size <= m_size && align <= m_align
                     ? m_room + m_size * m_used++
                     : ::operator new(size, std::align_val_t(align));
    ++m_made;
    return slot;
  }
  void Give(void* p, size_t align) {
    const auto* at = static_cast<std::byte*>(p);
    if (m_room == nullptr || at < m_room || at >= m_room + m_size * m_slots)
      ::operator delete(p, std::align_val_t(align));
    Release();
  }

  std::atomic<size_t> m_users{kFilling};  // records made through it and not yet gone, see kFilling
  size_t m_made = 0;
  size_t m_slots;
  size_t m_used = 0;
  size_t m_size = 0;   // of a slot, set by the first record
  size_t m_align = 0;
  std::byte* m_room = nullptr;
};

}  // namespace kestrum
