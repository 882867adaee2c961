// Rounded rectangles drawn at fractional pixel positions fill without seams, opaque or translucent.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "tests/sdl/SceneBuilder.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

class RoundedRectTest : public FrontEndTest {};

TEST_F(RoundedRectTest, NoSeamBetweenTheCrossAndTheCornersAtFractionalPositions) {
  // On the 540-pixel window a canvas unit is half a pixel: odd positions and sizes land on halves,
  // and a corner radius of 60 units on 30 pixels.
  auto pictures = std::make_shared<PictureList>("Rounded");
  pictures->Add(Picture::SolidShape("Rounded", Color::White(), 61));
  const struct {
    const char* name;
    float alpha;
  } cases[] = {{"opaque", 1}, {"translucent", 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& shape = PlaceAt(Root(), c.name, 101.3f, 401.7f, 601.1f, 403.3f);
    auto& image = shape.AddComponent<Image>();
    image.SetPicture(pictures, 0);
    image.SetColor(Color::Rgba8(30, 90, 160).WithAlpha(c.alpha));
    Frame();
    const Pixels shot = Screenshot();
    // Every pixel of the band across the shape below the corners, in from its edges, has one colour.
    const Vec2 topLeft = PixelOf({101.3f, 401.7f + 403.3f});
    const Vec2 bottomRight = PixelOf({101.3f + 601.1f, 401.7f});
    const int y0 = static_cast<int>(topLeft.y) + 40;
    const int y1 = static_cast<int>(bottomRight.y) - 40;
    const int x0 = static_cast<int>(topLeft.x) + 2;
    const int x1 = static_cast<int>(bottomRight.x) - 2;
    ASSERT_LT(y0, y1);
    const Color reference = shot.At((x0 + x1) / 2, (y0 + y1) / 2);
    const int off = shot.Count(x0, y0, x1, y1, [&](const Color& p) { return !Near(p, reference, 2 / 255.0f); });
    EXPECT_EQ(off, 0);
    shape.Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace kestrum::sdltest
