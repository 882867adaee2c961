// Letterboxing arithmetic.
#include "platform/sdl/CanvasViewport.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

namespace kestrum {

// The smaller axis ratio wins, so the whole canvas fits and the spare pixels are halved into bars:
// 1080 x 2400 gives ratios 1 and 1.25, scale 1 and m_offsetY (2400 - 1920) / 2 = 240.
CanvasViewport CanvasViewport::Fit(int pixelWidth, int pixelHeight) {
  CanvasViewport v;
  v.m_pixelWidth = std::max(0, pixelWidth);
  v.m_pixelHeight = std::max(0, pixelHeight);
  v.m_scale = std::min(static_cast<float>(v.m_pixelWidth) / kReferenceCanvasSize.x,
                       static_cast<float>(v.m_pixelHeight) / kReferenceCanvasSize.y);
  if (v.m_scale <= 0) v.m_scale = 1e-6f;  // a minimised window still maps points somewhere finite
  v.m_offsetX = (static_cast<float>(v.m_pixelWidth) - kReferenceCanvasSize.x * v.m_scale) / 2;
  v.m_offsetY = (static_cast<float>(v.m_pixelHeight) - kReferenceCanvasSize.y * v.m_scale) / 2;
  return v;
}

PixelRect CanvasViewport::CanvasArea() const {
  return {m_offsetX, m_offsetY, kReferenceCanvasSize.x * m_scale, kReferenceCanvasSize.y * m_scale};
}

Vec2 CanvasViewport::ToPixels(Vec2 p) const {
  // Flips y: canvas y 1920 lands on m_offsetY, y 0 on the bottom edge of the canvas area.
  return {m_offsetX + p.x * m_scale, m_offsetY + (kReferenceCanvasSize.y - p.y) * m_scale};
}

PixelRect CanvasViewport::ToPixels(const ScreenRect& r) const {
  const Vec2 topLeft = ToPixels(Vec2{r.x, r.Top()});
  return {topLeft.x, topLeft.y, r.width * m_scale, r.height * m_scale};
}

Vec2 CanvasViewport::ToCanvas(float pixelX, float pixelY) const {
  // Inverse of ToPixels; the division relies on Fit keeping m_scale above zero. Pixels in the bars
  // give points outside the canvas, which InsideCanvas rejects.
  return {(pixelX - m_offsetX) / m_scale, kReferenceCanvasSize.y - (pixelY - m_offsetY) / m_scale};
}

bool CanvasViewport::InsideCanvas(Vec2 p) const {
  return p.x >= 0 && p.x <= kReferenceCanvasSize.x && p.y >= 0 && p.y <= kReferenceCanvasSize.y;
}

}  // namespace kestrum
