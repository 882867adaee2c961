// How fast the frame loop runs, from what its last passes did. Input and tweens get every frame the
// cap allows. A picture that keeps changing without either (a looping idle animation driven by a
// per-frame hook) is drawn at a lower rate, and per-frame hooks on a screen that stands still are
// run only a few times a second: any drawn change or input brings the full rate back at once.
#pragma once

namespace kestrum {

class FramePacing {
public:
  // Frames per second for a picture that changes without input or tweens.
  static constexpr int kLoopingAnimationRate = 30;
  // Milliseconds between passes while per-frame hooks run: a frame, or while the screen stands still.
  static constexpr int kHookWaitMs = 16;
  static constexpr int kStillHookWaitMs = 250;
  // Passes without input or change before the lower rates apply (about half a second).
  static constexpr int kSettlePasses = 30;

  struct Pass {
    bool drew = false;
    bool input = false;
    bool tweensRunning = false;
  };
  void Record(const Pass& pass);

  // How long the loop may wait for events while per-frame hooks run.
  int HookWaitMilliseconds() const;
  // The shortest time from one pass's start to the next one's, for a cap in frames per second
  // (0: none).
  double MinFrameSeconds(int frameRateCap) const;
  // Whether the last passes were a looping animation, drawn at the lower rate.
  bool LoopingAnimation() const;

private:
  int m_passesWithoutInput = 0;
  int m_passesWithoutTweens = 0;
  int m_passesWithoutDrawing = 0;
  bool m_lastDrew = false;
};

}  // namespace kestrum
