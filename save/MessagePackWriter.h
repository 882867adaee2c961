// Writes MessagePack values into a byte buffer in the forms the save file fixes: smallest integer
// forms (unsigned ones for values of 0 and above), floats always as 32-bit, texts by UTF-8 byte count.
// Each value is stored whole (its code and big-endian number in one go) into room made ahead, so a
// save costs one allocation when the reservation was right, and no append per byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveFormatError.h"

namespace kestrum {

class MessagePackWriter {
public:
  MessagePackWriter() = default;
  MessagePackWriter(const MessagePackWriter&) = delete;
  MessagePackWriter& operator=(const MessagePackWriter&) = delete;

  void WriteNil() { PutCode(0xC0); }
  void WriteBool(bool value) { PutCode(value ? 0xC3 : 0xC2); }
  // The smallest form that holds the value.
  void WriteInt(int64_t value) {
    char* p = Room(9);
    if (value >= 0 && value <= 0x7F) {
      p[0] = static_cast<char>(value);
      m_used += 1;
      return;
    }
    m_used += PutIntAt(p, value);
  }
  // Always D2 and four bytes, whatever the value (the union keys).
  void WriteInt32Fixed(int32_t value) {
    char* p = Room(5);
    p[0] = static_cast<char>(0xD2);
    Store32(p + 1, static_cast<uint32_t>(value));
    m_used += 5;
  }
  // Always CA and the four bytes of the value, also when it is whole.
  void WriteFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char* p = Room(5);
    p[0] = static_cast<char>(0xCA);
    Store32(p + 1, bits);
    m_used += 5;
  }
  void WriteString(std::string_view utf8);
  void WriteArrayHeader(size_t count) { PutHeader(count, 0x90, 0xDC, 0xDD); }
  void WriteMapHeader(size_t count) { PutHeader(count, 0x80, 0xDE, 0xDF); }
  // Bytes that already are a complete MessagePack value (prepared keys).
  void WriteRaw(std::string_view bytes) {
    char* p = Room(bytes.size());
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    m_used += bytes.size();
  }
  // The first `size` bytes of a prepared value stored with at least kPaddedBytes readable bytes:
  // copied as one fixed block (what follows is overwritten by the next value).
  static constexpr size_t kPaddedBytes = 48;
  void WritePadded(const char* padded, size_t size) {
    if (size > kPaddedBytes) {
      WriteRaw(std::string_view(padded, size));
      return;
    }
    std::memcpy(Room(kPaddedBytes), padded, kPaddedBytes);
    m_used += size;
  }

  // Counts one level of nesting for the life of the guard; throws SaveFormatError past
  // kMaxSaveDepth, which only a reference cycle among the records reaches.
  class Level {
  public:
    explicit Level(MessagePackWriter& writer) : m_writer(writer) {
      if (m_writer.m_depth >= kMaxSaveDepth) FailDepth();
      if (++m_writer.m_depth > m_writer.m_peakDepth) m_writer.m_peakDepth = m_writer.m_depth;
    }
    ~Level() { --m_writer.m_depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

  private:
    [[noreturn]] static void FailDepth();
    MessagePackWriter& m_writer;
  };

  // Repeats. One record held in many places (a place, a catalogue record) is written in full at
  // each, and its bytes are the same every time unless they depend on the records being written
  // around it: only a record on the path (a place whose map is open, see PlaceRecords.h) is
  // written differently when met again. So the first writing of a repeatable record is kept, with
  // the path records met inside it, and a later one is a copy of those bytes when none of them is
  // on the path by then and none was cut short inside it; else it is written anew.
  //
  //   if (w.CopyRepeat(record)) return;
  //   const auto repeat = w.BeginRepeat(record);
  //   ... write the record's map ...
  //   w.EndRepeat(repeat);
  struct Repeat {
    const void* record;
    size_t start;        // of the record's bytes
    size_t metBegin;     // of the path records met inside it, in m_met
    int depth;           // nesting when it began
    int peakBefore;
  };
  bool CopyRepeat(const void* record);
  Repeat BeginRepeat(const void* record);
  void EndRepeat(const Repeat& repeat);
  // The path: records whose bytes depend on whether they are already being written.
  bool OnPath(const void* record) const;
  void EnterPath(const void* record);
  void LeavePath() { m_path.pop_back(); }
  // A path record met again on its own path was written short: what is open around it cannot be
  // copied. Meeting it as usual (MetPathRecord) makes it part of what the open records depend on.
  void CutShort();
  void MetPathRecord(const void* record) { m_met.push_back(record); }

  // Room for that many bytes in one allocation, for a caller that knows roughly how much comes.
  void Reserve(size_t bytes) { m_bytes.reserve(bytes); }
  // What has been written so far.
  std::string_view Bytes() const { return std::string_view(m_bytes.data(), m_used); }
  size_t Size() const { return m_used; }
  std::string TakeBytes() {
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
  }

private:
  // At least `bytes` writable bytes at the end of what was written.
  char* Room(size_t bytes) {
    if (m_bytes.size() - m_used < bytes) Grow(bytes);
    return m_bytes.data() + m_used;
  }
  void Grow(size_t bytes);
  void PutCode(uint8_t code) {
    *Room(1) = static_cast<char>(code);
    m_used += 1;
  }
  void PutHeader(size_t count, uint8_t fixBase, uint8_t code16, uint8_t code32) {
    char* p = Room(5);
    if (count <= 15) {
      p[0] = static_cast<char>(fixBase + count);
      m_used += 1;
    } else {
      m_used += PutLongHeaderAt(p, count, code16, code32);
    }
  }
  static size_t PutIntAt(char* p, int64_t value);
  static size_t PutLongHeaderAt(char* p, size_t count, uint8_t code16, uint8_t code32);
  static void Store16(char* p, uint16_t v) {
    v = __builtin_bswap16(v);
    std::memcpy(p, &v, sizeof v);
  }
  static void Store32(char* p, uint32_t v) {
    v = __builtin_bswap32(v);
    std::memcpy(p, &v, sizeof v);
  }
  static void Store64(char* p, uint64_t v) {
    v = __builtin_bswap64(v);
    std::memcpy(p, &v, sizeof v);
  }

  // Sized to the room made so far, a step at a time within the reservation (so that only what is
  // written gets zero-filled first); the first m_used bytes are written.
  std::string m_bytes;
  size_t m_used = 0;
  int m_depth = 0;
  int m_peakDepth = 0;  // the deepest nesting since the innermost open repeat began

  struct Written {
    const void* record = nullptr;  // null: a free slot
    size_t start = 0;
    size_t size = 0;
    size_t metBegin = 0;
    size_t metEnd = 0;
    int depth = 0;  // levels of nesting inside it
  };
  Written* Find(const void* record);
  void Remember(const Written& written);
  std::vector<Written> m_written;  // open addressing by record address; empty until the first repeat
  size_t m_writtenCount = 0;
  std::vector<const void*> m_met;   // path records met, in order; each repeat owns a range of it
  std::vector<const void*> m_path;  // path records being written, outermost first
  std::vector<bool> m_openCut;      // per open repeat: whether something inside was cut short
};

// The bytes of text as one MessagePack str value, header included (prepared keys).
std::string MessagePackStringBytes(std::string_view utf8);

}  // namespace kestrum
