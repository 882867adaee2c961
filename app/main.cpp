// The game's entry point: the desktop window with the real services, the game data's sources, the
// main-screen controller, and the front end's loop. The life is saved when the window loses focus or
// is minimised, and when the game quits. A start on a data folder another game holds only says so.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "kestrum/BuildConfig.h"
#include "kestrum/ShellSettings.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlPrefPath.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/FilePreferenceStore.h"
#include "platform/services/HostSystemInfo.h"
#include "platform/services/PlatformLog.h"
#include "platform/services/ResourceLoader.h"
#include "platform/services/TestAdProvider.h"
#include "platform/ui/ModalAlertService.h"
#include "shell/AlreadyRunningNotice.h"
#include "shell/GameManager.h"
#include "shell/TestAdScreen.h"

int main() {
  using namespace kestrum;
  try {
    SdlFrontEnd frontEnd;
    Runtime& runtime = frontEnd.GetRuntime();

    ModalAlertService alerts(runtime);
    frontEnd.SetModalAlerts(&alerts);
    const std::string folderPath = SdlPrefPath::For("Kestrum", "Kestrum");
    // One game per data folder, for the whole run: a second start touches nothing in it.
    const DataFolderLock folderLock(folderPath);
    if (folderLock.InUse()) {
      PlatformLog::Info("another game holds " + folderPath + ": showing that Kestrum is already running");
      AlreadyRunningNotice::Show(alerts, [&frontEnd] { frontEnd.RequestQuit(); });
      frontEnd.Run();
      return 0;
    }
    if (!folderLock.Held()) PlatformLog::Info("playing without the data folder's lock: " + folderLock.Problem());
    FileDataFolder dataFolder(folderPath);
    dataFolder.RemoveStaleTempFiles(folderLock);
    FilePreferenceStore preferences(dataFolder);
    SdlSoundPlayer sound(std::string(build::kAssetDir) + "/sounds", 21);
    SdlUrlOpener urls;
    CurlHttpClient http(runtime.GetMainThreadQueue());
    auto system = std::make_shared<HostSystemInfo>();
    auto resources = std::make_shared<FolderResourceLoader>(FolderResourceLoader::DefaultFolders());
    // The ads are in test mode: marked placeholders that the player closes.
    TestAdProvider::Options adOptions;
    adOptions.placements = {{build::kAdInterstitialPlacement, false}, {build::kAdRewardedPlacement, true}};
    adOptions.showBanner = [&runtime](std::string label) { TestAdScreen::PresentBanner(runtime, label); };
    TestAdProvider ads(
        [&runtime](double seconds, std::function<void()> work) {
          runtime.GetScheduler().After(seconds, std::move(work));
        },
        [&runtime](std::string label, std::function<void()> onClosed) {
          TestAdScreen::PresentOverlay(runtime, label, std::move(onClosed));
        },
        std::move(adOptions));

    PalimorDataHub::SetResourceLoader(resources);
    PalimorDataHub::SetSystemInfo(system);
    PalimorReference::SetDeviceLanguageCode(PalimorDataHub::Get2LetterISOCodeFromSystemLanguage());

    PlatformServices services{preferences, dataFolder, sound, alerts, urls, http, ads, *system, *resources};
    GameManager game(runtime, services);
    game.Start();
    frontEnd.on_pause_changed = [&game](AppPause pause) { game.OnApplicationPause(pause == AppPause::Paused); };
    frontEnd.on_quit = [&game] { game.OnApplicationQuit(); };
    frontEnd.Run();
    // The quit save is on disk (the quit handler waited for it): what is left must not keep the
    // process open.
    sound.ShutDownForExit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Kestrum cannot start: %s\n", e.what());
    return 1;
  }
  return 0;
}
