// Measures by laying the text out exactly as the renderer will.
#include "platform/sdl/SdlTextMeasurer.h"

#include "platform/sdl/TextLayout.h"

namespace kestrum {

TextExtent SdlTextMeasurer::Measure(const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                                    float maxWidth) const {
  return TextLayout::Build(m_fonts, lines, fontSize, wrap, maxWidth).extent;
}

}  // namespace kestrum
