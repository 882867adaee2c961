/*
 * Runs timers from a map sorted by due time and hooks from a list, on a time that only AdvanceTime
 * moves. Each owner is checked just before its work runs, so work that destroys an owner also
 * silences what that owner still had waiting in the same pass. Timers and hooks draw their ids
 * from one counter.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/time/GuardedCall.h"

namespace kestrum {
namespace {

// Summed frame times must reach a delay that is a whole number of frames.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

TimerId Scheduler::After(double seconds, std::function<void()> work, AnyHandle owner) {
  const TimerId id = m_nextId++;
  m_timers.emplace(std::make_pair(m_now + std::max(0.0, seconds), id), Timer{id, std::move(work), std::move(owner)});
  return id;
}

void Scheduler::Cancel(TimerId id) {
  // The map is sorted by due time, so finding an id takes a walk; an unknown id changes nothing.
  for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
    if (it->first.second == id) {
      m_timers.erase(it);
      return;
    }
}

size_t Scheduler::PendingTimerCount() const {
  return static_cast<size_t>(
      std::count_if(m_timers.begin(), m_timers.end(), [](const auto& entry) { return entry.second.owner.Alive(); }));
}

double Scheduler::SecondsUntilNextTimer() const {
  // Orphans may still be in the map; the first live entry is the earliest. Due at 2.5 with the
  // time at 2.0 gives 0.5.
  for (const auto& [key, timer] : m_timers) {
    if (timer.owner.Alive()) return std::max(0.0, key.first - m_now);
  }
  return -1.0;
}

HookId Scheduler::EveryFrame(std::function<void(double)> hook, AnyHandle owner) {
  const HookId id = m_nextId++;
  m_hooks.push_back(Hook{id, std::move(hook), std::move(owner)});
  return id;
}

void Scheduler::RemoveHook(HookId id) {
  // Only marked, because a running hook may call this while RunFrameHooks walks the list by index.
  for (auto& hook : m_hooks)
    if (hook.id == id) hook.removed = true;
}

size_t Scheduler::HookCount() const {
  return static_cast<size_t>(
      std::count_if(m_hooks.begin(), m_hooks.end(), [](const Hook& h) { return !h.removed && h.owner.Alive(); }));
}

void Scheduler::AdvanceTime(double seconds) {
  if (seconds > 0) m_now += seconds;
}

void Scheduler::RunDueTimers() {
  // Take the due ones out first: work may schedule or cancel timers.
  std::vector<Timer> due;
  // Ten steps of 0.1 add up to 0.9999999999999999, which must still reach a delay of 1.0.
  const double limit = m_now + kTimeTolerance;
  while (!m_timers.empty() && m_timers.begin()->first.first <= limit) {
    due.push_back(std::move(m_timers.begin()->second));
    m_timers.erase(m_timers.begin());
  }
  for (auto& timer : due) {
    if (!timer.owner.Alive()) continue;
    GuardedCall("timer", timer.work);
  }
}

void Scheduler::RunFrameHooks(double seconds) {
  // The count is taken before the loop, so hooks added by a hook first run on the next pass.
  const size_t count = m_hooks.size();
  for (size_t i = 0; i < count; ++i) {
    if (m_hooks[i].removed) continue;
    if (!m_hooks[i].owner.Alive()) {
      m_hooks[i].removed = true;
      continue;
    }
    // A copy: the hook may add hooks (reallocating the list) or remove itself.
    std::function<void(double)> hook = m_hooks[i].hook;
    GuardedCall("frame hook", [&] { hook(seconds); });
  }
  m_hooks.erase(std::remove_if(m_hooks.begin(), m_hooks.end(), [](const Hook& h) { return h.removed; }),
                m_hooks.end());
}

void Scheduler::DropOrphans() {
  for (auto it = m_timers.begin(); it != m_timers.end();) {
    if (it->second.owner.Alive()) {
      ++it;
    } else {
      it = m_timers.erase(it);
    }
  }
  // The marked hooks leave the list at the end of the next RunFrameHooks.
  for (auto& hook : m_hooks)
    if (!hook.owner.Alive()) hook.removed = true;
}

}  // namespace kestrum
