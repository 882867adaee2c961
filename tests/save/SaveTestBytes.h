// Byte helpers for the save tests: hex in, hex out, and str values by their letters.
#pragma once

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "save/MessagePackWriter.h"

namespace savetest {

// "CA 42 48 00 00" -> those five bytes. Spaces are ignored.
inline std::string Hex(std::string_view text) {
  std::string bytes;
  int pending = -1;
  for (char c : text) {
    if (c == ' ') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("not hex");
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
    if (pending < 0) {
      pending = digit;
    } else {
      bytes.push_back(static_cast<char>(pending * 16 + digit));
      pending = -1;
    }
  }
  if (pending >= 0) throw std::invalid_argument("odd number of hex digits");
  return bytes;
}

inline std::string ToHex(std::string_view bytes) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string text;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

// A text as one str value: its header by byte count, then the bytes.
inline std::string Str(std::string_view text) { return kestrum::MessagePackStringBytes(text); }

}  // namespace savetest
