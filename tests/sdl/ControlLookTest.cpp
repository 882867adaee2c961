// How a control looks while it is held and while it is disabled: shaded at once on the press, back
// when released or dragged off (or when the drag scrolls its list), greyed while not interactable,
// and in each case everything the button holds takes the look too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "tests/sdl/SceneBuilder.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

constexpr Color kBlue = Color::Rgba8(52, 116, 178);
constexpr Color kCream = Color::Rgba8(240, 235, 227);
constexpr float kShade = 200 / 255.0f;

Color Shaded(Color c) { return {c.r * kShade, c.g * kShade, c.b * kShade, c.a}; }

bool Colourful(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.15f; }

class ControlLookTest : public FrontEndTest {
protected:
  // A choice-like button: a blue face with a white caption along its lower part.
  SceneObject& AddChoice(SceneObject& parent, float x, float y) {
    SceneObject& button = ColorRect(parent, "Choice", x, y, 480, 200, kBlue, m_pictures);
    button.AddComponent<Button>().on_click = [this] { ++m_clicks; };
    SceneObject& caption = PlaceAt(button, "Caption", 0, 0, 480, 80);
    auto& label = caption.AddComponent<TextLabel>();
    label.SetText("WWWWWW");
    label.SetFontSize(70);
    label.SetWeight(FontWeight::Bold);
    label.SetColor(Color::White());
    return button;
  }

  // The colour at a canvas point of a fresh screenshot.
  Color ShownAt(Vec2 canvasPoint) {
    const Pixels shot = Screenshot();
    const Vec2 p = PixelOf(canvasPoint);
    return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // The face's colour, above the caption.
  Color FaceOf(SceneObject& button) {
    const ScreenRect r = CanvasRect(button);
    return ShownAt({r.Center().x, r.Top() - 40});
  }

  std::shared_ptr<PictureList> m_pictures = TestPictures();
  int m_clicks = 0;
};

TEST_F(ControlLookTest, AHeldButtonLooksPressedOnlyWhileThePointerIsOverIt) {
  SceneObject& button = AddChoice(Root(), 300, 800);
  const Vec2 centre = CentreOf(button);
  Frame();
  EXPECT_TRUE(Near(FaceOf(button), kBlue));

  MouseDown(centre);
  EXPECT_TRUE(Near(FaceOf(button), Shaded(kBlue))) << "shaded in the frame of the press";
  MouseMove({100, 200});
  EXPECT_TRUE(Near(FaceOf(button), kBlue)) << "dragged off, it looks released";
  MouseMove(centre + Vec2{30, 10});
  EXPECT_TRUE(Near(FaceOf(button), Shaded(kBlue))) << "back over it, pressed again";
  MouseUp(centre);
  EXPECT_TRUE(Near(FaceOf(button), kBlue));
  EXPECT_EQ(m_clicks, 1);

  // A press released off the button is cancelled: no click, and it looks as before.
  MouseDown(centre);
  MouseMove({100, 200});
  MouseUp({100, 200});
  EXPECT_TRUE(Near(FaceOf(button), kBlue));
  EXPECT_EQ(m_clicks, 1);
}

TEST_F(ControlLookTest, ThePressedLookReachesWhatTheButtonHolds) {
  // A toolbar-like button: a clear pressable area holding a coloured face and a caption.
  SceneObject& button = ColorRect(Root(), "ToolbarButton", 400, 600, 280, 280, Color::White().WithAlpha(0), m_pictures);
  button.AddComponent<Button>();
  SceneObject& face = ColorRect(button, "Face", 40, 80, 200, 160, kCream, m_pictures);
  SceneObject& caption = PlaceAt(button, "Caption", 0, 0, 280, 70);
  auto& label = caption.AddComponent<TextLabel>();
  label.SetText("WWWW");
  label.SetFontSize(60);
  label.SetWeight(FontWeight::Bold);
  label.SetColor(kBlue);
  Frame();
  const Pixels before = Screenshot();

  MouseDown(CentreOf(face));
  const Pixels held = Screenshot();
  const Vec2 facePixel = PixelOf(CentreOf(face));
  EXPECT_TRUE(Near(before.At(static_cast<int>(facePixel.x), static_cast<int>(facePixel.y)), kCream));
  EXPECT_TRUE(Near(held.At(static_cast<int>(facePixel.x), static_cast<int>(facePixel.y)), Shaded(kCream)));
  // The caption's ink is shaded as well: the darkest blue pixel of its box gets darker.
  const ScreenRect r = CanvasRect(caption);
  const Vec2 a = PixelOf({r.x, r.Top()});
  const Vec2 b = PixelOf({r.Right(), r.y});
  auto darkestBlue = [&](const Pixels& shot) {
    float darkest = 1;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
        if (Colourful(shot.At(x, y))) darkest = std::min(darkest, shot.At(x, y).b);
    return darkest;
  };
  EXPECT_NEAR(darkestBlue(held), darkestBlue(before) * kShade, 4 / 255.0f);
  MouseUp(CentreOf(face));
  EXPECT_EQ(DifferingPixels(Screenshot(), before), 0);
}

TEST_F(ControlLookTest, ADragThatScrollsItsListCancelsThePress) {
  SceneObject& content = ScrollList(Root(), "List", 100, 400, 880, 1000, 3000);
  auto& scroll = *content.Parent()->GetComponent<ScrollRect>();
  SceneObject& row = AddChoice(content, 200, 2400);
  Frame();

  const float before = scroll.NormalizedVerticalPosition();
  const Vec2 start = CentreOf(row);
  MouseDown(start);
  EXPECT_TRUE(Near(FaceOf(row), Shaded(kBlue)));
  MouseMove(start + Vec2{0, 150});
  EXPECT_NE(scroll.NormalizedVerticalPosition(), before) << "the drag scrolls the list";
  EXPECT_TRUE(Near(FaceOf(row), kBlue)) << "and the row no longer looks held";
  MouseUp(start + Vec2{0, 150});
  EXPECT_EQ(m_clicks, 0);
}

TEST_F(ControlLookTest, ADisabledButtonAndItsCaptionAreGreyedAndIgnoreThePress) {
  SceneObject& button = AddChoice(Root(), 300, 800);
  button.GetComponent<Button>()->SetInteractable(false);
  Frame();
  const Pixels shot = Screenshot();
  const ScreenRect r = CanvasRect(button);
  const Vec2 a = PixelOf({r.x, r.Top()});
  const Vec2 b = PixelOf({r.Right(), r.y});
  const int x0 = static_cast<int>(a.x) + 4;
  const int y0 = static_cast<int>(a.y) + 4;
  const int x1 = static_cast<int>(b.x) - 4;
  const int y1 = static_cast<int>(b.y) - 4;
  EXPECT_EQ(shot.Count(x0, y0, x1, y1, Colourful), 0) << "no blue left on the face or its caption";
  const Color face = FaceOf(button);
  EXPECT_FALSE(Near(face, kBlue, 0.1f));
  // The caption still reads on the greyed face.
  const int caption = shot.Count(x0, y0, x1, y1, [&](const Color& c) { return ContrastRatio(c, face) > 2; });
  EXPECT_GT(caption, 100);

  MouseDown(CentreOf(button));
  EXPECT_EQ(DifferingPixels(Screenshot(), shot), 0) << "a disabled button shows no press";
  MouseUp(CentreOf(button));
  EXPECT_EQ(m_clicks, 0);
}

}  // namespace
}  // namespace kestrum::sdltest
