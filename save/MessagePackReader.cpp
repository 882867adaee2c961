// The save file's bounded MessagePack reader.
#include "save/MessagePackReader.h"

#include <cfloat>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/text/Utf8.h"
#include "save/SaveFormatError.h"

namespace kestrum {
namespace {

// Decodes MessagePack values by moving one position, m_pos, forward over bytes the reader does not
// own. The common short forms are taken inline in the header; the functions here handle the other
// forms, choosing by type code and taking the payload through a check against the bytes left.
// Records that may come again go through TakeRepeat first, and when it finds nothing, through
// BeginRepeat, the read and EndRepeat; these share m_read and, with the Level guards, the depth
// counters. A throw does not rewind m_pos, which may then stand inside a value.
std::string Hex(uint8_t byte) {
  static const char* const kDigits = "0123456789ABCDEF";
  return {kDigits[byte >> 4], kDigits[byte & 0x0F]};
}


// A float 64 rounded to the nearest float 32, without the undefined conversion of values past
// the float range: those become the largest float or infinity as IEEE rounding would give.
float RoundToFloat(double value) {
  // NaN fails both comparisons below, so without this line it would come out as infinity.
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  const double magnitude = std::fabs(value);
  if (magnitude <= FLT_MAX) return static_cast<float>(value);
  // FLT_MAX is 2^128 - 2^104 and the floats below it lie 2^104 apart, so values less than 2^103
  // above it round down to it; the exact midpoint already goes to infinity.
  const double halfTopStep = std::ldexp(1.0, 103);  // half the spacing of floats at FLT_MAX
  const float rounded = magnitude < static_cast<double>(FLT_MAX) + halfTopStep
                            ? FLT_MAX
                            : std::numeric_limits<float>::infinity();
  return value < 0 ? -rounded : rounded;
}

}  // namespace

uint8_t MessagePackReader::TakeByte() {
  const uint8_t code = PeekCode();
  ++m_pos;
  return code;
}

// The bytes 01 2C give 1 * 256 + 44 = 300. The length is checked before the first byte is taken;
// more than 8 bytes would push the top ones out of the result.
uint64_t MessagePackReader::TakeBigEndian(int bytes) {
  if (Remaining() < static_cast<size_t>(bytes)) FailShort();
  uint64_t value = 0;
  for (int k = 0; k < bytes; ++k) value = (value << 8) | static_cast<uint8_t>(m_bytes[m_pos++]);
  return value;
}

// The message names m_pos, so callers must fail before stepping over the code, or step back first
// as Skip does.
void MessagePackReader::FailType(const char* expected, uint8_t code) const {
  throw SaveFormatError(std::string("expected ") + expected + " at byte " + std::to_string(m_pos) +
                        ", found type code " + Hex(code));
}

void MessagePackReader::FailShort() const {
  throw SaveFormatError("the data ends early at byte " + std::to_string(m_pos));
}

// Returns false without moving when the value is no integer, so that the caller can name what it
// expected. The result stays in u or s according to its form, because one 64-bit type cannot hold
// both ranges.
bool MessagePackReader::TryReadInteger(Integer& out) {
  const uint8_t code = PeekCode();
  if (code <= 0x7F) {
    ++m_pos;
    out = {true, code, 0};
    return true;
  }
  if (code >= 0xE0) {
    ++m_pos;
    // The code byte is itself the value in two's complement: E0 is -32 and FF is -1.
    out = {false, 0, static_cast<int8_t>(code)};
    return true;
  }
  switch (code) {
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: {
      ++m_pos;
      // The codes CC to CF shift 1 by 0 to 3, which gives payloads of 1, 2, 4 and 8 bytes.
      out = {true, TakeBigEndian(1 << (code - 0xCC)), 0};
      return true;
    }
    // The cast to the form's own width brings the sign back: D0 9C reads as 156 and becomes -100.
    case 0xD0: ++m_pos; out = {false, 0, static_cast<int8_t>(TakeBigEndian(1))}; return true;
    case 0xD1: ++m_pos; out = {false, 0, static_cast<int16_t>(TakeBigEndian(2))}; return true;
    case 0xD2: ++m_pos; out = {false, 0, static_cast<int32_t>(TakeBigEndian(4))}; return true;
    case 0xD3: ++m_pos; out = {false, 0, static_cast<int64_t>(TakeBigEndian(8))}; return true;
    default: return false;
  }
}

// ReadInt32 comes here for everything but a one-byte value from 0 to 127, including the end of the
// data.
int32_t MessagePackReader::ReadInt32Slow() {
  const size_t at = m_pos;
  Integer n;
  if (!TryReadInteger(n)) FailType("an integer", PeekCode());
  // The value decides, not the width of its form: 5 stored in eight bytes passes, while 2147483648
  // fails in any form.
  const bool fits = n.isUnsigned ? n.u <= static_cast<uint64_t>(INT32_MAX)
                                 : n.s >= INT32_MIN && n.s <= INT32_MAX;
  if (!fits) throw SaveFormatError("an integer at byte " + std::to_string(at) + " does not fit 32 bits");
  return n.isUnsigned ? static_cast<int32_t>(n.u) : static_cast<int32_t>(n.s);
}

int64_t MessagePackReader::ReadInt64() {
  const size_t at = m_pos;
  Integer n;
  if (!TryReadInteger(n)) FailType("an integer", PeekCode());
  // Only the unsigned form CF can exceed the range; the signed forms fit by their width.
  if (n.isUnsigned && n.u > static_cast<uint64_t>(INT64_MAX)) {
    throw SaveFormatError("an integer at byte " + std::to_string(at) + " does not fit 64 bits");
  }
  return n.isUnsigned ? static_cast<int64_t>(n.u) : n.s;
}

float MessagePackReader::ReadFloatSlow() {
  const uint8_t code = PeekCode();
  if (code == 0xCA) {
    ++m_pos;
    const auto bits = static_cast<uint32_t>(TakeBigEndian(4));
    float value = 0;
    // Copying the bits keeps the stored float exactly, where a numeric cast would convert the
    // integer.
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  if (code == 0xCB) {
    ++m_pos;
    const uint64_t bits = TakeBigEndian(8);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return RoundToFloat(value);
  }
  Integer n;
  // A failed attempt leaves the position on the code, so the error names the right byte.
  if (!TryReadInteger(n)) FailType("a number", code);
  return n.isUnsigned ? static_cast<float>(n.u) : static_cast<float>(n.s);
}

// Also reached for a fixstr or str 8 the inline path turned down: an empty text in the file's last
// byte is read here, and one cut off by the end fails in TakeBytes.
std::string_view MessagePackReader::TakeStringBytesSlow(const char* expected) {
  const uint8_t code = PeekCode();
  // Nearly every text of a save file is a fixstr: its length is in the code byte.
  if (code >= 0xA0 && code <= 0xBF) {
    ++m_pos;
    return TakeBytes(code & 0x1F);
  }
  if (code < 0xD9 || code > 0xDB) FailType(expected, code);
  ++m_pos;
  return TakeBytes(TakeBigEndian(code == 0xD9 ? 1 : code == 0xDA ? 2 : 4));
}

std::optional<std::string> MessagePackReader::ReadString() {
  std::string text;
  if (!ReadStringInto(text)) return std::nullopt;
  return text;
}

// On false, `text` keeps its old content, so a caller must handle nil itself.
bool MessagePackReader::ReadStringInto(std::string& text) {
  std::string_view bytes;
  std::string repaired;
  if (!ReadText(bytes, repaired)) return false;
  // Only text that needed repair fills `repaired`, and such text is never empty, so emptiness
  // tells the two cases apart.
  if (!repaired.empty()) {
    text = std::move(repaired);
  } else if (text.empty()) {
    // A fresh member: made at its size at once (appending goes through the general growth).
    text = std::string(bytes);
  } else {
    text.assign(bytes.data(), bytes.size());
  }
  return true;
}

// The returned view points into `repaired` and lasts only while that string is left unchanged.
std::string_view MessagePackReader::Repair(std::string_view text, std::string& repaired) {
  repaired = WithValidUtf8(text);
  return repaired;
}

// `text` must be a view into m_bytes: the distance to the end of the file decides whether a whole
// load may run past the text.
bool MessagePackReader::IsAscii(std::string_view text) const {
  const char* p = text.data();
  const size_t n = text.size();
  const char* end = m_bytes.data() + m_bytes.size();
#if defined(__SSE2__)
  // Sixteen bytes a step; the last step may load past the text while the file goes on, its bytes
  // after the text masked off.
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    if (_mm_movemask_epi8(chunk) != 0) return false;
  }
  if (i == n) return true;
  if (end - (p + i) >= 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // With 3 bytes left the mask is 0b111. The shift is 1 to 15 here, since a remainder of 0 has
    // returned above.
    const unsigned inText = (1u << (n - i)) - 1;
    return (static_cast<unsigned>(_mm_movemask_epi8(chunk)) & inText) == 0;
  }
  // Fewer than 16 bytes remain in the file, so a full load would read past its end.
  for (; i < n; ++i)
    if (static_cast<uint8_t>(p[i]) >= 0x80) return false;
  return true;
#else
  uint64_t seen = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    seen |= word;
  }
  if (i < n) {
    if (end - (p + i) >= 8) {
      // The file goes on past the text: one load, the bytes after the text masked off.
      uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      // With 3 bytes left the mask keeps the low 24 bits, which are the text's bytes on a
      // little-endian machine.
      seen |= word & ((uint64_t{1} << (8 * (n - i))) - 1);
    } else {
      for (; i < n; ++i) seen |= static_cast<uint8_t>(p[i]);
    }
  }
  return (seen & 0x8080808080808080ULL) == 0;
#endif
}

uint64_t MessagePackReader::ReadArrayHeaderUnbounded() {
  const uint8_t code = PeekCode();
  if (code >= 0x90 && code <= 0x9F) {
    ++m_pos;
    return code & 0x0F;
  }
  if (code == 0xDC || code == 0xDD) {
    ++m_pos;
    return TakeBigEndian(code == 0xDC ? 2 : 4);
  }
  FailType("a list", code);
}

uint32_t MessagePackReader::ReadArrayHeader() {
  const uint64_t count = ReadArrayHeaderUnbounded();
  // Each element takes at least one byte, so DC 00 05 with four bytes after it fails before the
  // caller makes any room.
  if (count > Remaining()) {
    throw SaveFormatError("a list at byte " + std::to_string(m_pos) + " announces " +
                          std::to_string(count) + " entries, more than the bytes left");
  }
  return static_cast<uint32_t>(count);
}

uint32_t MessagePackReader::ReadMapHeader() {
  const uint8_t code = PeekCode();
  uint64_t count = 0;
  if (code >= 0x80 && code <= 0x8F) {
    ++m_pos;
    count = code & 0x0F;
  } else if (code == 0xDE || code == 0xDF) {
    ++m_pos;
    count = TakeBigEndian(code == 0xDE ? 2 : 4);
  } else {
    FailType("a record map", code);
  }
  // Key and value take at least a byte each, so 5 bytes left allow 2 entries. Dividing the bytes
  // avoids doubling the count.
  if (count > Remaining() / 2) {
    throw SaveFormatError("a map at byte " + std::to_string(m_pos) + " announces " +
                          std::to_string(count) + " entries, more than the bytes left");
  }
  return static_cast<uint32_t>(count);
}

// For 92 01 A1 41 pending goes 1, 2, 1, 0: the list adds its two elements, and each of them then
// removes itself.
void MessagePackReader::Skip() {
  // Values still to skip. Each takes at least one byte, so more of them than bytes left is damage,
  // and the loop ends within as many rounds as there are bytes.
  uint64_t pending = 1;
  while (pending > 0) {
    --pending;
    const uint8_t code = TakeByte();
    uint64_t children = 0;
    if (code <= 0x7F || code >= 0xE0) {
      // a fixint is the whole value
    } else if (code <= 0x8F) {
      // A map entry is two values, its key and its content.
      children = 2 * static_cast<uint64_t>(code & 0x0F);
    } else if (code <= 0x9F) {
      children = code & 0x0F;
    } else if (code <= 0xBF) {
      TakeBytes(code & 0x1F);
    } else {
      switch (code) {
        case 0xC0: case 0xC2: case 0xC3: break;
        case 0xC4: TakeBytes(TakeBigEndian(1)); break;
        case 0xC5: TakeBytes(TakeBigEndian(2)); break;
        case 0xC6: TakeBytes(TakeBigEndian(4)); break;
        // The extension forms carry a type byte besides the announced length, hence the 1 added
        // here and in the fixed sizes below: D4 has 1 data byte and takes 2.
        case 0xC7: TakeBytes(TakeBigEndian(1) + 1); break;
        case 0xC8: TakeBytes(TakeBigEndian(2) + 1); break;
        case 0xC9: TakeBytes(TakeBigEndian(4) + 1); break;
        case 0xCA: TakeBytes(4); break;
        case 0xCB: TakeBytes(8); break;
        case 0xCC: TakeBytes(1); break;
        case 0xCD: TakeBytes(2); break;
        case 0xCE: TakeBytes(4); break;
        case 0xCF: TakeBytes(8); break;
        case 0xD0: TakeBytes(1); break;
        case 0xD1: TakeBytes(2); break;
        case 0xD2: TakeBytes(4); break;
        case 0xD3: TakeBytes(8); break;
        case 0xD4: TakeBytes(2); break;
        case 0xD5: TakeBytes(3); break;
        case 0xD6: TakeBytes(5); break;
        case 0xD7: TakeBytes(9); break;
        case 0xD8: TakeBytes(17); break;
        case 0xD9: TakeBytes(TakeBigEndian(1)); break;
        case 0xDA: TakeBytes(TakeBigEndian(2)); break;
        case 0xDB: TakeBytes(TakeBigEndian(4)); break;
        case 0xDC: children = TakeBigEndian(2); break;
        case 0xDD: children = TakeBigEndian(4); break;
        case 0xDE: children = 2 * TakeBigEndian(2); break;
        case 0xDF: children = 2 * TakeBigEndian(4); break;
        default:  // C1 is never used
          // TakeByte has already moved past the code, and the error must name the code's own byte.
          --m_pos;
          FailType("a MessagePack value", code);
      }
    }
    pending += children;
    if (pending > Remaining()) {
      throw SaveFormatError("a value at byte " + std::to_string(m_pos) +
                            " announces more entries than the bytes left");
    }
  }
}

// The guard calls this before raising m_depth. As its constructor throws, no destructor runs and
// the count stays balanced.
void MessagePackReader::Level::FailDepth() {
  throw SaveFormatError("the file nests deeper than " + std::to_string(kMaxSaveDepth) + " levels");
}

namespace {

// How many bytes of a record's start tell its repeats apart well enough to look for them. (A
// record shorter than that is never found again, only read again.)
constexpr size_t kRepeatHead = 24;

}  // namespace

// The address of `kind` is part of the key, so equal bytes of different record types normally land
// apart. A clash only costs a comparison in TakeRepeat.
uint64_t MessagePackReader::RepeatKey(const void* kind, std::string_view head) {
  uint64_t hash = 1469598103934665603ULL ^ reinterpret_cast<uintptr_t>(kind);
  for (char c : head) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// Null means nothing matched and the position has not moved. The returned record is held by
// m_read, so the pointer is good while the reader lives.
const void* MessagePackReader::TakeRepeat(const void* kind) {
  if (m_read.empty()) return nullptr;
  const std::string_view rest = m_bytes.substr(m_pos);
  // Several records can share their first bytes and differ later, so every candidate under the key
  // is compared in full.
  const auto [first, last] = m_read.equal_range(RepeatKey(kind, rest.substr(0, kRepeatHead)));
  for (auto it = first; it != last; ++it) {
    const Read& read = it->second;
    if (read.kind != kind || read.size > rest.size()) continue;
    // Read anew, it would nest as deep and fail the same way past the bound.
    if (m_depth + read.depth > kMaxSaveDepth) continue;
    if (std::memcmp(rest.data(), m_bytes.data() + read.start, read.size) != 0) continue;
    // The skipped levels must still count, or a record around this one would be remembered as
    // shallower than it is.
    if (m_depth + read.depth > m_peakDepth) m_peakDepth = m_depth + read.depth;
    m_pos += read.size;
    return read.record.get();
  }
  return nullptr;
}

// Begun at depth 3 with an earlier peak of 7, a record reaching level 5 is stored with 2 levels
// inside, and the peak goes back to 7.
void MessagePackReader::EndRepeat(const Repeat& repeat, const void* kind, std::shared_ptr<const void> record) {
  const int inside = m_peakDepth - repeat.depth;
  if (repeat.peakBefore > m_peakDepth) m_peakDepth = repeat.peakBefore;
  // A null record is not remembered, but the peak above had to be restored all the same.
  if (record == nullptr) return;
  const std::string_view bytes = m_bytes.substr(repeat.start, m_pos - repeat.start);
  m_read.emplace(RepeatKey(kind, bytes.substr(0, kRepeatHead)),
                 Read{kind, repeat.start, bytes.size(), inside, std::move(record)});
}

}  // namespace kestrum
