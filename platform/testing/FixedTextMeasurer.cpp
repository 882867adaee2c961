/*
 * Turns styled lines into glyph advances, breaks them when wrapping is on, and takes the size from
 * the widest line and the line count. Measure calls GlyphsOf for each written line, then WrapLine
 * or a plain sum. At font size 20, a regular "ab" is 20 wide and 24 tall.
 */
#include "platform/testing/FixedTextMeasurer.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace kestrum {
namespace {

struct Glyph {
  float advance;
  bool space;
};

std::vector<Glyph> GlyphsOf(const TextLine& line, float fontSize) {
  std::vector<Glyph> glyphs;
  for (const auto& run : line.runs) {
    const float advance = fontSize * (run.weight == FontWeight::Bold ? FixedTextMeasurer::kBoldAdvance
                                                                     : FixedTextMeasurer::kAdvance);
    // Steps from lead byte to lead byte, so a letter of several bytes counts as one glyph.
    for (size_t i = 0; i < run.text.size(); i += utf8::SequenceLength(static_cast<unsigned char>(run.text[i])))
      glyphs.push_back({advance, run.text[i] == ' '});
  }
  return glyphs;
}

// Greedy word wrap of one written line; returns the laid-out line widths.
std::vector<float> WrapLine(const std::vector<Glyph>& glyphs, float maxWidth) {
  std::vector<float> widths;
  float current = 0;
  bool lineHasWord = false;
  size_t i = 0;
  while (i < glyphs.size()) {
    if (glyphs[i].space) {
      ++i;
      continue;
    }
    // The word and the spaces before it.
    float spaces = 0;
    // Tests k before lowering it, so the unsigned index cannot wrap when the word starts the line.
    for (size_t k = i; k-- > 0 && glyphs[k].space;) spaces += glyphs[k].advance;
    size_t end = i;
    float word = 0;
    while (end < glyphs.size() && !glyphs[end].space) word += glyphs[end++].advance;

    // With advances of 10 and a limit of 50, "ab cd" is 20 + 10 + 20 and fits, while "abc cd"
    // needs 60 and becomes lines of 30 and 20. Spaces at the break count in neither line.
    if (lineHasWord && current + spaces + word <= maxWidth) {
      current += spaces + word;
    } else {
      if (lineHasWord) widths.push_back(current);
      current = 0;
      lineHasWord = true;
      if (word <= maxWidth) {
        current = word;
      } else {
        // Too wide for any line: break it between letters.
        for (size_t k = i; k < end; ++k) {
          // A line takes at least one letter even if that letter exceeds the limit, so no empty
          // line is made. Five letters of 10 at a limit of 25 give 20, 20 and 10.
          if (current > 0 && current + glyphs[k].advance > maxWidth) {
            widths.push_back(current);
            current = 0;
          }
          current += glyphs[k].advance;
        }
      }
    }
    i = end;
  }
  // Also runs when there was no word, so a blank written line still takes up one line of height.
  widths.push_back(current);
  return widths;
}

}  // namespace

TextExtent FixedTextMeasurer::Measure(const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                                      float maxWidth) const {
  const bool empty = std::all_of(lines.begin(), lines.end(), [](const TextLine& line) {
    return std::all_of(line.runs.begin(), line.runs.end(), [](const TextRun& r) { return r.text.empty(); });
  });
  // A single empty line measures as nothing, but two or more keep their height.
  if (empty && lines.size() <= 1) return {};

  TextExtent extent;
  for (const auto& line : lines) {
    const std::vector<Glyph> glyphs = GlyphsOf(line, fontSize);
    std::vector<float> widths;
    if (wrap == TextWrap::Wrap) {
      widths = WrapLine(glyphs, maxWidth);
    } else {
      float total = 0;
      // Unlike WrapLine, this counts leading and trailing spaces.
      for (const auto& g : glyphs) total += g.advance;
      widths.push_back(total);
    }
    for (float w : widths) extent.width = std::max(extent.width, w);
    extent.lineCount += static_cast<int>(widths.size());
  }
  extent.height = static_cast<float>(extent.lineCount) * fontSize * kLineHeight;
  return extent;
}

}  // namespace kestrum
