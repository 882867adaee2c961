// Small UTF-8 helpers for text editing and measuring: code points, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrum::utf8 {

// Bytes of the code point that starts with `lead` (1 for a stray continuation byte).
inline size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

inline size_t CodePointCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

// The byte offset where the code point before `offset` starts (0 at the start).
inline size_t PreviousBoundary(std::string_view text, size_t offset) {
  if (offset > text.size()) offset = text.size();
  if (offset == 0) return 0;
  size_t i = offset - 1;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
  return i;
}

// `text` with malformed sequences dropped, so stored text is always valid UTF-8.
std::string Sanitized(std::string_view text);

}  // namespace kestrum::utf8
