/*
 * Turns markup into lines of weighted runs in a single pass, and joins such lines back into plain
 * text. Plain characters gather in a pending buffer, which is flushed into the current line at
 * each recognised tag or line break and at the end.
 */
#include "platform/ui/RichText.h"

namespace kestrum {

std::vector<TextLine> RichText::Parse(std::string_view markup, FontWeight base) {
  std::vector<TextLine> lines(1);
  int boldDepth = 0;
  std::string pending;
  auto weight = [&] { return boldDepth > 0 ? FontWeight::Bold : base; };
  // Must run before the depth or the line changes, because it uses the current values of both.
  // Joining equal weights makes "<b>a<b>b</b>c</b>" the single bold run "abc".
  auto flush = [&] {
    if (pending.empty()) return;
    auto& runs = lines.back().runs;
    if (!runs.empty() && runs.back().weight == weight()) {
      runs.back().text += pending;
    } else {
      runs.push_back(TextRun{pending, weight()});
    }
    pending.clear();
  };
  // substr stops at the end of the markup, so a tag cut short there compares unequal and stays
  // text.
  auto startsWith = [&](size_t i, std::string_view tag) { return markup.substr(i, tag.size()) == tag; };

  for (size_t i = 0; i < markup.size();) {
    const char c = markup[i];
    if (c == '\n' || (c == '\r')) {
      flush();
      lines.emplace_back();
      // "\r\n" is one break.
      i += (c == '\r' && i + 1 < markup.size() && markup[i + 1] == '\n') ? 2 : 1;
    } else if (c == '<' && startsWith(i, "<br>")) {
      flush();
      lines.emplace_back();
      i += 4;
    } else if (c == '<' && startsWith(i, "<b>")) {
      flush();
      ++boldDepth;
      i += 3;
    } else if (c == '<' && startsWith(i, "</b>")) {
      flush();
      if (boldDepth > 0) --boldDepth;
      i += 4;
    } else {
      pending += c;
      ++i;
    }
  }
  flush();
  return lines;
}

std::string RichText::PlainText(const std::vector<TextLine>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    for (const auto& run : lines[i].runs) out += run.text;
  }
  return out;
}

}  // namespace kestrum
