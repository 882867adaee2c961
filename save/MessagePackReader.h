// A bounded pull reader of MessagePack values: each kind accepts exactly the forms the save file
// allows, counts are checked against the bytes left before anything is allocated, and unknown
// values are skipped without recursion. Every failure throws SaveFormatError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

class MessagePackReader {
public:
  // The reader does not own the bytes; they must outlive it.
  explicit MessagePackReader(std::string_view bytes) : m_bytes(bytes) {}

  size_t Position() const { return m_pos; }
  size_t Remaining() const { return m_bytes.size() - m_pos; }

  // Consumes a nil and returns true, or leaves anything else in place.
  bool TryReadNil() {
    if (PeekCode() != 0xC0) return false;
    ++m_pos;
    return true;
  }

  // Any integer form whose value fits.
  int32_t ReadInt32();
  int64_t ReadInt64();
  // A float 32, a float 64 (rounded to 32 bits) or any integer form (converted).
  float ReadFloat();
  // Only C2 and C3.
  bool ReadBool();
  // Nil (no text) or a str form. Bytes that are not UTF-8 are replaced by U+FFFD.
  std::optional<std::string> ReadString();
  // A map key as its raw bytes, compared byte for byte by the caller; nil is an empty key. The view
  // points into the reader's bytes.
  std::string_view ReadKey();
  // Counts no larger than the bytes left could hold (a map entry takes at least two bytes).
  uint32_t ReadArrayHeader();
  uint32_t ReadMapHeader();
  // An array's count as announced, for a caller that checks the count itself (the unions, which
  // must have exactly two elements).
  uint64_t ReadArrayHeaderUnbounded();
  // One whole value of any type, nested ones included, without recursion.
  void Skip();

  // Counts one level of nesting (a record, list, union or loan terms) for the life of the guard;
  // a file nested deeper than kMaxSaveDepth fails.
  class Level {
  public:
    explicit Level(MessagePackReader& reader);
    ~Level() { --m_reader.m_depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

  private:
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
  std::string_view TakeStringBytes(const char* expected);
  bool TryReadInteger(Integer& out);
  [[noreturn]] void FailType(const char* expected, uint8_t code) const;
  [[noreturn]] void FailShort() const;

  std::string_view m_bytes;
  size_t m_pos = 0;
  int m_depth = 0;
};

}  // namespace kestrum
