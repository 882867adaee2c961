// Shared by the SDL tests: a front end on the dummy drivers with a hand-moved clock, SDL input
// events pushed as the window would deliver them, and screenshots read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Vec2.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/time/ManualClock.h"
#include "platform/ui/Color.h"

namespace kestrum::sdltest {

// Dummy video and audio and the software renderer, unless the environment already chose.
void UseDummyDrivers();

// A fresh temp folder, removed with the object.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return m_path; }

private:
  std::string m_path;
};

// A screenshot read back from its PNG file.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color> rgba;

  Color At(int x, int y) const { return rgba.at(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)); }
  // Pixels of the rectangle [x0, x1) x [y0, y1) for which `test` holds.
  template <class Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (test(At(x, y))) ++n;
    return n;
  }
};

bool Near(const Color& a, const Color& b, float tolerance = 6 / 255.0f);
// The luminance contrast of two colours, 1 (none) to 21 (black on white), as legibility is judged.
float ContrastRatio(const Color& a, const Color& b);
// Pixels that differ between two shots of one size by more than `tolerance` in any channel.
int DifferingPixels(const Pixels& a, const Pixels& b, float tolerance = 3 / 255.0f);

class FrontEndTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  Runtime& GetRuntime() { return m_frontEnd->GetRuntime(); }
  SceneObject& Root() { return GetRuntime().Root(); }
  SdlFrontEnd& FrontEnd() { return *m_frontEnd; }

  // One pass of the loop after moving the clock.
  void Frame(double seconds = 1.0 / 60);
  // Window pixel of a canvas point.
  Vec2 PixelOf(Vec2 canvasPoint) const;
  Vec2 CentreOf(SceneObject& object) const;

  // Input as SDL delivers it; each runs one frame.
  void Click(Vec2 canvasPoint);
  void MouseDown(Vec2 canvasPoint);
  void MouseMove(Vec2 canvasPoint);
  void MouseUp(Vec2 canvasPoint);
  void Wheel(Vec2 canvasPoint, float notches);
  void Type(const std::string& text);
  // `modifiers`: SDL's modifier bits (KMOD_CTRL, KMOD_SHIFT); `repeat`: a held key's repetition.
  void PressKey(int keycode, unsigned modifiers = 0, bool repeat = false);
  void Push(const union SDL_Event& event);
  void WindowEvent(int windowEvent);

  Pixels Screenshot();

  std::unique_ptr<SdlFrontEnd> m_frontEnd;
  ManualClock* m_clock = nullptr;
  TempFolder m_temp;
  int m_shots = 0;
};

}  // namespace kestrum::sdltest
