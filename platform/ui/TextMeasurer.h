// Measures laid-out text for the layout pass: SDL_ttf in the app, a fixed-advance measurer in tests.
#pragma once

#include <vector>

#include "platform/ui/RichText.h"

namespace kestrum {

enum class TextWrap { Wrap, Overflow };

struct TextExtent {
  float width = 0;   // widest laid-out line
  float height = 0;  // all laid-out lines; 0 for empty text
  int lineCount = 0;
};

class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;
  // With TextWrap::Wrap lines break at word boundaries to fit `maxWidth`; with Overflow they only
  // break where the text does. Text that is wholly empty measures 0 x 0.
  virtual TextExtent Measure(const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                             float maxWidth) const = 0;
};

}  // namespace kestrum
