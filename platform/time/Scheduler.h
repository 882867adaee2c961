// Delayed calls and per-frame hooks on the frame tick's time (which moves only when the tick runs).
// Work bound to an owner is cancelled when the owner is destroyed: it never runs afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/scene/Handle.h"

namespace kestrum {

using TimerId = uint64_t;
using HookId = uint64_t;

class Scheduler {
public:
  // Runs `work` once, on the first tick at which `seconds` have passed (a delay of 0 waits for the
  // next tick). Timers due at the same tick run in due order, then in scheduling order.
  TimerId After(double seconds, std::function<void()> work, AnyHandle owner = {});
  void Cancel(TimerId id);
  size_t PendingTimerCount() const;
  // Seconds of tick time until the earliest live timer is due (0 when one is due now), or a negative
  // number when no timer waits. Lets a back end sleep until then instead of polling.
  double SecondsUntilNextTimer() const;

  // Runs `hook` once per tick with the frame's seconds, until removed or the owner is gone.
  HookId EveryFrame(std::function<void(double)> hook, AnyHandle owner = {});
  void RemoveHook(HookId id);
  size_t HookCount() const;

  // Seconds of tick time so far.
  double Now() const { return m_now; }

  // --- driven by the frame tick ---------------------------------------------------------------
  void AdvanceTime(double seconds);
  // Runs the timers due by now; timers they schedule wait for a later tick. Throwing work is logged.
  void RunDueTimers();
  void RunFrameHooks(double seconds);
  // Drops timers and hooks whose owner is gone.
  void DropOrphans();

private:
  struct Timer {
    TimerId id;
    std::function<void()> work;
    AnyHandle owner;
  };
  struct Hook {
    HookId id;
    std::function<void(double)> hook;
    AnyHandle owner;
    bool removed = false;
  };

  double m_now = 0;
  uint64_t m_nextId = 1;
  // Keyed by (due time, id): due order, then scheduling order.
  std::map<std::pair<double, TimerId>, Timer> m_timers;
  std::vector<Hook> m_hooks;
};

}  // namespace kestrum
