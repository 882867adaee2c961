// The back end without a window: a manual clock, the fixed text measurer, and frames that tick the
// runtime and then lay the scene out as a drawing back end does before it draws.
#pragma once

#include "platform/time/ManualClock.h"
#include "platform/time/Runtime.h"

namespace kestrum {

class HeadlessBackEnd {
public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  HeadlessBackEnd();

  Runtime& GetRuntime() { return m_runtime; }
  ManualClock& GetClock() { return *m_clock; }

  // One frame: the clock moves by `seconds`, the runtime ticks, the scene is laid out.
  void Frame(double seconds = kFrameSeconds);

private:
  ManualClock* m_clock;  // owned by m_runtime
  Runtime m_runtime;
};

}  // namespace kestrum
