// Text on the real fonts: emoji sequences found whole, measured sizes that wrap and grow as the
// layout pass needs, and the canvas-to-window mapping that places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sdl/CanvasViewport.h"
#include "platform/sdl/EmojiSegmenter.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/RichText.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

const std::string kGrin = "\xF0\x9F\x98\x80";
const std::string kJapan = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5";
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
const std::string kWaveDark = "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBF";  // waving hand, darkest skin tone
const std::string kKeycapOne = "1\xEF\xB8\x8F\xE2\x83\xA3";
const std::string kRedHeart = "\xE2\x9D\xA4\xEF\xB8\x8F";

TEST(EmojiSegmenterTest, KeepsEverySequenceWholeAndLeavesTextAlone) {
  const struct {
    const char* name;
    std::string text;
    std::vector<TextSegment> expected;
  } cases[] = {
      {"plain text", "Age 21 (c) #1", {{"Age 21 (c) #1", false}}},
      {"emoji between words", "Hi " + kGrin + "!", {{"Hi ", false}, {kGrin, true}, {"!", false}}},
      {"flag", "From " + kJapan, {{"From ", false}, {kJapan, true}}},
      {"two flags stay two", kJapan + kJapan, {{kJapan, true}, {kJapan, true}}},
      {"joined family", kFamily + " home", {{kFamily, true}, {" home", false}}},
      {"skin tone", kWaveDark, {{kWaveDark, true}}},
      {"keycap", kKeycapOne + "1", {{kKeycapOne, true}, {"1", false}}},
      {"heart with presentation selector", kRedHeart, {{kRedHeart, true}}},
      {"arrow without selector is text", "\xE2\x86\x92 next", {{"\xE2\x86\x92 next", false}}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EmojiSegmenter::Split(c.text), c.expected);
  }
  // A pictograph the emoji font lacks stays with the text font.
  EXPECT_EQ(EmojiSegmenter::Split(kGrin, [](char32_t) { return false; }), (std::vector<TextSegment>{{kGrin, false}}));
  EXPECT_EQ(EmojiSegmenter::ClusterStarts("a" + kFamily + "b"), (std::vector<size_t>{0, 1, 1 + kFamily.size()}));
}

class SdlTextTest : public ::testing::Test {
protected:
  void SetUp() override { UseDummyDrivers(); }

  static std::vector<TextLine> Lines(const std::string& markup) { return RichText::Parse(markup); }

  SdlFonts m_fonts;
  SdlTextMeasurer m_measurer{m_fonts};
};

TEST_F(SdlTextTest, FontsAreInstalled) {
  EXPECT_TRUE(m_fonts.HasTextFont());
  EXPECT_TRUE(m_fonts.HasEmojiFont());
}

TEST_F(SdlTextTest, EmptyTextMeasuresNothingAndLinesStackByTheLineHeight) {
  EXPECT_EQ(m_measurer.Measure(Lines(""), 40, TextWrap::Wrap, 500).height, 0);
  const float lineHeight = m_fonts.LineHeight(40);
  ASSERT_GT(lineHeight, 40);
  const TextExtent three = m_measurer.Measure(Lines("one<br><br>three"), 40, TextWrap::Wrap, 1000);
  EXPECT_EQ(three.lineCount, 3);
  EXPECT_FLOAT_EQ(three.height, 3 * lineHeight);
}

TEST_F(SdlTextTest, WrapsAtWordsToTheWidthAndBreaksWordsTooLongForALine) {
  const std::string text = "Your aunt sends you a birthday card with twenty dollars in it";
  const TextExtent wide = m_measurer.Measure(Lines(text), 40, TextWrap::Wrap, 5000);
  ASSERT_EQ(wide.lineCount, 1);
  for (float width : {wide.width * 0.8f, wide.width / 2, 300.0f}) {
    SCOPED_TRACE(width);
    const TextLayout layout = TextLayout::Build(m_fonts, Lines(text), 40, TextWrap::Wrap, width);
    EXPECT_GT(layout.extent.lineCount, 1);
    std::string rebuilt;
    for (const LaidOutLine& line : layout.lines) {
      EXPECT_LE(line.width, width);
      for (const TextFragment& fragment : line.fragments) rebuilt += (rebuilt.empty() ? "" : " ") + fragment.text;
    }
    EXPECT_EQ(rebuilt, text);  // every word once, in order
  }
  // Overflow never wraps.
  EXPECT_EQ(m_measurer.Measure(Lines(text), 40, TextWrap::Overflow, 100).lineCount, 1);

  const TextLayout word = TextLayout::Build(m_fonts, Lines("Supercalifragilistic"), 40, TextWrap::Wrap, 120);
  EXPECT_GT(word.extent.lineCount, 2);
  for (const LaidOutLine& line : word.lines) EXPECT_LE(line.width, 120);
}

TEST_F(SdlTextTest, BoldRunsAreWiderAndEmojiRunsUseTheEmojiFont) {
  const float regular = m_measurer.Measure(Lines("Bank balance"), 40, TextWrap::Overflow, 0).width;
  const float bold = m_measurer.Measure(Lines("<b>Bank balance</b>"), 40, TextWrap::Overflow, 0).width;
  EXPECT_GT(bold, regular);

  const TextLayout layout = TextLayout::Build(m_fonts, Lines("<b>Age:</b> 23 " + kFamily + " ok"), 40,
                                              TextWrap::Wrap, 1000);
  ASSERT_EQ(layout.lines.size(), 1u);
  const std::vector<TextFragment>& fragments = layout.lines[0].fragments;
  ASSERT_EQ(fragments.size(), 4u);
  EXPECT_EQ(fragments[0].text, "Age:");
  EXPECT_EQ(fragments[0].weight, FontWeight::Bold);
  EXPECT_EQ(fragments[1].text, "23");
  EXPECT_TRUE(fragments[2].emoji);
  EXPECT_EQ(fragments[2].text, kFamily);
  EXPECT_NEAR(fragments[2].width, SdlFonts::EmojiHeight(40) * 136 / 128, 1);  // one joined glyph, not three
  EXPECT_EQ(fragments[3].text, "ok");
  for (size_t i = 1; i < fragments.size(); ++i) EXPECT_GT(fragments[i].x, fragments[i - 1].x + fragments[i - 1].width);
}

// Bold table labels before their values, as the dialogs write them, drawn at the pixel sizes the
// window uses: glyphs hinted at a small size draw wider or narrower than measured at the layout's
// size, and the blank between two runs must still show as wide as the font draws it, while runs
// written without one touch.
TEST_F(SdlTextTest, BlanksBetweenRunsKeepTheirWidthAtEveryDrawnSize) {
  struct Piece {
    std::string text;
    int blanksBefore;
  };
  const struct {
    const char* markup;
    std::vector<Piece> pieces;
  } cases[] = {
      {"<b>Relationship:</b> Father", {{"Relationship:", 0}, {"Father", 1}}},
      {"<b>Annual Tuition:</b> $11,377", {{"Annual Tuition:", 0}, {"$11,377", 1}}},
      {"<b>Monthly Mortgage:</b> $327", {{"Monthly Mortgage:", 0}, {"$327", 1}}},
      {"<b>Property Value:</b> $19,109", {{"Property Value:", 0}, {"$19,109", 1}}},
      {"<b>Title:</b> Telemarketer", {{"Title:", 0}, {"Telemarketer", 1}}},
      {"<b>Title:</b> Jr. Operations Analyst", {{"Title:", 0}, {"Jr. Operations Analyst", 1}}},
      {"<b>Age:</b> 20", {{"Age:", 0}, {"20", 1}}},
      {"<b>Inheritance: </b>$43,840", {{"Inheritance:", 0}, {"$43,840", 1}}},  // the blank inside the tag
      {"Paid <b>in full</b>", {{"Paid", 0}, {"in full", 1}}},                   // before an opening tag
      {"<b>Note:</b>  two", {{"Note:", 0}, {"two", 2}}},
      {"<b>Mortgage</b>:", {{"Mortgage", 0}, {":", 0}}},                        // no blank: they touch
      {"<b>Title</b>Value", {{"Title", 0}, {"Value", 0}}},
  };
  constexpr float kFontSize = 50;  // the dialogs' table
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const TextLayout layout = TextLayout::Build(m_fonts, Lines(c.markup), kFontSize, TextWrap::Wrap, 5000);
    ASSERT_EQ(layout.lines.size(), 1u);
    const std::vector<TextFragment>& fragments = layout.lines[0].fragments;
    ASSERT_EQ(fragments.size(), c.pieces.size());
    for (size_t i = 0; i < fragments.size(); ++i) EXPECT_EQ(fragments[i].text, c.pieces[i].text);
    // From a small window's dialog up to a large one's.
    for (int pixels = 11; pixels <= 32; ++pixels) {
      SCOPED_TRACE(std::to_string(pixels) + " px");
      const float toPixels = static_cast<float>(pixels) / kFontSize;
      const std::vector<float> starts = TextLayout::DrawnStarts(m_fonts, layout.lines[0], kFontSize, pixels);
      ASSERT_EQ(starts.size(), fragments.size());
      for (size_t i = 1; i < fragments.size(); ++i) {
        const TextFragment& before = fragments[i - 1];
        const float drawnEnd = starts[i - 1] * toPixels + m_fonts.TextWidth(before.text, before.weight, pixels);
        const float gap = starts[i] * toPixels - drawnEnd;
        const std::string blanks(static_cast<size_t>(c.pieces[i].blanksBefore), ' ');
        const float blankWidth = m_fonts.TextWidth(blanks, FontWeight::Regular, pixels);
        // Each blank is a whole number of pixels when drawn, a fraction when scaled from the layout.
        const float tolerance = 0.6f * static_cast<float>(std::max(1, c.pieces[i].blanksBefore));
        EXPECT_NEAR(gap, blankWidth, tolerance) << "between \"" << before.text << "\" and \"" << fragments[i].text << "\"";
      }
    }
  }
}

TEST(CanvasViewportTest, FitsTheCanvasWithItsAspectAndMapsPointsBothWays) {
  const struct {
    int w, h;
    float scale, left, top;
  } cases[] = {
      {540, 960, 0.5f, 0, 0},      // the default window
      {1080, 1920, 1, 0, 0},       // the reference size
      {1000, 960, 0.5f, 230, 0},   // wide: bars left and right
      {540, 1200, 0.5f, 0, 120},   // tall: bars above and below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const CanvasViewport v = CanvasViewport::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(v.Scale(), c.scale);
    const PixelRect area = v.CanvasArea();
    EXPECT_FLOAT_EQ(area.x, c.left);
    EXPECT_FLOAT_EQ(area.y, c.top);
    // The canvas's top-left corner (y up) is the area's top-left pixel; the mapping inverts.
    const Vec2 corner = v.ToPixels(Vec2{0, 1920});
    EXPECT_FLOAT_EQ(corner.x, c.left);
    EXPECT_FLOAT_EQ(corner.y, c.top);
    const Vec2 back = v.ToCanvas(v.ToPixels(Vec2{300, 700}).x, v.ToPixels(Vec2{300, 700}).y);
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 700, 1e-3);
  }
  EXPECT_FALSE(CanvasViewport::Fit(1000, 960).InsideCanvas(CanvasViewport::Fit(1000, 960).ToCanvas(10, 480)));
  // A minimised window maps to something finite.
  EXPECT_TRUE(std::isfinite(CanvasViewport::Fit(0, 0).ToCanvas(5, 5).x));
}

}  // namespace
}  // namespace kestrum::sdltest
