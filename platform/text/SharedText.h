// A text that never changes once made, whose copies share its characters: copying one counts one
// more holder of its room instead of copying its bytes. It reads like a std::string (it converts
// to one, compares with any text, joins with +) and is replaced whole by assigning.
//
// Texts made one by one get a room of their own. A Batch makes many into shared blocks of room, so
// that a save's hundreds of names cost a few allocations; a block is given back when the batch
// and every text made in it are gone, whichever thread lets the last one go.
#pragma once

#include <atomic>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace kestrum {

class SharedText {
public:
  class Batch;

  SharedText() noexcept = default;
  explicit SharedText(std::string_view text);
  explicit SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
  explicit SharedText(const char* text) : SharedText(std::string_view(text)) {}
  SharedText(const SharedText& other) noexcept : m_room(other.m_room), m_data(other.m_data), m_size(other.m_size) {
    Hold();
  }
  SharedText(SharedText&& other) noexcept : m_room(other.m_room), m_data(other.m_data), m_size(other.m_size) {
    other.Forget();
  }
  SharedText& operator=(const SharedText& other) noexcept {
    SharedText copy(other);
    Swap(copy);
    return *this;
  }
  SharedText& operator=(SharedText&& other) noexcept {
    SharedText taken(std::move(other));
    Swap(taken);
    return *this;
  }
  SharedText& operator=(std::string_view text) { return *this = SharedText(text); }
  ~SharedText() { Release(); }

  const char* data() const noexcept { return m_data; }
  const char* c_str() const noexcept { return m_data; }  // always ends with a NUL
  size_t size() const noexcept { return m_size; }
  bool empty() const noexcept { return m_size == 0; }
  std::string_view view() const noexcept { return {m_data, m_size}; }
  std::string str() const { return std::string(m_data, m_size); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  friend bool operator==(const SharedText& a, const SharedText& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const SharedText& a, std::string_view b) noexcept { return a.view() == b; }

  friend std::string operator+(const SharedText& a, const SharedText& b) { return Join(a.view(), b.view()); }
  friend std::string operator+(const SharedText& a, std::string_view b) { return Join(a.view(), b); }
  friend std::string operator+(std::string_view a, const SharedText& b) { return Join(a, b.view()); }

  friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.view(); }

  // Whether two texts share one room (a copy, or two texts of one batch block): for tests.
  bool SharesRoomWith(const SharedText& other) const noexcept { return m_room != nullptr && m_room == other.m_room; }

private:
  // The head of a room: how many texts (and batches) hold it. The characters follow it.
  struct Room {
    std::atomic<size_t> holders{1};
  };
  static Room* NewRoom(size_t bytes);

  SharedText(Room* room, const char* data, size_t size) noexcept : m_room(room), m_data(data), m_size(size) {}

  void Hold() noexcept {
    if (m_room) m_room->holders.fetch_add(1, std::memory_order_relaxed);
  }
  static void Release(Room* room) noexcept;
  void Release() noexcept { Release(m_room); }
  void Forget() noexcept {
    m_room = nullptr;
    m_data = "";
    m_size = 0;
  }
  void Swap(SharedText& other) noexcept {
    std::swap(m_room, other.m_room);
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
  }
  static std::string Join(std::string_view a, std::string_view b);

  Room* m_room = nullptr;  // null for the empty text
  const char* m_data = "";
  size_t m_size = 0;
};

// Makes texts into shared blocks of room. Not for use by two threads at once; the texts it made
// may go anywhere.
class SharedText::Batch {
public:
  Batch() = default;
  ~Batch() { Release(m_block); }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  SharedText Make(std::string_view text);

private:
  // A block's room for characters; a text longer than a quarter of it gets a room of its own.
  static constexpr size_t kBlockBytes = 8192 - sizeof(Room);

  Room* m_block = nullptr;  // the block being filled, held by the batch
  char* m_free = nullptr;
  size_t m_left = 0;
};

}  // namespace kestrum
