/*
 * Runs the real SDL front end without a screen and drives it step by step. SetUp selects the
 * drivers and hands over a manual clock; input helpers turn canvas points into window pixels,
 * queue SDL events and run a frame to handle them. Screenshots go through a PNG in a temporary
 * folder and come back as colours that the comparison helpers can judge.
 */
#include "tests/sdl/SdlTestKit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"

namespace kestrum::sdltest {

// The final 0 keeps a value already in the environment, so a run can choose other drivers. SDL
// reads these when it starts, so they must be set before the front end is made.
void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
}

TempFolder::TempFolder() {
  std::random_device seed;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("kestrum-sdl-" + std::to_string(seed()));
    // create_directory returns false when the name is already there, which leads to another random
    // name; other errors throw and end the loop.
    if (std::filesystem::create_directory(candidate)) {
      m_path = candidate.string();
      return;
    }
  }
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

// Alpha is not compared.
bool Near(const Color& a, const Color& b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The WCAG contrast ratio: 1 for equal colours, 1.05/0.05 = 21 for black and white, whichever
// comes first.
float ContrastRatio(const Color& a, const Color& b) {
  auto luminance = [](const Color& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a);
  const float lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

int DifferingPixels(const Pixels& a, const Pixels& b, float tolerance) {
  // Pictures of different sizes count as wholly different: 10 x 10 against 10 x 20 gives 300.
  if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
  int n = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (!Near(a.rgba[i], b.rgba[i], tolerance)) ++n;
  return n;
}

void FrontEndTest::SetUp() {
  UseDummyDrivers();
  SdlFrontEndOptions options;
  options.renderer = RendererKind::Software;
  options.frameRateCap = 0;
  auto clock = std::make_unique<ManualClock>();
  // The front end takes ownership of the clock; this plain pointer is kept to move time and must
  // not be used after TearDown.
  m_clock = clock.get();
  options.clock = std::move(clock);
  m_frontEnd = std::make_unique<SdlFrontEnd>(std::move(options));
}

void FrontEndTest::TearDown() { m_frontEnd.reset(); }

void FrontEndTest::Frame(double seconds) {
  // Time moves before the loop runs, so this frame already sees the new time.
  m_clock->Advance(seconds);
  m_frontEnd->RunOnce(WaitForEvents::Never);
}

Vec2 FrontEndTest::PixelOf(Vec2 canvasPoint) const { return m_frontEnd->Viewport().ToPixels(canvasPoint); }

Vec2 FrontEndTest::CentreOf(SceneObject& object) const { return CanvasRect(object).Center(); }

void FrontEndTest::Push(const SDL_Event& event) {
  SDL_Event copy = event;
  // A failed assertion returns from Push only; the calling helper still goes on to run its frame.
  ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

namespace {

SDL_Event MouseButtonEvent(SDL_Window* window, Vec2 pixel, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = SDL_GetWindowID(window);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = static_cast<int>(std::lround(pixel.x));
  event.button.y = static_cast<int>(std::lround(pixel.y));
  return event;
}

}  // namespace

// Press and release are both queued before the single frame, unlike MouseDown and MouseUp, which
// run one frame each.
void FrontEndTest::Click(Vec2 canvasPoint) {
  Push(MouseButtonEvent(m_frontEnd->Window(), PixelOf(canvasPoint), true));
  Push(MouseButtonEvent(m_frontEnd->Window(), PixelOf(canvasPoint), false));
  Frame();
}

void FrontEndTest::MouseDown(Vec2 canvasPoint) {
  Push(MouseButtonEvent(m_frontEnd->Window(), PixelOf(canvasPoint), true));
  Frame();
}

void FrontEndTest::MouseUp(Vec2 canvasPoint) {
  Push(MouseButtonEvent(m_frontEnd->Window(), PixelOf(canvasPoint), false));
  Frame();
}

void FrontEndTest::MouseMove(Vec2 canvasPoint) {
  const Vec2 pixel = PixelOf(canvasPoint);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SDL_GetWindowID(m_frontEnd->Window());
  // Motion is reported with the left button held, as in a drag.
  event.motion.state = SDL_BUTTON_LMASK;
  event.motion.x = static_cast<int>(std::lround(pixel.x));
  event.motion.y = static_cast<int>(std::lround(pixel.y));
  Push(event);
  Frame();
}

void FrontEndTest::Wheel(Vec2 canvasPoint, float notches) {
  const Vec2 pixel = PixelOf(canvasPoint);
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = SDL_GetWindowID(m_frontEnd->Window());
  // The whole-number field drops fractions: 0.5 notches gives y 0, and only preciseY carries the
  // movement.
  event.wheel.y = static_cast<int>(notches);
  event.wheel.preciseY = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  event.wheel.mouseX = static_cast<int>(std::lround(pixel.x));
  event.wheel.mouseY = static_cast<int>(std::lround(pixel.y));
  Push(event);
  Frame();
}

void FrontEndTest::Type(const std::string& text) {
  // The limit is in bytes, not characters, and leaves room for the closing zero.
  ASSERT_LT(text.size(), sizeof(SDL_TextInputEvent::text));
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = SDL_GetWindowID(m_frontEnd->Window());
  std::memcpy(event.text.text, text.c_str(), text.size() + 1);
  Push(event);
  Frame();
}

void FrontEndTest::PressKey(int keycode, unsigned modifiers, bool repeat) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SDL_GetWindowID(m_frontEnd->Window());
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = keycode;
  event.key.keysym.mod = static_cast<Uint16>(modifiers);
  Push(event);
  Frame();
}

void FrontEndTest::WindowEvent(int windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(m_frontEnd->Window());
  event.window.event = static_cast<Uint8>(windowEvent);
  Push(event);
  Frame();
}

Pixels FrontEndTest::Screenshot() {
  // The running number gives each screenshot of a test its own file.
  const std::string path = m_temp.Path() + "/shot" + std::to_string(m_shots++) + ".png";
  Pixels pixels;
  if (!m_frontEnd->SaveScreenshot(path)) {
    ADD_FAILURE() << "no screenshot written";
    return pixels;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
    return pixels;
  }
  // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, which the indexing
  // below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  pixels.width = rgba->w;
  pixels.height = rgba->h;
  pixels.rgba.reserve(static_cast<size_t>(rgba->w * rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond 4 bytes per pixel.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      pixels.rgba.push_back(Color::Rgba8(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]));
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace kestrum::sdltest
