#include "platform/text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace kestrum {
namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one; *prefix is how many
// bytes form the longest valid start of a sequence there (at least 1), the span one U+FFFD replaces.
size_t Utf8SequenceAt(std::string_view text, size_t i, size_t* prefix) {
  const auto b0 = static_cast<uint8_t>(text[i]);
  *prefix = 1;
  if (b0 < 0x80) return 1;
  size_t length = 0;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) return 0;
    const auto b = static_cast<uint8_t>(text[i + k]);
    const uint8_t min = k == 1 ? lo : 0x80;
    const uint8_t max = k == 1 ? hi : 0xBF;
    if (b < min || b > max) return 0;
    *prefix = k + 1;
  }
  return length;
}

// Most outside text (assets, saves) is plain ASCII: eight bytes of it are passed over at once.
bool EightAsciiBytesAt(std::string_view text, size_t i) {
  uint64_t word;
  std::memcpy(&word, text.data() + i, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

}  // namespace

std::string WithValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t prefix = 1;
    const size_t n = Utf8SequenceAt(text, i, &prefix);
    if (n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      out.append("\xEF\xBF\xBD");
      i += prefix;
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (text.size() - i >= 8 && EightAsciiBytesAt(text, i)) {
      i += 8;
      continue;
    }
    const auto b = static_cast<uint8_t>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t prefix = 1;
    const size_t n = Utf8SequenceAt(text, i, &prefix);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace kestrum
