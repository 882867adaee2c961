/*
 * Puts the holder count and the characters in one allocation, the count first, so a single delete
 * frees both. A new room starts with one hold, owned by the text or batch that asked for it.
 */
#include "platform/text/SharedText.h"

#include <cstring>
#include <new>

namespace kestrum {

SharedText::Room* SharedText::NewRoom(size_t bytes) {
  void* memory = ::operator new(sizeof(Room) + bytes);
  return ::new (memory) Room();
}

namespace {

// The text's bytes and a NUL, at `at`.
const char* PlaceText(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  at[text.size()] = '\0';
  return at;
}

}  // namespace

void SharedText::Release(Room* room) noexcept {
  // The acquire-release order makes other threads' use of the room happen before the last holder
  // deletes it.
  if (room && room->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    room->~Room();
    ::operator delete(room);
  }
}

SharedText::SharedText(std::string_view text) {
  if (text.empty()) return;
  m_room = NewRoom(text.size() + 1);
  m_data = PlaceText(reinterpret_cast<char*>(m_room + 1), text);
  m_size = text.size();
}

std::string SharedText::Join(std::string_view a, std::string_view b) {
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a);
  joined.append(b);
  return joined;
}

SharedText SharedText::Batch::Make(std::string_view text) {
  if (text.empty()) return SharedText();
  const size_t bytes = text.size() + 1;
  // This also ensures that the text fits a fresh block below.
  if (bytes > kBlockBytes / 4) return SharedText(text);
  if (bytes > m_left) {
    Release(m_block);
    m_block = NewRoom(kBlockBytes);
    m_free = reinterpret_cast<char*>(m_block + 1);
    m_left = kBlockBytes;
  }
  const char* chars = PlaceText(m_free, text);
  m_free += bytes;
  m_left -= bytes;
  // The batch keeps its own hold, so the count cannot reach zero meanwhile and relaxed order is
  // enough.
  m_block->holders.fetch_add(1, std::memory_order_relaxed);
  return SharedText(m_block, chars, text.size());
}

}  // namespace kestrum
