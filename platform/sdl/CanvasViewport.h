// Where the 1080 x 1920 reference canvas lands in the window: scaled to fit with its aspect kept,
// centred, the rest letterboxed. Converts between canvas units (y up) and pixels (y down).
#pragma once

#include "platform/scene/Vec2.h"

namespace kestrum {

struct PixelRect {
  float x = 0;
  float y = 0;  // top edge
  float w = 0;
  float h = 0;
};

class CanvasViewport {
public:
  CanvasViewport() = default;
  // An output of `pixelWidth` x `pixelHeight` pixels.
  static CanvasViewport Fit(int pixelWidth, int pixelHeight);

  // Pixels per canvas unit.
  float Scale() const { return m_scale; }
  // The canvas's own area in pixels.
  PixelRect CanvasArea() const;
  int PixelWidth() const { return m_pixelWidth; }
  int PixelHeight() const { return m_pixelHeight; }

  Vec2 ToPixels(Vec2 canvasPoint) const;
  PixelRect ToPixels(const ScreenRect& canvasRect) const;
  Vec2 ToCanvas(float pixelX, float pixelY) const;
  bool InsideCanvas(Vec2 canvasPoint) const;

private:
  float m_scale = 1;
  float m_offsetX = 0;
  float m_offsetY = 0;
  int m_pixelWidth = 0;
  int m_pixelHeight = 0;
};

}  // namespace kestrum
