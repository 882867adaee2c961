// Runs the front end's real frame loop with the software renderer and reports the CPU used and the
// work time of each drawn frame: the widget demo idle, with a hook, redrawn and during dialog
// entrances; and the game itself on its start screen, mid-life, with a panel up and on the death
// screen.
//
// Usage: kestrum_frame_bench [--idle-seconds N] [--entrances N] [--years N] [--screenshot file.png]
//                            [--accelerated] [--only demo|game]
// (SDL_VIDEODRIVER=dummy for no display, or run under Xvfb for a real window.)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/WidgetDemoScene.h"
#include "model/PalimorSimHero.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderInUse.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/SoundPlayer.h"
#include "platform/testing/FakeServices.h"
#include "platform/ui/ModalAlertService.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"

namespace {

using namespace kestrum;

class SilentSound final : public SoundPlayer {
public:
  void PlayClip(int) override {}
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Sample {
  double wall = 0;
  double cpu = 0;
  uint64_t drawn = 0;
  uint64_t iterations = 0;
  std::vector<double> frameWork;  // seconds of work for each drawn frame
  double drawnShare = 0;          // summed over the drawn frames

  void Add(const Sample& s) {
    wall += s.wall;
    cpu += s.cpu;
    drawn += s.drawn;
    iterations += s.iterations;
    frameWork.insert(frameWork.end(), s.frameWork.begin(), s.frameWork.end());
    drawnShare += s.drawnShare;
  }
};

void Report(const char* name, const Sample& s) {
  std::vector<double> work = s.frameWork;
  std::sort(work.begin(), work.end());
  double sum = 0;
  for (double w : work) sum += w;
  const double mean = work.empty() ? 0 : sum / static_cast<double>(work.size());
  const double p95 = work.empty() ? 0 : work[std::min(work.size() - 1, work.size() * 95 / 100)];
  const double max = work.empty() ? 0 : work.back();
  std::printf("%-14s wall %6.2f s  cpu %6.2f %%  loop passes %6llu  frames drawn %5llu  "
              "frame work mean %.3f ms  p95 %.3f ms  max %.3f ms  area drawn %3.0f %%\n",
              name, s.wall, 100 * s.cpu / s.wall, static_cast<unsigned long long>(s.iterations),
              static_cast<unsigned long long>(s.drawn), mean * 1e3, p95 * 1e3, max * 1e3,
              s.drawn ? 100 * s.drawnShare / static_cast<double>(s.drawn) : 0.0);
  std::fflush(stdout);
}

// Runs the loop as the app does while `keepGoing` holds.
template <class KeepGoing>
Sample Run(SdlFrontEnd& frontEnd, KeepGoing keepGoing) {
  Sample s;
  const double wall0 = WallSeconds();
  const double cpu0 = CpuSeconds();
  const FrameStats before = frontEnd.Stats();
  while (keepGoing()) {
    const uint64_t drawnBefore = frontEnd.Stats().framesDrawn;
    frontEnd.RunOnce(WaitForEvents::WhenIdle);
    if (frontEnd.Stats().framesDrawn != drawnBefore) {
      s.frameWork.push_back(frontEnd.Stats().lastWorkSeconds);
      s.drawnShare += frontEnd.Stats().lastDrawnShare;
    }
  }
  s.wall = WallSeconds() - wall0;
  s.cpu = CpuSeconds() - cpu0;
  s.drawn = frontEnd.Stats().framesDrawn - before.framesDrawn;
  s.iterations = frontEnd.Stats().iterations - before.iterations;
  return s;
}

Sample RunFor(SdlFrontEnd& frontEnd, double seconds) {
  const double end = WallSeconds() + seconds;
  return Run(frontEnd, [&] { return WallSeconds() < end; });
}

struct Options {
  double idleSeconds = 5;
  int entrances = 10;
  int years = 25;
  std::string screenshot;
  RendererKind renderer = RendererKind::Software;
  bool demo = true;
  bool game = true;
};

SdlFrontEndOptions FrontEndOptions(const Options& options) {
  SdlFrontEndOptions frontEnd;
  frontEnd.renderer = options.renderer;
  return frontEnd;
}

// [SECTION] the widget demo

void BenchDemo(const Options& options) {
  SdlFrontEnd frontEnd(FrontEndOptions(options));
  SilentSound sound;
  ModalAlertService alerts(frontEnd.GetRuntime());
  WidgetDemoScene demo(frontEnd.GetRuntime(), sound, alerts);

  // Warm up: fonts opened, textures made, first frames drawn.
  for (int i = 0; i < 30; ++i) frontEnd.RunOnce(WaitForEvents::Never);
  Report("demo idle", RunFor(frontEnd, options.idleSeconds));

  // Idle again with a per-frame hook that changes nothing (as a label that checks its text each
  // frame): the loop must keep ticking, but draws nothing.
  const HookId hook = frontEnd.GetRuntime().GetScheduler().EveryFrame([](double) {});
  Report("demo idle+hook", RunFor(frontEnd, options.idleSeconds));
  frontEnd.GetRuntime().GetScheduler().RemoveHook(hook);

  // Full redraws of the unchanged screen: the drawing cost alone, no animation running.
  int redraws = 0;
  Report("demo redraw", Run(frontEnd, [&] {
           frontEnd.RequestRedraw();
           return redraws++ < 120;
         }));

  Sample all;
  for (int i = 0; i < options.entrances; ++i) {
    demo.OpenDialog();
    all.Add(Run(frontEnd, [&] { return frontEnd.GetRuntime().GetTweens().RunningCount() > 0; }));
    if (i + 1 == options.entrances && !options.screenshot.empty()) frontEnd.SaveScreenshot(options.screenshot);
    // Close it again (its fade-out is not measured).
    SceneObject* dialog = frontEnd.GetRuntime().Root().FindByName("DemoDialog");
    if (dialog) dialog->Destroy();
    for (int k = 0; k < 3; ++k) frontEnd.RunOnce(WaitForEvents::Never);
  }
  Report("demo entrance", all);
}

// [SECTION] the game

class GameBench {
public:
  explicit GameBench(const Options& options)
      : m_options(options),
        m_frontEnd(FrontEndOptions(options)),
        m_folderPath(std::filesystem::temp_directory_path() / ("kestrum-frame-bench-" + std::to_string(getpid()))),
        m_lock(DataFolderLock::TakeForTool(m_folderPath.string())),
        m_folder(m_folderPath.string()) {
    m_folder.RemoveStaleTempFiles(m_lock);
    RandomGenerator::SeedAll(20240611);
    PlatformServices services{m_fakes.preferences, m_folder,    m_fakes.sound,  m_fakes.alerts,   m_fakes.urls,
                              m_fakes.http,        m_fakes.ads, m_fakes.system, m_fakes.resources};
    m_game = std::make_unique<GameManager>(m_frontEnd.GetRuntime(), services);
    m_game->Start();
    m_frontEnd.on_quit = [this] { m_game->OnApplicationQuit(); };
  }
  ~GameBench() {
    m_game.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_folderPath, ec);
  }

  void Measure() {
    // Past the launch splash to the start screen, whose age button swims.
    RunFor(m_frontEnd, 7);
    Report("game start", RunFor(m_frontEnd, m_options.idleSeconds));

    Press(*m_game->AgeButton.Get());
    AnswerDialogs();
    for (int year = 0; year < m_options.years && m_game->_hero_ && m_game->_hero_->Alive; ++year) {
      Press(*m_game->AgeButton.Get());
      AnswerDialogs();
    }
    RunFor(m_frontEnd, 1);
    if (SceneObject* log = m_game->LogContent.Get())
      std::printf("(mid-life: age %d, %zu log lines)\n", m_game->_hero_ ? m_game->_hero_->Age : -1,
                  log->ChildCount());
    Report("game mid-life", RunFor(m_frontEnd, m_options.idleSeconds));

    m_game->ShowAssetsPanelOnClick();
    RunFor(m_frontEnd, 1.5);
    Report("game panel up", RunFor(m_frontEnd, m_options.idleSeconds));
    m_game->T2BackButtonClick();
    RunFor(m_frontEnd, 1.5);

    m_game->SetToolBarState(GameManager::ToolbarState::Death);
    RunFor(m_frontEnd, 0.5);
    Report("game death", RunFor(m_frontEnd, m_options.idleSeconds));
  }

private:
  // A press and a release at the object's centre, as the mouse gives them, then the loop runs on.
  void Press(SceneObject& object) {
    const Vec2 centre = CanvasRect(object).Center();
    m_frontEnd.GetRuntime().GetEvents().PointerDown(centre);
    m_frontEnd.GetRuntime().GetEvents().PointerUp(centre);
    RunFor(m_frontEnd, 0.6);
  }

  // Every dialog answered with its first choice, or closed by a tap beside it.
  void AnswerDialogs() {
    for (int i = 0; i < 60; ++i) {
      if (m_fakes.alerts.HasOpenAlert()) {
        m_fakes.alerts.AnswerPositive();
        RunFor(m_frontEnd, 0.2);
        continue;
      }
      ScenarioAlert* alert = ScenarioAlert::TopmostOpen(m_frontEnd.GetRuntime().GetScene());
      if (!alert) return;
      SceneObject* first = alert->Owner().FindByName(ScenarioAlert::kButtonNames[0]);
      if (first && first->ActiveInHierarchy()) {
        Press(*first);
      } else {
        const Vec2 beside{CanvasRect(alert->Owner()).Left() / 2, CanvasRect(alert->Owner()).Center().y};
        m_frontEnd.GetRuntime().GetEvents().PointerDown(beside);
        m_frontEnd.GetRuntime().GetEvents().PointerUp(beside);
        RunFor(m_frontEnd, 0.6);
      }
    }
  }

  const Options& m_options;
  SdlFrontEnd m_frontEnd;
  std::filesystem::path m_folderPath;
  DataFolderLock m_lock;  // made the folder; held while the game plays in it
  FileDataFolder m_folder;
  FakeServices m_fakes;
  std::unique_ptr<GameManager> m_game;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) options.idleSeconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--entrances") && i + 1 < argc) options.entrances = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--years") && i + 1 < argc) options.years = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) options.screenshot = argv[++i];
    else if (!std::strcmp(argv[i], "--accelerated")) options.renderer = RendererKind::Accelerated;
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc && !std::strcmp(argv[i + 1], "demo")) ++i, options.game = false;
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc && !std::strcmp(argv[i + 1], "game")) ++i, options.demo = false;
    else {
      std::fprintf(stderr,
                   "usage: %s [--idle-seconds N] [--entrances N] [--years N] [--screenshot file.png] [--accelerated] "
                   "[--only demo|game]\n",
                   argv[0]);
      return 2;
    }
  }
  if (options.demo) BenchDemo(options);
  if (options.game) {
    try {
      GameBench game(options);
      game.Measure();
    } catch (const DataFolderInUse& e) {
      std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
      return 3;
    }
  }
  return 0;
}
