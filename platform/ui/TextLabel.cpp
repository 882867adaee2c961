/*
 * Keeps the parsed lines and the cached extent in step with the label's text and style. Text and
 * weight changes parse again, while size and wrap changes only drop the cached extent.
 */
#include "platform/ui/TextLabel.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Utf8.h"

namespace kestrum {

void TextLabel::SetText(std::string text) {
  if (text == m_text) return;
  m_text = utf8::Sanitized(text);
  m_lines = RichText::Parse(m_text, m_weight);
  m_cacheValid = false;
}

void TextLabel::SetFontSize(float size) {
  if (size == m_fontSize) return;
  m_fontSize = size;
  m_cacheValid = false;
}

void TextLabel::SetWeight(FontWeight weight) {
  if (weight == m_weight) return;
  m_weight = weight;
  m_lines = RichText::Parse(m_text, m_weight);
  m_cacheValid = false;
}

void TextLabel::SetFit(LabelFit fit) {
  if (fit == m_fit) return;
  m_fit = fit;
  // The fit decides whether the label takes part in layout, so the owner is told once the new
  // value is in place.
  if (SceneObject* owner = OwnerIfAttached()) owner->LayoutInterestChanged();
}

void TextLabel::SetWrap(TextWrap wrap) {
  if (wrap == m_wrap) return;
  m_wrap = wrap;
  m_cacheValid = false;
}

TextExtent TextLabel::Measure(const TextMeasurer& measurer, float width) const {
  // Overflow text breaks only where it is written to, so its extent holds for any width; wrapped
  // text needs the same width again.
  if (m_cacheValid && m_cacheMeasurer == &measurer && (m_wrap == TextWrap::Overflow || m_cacheWidth == width))
    return m_cacheExtent;
  m_cacheExtent = measurer.Measure(m_lines, m_fontSize, m_wrap, width);
  m_cacheMeasurer = &measurer;
  m_cacheWidth = width;
  m_cacheValid = true;
  return m_cacheExtent;
}

}  // namespace kestrum
