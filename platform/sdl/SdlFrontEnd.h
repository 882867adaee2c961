// The desktop front end: a resizable portrait window showing the reference canvas letterboxed, the
// frame loop that ticks the runtime and draws the scene, and the translation of mouse, touch, wheel
// and keyboard into scene events. App pause (minimised or unfocused) and quit reach the app through
// callbacks.
//
// The loop idles cheaply: while nothing animates and no event comes, it waits on the event queue
// (waking now and then for timers and per-frame hooks, see FramePacing), it only draws when what is
// drawn changed, and then only the region that changed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/CanvasViewport.h"
#include "platform/sdl/FramePacing.h"
#include "platform/time/Clock.h"
#include "platform/time/Runtime.h"
#include "platform/ui/VisualTree.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace kestrum {

class Button;
class InputField;
class ModalAlertService;
class SceneRenderer;
class SdlFonts;

enum class RendererKind {
  Accelerated,  // with vsync; falls back to the software renderer when none is available
  Software,
};

enum class AppPause { Paused, Resumed };

enum class WaitForEvents { WhenIdle, Never };

struct SdlFrontEndOptions {
  std::string title = "Kestrum";
  int width = 540;
  int height = 960;
  RendererKind renderer = RendererKind::Accelerated;
  // Frames per second at most when nothing blocks on vsync; 0 for no cap (tests).
  int frameRateCap = 60;
  // Null: the real monotonic clock.
  std::unique_ptr<Clock> clock;
};

// Figures the measuring tool reads.
struct FrameStats {
  uint64_t iterations = 0;
  uint64_t framesDrawn = 0;
  double lastWorkSeconds = 0;  // tick + layout + draw of the last iteration, waiting excluded
  double lastDrawSeconds = 0;  // drawing and presenting of the last drawn frame
  double lastDrawnShare = 0;   // of the window's pixels drawn again in the last drawn frame
};

class SdlFrontEnd {
public:
  // Opens the window. Throws std::runtime_error when SDL's video or the window cannot start.
  explicit SdlFrontEnd(SdlFrontEndOptions options = {});
  ~SdlFrontEnd();
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  Runtime& GetRuntime() { return *m_runtime; }
  SdlFonts& Fonts() { return *m_fonts; }
  const CanvasViewport& Viewport() const { return m_viewport; }
  SDL_Window* Window() const { return m_window; }

  // Escape and Enter answer the topmost alert of this service (negative and positive) when no
  // input or drop-down wants the key; without an alert, Escape taps the topmost shown back control
  // (EventDispatcher::TopmostBackControl), if any. The service must outlive the loop.
  void SetModalAlerts(ModalAlertService* alerts) { m_alerts = alerts; }

  // Runs until the window is closed (or RequestQuit).
  void Run();
  // One pass of the loop: maybe wait, tick, handle the queued events, lay out, draw if changed.
  // False once the app has quit.
  bool RunOnce(WaitForEvents wait = WaitForEvents::WhenIdle);
  // Quits as closing the window does: on_quit runs once, then the loop ends.
  void RequestQuit();
  bool HasQuit() const { return m_quit; }

  // Draws the next frame, whole, even if nothing in the scene changed.
  void RequestRedraw();

  // Draws the current frame now and writes it as a PNG file. False (logged) on failure.
  bool SaveScreenshot(const std::string& path);

  const FrameStats& Stats() const { return m_stats; }

  // Called on each change between running and paused (minimised or without focus counts as paused).
  std::function<void(AppPause)> on_pause_changed;
  // Called once when the app quits, before the loop ends.
  std::function<void()> on_quit;

private:
  void HandleEvent(const SDL_Event& event);
  // `modifiers` are SDL's key modifier bits.
  void HandleKey(int keycode, unsigned modifiers);
  // The keys a desktop text field answers to: arrows, Home and End (with Shift, selecting), Delete,
  // and with Ctrl select all, cut, copy and paste. False when the key is none of these or no input
  // has the focus.
  bool HandleEditingKey(int keycode, unsigned modifiers);
  // Puts the input's selection on the clipboard; false when nothing is selected.
  static bool CopySelection(const InputField& input);
  void PasteClipboard();
  void PressAlertButton(bool positive);
  // Runs the button's handlers as a tap does: pointer down, pointer up, click.
  void TapButton(Button& button, const char* where);
  void UpdatePause();
  void SyncTextInput();
  void UpdateViewport();
  Vec2 WindowToCanvas(float x, float y) const;
  struct FrameItems {
    std::vector<VisualItem> items;
    std::vector<uint64_t> hashes;
    uint64_t signature = 0;
  };
  FrameItems CollectFrame();
  void DrawFrame(const FrameItems& frame);
  void Present();
  // How long the idle loop may sleep: until the next timer, at most a while, less while hooks run.
  int IdleWaitMilliseconds();
  // Holds the next pass back to the frame rate the pacing allows.
  void WaitForFrameStart();

  std::unique_ptr<SdlFonts> m_fonts;  // before the runtime: its measurer uses the fonts
  std::unique_ptr<Runtime> m_runtime;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::unique_ptr<SceneRenderer> m_sceneRenderer;
  ModalAlertService* m_alerts = nullptr;
  CanvasViewport m_viewport;
  int m_frameRateCap = 60;
  bool m_software = false;  // SDL's software renderer, drawing into the window's surface

  bool m_quit = false;
  bool m_focused = true;
  bool m_minimized = false;
  bool m_paused = false;
  bool m_mouseDown = false;
  int64_t m_finger = -1;  // the one touch followed (multi-touch is off)
  bool m_textInputOn = false;
  bool m_needsDraw = true;
  bool m_drawnOnce = false;
  uint64_t m_lastSignature = 0;
  bool m_ticked = false;
  double m_lastTickTime = 0;
  std::chrono::steady_clock::time_point m_lastFrameStart;
  FramePacing m_pacing;
  FrameStats m_stats;
};

}  // namespace kestrum
