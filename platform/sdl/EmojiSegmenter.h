// Splits text into runs for the text font and runs for the colour emoji font, keeping each emoji
// sequence (flags, skin tones, joined sequences, keycaps) whole so the emoji font can shape it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

struct TextSegment {
  std::string text;
  bool emoji = false;

  friend bool operator==(const TextSegment& a, const TextSegment& b) { return a.text == b.text && a.emoji == b.emoji; }
};

// Whether the emoji font has a glyph for a code point; pictographs it lacks stay with the text font.
using EmojiGlyphCheck = std::function<bool(char32_t)>;

class EmojiSegmenter {
public:
  // Neighbouring text of one kind forms one segment; every emoji sequence is a segment of its own.
  static std::vector<TextSegment> Split(std::string_view text, const EmojiGlyphCheck& hasGlyph = {});
  // The byte offsets where each user-visible character starts (an emoji sequence counts once).
  static std::vector<size_t> ClusterStarts(std::string_view text, const EmojiGlyphCheck& hasGlyph = {});
  // The code points of `text`; a malformed byte stands for itself.
  static std::vector<char32_t> CodePoints(std::string_view text);
};

}  // namespace kestrum
