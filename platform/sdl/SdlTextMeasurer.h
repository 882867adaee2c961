// The layout pass's measurer on the window's real fonts, so laid-out labels get the heights they
// are drawn with.
#pragma once

#include "platform/ui/TextMeasurer.h"

namespace kestrum {

class SdlFonts;

class SdlTextMeasurer final : public TextMeasurer {
public:
  // `fonts` must outlive the measurer.
  explicit SdlTextMeasurer(SdlFonts& fonts) : m_fonts(fonts) {}

  TextExtent Measure(const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                     float maxWidth) const override;

private:
  SdlFonts& m_fonts;
};

}  // namespace kestrum
