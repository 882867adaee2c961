// What the window shows: pictures, emoji in colour, bars, labels, buttons, fades, clipping and the
// letterbox, checked on screenshots written as PNG and read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneGeometry.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "tests/sdl/SceneBuilder.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

constexpr Color kBarGreen = Color::Rgba8(38, 155, 57);
constexpr Color kTrack = Color::Rgba8(220, 220, 220);
constexpr Color kButtonBlue = Color::Rgba8(57, 90, 115);
constexpr Color kMaroon = Color::Rgba8(70, 20, 24);

// The spread between the strongest and weakest channel stands in for saturation. Any grey gives 0
// whatever its brightness, while a strong yellow such as (255, 200, 60) gives about 0.76. Muted
// colours fall below the limit too: kButtonBlue spreads only 58/255, about 0.23.
bool Colourful(const Color& c) {
  const float hi = std::max({c.r, c.g, c.b});
  const float lo = std::min({c.r, c.g, c.b});
  return hi - lo > 0.3f;
}

// Fixture for the drawing tests. They place objects in canvas units, run a frame, and look at
// screenshot pixels. The window is 540 x 960 for a 1080 x 1920 canvas, so one canvas unit is half
// a pixel until a test resizes the window.
class RenderTest : public FrontEndTest {
protected:
  // Pixel rectangle of a canvas rectangle, shrunk by `inset` pixels on each side.
  struct Box {
    int x0, y0, x1, y1;
  };
  // Canvas y grows upwards and pixel y downwards, so the rectangle's top edge gives the smaller
  // pixel y. Rounding the near edges up and the far edges down leaves out pixels that are only
  // partly covered. The label at (40, 1600), 1000 x 200, becomes x 20 to 520 and y 60 to 160.
  Box PixelBox(const ScreenRect& r, int inset = 0) const {
    const Vec2 topLeft = PixelOf({r.x, r.Top()});
    const Vec2 bottomRight = PixelOf({r.Right(), r.y});
    return {static_cast<int>(std::ceil(topLeft.x)) + inset, static_cast<int>(std::ceil(topLeft.y)) + inset,
            static_cast<int>(std::floor(bottomRight.x)) - inset, static_cast<int>(std::floor(bottomRight.y)) - inset};
  }
  // The tolerance of 20/255 per channel accepts slight blending but leaves out most antialiased
  // glyph edges, so counts are lower than the inked area.
  int CountIn(const Pixels& p, const Box& b, Color color) const {
    return p.Count(b.x0, b.y0, b.x1, b.y1, [&](const Color& c) { return Near(c, color, 20 / 255.0f); });
  }

  std::shared_ptr<PictureList> m_pictures = TestPictures();
};

TEST_F(RenderTest, LabelEmojiBarAndButtonShowTheirColours) {
  SceneObject& label = PlaceAt(Root(), "Label", 40, 1600, 1000, 200);
  auto& text = label.AddComponent<TextLabel>();
  text.SetText("<b>Bank:</b> $12,000");
  text.SetFontSize(90);
  text.SetColor(kMaroon);

  SceneObject& emoji = PlaceAt(Root(), "Emoji", 40, 1200, 300, 300);
  emoji.AddComponent<Image>().SetPicture(m_pictures, kEmoji);
  // Same size and picture as the coloured emoji, so the area computed for that one serves as the
  // measure for both.
  SceneObject& greyed = PlaceAt(Root(), "GreyedEmoji", 700, 1200, 300, 300);
  auto& greyedImage = greyed.AddComponent<Image>();
  greyedImage.SetPicture(m_pictures, kEmoji);
  greyedImage.SetGreyOut(GreyOut::On);

  // PlaceAt measures from the parent's bottom-left corner, so the bar's (0, 0) is the track's own
  // corner, and 500 of 1000 units cover its left half.
  SceneObject& track = ColorRect(Root(), "Track", 40, 1000, 1000, 80, kTrack, m_pictures);
  ColorRect(track, "ColorBar", 0, 0, 500, 80, kBarGreen, m_pictures);  // a 50 % bar

  SceneObject& button = PlaceAt(Root(), "Button", 300, 500, 480, 200);
  auto& face = button.AddComponent<Image>();
  face.SetPicture(m_pictures, kRoundedRect);
  face.SetColor(kButtonBlue);
  button.AddComponent<Button>();

  Frame();
  const Pixels shot = Screenshot();
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);

  // The label draws maroon glyphs inside its rectangle, and nothing maroon elsewhere.
  const Box labelBox = PixelBox(CanvasRect(label));
  EXPECT_GT(CountIn(shot, labelBox, kMaroon), 200);
  // This looks at the rows above the label, 0 to 58, stopping two pixels short of its top edge so
  // that edge blending does not count.
  EXPECT_EQ(CountIn(shot, {0, 0, 540, labelBox.y0 - 2}, kMaroon), 0);

  // The emoji is drawn in colour, not as a blank or grey box.
  const Box emojiBox = PixelBox(CanvasRect(emoji));
  // 150 x 150 pixels, so at least 7501 of the 22500 must be colourful. The emoji does not fill its
  // square, hence a third and not the whole.
  const int area = (emojiBox.x1 - emojiBox.x0) * (emojiBox.y1 - emojiBox.y0);
  EXPECT_GT(shot.Count(emojiBox.x0, emojiBox.y0, emojiBox.x1, emojiBox.y1, Colourful), area / 3);
  // Greyed out, the same picture is still there, without its colour.
  const Box greyBox = PixelBox(CanvasRect(greyed));
  EXPECT_EQ(shot.Count(greyBox.x0, greyBox.y0, greyBox.x1, greyBox.y1, Colourful), 0);
  // Absence of colour alone would also hold if nothing were drawn, so this count requires pixels
  // that differ from the canvas.
  EXPECT_GT(shot.Count(greyBox.x0, greyBox.y0, greyBox.x1, greyBox.y1,
                       [](const Color& c) { return !Near(c, SceneRenderer::kCanvasColor, 0.1f); }),
            area / 3);

  // The bar fills the first half of its track.
  const Box trackBox = PixelBox(CanvasRect(track), 2);
  // With the inset of 2 the box runs from x 22 to 518, which puts the probes at x 146 and 394. The
  // bar ends at pixel 270, well away from both, so edge blending cannot affect them.
  const int midY = (trackBox.y0 + trackBox.y1) / 2;
  const int quarter = trackBox.x0 + (trackBox.x1 - trackBox.x0) / 4;
  const int threeQuarters = trackBox.x0 + 3 * (trackBox.x1 - trackBox.x0) / 4;
  EXPECT_TRUE(Near(shot.At(quarter, midY), kBarGreen));
  EXPECT_TRUE(Near(shot.At(threeQuarters, midY), kTrack));

  // The button face is blue in its middle and rounded: its very corner shows the canvas.
  const Box buttonBox = PixelBox(CanvasRect(button));
  EXPECT_TRUE(Near(shot.At((buttonBox.x0 + buttonBox.x1) / 2, (buttonBox.y0 + buttonBox.y1) / 2), kButtonBlue));
  EXPECT_TRUE(Near(shot.At(buttonBox.x0, buttonBox.y0), SceneRenderer::kCanvasColor));
}

// Black at alpha a over a canvas whose red is 1 shows a red of 1 - a. The drawn red channel
// therefore rises from 0 through 0.5 to 1 as the one-second linear fade takes the group's alpha
// from 1 to 0.
TEST_F(RenderTest, RunningFadeChangesTheDrawnAlphaOverFrames) {
  SceneObject& square = ColorRect(Root(), "Square", 340, 760, 400, 400, Color::Black(), m_pictures);
  auto& group = square.AddComponent<CanvasGroup>();
  GetRuntime().GetTweens().Fade(Handle<CanvasGroup>(&group), 0, 1.0, Easing::Linear);
  Frame(0);  // the tween's first step

  const Vec2 centre = PixelOf(CentreOf(square));
  // Each call takes a new screenshot of the frame last run; it does not advance the clock, so the
  // Frame calls between the readings alone set the fade's progress.
  auto greyAtCentre = [&] {
    const Pixels shot = Screenshot();
    return shot.At(static_cast<int>(centre.x), static_cast<int>(centre.y)).r;
  };
  const float start = greyAtCentre();
  Frame(0.5);
  const float middle = greyAtCentre();
  Frame(0.5);
  const float end = greyAtCentre();

  EXPECT_NEAR(start, 0, 0.02);
  EXPECT_NEAR(middle, 0.5, 0.06);
  EXPECT_NEAR(end, 1, 0.02);
}

TEST_F(RenderTest, TranslucentPicturesBlendTheSameLargeOrSmall) {
  ColorRect(Root(), "Red", 0, 0, 1080, 1920, Color::Rgba8(200, 0, 0), m_pictures);
  // A full-screen backdrop and a small square, both half-transparent blue.
  ColorRect(Root(), "Backdrop", 0, 960, 1080, 960, Color::Rgba8(0, 0, 255, 128), m_pictures);
  SceneObject& small = ColorRect(Root(), "Small", 500, 400, 80, 80, Color::Rgba8(0, 0, 255, 128), m_pictures);
  Frame();
  const Pixels shot = Screenshot();
  // Alpha 128 is 128/255, about 0.502. Red keeps 200 x 127/255, about 100, and blue gains 255 x
  // 128/255 = 128. The tolerance of 3/255 allows for rounding in the blend but not for a different
  // formula at one of the two sizes.
  const Color expected = Color::Rgba8(100, 0, 128);
  // The backdrop spans canvas y 960 to 1920, so (540, 1500) lies in it. The small square is
  // centred on (540, 440), and (540, 200) lies under neither and must keep the plain red.
  const Vec2 large = PixelOf({540, 1500});
  const Vec2 smallCentre = PixelOf(CentreOf(small));
  EXPECT_TRUE(Near(shot.At(static_cast<int>(large.x), static_cast<int>(large.y)), expected, 3 / 255.0f));
  EXPECT_TRUE(Near(shot.At(static_cast<int>(smallCentre.x), static_cast<int>(smallCentre.y)), expected, 3 / 255.0f));
  const Vec2 uncovered = PixelOf({540, 200});
  EXPECT_TRUE(Near(shot.At(static_cast<int>(uncovered.x), static_cast<int>(uncovered.y)), Color::Rgba8(200, 0, 0)));
}

TEST_F(RenderTest, ScrollListClipsItsRowsAndScaledObjectsShrink) {
  // The viewport spans y 800 to 1200. The content hangs from its top edge and is 1200 tall, so it
  // reaches down to y 0, and the part below 800 must be clipped.
  SceneObject& content = ScrollList(Root(), "List", 100, 800, 880, 400, 1200);
  // A tall red block inside the content reaches far below the viewport.
  SceneObject& block = content.AddChild("Block");
  // Anchors on opposite corners with a zero sizeDelta stretch the block to the content's full
  // size.
  block.Rect().anchorMin = {0, 0};
  block.Rect().anchorMax = {1, 1};
  block.Rect().sizeDelta = {0, 0};
  auto& image = block.AddComponent<Image>();
  image.SetPicture(m_pictures, kWhiteRect);
  image.SetColor(Color::Rgba8(200, 0, 0));

  // A list collapsed to no height shows nothing of its content (SDL itself would take an empty clip
  // rectangle for none).
  SceneObject& collapsed = PlaceAt(Root(), "Collapsed", 100, 300, 880, 0);
  collapsed.AddComponent<ScrollRect>();
  // Relative to its parent at y 300, this rectangle covers y 100 to 300, directly under the
  // collapsed list. The probe at y 200 would show red if the empty clip were ignored.
  ColorRect(collapsed, "Hidden", 0, -200, 880, 200, Color::Rgba8(200, 0, 0), m_pictures);

  SceneObject& scaled = ColorRect(Root(), "Scaled", 340, 1300, 400, 400, Color::Rgba8(0, 0, 200), m_pictures);
  // PlaceAt leaves the pivot in the bottom-left corner. Moving it to the middle, and the position
  // to (540, 1500), keeps the unscaled rectangle at x 340 to 740 but makes it shrink around its
  // centre, to x 440 to 640.
  scaled.Rect().pivot = {0.5f, 0.5f};
  scaled.Rect().anchoredPosition = {540, 1500};
  scaled.Rect().scale = {0.5f, 0.5f};

  Frame();
  const Pixels shot = Screenshot();
  const Vec2 inside = PixelOf({540, 1000});
  const Vec2 below = PixelOf({540, 700});  // under the viewport, where the block would reach unclipped
  EXPECT_TRUE(Near(shot.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), Color::Rgba8(200, 0, 0)));
  EXPECT_TRUE(Near(shot.At(static_cast<int>(below.x), static_cast<int>(below.y)), SceneRenderer::kCanvasColor));

  const Vec2 underCollapsed = PixelOf({540, 200});
  EXPECT_TRUE(Near(shot.At(static_cast<int>(underCollapsed.x), static_cast<int>(underCollapsed.y)),
                   SceneRenderer::kCanvasColor));

  // x 630 is inside the scaled edge at 640; x 690 is past it but still within the unscaled edge at
  // 740.
  const Vec2 scaledInside = PixelOf({540 + 90, 1500});
  const Vec2 scaledOutside = PixelOf({540 + 150, 1500});  // within the unscaled size, outside the scaled one
  EXPECT_TRUE(Near(shot.At(static_cast<int>(scaledInside.x), static_cast<int>(scaledInside.y)), Color::Rgba8(0, 0, 200)));
  EXPECT_TRUE(Near(shot.At(static_cast<int>(scaledOutside.x), static_cast<int>(scaledOutside.y)),
                   SceneRenderer::kCanvasColor));
}

TEST_F(RenderTest, WideWindowLetterboxesTheCanvasAndKeepsItsAspect) {
  // Height limits the scale: 960/1920 is 0.5, less than 1000/1080. The canvas is then 540 pixels
  // wide, leaving 230 on each side, so x 10 and 990 fall in the bars and x 500 in the canvas.
  SDL_SetWindowSize(FrontEnd().Window(), 1000, 960);
  // The pushed event leaves its size fields at zero, so it says only that the size changed, not
  // what it is now.
  WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  ColorRect(Root(), "Full", 0, 0, 1080, 1920, Color::Rgba8(0, 120, 0), m_pictures);
  Frame();
  const Pixels shot = Screenshot();
  ASSERT_EQ(shot.width, 1000);
  EXPECT_TRUE(Near(shot.At(10, 480), SceneRenderer::kLetterboxColor));
  EXPECT_TRUE(Near(shot.At(990, 480), SceneRenderer::kLetterboxColor));
  EXPECT_TRUE(Near(shot.At(500, 10), Color::Rgba8(0, 120, 0)));
  EXPECT_FLOAT_EQ(FrontEnd().Viewport().Scale(), 0.5f);
}

TEST_F(RenderTest, OpenDropdownListIsDrawnOverWhatLiesBelowIt) {
  constexpr Color kBelow = Color::Rgba8(0, 120, 0);
  ColorRect(Root(), "Below", 0, 0, 1080, 1300, kBelow, m_pictures);
  SceneObject& object = ColorRect(Root(), "Dropdown", 200, 1400, 680, 120, Color::Rgba8(240, 240, 240), m_pictures);
  auto& dropdown = object.AddComponent<Dropdown>();
  dropdown.SetOptions({"Male", "Female", "Random"});
  Frame();
  // The row's rectangle is asked for while the list is still closed, so the same pixel can be
  // compared before, during and after opening.
  const Vec2 lastRow = PixelOf(dropdown.OptionRect(2).Center() + Vec2{250, 0});  // right of the entry's text
  ASSERT_TRUE(Near(Screenshot().At(static_cast<int>(lastRow.x), static_cast<int>(lastRow.y)), kBelow));

  // Click and PressKey each run a frame themselves, so the screenshots that follow need no further
  // Frame call.
  Click(CentreOf(object));
  ASSERT_TRUE(dropdown.IsExpanded());
  EXPECT_TRUE(Near(Screenshot().At(static_cast<int>(lastRow.x), static_cast<int>(lastRow.y)), Color::White()));
  PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(Near(Screenshot().At(static_cast<int>(lastRow.x), static_cast<int>(lastRow.y)), kBelow));
}

TEST_F(RenderTest, FocusedInputShowsItsCaretAndTypedText) {
  SceneObject& object = ColorRect(Root(), "Name", 100, 1400, 880, 140, Color::White(), m_pictures);
  auto& input = object.AddComponent<InputField>();
  input.SetTextColor(Color::Black());
  Frame();
  const Box box = PixelBox(CanvasRect(object));
  auto darkPixels = [&] {
    return Screenshot().Count(box.x0, box.y0, box.x1, box.y1, [](const Color& c) { return c.r < 0.2f; });
  };
  // The field is white and has no text or focus yet, so a dark pixel counted later must come from
  // the caret or the glyphs.
  EXPECT_EQ(darkPixels(), 0);
  Click(CentreOf(object));
  const int caretOnly = darkPixels();
  EXPECT_GT(caretOnly, 20);  // a caret about 1.5 x 34 pixels
  Type("WWW");
  // The caret's own pixels are taken as the baseline, so a caret without text cannot satisfy this.
  EXPECT_GT(darkPixels(), caretOnly + 100);
}

TEST_F(RenderTest, TimeBeforeTheFirstFrameDoesNotAdvanceAnimations) {
  SceneObject& square = ColorRect(Root(), "Square", 340, 760, 400, 400, Color::Black(), m_pictures);
  auto& group = square.AddComponent<CanvasGroup>();
  GetRuntime().GetTweens().Fade(Handle<CanvasGroup>(&group), 0, 1.0, Easing::Linear);
  // The clock is moved directly, without a frame. If the first RunOnce counted these 5 seconds,
  // the one-second fade would already be over and alpha would be 0.
  m_clock->Advance(5);  // a slow start-up before the loop runs
  FrontEnd().RunOnce(WaitForEvents::Never);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  // A quarter of the fade, counted from the first frame, leaves alpha at 0.75.
  Frame(0.25);
  EXPECT_NEAR(group.Alpha(), 0.75, 1e-4);
}

TEST_F(RenderTest, AnUnchangedSceneIsNotDrawnAgain) {
  SceneObject& label = PlaceAt(Root(), "Label", 40, 1600, 1000, 200);
  auto& text = label.AddComponent<TextLabel>();
  text.SetText("Age 1");
  Frame();
  // Read after the first frame, so the baseline already includes the initial drawing. Idle frames
  // must leave it as it is, and the text change must add exactly one.
  const uint64_t drawn = FrontEnd().Stats().framesDrawn;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(FrontEnd().Stats().framesDrawn, drawn);

  text.SetText("Age 2");
  Frame();
  EXPECT_EQ(FrontEnd().Stats().framesDrawn, drawn + 1);
}

}  // namespace
}  // namespace kestrum::sdltest
