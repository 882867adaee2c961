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
};

}  // namespace kestrum
