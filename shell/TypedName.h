// A name as the player typed it into a name input, made ready for a life or the store: trimmed,
// and the acute vowels written plain (a name with "José" is kept as "Jose").
#pragma once

#include <string>
#include <string_view>

class TypedName {
public:
  TypedName() = delete;

  // Trimmed, then á, é, í, ó, ú and their capitals replaced by the plain vowel. Every other
  // letter, such as Ñ or ü, stays as it is.
  static std::string Cleaned(std::string_view typed);
  static std::string WithoutAcuteVowels(std::string_view text);
};
