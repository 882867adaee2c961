// A bounded pull reader of MessagePack values: each kind accepts exactly the forms the save file
// allows, counts are checked against the bytes left before anything is allocated, and unknown
// values are skipped without recursion. Every failure throws SaveFormatError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/text/SharedText.h"
#include "platform/text/Utf8.h"
#include "save/SaveFormatError.h"

namespace kestrum {

class MessagePackReader {
public:
  // The reader does not own the bytes; they must outlive it.
  explicit MessagePackReader(std::string_view bytes) : m_bytes(bytes), m_reservable(bytes.size()) {}

  size_t Position() const { return m_pos; }
  size_t Remaining() const { return m_bytes.size() - m_pos; }

  // Consumes a nil and returns true, or leaves anything else in place.
  bool TryReadNil() {
    if (PeekCode() != 0xC0) return false;
    ++m_pos;
    return true;
  }

  // Any integer form whose value fits.
  int32_t ReadInt32() {
    // Most whole numbers of a save are small and not negative: one byte.
    if (m_pos < m_bytes.size() && static_cast<uint8_t>(m_bytes[m_pos]) <= 0x7F)
      return static_cast<uint8_t>(m_bytes[m_pos++]);
    return ReadInt32Slow();
  }
  int64_t ReadInt64();
  // A float 32, a float 64 (rounded to 32 bits) or any integer form (converted).
  float ReadFloat() {
    if (Remaining() >= 5 && static_cast<uint8_t>(m_bytes[m_pos]) == 0xCA) {
      uint32_t bits;
      std::memcpy(&bits, m_bytes.data() + m_pos + 1, sizeof bits);
      bits = __builtin_bswap32(bits);
      m_pos += 5;
      float value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    return ReadFloatSlow();
  }
  // Only C2 and C3.
  bool ReadBool() {
    const uint8_t code = PeekCode();
    if (code != 0xC2 && code != 0xC3) FailType("true or false", code);
    ++m_pos;
    return code == 0xC3;
  }
  // Nil (no text) or a str form. Bytes that are not UTF-8 are replaced by U+FFFD.
  std::optional<std::string> ReadString();
  // The same into `text`, reusing its room: false for nil, which leaves `text` as it was.
  bool ReadStringInto(std::string& text);
  // The same as a view: into the file when the bytes are UTF-8 as they stand (nearly always),
  // else into `repaired`, which then holds them with U+FFFD. False for nil.
  bool ReadText(std::string_view& text, std::string& repaired) {
    if (TryReadNil()) return false;
    text = TakeStringBytes("a text");
    if (!IsAscii(text) && !IsValidUtf8(text)) text = Repair(text, repaired);
    return true;
  }
  // A map key as its raw bytes, compared byte for byte by the caller; nil is an empty key. The view
  // points into the reader's bytes.
  std::string_view ReadKey() {
    if (TryReadNil()) return {};
    return TakeStringBytes("a text key");
  }
  // A key with its first eight bytes (fewer for a shorter key, the rest zero) as a little-endian
  // number, for matching against prepared keys without a byte-wise compare.
  struct Key {
    std::string_view bytes;
    uint64_t head = 0;
  };
  Key ReadMapKey() {
    Key key{ReadKey(), 0};
    const size_t n = key.bytes.size();
    // Eight bytes can be loaded whole when the file goes on that far (nearly always).
    if (n > 0 && static_cast<size_t>(m_bytes.data() + m_bytes.size() - key.bytes.data()) >= 8) {
      std::memcpy(&key.head, key.bytes.data(), 8);
      if (n < 8) key.head &= (uint64_t{1} << (8 * n)) - 1;
    } else if (n > 0) {
      std::memcpy(&key.head, key.bytes.data(), n < 8 ? n : 8);
    }
    return key;
  }
  // Steps over the next `size` bytes when they are the `size` bytes at `padded` (a prepared str
  // value: a record's key where the map is expected to have it); `padded` has at least 32
  // readable bytes. Anything else leaves the position as it was.
  [[gnu::always_inline]] bool TryTakeExactly(const char* padded, size_t size) {
#if defined(__SSE2__)
    if (size <= 32 && Remaining() >= 32) {
      const char* at = m_bytes.data() + m_pos;
      const auto load = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
      const uint32_t same =
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(at), load(padded)))) |
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(at + 16), load(padded + 16)))) << 16;
      const uint32_t wanted = size == 32 ? ~uint32_t{0} : (uint32_t{1} << size) - 1;
      if ((same & wanted) != wanted) return false;
      m_pos += size;
      return true;
    }
#endif
    if (size > Remaining() || std::memcmp(m_bytes.data() + m_pos, padded, size) != 0) return false;
    m_pos += size;
    return true;
  }
  // Counts no larger than the bytes left could hold (a map entry takes at least two bytes).
  uint32_t ReadArrayHeader();
  uint32_t ReadMapHeader();
  // An array's count as announced, for a caller that checks the count itself (the unions, which
  // must have exactly two elements).
  uint64_t ReadArrayHeaderUnbounded();
  // How many of an array's `count` elements to make room for at once. Every element takes a byte
  // of the file, so room for more elements than the file has bytes, summed over all its arrays,
  // is never needed by a sound file: past that, arrays grow as their elements arrive.
  size_t TakeReservation(uint32_t count) {
    const size_t granted = count < m_reservable ? count : m_reservable;
    m_reservable -= granted;
    return granted;
  }
  // One whole value of any type, nested ones included, without recursion.
  void Skip();

  // Repeats. A save holds the same place or catalogue record in full wherever the game held it,
  // byte for byte the same each time. Reading is a function of the bytes alone (rules, repairs and
  // all), so where an earlier record's very bytes come again its copy is what reading them would
  // make: TakeRepeat finds it, steps over the bytes and returns it, to be copied deeply (every
  // holder keeps its own records). `kind` tells record types apart.
  //
  //   if (const void* earlier = r.TakeRepeat(kind)) return copy of earlier;
  //   const auto repeat = r.BeginRepeat();
  //   ... read the record ...
  //   r.EndRepeat(repeat, kind, record);
  struct Repeat {
    size_t start;
    int depth;
    int peakBefore;
  };
  const void* TakeRepeat(const void* kind);
  Repeat BeginRepeat() {
    const Repeat repeat{m_pos, m_depth, m_peakDepth};
    m_peakDepth = m_depth;
    return repeat;
  }
  void EndRepeat(const Repeat& repeat, const void* kind, std::shared_ptr<const void> record);

  // Where the texts read as SharedText are made: a few blocks of room for the whole file.
  SharedText::Batch& Texts() { return m_texts; }

  // Counts one level of nesting (a record, list, union or loan terms) for the life of the guard;
  // a file nested deeper than kMaxSaveDepth fails.
  class Level {
  public:
    explicit Level(MessagePackReader& reader) : m_reader(reader) {
      if (m_reader.m_depth >= kMaxSaveDepth) FailDepth();
      if (++m_reader.m_depth > m_reader.m_peakDepth) m_reader.m_peakDepth = m_reader.m_depth;
    }
    ~Level() { --m_reader.m_depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

  private:
    [[noreturn]] static void FailDepth();
    MessagePackReader& m_reader;
  };

private:
  // An integer as its form gave it: the unsigned forms (positive fixint, CC to CF) in u, the
  // signed ones (negative fixint, D0 to D3) in s.
  struct Integer {
    bool isUnsigned = false;
    uint64_t u = 0;
    int64_t s = 0;
  };

  // Inline: every value read starts here.
  uint8_t PeekCode() const {
    if (m_pos >= m_bytes.size()) FailShort();
    return static_cast<uint8_t>(m_bytes[m_pos]);
  }
  uint8_t TakeByte();
  uint64_t TakeBigEndian(int bytes);
  std::string_view TakeBytes(uint64_t count) {
    if (count > Remaining()) FailShort();
    const std::string_view bytes = m_bytes.substr(m_pos, static_cast<size_t>(count));
    m_pos += static_cast<size_t>(count);
    return bytes;
  }
  // The bytes of a str value (its code at the current position) as a view into the file; fails
  // with `expected` when the value is not a str form.
  std::string_view TakeStringBytes(const char* expected) {
    // Nearly every text of a save is a fixstr, its length in the code byte, or a str 8 (a log line).
    const size_t left = Remaining();
    if (left >= 2) {
      const auto code = static_cast<uint8_t>(m_bytes[m_pos]);
      size_t n = code & 0x1F;
      size_t header = 1;
      if (code == 0xD9) {
        n = static_cast<uint8_t>(m_bytes[m_pos + 1]);
        header = 2;
      }
      if (((code & 0xE0) == 0xA0 || code == 0xD9) && header + n <= left) {
        const std::string_view bytes(m_bytes.data() + m_pos + header, n);
        m_pos += header + n;
        return bytes;
      }
    }
    return TakeStringBytesSlow(expected);
  }
  std::string_view TakeStringBytesSlow(const char* expected);
  int32_t ReadInt32Slow();
  float ReadFloatSlow();
  bool TryReadInteger(Integer& out);
  // Whether no byte of the text (a view into the file) has its top bit set, eight at a time
  // (little-endian loads).
  bool IsAscii(std::string_view text) const;
  static std::string_view Repair(std::string_view text, std::string& repaired);
  [[noreturn]] void FailType(const char* expected, uint8_t code) const;
  [[noreturn]] void FailShort() const;

  std::string_view m_bytes;
  size_t m_pos = 0;
  int m_depth = 0;
  size_t m_reservable;  // array elements room may still be made for, see TakeReservation
  int m_peakDepth = 0;  // the deepest nesting since the innermost open repeat began

  struct Read {
    const void* kind;
    size_t start;
    size_t size;
    int depth;  // levels of nesting inside it
    std::shared_ptr<const void> record;
  };
  static uint64_t RepeatKey(const void* kind, std::string_view head);
  std::unordered_multimap<uint64_t, Read> m_read;  // by kind and first bytes
  SharedText::Batch m_texts;
};

}  // namespace kestrum
