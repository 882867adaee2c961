// The save file's MessagePack writer.
#include "save/MessagePackWriter.h"

#include <cstring>

#include "save/SaveFormatError.h"

namespace kestrum {

void MessagePackWriter::PutBigEndian(uint64_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) Put(static_cast<uint8_t>(value >> shift));
}

void MessagePackWriter::WriteNil() { Put(0xC0); }

void MessagePackWriter::WriteBool(bool value) { Put(value ? 0xC3 : 0xC2); }

void MessagePackWriter::WriteInt(int64_t value) {
  if (value >= 0) {
    const auto u = static_cast<uint64_t>(value);
    if (u <= 0x7F) {
      Put(static_cast<uint8_t>(u));
    } else if (u <= 0xFF) {
      Put(0xCC);
      PutBigEndian(u, 1);
    } else if (u <= 0xFFFF) {
      Put(0xCD);
      PutBigEndian(u, 2);
    } else if (u <= 0xFFFFFFFFu) {
      Put(0xCE);
      PutBigEndian(u, 4);
    } else {
      Put(0xCF);
      PutBigEndian(u, 8);
    }
    return;
  }
  const auto bits = static_cast<uint64_t>(value);
  if (value >= -32) {
    Put(static_cast<uint8_t>(bits));
  } else if (value >= INT8_MIN) {
    Put(0xD0);
    PutBigEndian(bits, 1);
  } else if (value >= INT16_MIN) {
    Put(0xD1);
    PutBigEndian(bits, 2);
  } else if (value >= INT32_MIN) {
    Put(0xD2);
    PutBigEndian(bits, 4);
  } else {
    Put(0xD3);
    PutBigEndian(bits, 8);
  }
}

void MessagePackWriter::WriteInt32Fixed(int32_t value) {
  Put(0xD2);
  PutBigEndian(static_cast<uint32_t>(value), 4);
}

void MessagePackWriter::WriteFloat(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Put(0xCA);
  PutBigEndian(bits, 4);
}

void MessagePackWriter::WriteString(std::string_view utf8) {
  const size_t n = utf8.size();
  if (n <= 31) {
    Put(static_cast<uint8_t>(0xA0 + n));
  } else if (n <= 0xFF) {
    Put(0xD9);
    PutBigEndian(n, 1);
  } else if (n <= 0xFFFF) {
    Put(0xDA);
    PutBigEndian(n, 2);
  } else if (n <= 0xFFFFFFFFu) {
    Put(0xDB);
    PutBigEndian(n, 4);
  } else {
    throw SaveFormatError("a text of more than 4 GiB cannot be saved");
  }
  m_bytes.append(utf8);
}

void MessagePackWriter::PutHeader(size_t count, uint8_t fixBase, size_t fixMax, uint8_t code16,
                                  uint8_t code32) {
  if (count <= fixMax) {
    Put(static_cast<uint8_t>(fixBase + count));
  } else if (count <= 0xFFFF) {
    Put(code16);
    PutBigEndian(count, 2);
  } else if (count <= 0xFFFFFFFFu) {
    Put(code32);
    PutBigEndian(count, 4);
  } else {
    throw SaveFormatError("a list or map of more than 2^32 entries cannot be saved");
  }
}

void MessagePackWriter::WriteArrayHeader(size_t count) { PutHeader(count, 0x90, 15, 0xDC, 0xDD); }

void MessagePackWriter::WriteMapHeader(size_t count) { PutHeader(count, 0x80, 15, 0xDE, 0xDF); }

MessagePackWriter::Level::Level(MessagePackWriter& writer) : m_writer(writer) {
  if (m_writer.m_depth >= kMaxSaveDepth) {
    throw SaveFormatError("the saved records nest deeper than " + std::to_string(kMaxSaveDepth) +
                          " levels; a record leads back to itself");
  }
  ++m_writer.m_depth;
}

std::string MessagePackStringBytes(std::string_view utf8) {
  MessagePackWriter writer;
  writer.WriteString(utf8);
  return writer.TakeBytes();
}

}  // namespace kestrum
