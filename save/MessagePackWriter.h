// Writes MessagePack values into a byte buffer in the forms the save file fixes: smallest integer
// forms (unsigned ones for values of 0 and above), floats always as 32-bit, texts by UTF-8 byte count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrum {

class MessagePackWriter {
public:
  void WriteNil();
  void WriteBool(bool value);
  // The smallest form that holds the value.
  void WriteInt(int64_t value);
  // Always D2 and four bytes, whatever the value (the union keys).
  void WriteInt32Fixed(int32_t value);
  // Always CA and the four bytes of the value, also when it is whole.
  void WriteFloat(float value);
  void WriteString(std::string_view utf8);
  void WriteArrayHeader(size_t count);
  void WriteMapHeader(size_t count);
  // Bytes that already are a complete MessagePack value (prepared keys).
  void WriteRaw(std::string_view bytes) { m_bytes.append(bytes); }

  // Counts one level of nesting for the life of the guard; throws SaveFormatError past
  // kMaxSaveDepth, which only a reference cycle among the records reaches.
  class Level {
  public:
    explicit Level(MessagePackWriter& writer);
    ~Level() { --m_writer.m_depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

  private:
    MessagePackWriter& m_writer;
  };

  // Room for that many bytes in one allocation, for a caller that knows roughly how much comes.
  void Reserve(size_t bytes) { m_bytes.reserve(bytes); }
  const std::string& Bytes() const { return m_bytes; }
  std::string TakeBytes() { return std::move(m_bytes); }

private:
  void Put(uint8_t byte) { m_bytes.push_back(static_cast<char>(byte)); }
  void PutBigEndian(uint64_t value, int bytes);
  void PutHeader(size_t count, uint8_t fixBase, size_t fixMax, uint8_t code16, uint8_t code32);

  std::string m_bytes;
  int m_depth = 0;
};

// The bytes of text as one MessagePack str value, header included (prepared keys).
std::string MessagePackStringBytes(std::string_view utf8);

}  // namespace kestrum
