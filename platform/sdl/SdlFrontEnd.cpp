// [SECTION] set-up, [SECTION] loop, [SECTION] input, [SECTION] drawing
#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SceneSignature.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/services/PlatformLog.h"
#include "platform/time/GuardedCall.h"
#include "platform/time/RealClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalAlertService.h"
#include "platform/ui/VisualTree.h"

namespace kestrum {
namespace {

// Posted work not yet run wakes the idle loop about once a frame.
constexpr int kBusyWaitMs = 16;
// With nothing scheduled it still wakes this often; posted work and timers wake it sooner.
constexpr int kIdleWaitMs = 250;
constexpr int kMinimizedWaitMs = 100;

[[noreturn]] void FailSdl(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// An OpenGL renderer that runs on the processor (no graphics card, a virtual display): SDL's own
// software renderer then draws the same picture for a fraction of the work.
bool RunsOnSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string renderer_name(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (renderer_name.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace

// [SECTION] set-up

SdlFrontEnd::SdlFrontEnd(SdlFrontEndOptions options) : m_frameRateCap(options.frameRateCap) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) FailSdl("cannot start SDL video");

  m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    FailSdl("cannot open the window");
  }
  SDL_SetWindowMinimumSize(m_window, 270, 480);
  if (options.renderer == RendererKind::Accelerated)
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (m_renderer && RunsOnSoftwareOpenGl(m_renderer)) {
    PlatformLog::Info("OpenGL runs in software: using the software renderer");
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
  }
  // The software renderer's window surface is shown through X11's shared memory, not uploaded to an
  // OpenGL texture each frame: without a graphics card that upload costs many times the drawing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_renderer) {
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    FailSdl("cannot create a renderer");
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
    PlatformLog::Info(std::string("renderer: ") + info.name);
    m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && std::string(info.name) == "software";
  }
  // SDL starts with text input on; it stays off until an input field has the focus.
  SDL_StopTextInput();

  m_fonts = std::make_unique<SdlFonts>();
  std::unique_ptr<Clock> clock = options.clock ? std::move(options.clock) : std::make_unique<RealClock>();
  m_runtime = std::make_unique<Runtime>(std::move(clock), std::make_unique<SdlTextMeasurer>(*m_fonts));
  m_sceneRenderer = std::make_unique<SceneRenderer>(m_renderer, *m_fonts, m_software ? m_window : nullptr);
  UpdateViewport();
  m_lastFrameStart = std::chrono::steady_clock::now();
  // Work posted from another thread wakes the event wait at once; SDL_PushEvent is thread-safe.
  m_runtime->GetMainThreadQueue().on_post = [] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  };
}

SdlFrontEnd::~SdlFrontEnd() {
  m_sceneRenderer.reset();  // its textures belong to the renderer
  m_runtime.reset();
  m_fonts.reset();
  SDL_DestroyRenderer(m_renderer);
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// [SECTION] loop

void SdlFrontEnd::Run() {
  while (RunOnce(WaitForEvents::WhenIdle)) {
  }
}

int SdlFrontEnd::IdleWaitMilliseconds() {
  Scheduler& scheduler = m_runtime->GetScheduler();
  if (!m_runtime->GetMainThreadQueue().Empty()) return kBusyWaitMs;
  const int wait = scheduler.HookCount() > 0 ? m_pacing.HookWaitMilliseconds() : kIdleWaitMs;
  const double untilTimer = scheduler.SecondsUntilNextTimer();
  if (untilTimer < 0) return wait;
  return std::clamp(static_cast<int>(std::ceil(untilTimer * 1000.0)), 1, wait);
}

void SdlFrontEnd::WaitForFrameStart() {
  using Steady = std::chrono::steady_clock;
  const auto after = [this](double seconds) {
    return m_lastFrameStart + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
  };
  // A looping animation's lower rate: input ends this wait at once, so a press is never delayed.
  const auto paced = after(m_pacing.MinFrameSeconds(m_frameRateCap));
  const auto now = Steady::now();
  if (now < paced) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(paced - now).count();
    if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  }
  // Also after a wait: a stream of mouse motion must not run the loop faster than the cap.
  const auto capped = after(1.0 / m_frameRateCap);
  if (Steady::now() < capped) std::this_thread::sleep_until(capped);
}

bool SdlFrontEnd::RunOnce(WaitForEvents wait) {
  if (m_quit) return false;
  using Steady = std::chrono::steady_clock;
  if (wait == WaitForEvents::WhenIdle) {
    const bool animating = m_runtime->GetTweens().RunningCount() > 0;
    if (m_minimized) {
      SDL_WaitEventTimeout(nullptr, kMinimizedWaitMs);
    } else if (!animating && !m_needsDraw && m_drawnOnce) {
      SDL_WaitEventTimeout(nullptr, IdleWaitMilliseconds());
    }
    if (m_frameRateCap > 0) WaitForFrameStart();
  }
  const auto start = Steady::now();
  m_lastFrameStart = start;
  ++m_stats.iterations;

  // The tick first, so time spent waiting is accounted for before input starts new animations. The
  // first pass ticks no time: whatever the app did before the loop started (building its scene,
  // reading its save) does not eat into the animations it started meanwhile.
  const double now = m_runtime->GetClock().Now();
  m_runtime->Tick(m_ticked ? now - m_lastTickTime : 0);
  m_lastTickTime = now;
  m_ticked = true;
  SDL_Event event;
  bool input = false;
  while (!m_quit && SDL_PollEvent(&event)) {
    input = input || event.type != SDL_USEREVENT;  // not the wake-up of posted work
    HandleEvent(event);
  }
  if (m_quit) return false;
  SyncTextInput();
  bool drew = false;

  if (!m_minimized) {
    m_runtime->ForceLayout();
    const FrameItems frame = CollectFrame();
    if (m_needsDraw || !m_drawnOnce || frame.signature != m_lastSignature) {
      const auto drawStart = Steady::now();
      DrawFrame(frame);
      Present();
      m_stats.lastDrawSeconds = std::chrono::duration<double>(Steady::now() - drawStart).count();
      const double pixels = static_cast<double>(m_viewport.PixelWidth()) * m_viewport.PixelHeight();
      m_stats.lastDrawnShare = pixels > 0 ? m_sceneRenderer->LastDrawnArea() / pixels : 0;
      ++m_stats.framesDrawn;
      m_lastSignature = frame.signature;
      m_needsDraw = false;
      m_drawnOnce = true;
      drew = true;
    }
  }
  m_pacing.Record({drew, input, m_runtime->GetTweens().RunningCount() > 0});
  m_stats.lastWorkSeconds = std::chrono::duration<double>(Steady::now() - start).count();
  return true;
}

void SdlFrontEnd::RequestQuit() {
  if (m_quit) return;
  m_quit = true;
  // The window goes at once; the quit handler may still wait for its save to reach the disk.
  SDL_HideWindow(m_window);
  if (on_quit) {
    auto callback = on_quit;
    GuardedCall("quit handler", callback);
  }
}

void SdlFrontEnd::UpdatePause() {
  const bool paused = m_minimized || !m_focused;
  if (paused == m_paused) return;
  m_paused = paused;
  if (on_pause_changed) {
    auto callback = on_pause_changed;
    GuardedCall("pause handler", [&] { callback(paused ? AppPause::Paused : AppPause::Resumed); });
  }
}

// [SECTION] input

Vec2 SdlFrontEnd::WindowToCanvas(float x, float y) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  const float sx = w > 0 ? static_cast<float>(m_viewport.PixelWidth()) / static_cast<float>(w) : 1;
  const float sy = h > 0 ? static_cast<float>(m_viewport.PixelHeight()) / static_cast<float>(h) : 1;
  return m_viewport.ToCanvas(x * sx, y * sy);
}

void SdlFrontEnd::HandleEvent(const SDL_Event& event) {
  EventDispatcher& events = m_runtime->GetEvents();
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          RequestQuit();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          m_focused = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          m_focused = false;
          UpdatePause();
          break;
        // Not hidden and shown: X11 hides and shows a new window once while mapping it, which must
        // not count as a pause. A window hidden later loses the focus anyway.
        case SDL_WINDOWEVENT_MINIMIZED:
          m_minimized = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          m_minimized = false;
          UpdatePause();
          RequestRedraw();
          break;
        case SDL_WINDOWEVENT_SHOWN:
          RequestRedraw();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
          UpdateViewport();
          RequestRedraw();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      RequestRedraw();  // the kept picture of the last frame is gone
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_finger >= 0) break;
      const Vec2 point = WindowToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (!m_viewport.InsideCanvas(point)) break;  // the letterbox is not part of the screen
      m_mouseDown = true;
      events.PointerDown(point);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
      events.PointerMove(WindowToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
      m_mouseDown = false;
      events.PointerUp(WindowToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches == 0) break;
      events.Wheel(WindowToCanvas(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
                   notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 0;
      int h = 0;
      SDL_GetWindowSize(m_window, &w, &h);
      const Vec2 point = WindowToCanvas(event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h));
      const auto finger = static_cast<int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (m_finger >= 0 || m_mouseDown || !m_viewport.InsideCanvas(point)) break;
        m_finger = finger;
        events.PointerDown(point);
      } else if (finger == m_finger) {
        if (event.type == SDL_FINGERMOTION) {
          events.PointerMove(point);
        } else {
          m_finger = -1;
          events.PointerUp(point);
        }
      }
      break;
    }
    case SDL_TEXTINPUT:
      events.TextInput(event.text.text);
      break;
    case SDL_KEYDOWN: {
      // Held editing keys repeat; a held Enter or Escape answers one thing only.
      const SDL_Keycode sym = event.key.keysym.sym;
      const bool repeats = sym == SDLK_BACKSPACE || sym == SDLK_DELETE || sym == SDLK_LEFT || sym == SDLK_RIGHT;
      if (event.key.repeat && !repeats) break;
      HandleKey(sym, event.key.keysym.mod);
      break;
    }
    default:
      break;
  }
}

void SdlFrontEnd::HandleKey(int keycode, unsigned modifiers) {
  EventDispatcher& events = m_runtime->GetEvents();
  if (HandleEditingKey(keycode, modifiers)) return;
  switch (keycode) {
    case SDLK_BACKSPACE:
      events.KeyPress(Key::Backspace);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (events.FocusedInput()) {
        events.KeyPress(Key::Enter);  // ends the editing
      } else if (!events.OpenDropdown()) {
        PressAlertButton(true);
      }
      break;
    case SDLK_ESCAPE:
      if (events.OpenDropdown() || events.FocusedInput()) {
        events.KeyPress(Key::Escape);  // closes the list or ends the editing
      } else if (m_alerts && m_alerts->TopAlert()) {
        PressAlertButton(false);
      } else if (Button* back = events.TopmostBackControl()) {
        // As a phone's back button: what the topmost panel's own back or close control does.
        TapButton(*back, "back key handler");
      }
      break;
    default:
      break;
  }
}

bool SdlFrontEnd::HandleEditingKey(int keycode, unsigned modifiers) {
  EventDispatcher& events = m_runtime->GetEvents();
  InputField* input = events.FocusedInput();
  if (!input) return false;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  // The caret keys, plain and with Shift.
  const struct {
    int keycode;
    Key plain;
    Key extending;
  } moves[] = {{SDLK_LEFT, Key::Left, Key::ExtendLeft},
               {SDLK_RIGHT, Key::Right, Key::ExtendRight},
               {SDLK_HOME, Key::Home, Key::ExtendHome},
               {SDLK_END, Key::End, Key::ExtendEnd}};
  for (const auto& move : moves) {
    if (keycode != move.keycode) continue;
    events.KeyPress(shift ? move.extending : move.plain);
    return true;
  }
  switch (keycode) {
    case SDLK_DELETE:
      if (shift) CopySelection(*input);  // Shift+Delete: the older cut
      events.KeyPress(Key::Delete);
      return true;
    case SDLK_INSERT:
      if (shift) {
        PasteClipboard();
      } else if (ctrl) {
        CopySelection(*input);
      }
      return shift || ctrl;
    default:
      break;
  }
  if (!ctrl) return false;
  switch (keycode) {
    case SDLK_a:
      events.KeyPress(Key::SelectAll);
      return true;
    case SDLK_c:
      CopySelection(*input);
      return true;
    case SDLK_x:
      if (CopySelection(*input)) events.KeyPress(Key::Delete);
      return true;
    case SDLK_v:
      PasteClipboard();
      return true;
    default:
      return false;
  }
}

bool SdlFrontEnd::CopySelection(const InputField& input) {
  if (!input.HasSelection()) return false;
  SDL_SetClipboardText(input.SelectedText().c_str());
  return true;
}

void SdlFrontEnd::PasteClipboard() {
  char* text = SDL_GetClipboardText();
  if (!text) return;
  // Pasted as typed (line breaks and tabs dropped), replacing the selection.
  std::string pasted(text);
  SDL_free(text);
  m_runtime->GetEvents().TextInput(pasted);
}

void SdlFrontEnd::PressAlertButton(bool positive) {
  if (!m_alerts) return;
  SceneObject* alert = m_alerts->TopAlert();
  if (!alert) return;
  SceneObject* object =
      alert->FindByName(positive ? ModalAlertService::kPositiveName : ModalAlertService::kNegativeName);
  // A notice with one button: Escape dismisses it with that button.
  if (!object && !positive) object = alert->FindByName(ModalAlertService::kPositiveName);
  Button* button = object ? object->GetComponent<Button>() : nullptr;
  if (button && button->IsInteractable()) TapButton(*button, "alert key handler");
}

void SdlFrontEnd::TapButton(Button& button, const char* where) {
  Scene::FlushScope flushAtEnd(m_runtime->GetScene());
  // Each handler may destroy the button (an answer closes its panel): it is looked up again between them.
  Handle<Button> handle(&button);
  for (auto member : {&Button::on_pointer_down, &Button::on_pointer_up, &Button::on_click}) {
    Button* live = handle.Get();
    if (!live || !live->IsInteractable()) return;
    auto callback = live->*member;  // a copy: the handler may replace itself
    if (callback) GuardedCall(where, callback);
  }
}

void SdlFrontEnd::SyncTextInput() {
  InputField* input = m_runtime->GetEvents().FocusedInput();
  const bool wanted = input != nullptr;
  if (wanted && !m_textInputOn) {
    const PixelRect rect = m_viewport.ToPixels(CanvasRect(input->Owner()));
    SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
  } else if (!wanted && m_textInputOn) {
    SDL_StopTextInput();
  }
  m_textInputOn = wanted;
}

// [SECTION] drawing

void SdlFrontEnd::UpdateViewport() {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) SDL_GetWindowSize(m_window, &w, &h);
  m_viewport = CanvasViewport::Fit(w, h);
}

SdlFrontEnd::FrameItems SdlFrontEnd::CollectFrame() {
  FrameItems frame;
  frame.items = VisualTree::Collect(m_runtime->GetScene());
  frame.hashes.reserve(frame.items.size());
  for (const VisualItem& item : frame.items) frame.hashes.push_back(SceneSignature::OfItem(item));
  frame.signature = SceneSignature::Combine(frame.hashes, m_runtime->GetEvents().OpenDropdown());
  return frame;
}

void SdlFrontEnd::DrawFrame(const FrameItems& frame) {
  m_sceneRenderer->Draw(m_runtime->GetScene(), frame.items, frame.hashes, m_viewport,
                        m_runtime->GetEvents().OpenDropdown());
}

void SdlFrontEnd::Present() {
  if (!m_software) {
    SDL_RenderPresent(m_renderer);
    return;
  }
  // The software renderer draws into the window's surface: only the pixels drawn again go out.
  SDL_RenderFlush(m_renderer);
  const PixelRect drawn = m_sceneRenderer->LastDrawnRegion();
  if (drawn.w <= 0 || drawn.h <= 0) return;
  const int left = std::max(0, static_cast<int>(std::floor(drawn.x)));
  const int top = std::max(0, static_cast<int>(std::floor(drawn.y)));
  const SDL_Rect rect{left, top, static_cast<int>(std::ceil(drawn.x + drawn.w)) - left,
                      static_cast<int>(std::ceil(drawn.y + drawn.h)) - top};
  SDL_UpdateWindowSurfaceRects(m_window, &rect, 1);
}

void SdlFrontEnd::RequestRedraw() {
  m_needsDraw = true;
  m_sceneRenderer->InvalidateAll();
}

bool SdlFrontEnd::SaveScreenshot(const std::string& path) {
  m_runtime->ForceLayout();
  const FrameItems frame = CollectFrame();
  DrawFrame(frame);
  m_lastSignature = frame.signature;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = surface && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                            surface->pitch) == 0;
  ok = ok && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) PlatformLog::Error("cannot write screenshot " + path + ": " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  Present();
  return ok;
}

}  // namespace kestrum
