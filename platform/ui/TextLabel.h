// A text label: markup text, colour, font size, alignment, wrapping and weight, optionally on a plate
// of its own or in a second colour where it spills out of its parent. The parsed runs are what the
// back end draws; the layout pass can size the label to its text.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace kestrum {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
// What the layout pass does to the label's rect: nothing, its height to the text's height for the
// label's width, or both width (unwrapped) and height.
enum class LabelFit { None, Height, WidthAndHeight };

// A rounded plate drawn behind the laid-out text itself (not the label's whole rectangle), reaching
// `padding` canvas units beyond it: a caption that must read over whatever lies behind it.
struct TextBacking {
  Color color{0, 0, 0, 0};  // alpha 0: no plate
  Vec2 padding{0, 0};
  float cornerRadius = 0;
};

class TextLabel final : public ClonableComponent<TextLabel> {
public:
  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  // The parsed lines (tags resolved into runs), before wrapping.
  const std::vector<TextLine>& Lines() const { return m_lines; }
  // What the label shows as plain text: tags resolved, lines joined with '\n'.
  std::string DisplayedText() const { return RichText::PlainText(m_lines); }

  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  FontWeight Weight() const { return m_weight; }
  void SetWeight(FontWeight weight);
  HorizontalAlign GetHorizontalAlign() const { return m_hAlign; }
  void SetHorizontalAlign(HorizontalAlign align) { m_hAlign = align; }
  VerticalAlign GetVerticalAlign() const { return m_vAlign; }
  void SetVerticalAlign(VerticalAlign align) { m_vAlign = align; }
  TextWrap Wrap() const { return m_wrap; }
  void SetWrap(TextWrap wrap);
  LabelFit Fit() const { return m_fit; }
  void SetFit(LabelFit fit);
  bool TakesPartInLayout() const override { return m_fit != LabelFit::None; }

  const TextBacking& Backing() const { return m_backing; }
  void SetBacking(const TextBacking& backing) { m_backing = backing; }
  // The colour of the whole text when it does not fit inside the parent object's rectangle, such as
  // a value written inside a bar too short to hold it: it fits when it ends at least as far inside
  // the parent's right edge as it starts inside its left edge. One colour for the whole text, so it
  // never reads as two halves. Alpha 0 (the default): always the label's colour.
  const Color& OverflowColor() const { return m_overflowColor; }
  void SetOverflowColor(const Color& color) { m_overflowColor = color; }

  // The text's extent for a given width; cached until the text or its style changes.
  TextExtent Measure(const TextMeasurer& measurer, float width) const;

private:
  std::string m_text;
  std::vector<TextLine> m_lines{TextLine{}};
  Color m_color = Color::Black();
  float m_fontSize = 40;
  FontWeight m_weight = FontWeight::Regular;
  HorizontalAlign m_hAlign = HorizontalAlign::Left;
  VerticalAlign m_vAlign = VerticalAlign::Top;
  TextWrap m_wrap = TextWrap::Wrap;
  LabelFit m_fit = LabelFit::None;
  TextBacking m_backing;
  Color m_overflowColor{0, 0, 0, 0};

  mutable bool m_cacheValid = false;
  mutable const TextMeasurer* m_cacheMeasurer = nullptr;
  mutable float m_cacheWidth = 0;
  mutable TextExtent m_cacheExtent;
};

}  // namespace kestrum
