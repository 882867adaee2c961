/*
 * Turns typed text into a name to keep: white space is trimmed first, then one pass over the bytes
 * swaps each accented vowel for its plain letter.
 */
#include "shell/TypedName.h"

#include <array>
#include <utility>

#include "engine/TextTrim.h"

namespace {

// The second byte of each two-byte UTF-8 sequence C3 xx, and the plain vowel it becomes.
constexpr std::array<std::pair<unsigned char, char>, 10> kAcuteVowels{{
    {0xA1, 'a'}, {0xA9, 'e'}, {0xAD, 'i'}, {0xB3, 'o'}, {0xBA, 'u'},
    {0x81, 'A'}, {0x89, 'E'}, {0x8D, 'I'}, {0x93, 'O'}, {0x9A, 'U'},
}};

}  // namespace

std::string TypedName::Cleaned(std::string_view typed) { return WithoutAcuteVowels(TrimWhiteSpace(typed)); }

std::string TypedName::WithoutAcuteVowels(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A C3 as the last byte has no partner to read and is copied as it is.
    if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size()) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      bool replaced = false;
      for (const auto& [byte, plain] : kAcuteVowels) {
        if (byte != second) continue;
        out += plain;
        replaced = true;
        break;
      }
      if (replaced) {
        // Steps over the second byte too: C3 A9 becomes the single byte 'e'.
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
