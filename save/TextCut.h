// Where a text read from the save file is cut when it is longer than its bound: never inside a code
// point, and never between a letter and what belongs to it (combining marks, joiners, variation
// selectors, skin tones), so "é" written as e and U+0301 keeps its accent or goes whole.
#pragma once

#include <cstddef>
#include <string_view>

class TextCut {
 public:
  // The length of the longest start of `text` of at most `maxBytes` bytes that ends between two
  // characters. When the first character alone is longer than that, the longest start that ends
  // between two code points: a bound is a bound.
  static size_t Length(std::string_view text, size_t maxBytes);
  // Whether the code point belongs to the character before it.
  static bool ExtendsCharacter(char32_t c);
};
