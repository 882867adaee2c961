// Lays out label text for measuring and drawing alike: runs split into text and emoji pieces,
// greedy word wrap, lines of positioned fragments. Units are those of the font size given.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace kestrum {

class SdlFonts;

struct TextFragment {
  std::string text;
  FontWeight weight = FontWeight::Regular;
  bool emoji = false;
  float x = 0;  // from the line's left edge
  float width = 0;
};

struct LaidOutLine {
  std::vector<TextFragment> fragments;
  float width = 0;
};

struct TextLayout {
  std::vector<LaidOutLine> lines;
  float lineHeight = 0;
  TextExtent extent;

  // Empty text lays out to no lines at all and measures 0 x 0.
  static TextLayout Build(SdlFonts& fonts, const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                          float maxWidth);

  // Where each fragment of `line` starts (in the layout's units) when its text is drawn with the font
  // at `pixelSize`. Hinting at a small size makes a run draw wider or narrower than the layout
  // measured it, so each fragment starts where the one before it ends as drawn, plus the blank the
  // layout put between them: a blank after a bold label keeps its width.
  static std::vector<float> DrawnStarts(SdlFonts& fonts, const LaidOutLine& line, float fontSize, int pixelSize);
  // Where the line's last fragment ends when drawn so (0 for an empty line).
  static float DrawnRight(SdlFonts& fonts, const LaidOutLine& line, float fontSize, int pixelSize);
};

}  // namespace kestrum
