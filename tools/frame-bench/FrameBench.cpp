// Runs the widget demo in the real frame loop with the software renderer and reports, for an idle
// stretch and for repeated dialog entrances, the CPU used and the work time of each drawn frame.
//
// Usage: kestrum_frame_bench [--idle-seconds N] [--entrances N] [--screenshot file.png] [--accelerated]
// (SDL_VIDEODRIVER=dummy for no display, or run under Xvfb for a real window.)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/WidgetDemoScene.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/ModalAlertService.h"

namespace {

class SilentSound final : public kestrum::SoundPlayer {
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
};

void Report(const char* name, const Sample& s) {
  std::vector<double> work = s.frameWork;
  std::sort(work.begin(), work.end());
  double sum = 0;
  for (double w : work) sum += w;
  const double mean = work.empty() ? 0 : sum / static_cast<double>(work.size());
  const double p95 = work.empty() ? 0 : work[std::min(work.size() - 1, work.size() * 95 / 100)];
  const double max = work.empty() ? 0 : work.back();
  std::printf("%-10s wall %6.2f s  cpu %6.2f %%  loop passes %6llu  frames drawn %5llu  "
              "frame work mean %.3f ms  p95 %.3f ms  max %.3f ms\n",
              name, s.wall, 100 * s.cpu / s.wall, static_cast<unsigned long long>(s.iterations),
              static_cast<unsigned long long>(s.drawn), mean * 1e3, p95 * 1e3, max * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  double idleSeconds = 5;
  int entrances = 10;
  std::string screenshot;
  auto renderer = kestrum::RendererKind::Software;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) idleSeconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--entrances") && i + 1 < argc) entrances = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
    else if (!std::strcmp(argv[i], "--accelerated")) renderer = kestrum::RendererKind::Accelerated;
    else {
      std::fprintf(stderr, "usage: %s [--idle-seconds N] [--entrances N] [--screenshot file.png] [--accelerated]\n",
                   argv[0]);
      return 2;
    }
  }

  using namespace kestrum;
  SdlFrontEndOptions options;
  options.renderer = renderer;
  SdlFrontEnd frontEnd(std::move(options));
  SilentSound sound;
  ModalAlertService alerts(frontEnd.GetRuntime());
  WidgetDemoScene demo(frontEnd.GetRuntime(), sound, alerts);

  // Warm up: fonts opened, textures made, first frames drawn.
  for (int i = 0; i < 30; ++i) frontEnd.RunOnce(WaitForEvents::Never);

  auto run = [&](auto keepGoing) {
    Sample s;
    const double wall0 = WallSeconds();
    const double cpu0 = CpuSeconds();
    const FrameStats before = frontEnd.Stats();
    while (keepGoing()) {
      const uint64_t drawnBefore = frontEnd.Stats().framesDrawn;
      frontEnd.RunOnce(WaitForEvents::WhenIdle);
      if (frontEnd.Stats().framesDrawn != drawnBefore) s.frameWork.push_back(frontEnd.Stats().lastWorkSeconds);
    }
    s.wall = WallSeconds() - wall0;
    s.cpu = CpuSeconds() - cpu0;
    s.drawn = frontEnd.Stats().framesDrawn - before.framesDrawn;
    s.iterations = frontEnd.Stats().iterations - before.iterations;
    return s;
  };

  const double idleEnd = WallSeconds() + idleSeconds;
  Report("idle", run([&] { return WallSeconds() < idleEnd; }));

  // Idle again with a per-frame hook that changes nothing (as a label that checks its text each
  // frame): the loop must keep ticking, but draws nothing.
  const HookId hook = frontEnd.GetRuntime().GetScheduler().EveryFrame([](double) {});
  const double hookEnd = WallSeconds() + idleSeconds;
  Report("idle+hook", run([&] { return WallSeconds() < hookEnd; }));
  frontEnd.GetRuntime().GetScheduler().RemoveHook(hook);

  // Full redraws of the unchanged screen: the drawing cost alone, no animation running.
  int redraws = 0;
  Report("redraw", run([&] {
    frontEnd.RequestRedraw();
    return redraws++ < 120;
  }));

  Sample all;
  for (int i = 0; i < entrances; ++i) {
    demo.OpenDialog();
    Sample s = run([&] { return frontEnd.GetRuntime().GetTweens().RunningCount() > 0; });
    all.wall += s.wall;
    all.cpu += s.cpu;
    all.drawn += s.drawn;
    all.iterations += s.iterations;
    all.frameWork.insert(all.frameWork.end(), s.frameWork.begin(), s.frameWork.end());
    if (i + 1 == entrances && !screenshot.empty()) frontEnd.SaveScreenshot(screenshot);
    // Close it again (its fade-out is not measured).
    SceneObject* dialog = frontEnd.GetRuntime().Root().FindByName("DemoDialog");
    if (dialog) dialog->Destroy();
    for (int k = 0; k < 3; ++k) frontEnd.RunOnce(WaitForEvents::Never);
  }
  Report("entrance", all);
  return 0;
}
