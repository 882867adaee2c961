// Emoji detection by code-point ranges: enough for the pictures and texts the game shows.
#include "platform/sdl/EmojiSegmenter.h"

#include "platform/ui/Utf8.h"

namespace kestrum {
namespace {

struct CodePoint {
  char32_t value = 0;
  size_t start = 0;
  size_t length = 0;
};

std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> points;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = utf8::SequenceLength(lead);
    // A sequence cut off by the end of the text shrinks to its lead byte, which also keeps the
    // loop below from reading past the end.
    if (i + length > text.size()) length = 1;
    char32_t value = lead;
    if (length > 1) {
      // The shift leaves the lead byte's payload bits, 0x0F for length 3, and each further byte
      // adds six: E2 82 AC gives 2, then 0x82, then 0x20AC.
      value = lead & (0x7F >> length);
      for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back({value, i, length});
    i += length;
  }
  return points;
}

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool IsSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool IsTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kKeycap = 0x20E3;

// Pictographs that the emoji font draws in colour on their own.
bool IsEmojiBase(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || c == 0x3030 || c == 0x303D ||
         c == 0x3297 || c == 0x3299 || c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 ||
         c == 0x2122 || c == 0x2139 || (c >= 0x25AA && c <= 0x25FE);
}

// Characters that are text unless a presentation selector or keycap makes them emoji.
bool IsKeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

// A code point that only looks like an emoji when followed by U+FE0F (arrows, (c), ...). Bare, the
// text font draws them.
bool NeedsPresentationSelector(char32_t c) {
  // These draw as emoji without a selector although the ranges in the last line would catch them.
  if (c == 0x231A || c == 0x231B || (c >= 0x23E9 && c <= 0x23EC) || c == 0x23F0 || c == 0x23F3) return false;
  if (c == 0x2B50 || c == 0x2B55 || c == 0x2B1B || c == 0x2B1C) return false;
  return c < 0x2600 || (c >= 0x2B00 && c <= 0x2BFF);
}

// The length in code points of the emoji sequence starting at `i`, or 0 when none starts there.
size_t EmojiSequenceAt(const std::vector<CodePoint>& cps, size_t i, const EmojiGlyphCheck& hasGlyph) {
  const size_t n = cps.size();
  // Past the end reads as 0, which none of the tests below match, so the lookahead needs no bounds
  // checks.
  auto at = [&](size_t k) -> char32_t { return k < n ? cps[k].value : 0; };
  const char32_t c = at(i);

  // Digits, # and * count just as part of a keycap: '7' U+20E3 is 2 long, '7' U+FE0F U+20E3 is 3,
  // and a bare '7' stays text.
  if (IsKeycapBase(c)) {
    if (at(i + 1) == kKeycap) return 2;
    if (at(i + 1) == kEmojiPresentation && at(i + 2) == kKeycap) return 3;
    return 0;
  }
  // Indicators pair up from the left, so four in a row become two flags; a lone one is still an
  // emoji. hasGlyph is not asked here.
  if (IsRegionalIndicator(c)) return IsRegionalIndicator(at(i + 1)) ? 2 : 1;
  if (!IsEmojiBase(c) || (hasGlyph && !hasGlyph(c))) return 0;
  if (at(i + 1) == kTextPresentation) return 0;
  if (NeedsPresentationSelector(c) && at(i + 1) != kEmojiPresentation) return 0;

  size_t k = i + 1;
  // Modifiers are swallowed first, then a joiner together with the emoji after it, and the round
  // repeats: U+1F469 U+200D U+1F4BB moves k from 1 to 3 and returns 3. A joiner with no emoji
  // behind it is left to the text.
  for (;;) {
    while (k < n && (at(k) == kEmojiPresentation || IsSkinTone(at(k)) || IsTag(at(k)) || at(k) == kKeycap)) ++k;
    if (k + 1 < n && at(k) == kJoiner && (IsEmojiBase(at(k + 1)) || IsRegionalIndicator(at(k + 1)))) {
      k += 2;
      continue;
    }
    break;
  }
  return k - i;
}

}  // namespace

std::vector<TextSegment> EmojiSegmenter::Split(std::string_view text, const EmojiGlyphCheck& hasGlyph) {
  const std::vector<CodePoint> cps = Decode(text);
  std::vector<TextSegment> segments;
  size_t i = 0;
  while (i < cps.size()) {
    const size_t length = EmojiSequenceAt(cps, i, hasGlyph);
    if (length > 0) {
      const size_t begin = cps[i].start;
      const size_t end = cps[i + length - 1].start + cps[i + length - 1].length;
      segments.push_back({std::string(text.substr(begin, end - begin)), true});
      i += length;
      continue;
    }
    // A new text segment opens at the start or after an emoji; otherwise the code point joins the
    // open one.
    if (segments.empty() || segments.back().emoji) segments.push_back({"", false});
    segments.back().text.append(text.substr(cps[i].start, cps[i].length));
    ++i;
  }
  return segments;
}

std::vector<size_t> EmojiSegmenter::ClusterStarts(std::string_view text, const EmojiGlyphCheck& hasGlyph) {
  const std::vector<CodePoint> cps = Decode(text);
  std::vector<size_t> starts;
  size_t i = 0;
  while (i < cps.size()) {
    starts.push_back(cps[i].start);
    const size_t length = EmojiSequenceAt(cps, i, hasGlyph);
    // Ordinary code points advance by one, so the loop moves on where no emoji starts.
    i += length > 0 ? length : 1;
  }
  return starts;
}

std::vector<char32_t> EmojiSegmenter::CodePoints(std::string_view text) {
  std::vector<char32_t> values;
  for (const CodePoint& point : Decode(text)) values.push_back(point.value);
  return values;
}

}  // namespace kestrum
