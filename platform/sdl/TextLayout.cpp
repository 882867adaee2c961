// Word wrap on measured pieces. A word wider than a line breaks between characters (an emoji
// sequence never breaks). Neighbouring pieces of one style merge so a line draws in few textures.
#include "platform/sdl/TextLayout.h"

#include <algorithm>

#include "platform/sdl/EmojiSegmenter.h"
#include "platform/sdl/SdlFonts.h"

namespace kestrum {
namespace {

// A stretch of one weight without spaces, or an emoji segment, with its width measured at the
// layout's font size.
struct Piece {
  std::string text;
  FontWeight weight = FontWeight::Regular;
  bool emoji = false;
  float width = 0;
};

// A word: pieces with no space between them, and the spaces written before it.
struct Word {
  std::vector<Piece> pieces;
  std::string spacesBefore;
  FontWeight spaceWeight = FontWeight::Regular;
  float spaceWidth = 0;
  float width = 0;
};

// Splits at spaces only, so a word can run across style runs and emoji: a bold "ab" followed by a
// regular "c d" gives the word "abc" in two pieces, then "d".
std::vector<Word> WordsOf(SdlFonts& fonts, const TextLine& line, float fontSize) {
  std::vector<Word> words;
  Word current;
  bool inWord = false;
  auto finishWord = [&] {
    // Spaces with no word after them are dropped here, so trailing spaces never widen a line.
    if (inWord) words.push_back(std::move(current));
    current = Word{};
    inWord = false;
  };
  for (const TextRun& run : line.runs) {
    for (TextSegment& segment : fonts.Segments(run.text)) {
      if (segment.emoji) {
        inWord = true;
        const float width = fonts.EmojiWidth(segment.text, fontSize);
        current.pieces.push_back({std::move(segment.text), run.weight, true, width});
        current.width += width;
        continue;
      }
      size_t i = 0;
      const std::string& text = segment.text;
      while (i < text.size()) {
        if (text[i] == ' ') {
          size_t end = i;
          while (end < text.size() && text[end] == ' ') ++end;
          // Comes before the spaces are stored, because finishing a word resets `current`, which
          // from here on belongs to the next word.
          finishWord();
          current.spacesBefore = text.substr(i, end - i);
          current.spaceWeight = run.weight;
          current.spaceWidth = fonts.TextWidth(current.spacesBefore, run.weight, fontSize);
          i = end;
          continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        inWord = true;
        Piece piece{text.substr(i, end - i), run.weight, false, 0};
        piece.width = fonts.TextWidth(piece.text, run.weight, fontSize);
        current.width += piece.width;
        current.pieces.push_back(std::move(piece));
        i = end;
      }
    }
  }
  finishWord();
  return words;
}

// Appends to the last line of a list shared by the builders of all written lines. Each builder
// opens its own line at once, so a written line without words still takes up one line.
class LineBuilder {
public:
  LineBuilder(SdlFonts& fonts, float fontSize, std::vector<LaidOutLine>& out)
      : m_fonts(fonts), m_fontSize(fontSize), m_out(out) {
    m_out.emplace_back();
  }

  LaidOutLine& Line() { return m_out.back(); }
  bool Empty() { return Line().fragments.empty(); }
  float Width() { return Line().width; }
  void NewLine() { m_out.emplace_back(); }

  void Append(const Piece& piece, const std::string& spaces, FontWeight spaceWeight, float spaceWidth) {
    LaidOutLine& line = Line();
    // Text joins the previous fragment only if the spaces between them have the same weight too,
    // since a fragment is drawn in one style. Otherwise the spaces become a gap before the new
    // fragment's x.
    const bool joinable = !line.fragments.empty() && !piece.emoji && !line.fragments.back().emoji &&
                          line.fragments.back().weight == piece.weight &&
                          (spaces.empty() || spaceWeight == piece.weight);
    if (joinable) {
      TextFragment& last = line.fragments.back();
      last.text += spaces;
      last.text += piece.text;
      last.width = line.width + spaceWidth + piece.width - last.x;
    } else {
      line.fragments.push_back({piece.text, piece.weight, piece.emoji, line.width + spaceWidth, piece.width});
    }
    line.width += spaceWidth + piece.width;
  }

  // Places a word too wide for any line, breaking its text pieces between characters.
  void AppendBroken(const Word& word, float maxWidth) {
    for (const Piece& piece : word.pieces) {
      // A piece that fits, or any emoji, is placed whole. An emoji too wide for the rest of the
      // line moves to a new one, and on an empty line it may stick out past maxWidth.
      if (piece.emoji || piece.width <= maxWidth - Width()) {
        if (!Empty() && Width() + piece.width > maxWidth) NewLine();
        Append(piece, "", piece.weight, 0);
        continue;
      }
      const std::vector<size_t> starts = EmojiSegmenter::ClusterStarts(piece.text);
      size_t begin = 0;
      for (size_t k = 0; k < starts.size(); ++k) {
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : piece.text.size();
        // Measures everything from `begin` through this character as one text. With maxWidth 100
        // on an empty line and characters 30 wide, the fourth makes 120, so three are placed and
        // the fourth starts the next line.
        const float width = m_fonts.TextWidth(std::string_view(piece.text).substr(begin, end - begin), piece.weight,
                                              m_fontSize);
        if (width <= maxWidth - Width()) continue;
        if (starts[k] > begin) {
          // What came before this character fits: place it and go on on a new line.
          AppendText(piece.text.substr(begin, starts[k] - begin), piece.weight);
          NewLine();
          begin = starts[k];
        } else if (!Empty()) {
          // Not even one character fits behind what is already on the line, so it moves down. If
          // the line is already empty, the character stays although too wide, which guarantees
          // progress.
          NewLine();
        }
      }
      // The tail after the last break has not been placed yet. The line stays open, so the next
      // piece continues behind it.
      if (begin < piece.text.size()) AppendText(piece.text.substr(begin), piece.weight);
    }
  }

private:
  void AppendText(std::string text, FontWeight weight) {
    const float width = m_fonts.TextWidth(text, weight, m_fontSize);
    Append({std::move(text), weight, false, width}, "", weight, 0);
  }

  SdlFonts& m_fonts;
  float m_fontSize;
  std::vector<LaidOutLine>& m_out;
};

bool WhollyEmpty(const std::vector<TextLine>& lines) {
  for (const TextLine& line : lines)
    for (const TextRun& run : line.runs)
      if (!run.text.empty()) return false;
  // Two or more empty lines are not wholly empty: they are laid out and keep their height.
  return lines.size() <= 1;
}

}  // namespace

TextLayout TextLayout::Build(SdlFonts& fonts, const std::vector<TextLine>& lines, float fontSize, TextWrap wrap,
                             float maxWidth) {
  TextLayout layout;
  layout.lineHeight = fonts.LineHeight(fontSize);
  // The line height is set before this return, so an empty layout still reports it, with no lines.
  if (WhollyEmpty(lines) || fontSize <= 0) return layout;

  for (const TextLine& written : lines) {
    LineBuilder builder(fonts, fontSize, layout.lines);
    for (const Word& word : WordsOf(fonts, written, fontSize)) {
      // The first word of a line starts at x 0, and the spaces before it are left out, even those
      // that open a written line.
      if (builder.Empty()) {
        if (wrap == TextWrap::Wrap && word.width > maxWidth) {
          builder.AppendBroken(word, maxWidth);
        } else {
          for (const Piece& piece : word.pieces) builder.Append(piece, "", piece.weight, 0);
        }
        continue;
      }
      // The space counts towards the fit: at maxWidth 100 and line width 60, a space of 5 and a
      // word of 30 stay (95), while a word of 40 wraps (105).
      if (wrap == TextWrap::Overflow || builder.Width() + word.spaceWidth + word.width <= maxWidth) {
        bool first = true;
        for (const Piece& piece : word.pieces) {
          // Only the first piece carries the spaces, or they would be repeated inside the word.
          builder.Append(piece, first ? word.spacesBefore : "", word.spaceWeight, first ? word.spaceWidth : 0);
          first = false;
        }
        continue;
      }
      // The spaces at the break vanish. An overlong word also starts on a fresh line instead of
      // filling up the current one.
      builder.NewLine();
      if (word.width > maxWidth) {
        builder.AppendBroken(word, maxWidth);
      } else {
        for (const Piece& piece : word.pieces) builder.Append(piece, "", piece.weight, 0);
      }
    }
  }

  for (const LaidOutLine& line : layout.lines) layout.extent.width = std::max(layout.extent.width, line.width);
  layout.extent.lineCount = static_cast<int>(layout.lines.size());
  layout.extent.height = static_cast<float>(layout.lines.size()) * layout.lineHeight;
  return layout;
}

namespace {

// The fragments of `line` as drawn at `pixelSize`: fills `starts` when given, returns the right end.
float PlaceDrawn(SdlFonts& fonts, const LaidOutLine& line, float fontSize, int pixelSize, std::vector<float>* starts) {
  // Converts pixels back to layout units: font size 20 drawn at 40 pixels gives 0.5, so 90 pixels
  // count as 45 units.
  const float toUnits = pixelSize > 0 ? fontSize / static_cast<float>(pixelSize) : 1;
  float drawnEnd = 0;
  float laidEnd = 0;
  bool first = true;
  for (const TextFragment& fragment : line.fragments) {
    // Keeps the laid-out gap but counts it from where the previous fragment really ends: laid out
    // to 50 and drawn to 52, a fragment at x 55 starts at 57.
    const float start = first ? fragment.x : drawnEnd + (fragment.x - laidEnd);
    first = false;
    if (starts) starts->push_back(start);
    // Emoji are drawn scaled to their laid-out width.
    const float width = fragment.emoji || pixelSize <= 0
                            ? fragment.width
                            : fonts.TextWidth(fragment.text, fragment.weight, static_cast<float>(pixelSize)) * toUnits;
    drawnEnd = start + width;
    laidEnd = fragment.x + fragment.width;
  }
  return drawnEnd;
}

}  // namespace

// Gives one start per fragment, in fragment order and in layout units.
std::vector<float> TextLayout::DrawnStarts(SdlFonts& fonts, const LaidOutLine& line, float fontSize, int pixelSize) {
  std::vector<float> starts;
  starts.reserve(line.fragments.size());
  PlaceDrawn(fonts, line, fontSize, pixelSize, &starts);
  return starts;
}

// Runs the same placement without collecting starts; a line without fragments gives 0.
float TextLayout::DrawnRight(SdlFonts& fonts, const LaidOutLine& line, float fontSize, int pixelSize) {
  return PlaceDrawn(fonts, line, fontSize, pixelSize, nullptr);
}

}  // namespace kestrum
