// The headless text measurer: every code point advances a fixed fraction of the font size (a little
// more when bold), every line is a fixed multiple of it tall, and wrapping breaks at spaces (a word
// wider than the line breaks between letters). Deterministic, so tests can state exact heights.
#pragma once

#include "platform/ui/TextMeasurer.h"

namespace kestrum {

class FixedTextMeasurer final : public TextMeasurer {
public:
  static constexpr float kAdvance = 0.5f;      // x font size, regular
  static constexpr float kBoldAdvance = 0.6f;  // x font size, bold
  static constexpr float kLineHeight = 1.2f;   // x font size

  TextExtent Measure(const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                     float maxWidth) const override;
};

}  // namespace kestrum
