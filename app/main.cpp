// The game's entry point: the desktop window with the real services. Until the game's main screen
// exists it shows the widget demo scene.
#include <cstdio>
#include <exception>

#include "app/WidgetDemoScene.h"
#include "kestrum/BuildConfig.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/services/PlatformLog.h"
#include "platform/ui/ModalAlertService.h"

int main() {
  using namespace kestrum;
  try {
    SdlFrontEnd frontEnd;
    SdlSoundPlayer sound(std::string(build::kAssetDir) + "/sounds", 21);
    ModalAlertService alerts(frontEnd.GetRuntime());
    frontEnd.SetModalAlerts(&alerts);
    WidgetDemoScene demo(frontEnd.GetRuntime(), sound, alerts);
    frontEnd.on_pause_changed = [](AppPause pause) {
      PlatformLog::Info(pause == AppPause::Paused ? "paused" : "resumed");
    };
    frontEnd.on_quit = [] { PlatformLog::Info("quitting"); };
    frontEnd.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Kestrum cannot start: %s\n", e.what());
    return 1;
  }
  return 0;
}
