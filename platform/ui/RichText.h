// The label markup: "<b>" and "</b>" switch bold on and off, "<br>" and a line break start a new
// line. Any other '<' is plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

enum class FontWeight { Regular, Bold };

struct TextRun {
  std::string text;
  FontWeight weight = FontWeight::Regular;

  friend bool operator==(const TextRun& a, const TextRun& b) { return a.text == b.text && a.weight == b.weight; }
};

// One line as written (before wrapping); empty lines have no runs.
struct TextLine {
  std::vector<TextRun> runs;
};

class RichText {
public:
  // `base` is the label's own weight; "<b>" makes runs bold, "</b>" closes one "<b>" (a stray one is
  // dropped). Neighbouring text of the same weight forms one run. There is always at least one line.
  static std::vector<TextLine> Parse(std::string_view markup, FontWeight base = FontWeight::Regular);
  // What the lines show, tags resolved, lines joined with '\n'.
  static std::string PlainText(const std::vector<TextLine>& lines);
};

}  // namespace kestrum
