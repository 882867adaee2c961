// Times what a life with a very long log costs: the game's start on its save (the read and decode
// alone, then the whole start with the log replayed, and the first frame), a click on the log, a
// frame, and scrolling to the log's top and back. Sizes are log lines; a run past its time limit
// stops the sizes after it.
//   kestrum_log_bench [LINES ...]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderInUse.h"
#include "platform/services/DataFolderLock.h"
#include "platform/testing/FakeServices.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/ScrollRect.h"
#include "save/LifeSaveFile.h"
#include "shell/GameManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using kestrum::FakeServices;
using kestrum::FileDataFolder;
using kestrum::SceneHarness;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A game on the headless back end with fake services and the folder on disk.
struct Game {
  explicit Game(const std::string& folderPath) : folder(folderPath) {
    kestrum::PlatformServices services{fakes.preferences, folder,       fakes.sound, fakes.alerts,   fakes.urls,
                                       fakes.http,        fakes.ads,    fakes.system, fakes.resources};
    manager = std::make_unique<GameManager>(harness.GetRuntime(), services);
  }
  ~Game() { manager.reset(); }

  FakeServices fakes;
  FileDataFolder folder;
  SceneHarness harness;
  std::unique_ptr<GameManager> manager;
};

// A log as a long life writes it: each year two blank lines, the age line and an event, and every
// third year one event more.
LifeLogHistory LogOf(size_t lines) {
  LifeLogHistory log;
  for (size_t year = 0; log.size() < lines; ++year) {
    std::vector<std::string> entries = {"", "", std::to_string(year % 120),
                                        "I went to the doctor and was told I am in fine health, year " +
                                            std::to_string(year)};
    if (year % 3 == 0) entries.push_back("My cousin moved to the coast and opened a bakery.");
    for (std::string& entry : entries)
      if (log.size() < lines) log.push_back(entry);
  }
  return log;
}

void WriteLifeWithLog(const std::string& folder, size_t lines) {
  Game game(folder);
  game.manager->Start();
  game.harness.AdvanceSeconds(6.5);  // past the splash
  game.harness.Click(*game.manager->AgeButton.Get());
  game.manager->_currentLife_->LifeLog->EntireLogHistory = LogOf(lines);
  game.manager->SaveGameState();
}

bool Run(size_t lines, double limitMs) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kestrum-log-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // Held while the games of this run play in the folder; it makes the folder too.
  std::optional<kestrum::DataFolderLock> lock(kestrum::DataFolderLock::TakeForTool(dir.string()));
  WriteLifeWithLog(dir.string(), lines);
  const auto bytes = std::filesystem::file_size(dir / "gamedatainfo");

  auto start = Clock::now();
  { GameManager controller; GameManager::Inst = &controller; LifeSaveFile::Read(FileDataFolder(dir.string())); }
  GameManager::Inst = nullptr;
  const double decode = MillisecondsSince(start);

  Game game(dir.string());
  start = Clock::now();
  game.manager->Start();
  const double load = MillisecondsSince(start);
  start = Clock::now();
  game.harness.AdvanceFrames(1);
  const double firstFrame = MillisecondsSince(start);
  const bool slow = load + firstFrame > limitMs;

  double click = 0, frame = 0, scroll = 0;
  if (!slow) {
    game.harness.AdvanceSeconds(6.5);
    kestrum::ScrollRect* scrollRect = game.manager->LogScroll.Get();
    const kestrum::ScreenRect view = kestrum::CanvasRect(scrollRect->Owner());
    const kestrum::Vec2 middle{view.x + view.width / 2, view.y + view.height / 2};
    constexpr int kRepeats = 200;
    start = Clock::now();
    for (int i = 0; i < kRepeats; ++i) game.harness.ClickAt(middle);
    click = MillisecondsSince(start) / kRepeats;
    start = Clock::now();
    for (int i = 0; i < kRepeats; ++i) game.harness.AdvanceFrames(1);
    frame = MillisecondsSince(start) / kRepeats;
    start = Clock::now();
    for (int i = 0; i < kRepeats / 2; ++i) {
      scrollRect->SetNormalizedVerticalPosition(1);
      game.harness.AdvanceFrames(1);
      scrollRect->SetNormalizedVerticalPosition(0);
      game.harness.AdvanceFrames(1);
    }
    scroll = MillisecondsSince(start) / kRepeats;
  }
  std::printf("%8zu lines (%6.1f MB): decode %8.1f ms  start %9.1f ms  first frame %7.1f ms", lines,
              static_cast<double>(bytes) / 1e6, decode, load, firstFrame);
  if (slow)
    std::printf("  (past %.0f ms: the rest not timed)\n", limitMs);
  else
    std::printf("  click %6.3f ms  frame %6.3f ms  scroll and frame %6.3f ms\n", click, frame, scroll);
  std::fflush(stdout);
  lock.reset();
  std::filesystem::remove_all(dir);
  return !slow;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<size_t>(std::strtoull(argv[i], nullptr, 10)));
  if (sizes.empty()) sizes = {100, 1000, 10000, 100000, 1000000};
  kestrum::RandomGenerator::SeedAll(20240301);
  try {
    for (size_t lines : sizes)
      if (!Run(lines, 60000)) break;
  } catch (const kestrum::DataFolderInUse& e) {
    std::fprintf(stderr, "kestrum_log_bench: %s\n", e.what());
    return 3;
  }
  return 0;
}
