// The frame tick: its order, the scheduler's timing and cancellation, and that nothing a step throws
// ends the run.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/SceneHarness.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace kestrum {
namespace {

// The callbacks append to log, so comparing it with an expected list checks both which work ran
// and in what order. gtest builds a new fixture for each test, so neither elapsed time nor entries
// carry over.
class RuntimeTest : public testing::Test {
protected:
  SceneHarness harness;
  std::vector<std::string> log;
};

TEST_F(RuntimeTest, OneTickRunsQueueTimersTweensHooksThenTheDestroyFlush) {
  Runtime& runtime = harness.GetRuntime();
  SceneObject& doomed = harness.Root().AddChild("Doomed");
  SceneObject& mover = harness.Root().AddChild("Mover");
  // Evaluated when a step calls it: the root has two children, Doomed and Mover, until the flush
  // takes Doomed out.
  auto stillThere = [&] { return harness.Root().ChildCount() == 2 ? " (doomed still in tree)" : " (doomed gone)"; };

  // The four kinds of work are registered in exactly the reverse of the expected order, so
  // registration order cannot be what makes the test pass.
  runtime.GetScheduler().EveryFrame([&](double) { log.push_back(std::string("hook") + stillThere()); });
  // 0.01 s is shorter than the 1/60 s tick (about 0.0167 s), so the tween completes within the
  // single tick below.
  runtime.GetTweens().MoveY(mover.GetHandle(), 1, 0.01,
                            TweenOptions().OnComplete([&] { log.push_back(std::string("tween") + stillThere()); }));
  // Destroying Doomed here, midway through the tick, is what gives the later tween and hook
  // entries their meaning: both run after the Destroy call and must still count two children.
  runtime.GetScheduler().After(0, [&] {
    log.push_back(std::string("timer") + stillThere());
    doomed.Destroy();
  });
  runtime.GetMainThreadQueue().Post([&] { log.push_back(std::string("queue") + stillThere()); });

  runtime.Tick(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"queue (doomed still in tree)", "timer (doomed still in tree)",
                                           "tween (doomed still in tree)", "hook (doomed still in tree)"}));
  EXPECT_EQ(harness.Root().ChildCount(), 1u) << "the flush comes last";
}

TEST_F(RuntimeTest, TimersRunOnTheFrameTheirDelayIsReachedInDueOrder) {
  Scheduler& scheduler = harness.GetScheduler();
  // The longest delay is registered first, so due time has to decide the order. The two timers at
  // 0.1 s tie, and a tie goes by registration.
  scheduler.After(0.3, [&] { log.push_back("cooldown over"); });
  scheduler.After(0.1, [&] { log.push_back("scroll to top"); });
  scheduler.After(0.1, [&] { log.push_back("second at 0.1"); });
  harness.AdvanceFrames(5);  // 0.0833 s
  EXPECT_TRUE(log.empty());
  harness.AdvanceFrames(1);  // 0.1 s
  EXPECT_EQ(log, (std::vector<std::string>{"scroll to top", "second at 0.1"}));
  harness.AdvanceFrames(11);  // 0.2833 s
  EXPECT_EQ(log.size(), 2u);
  // 5 + 1 + 11 + 1 = 18 frames, and 18/60 = 0.3. Repeated addition of 1/60 rounds, so the sum may
  // end a hair off 0.3, and the timer must not slip to the next frame because of that.
  harness.AdvanceFrames(1);  // 0.3 s exactly, as summed frame times
  EXPECT_EQ(log.back(), "cooldown over");
}

TEST_F(RuntimeTest, TimersScheduledByATimerWaitForALaterTick) {
  Scheduler& scheduler = harness.GetScheduler();
  // Both delays are zero, so the inner timer is already due when it is added. If it ran in the
  // same tick, a timer that rescheduled itself with no delay would keep that tick from ever
  // ending.
  scheduler.After(0, [&] {
    log.push_back("outer");
    scheduler.After(0, [&] { log.push_back("inner"); });
  });
  harness.AdvanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
  harness.AdvanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(RuntimeTest, CancelledOrOrphanedWorkNeverRuns) {
  Scheduler& scheduler = harness.GetScheduler();
  SceneObject& owner = harness.Root().AddChild("Owner");
  // Work can be dropped in three ways here: a timer by its id, a hook by its id, and either kind
  // through the destruction of its owner. The unowned timer is the control that proves time really
  // passed 0.1 s.
  const TimerId cancelled = scheduler.After(0.1, [&] { log.push_back("cancelled timer"); });
  scheduler.After(0.1, [&] { log.push_back("orphaned timer"); }, owner.GetHandle());
  scheduler.After(0.1, [&] { log.push_back("unowned timer"); });
  const HookId removed = scheduler.EveryFrame([&](double) { log.push_back("removed hook"); });
  scheduler.EveryFrame([&](double) { log.push_back("orphaned hook"); }, owner.GetHandle());
  scheduler.Cancel(cancelled);
  scheduler.RemoveHook(removed);
  owner.Destroy();
  harness.AdvanceSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"unowned timer"}));
  EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
  EXPECT_EQ(scheduler.HookCount(), 0u);
}

TEST_F(RuntimeTest, AHookSeesEachFramesLengthAndMayRemoveItself) {
  Scheduler& scheduler = harness.GetScheduler();
  double total = 0;
  int calls = 0;
  // Declared before the hook because the lambda captures it by reference. It is read only when the
  // hook is called, after EveryFrame has returned and the id has been assigned.
  HookId id = 0;
  id = scheduler.EveryFrame([&](double seconds) {
    total += seconds;
    // Removal happens from inside the running hook. Ten frames therefore give three calls and a
    // total of 3/60 = 0.05 s.
    if (++calls == 3) scheduler.RemoveHook(id);
  });
  harness.AdvanceFrames(10);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(total, 3.0 / 60, 1e-12);
}

TEST_F(RuntimeTest, ThrowingWorkIsLoggedAndTheRestOfTheFrameRuns) {
  Runtime& runtime = harness.GetRuntime();
  runtime.GetMainThreadQueue().Post([] { throw std::runtime_error("http completion failed"); });
  runtime.GetMainThreadQueue().Post([&] { log.push_back("second completion"); });
  runtime.GetScheduler().After(0, [] { throw std::runtime_error("timer failed"); });
  runtime.GetScheduler().After(0, [&] { log.push_back("second timer"); });
  // An int is thrown rather than a std::exception, so catching only standard exceptions would let
  // this one end the frame.
  runtime.GetScheduler().EveryFrame([](double) { throw 42; });
  runtime.GetScheduler().EveryFrame([&](double) { log.push_back("second hook"); });
  ExpectPlatformErrors expected;
  harness.AdvanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"second completion", "second timer", "second hook"}));
  // One error each from the queue, the timers and the hooks. They are counted before the second
  // frame so that only the first frame's failures are included.
  EXPECT_EQ(expected.Errors().size(), 3u);
  harness.AdvanceFrames(1);
  EXPECT_EQ(log.back(), "second hook") << "the run goes on";
}

TEST_F(RuntimeTest, FrameTakesItsLengthFromTheClock) {
  Runtime& runtime = harness.GetRuntime();
  // Only the clock moves here; Frame has to work out the step. The second Frame measures from the
  // first one, not from the start, or Now would reach 0.5.
  harness.GetClock().Advance(0.25);
  runtime.Frame();
  EXPECT_DOUBLE_EQ(runtime.GetScheduler().Now(), 0.25);
  runtime.Frame();  // no time passed
  EXPECT_DOUBLE_EQ(runtime.GetScheduler().Now(), 0.25);
  runtime.Tick(-1);  // time never runs backwards
  EXPECT_DOUBLE_EQ(runtime.GetScheduler().Now(), 0.25);
}

TEST_F(RuntimeTest, SchedulerTellsHowLongUntilTheNextLiveTimer) {
  Scheduler& scheduler = harness.GetScheduler();
  EXPECT_LT(scheduler.SecondsUntilNextTimer(), 0) << "nothing waits";
  SceneObject& owner = harness.Root().AddChild("Owner");
  scheduler.After(0.2, [] {}, owner.GetHandle());
  scheduler.After(0.5, [] {});
  EXPECT_NEAR(scheduler.SecondsUntilNextTimer(), 0.2, 1e-9);
  owner.Destroy();  // its timer no longer counts
  EXPECT_NEAR(scheduler.SecondsUntilNextTimer(), 0.5, 1e-9);
  harness.AdvanceSeconds(0.6);
  EXPECT_LT(scheduler.SecondsUntilNextTimer(), 0);
}

TEST_F(RuntimeTest, PostingWakesTheBackEndAfterTheWorkIsQueued) {
  MainThreadQueue& queue = harness.GetRuntime().GetMainThreadQueue();
  bool queuedWhenWoken = false;
  // The callback looks at the queue while Post is still running. If it were called before the work
  // was stored, a back end woken by it could find nothing to do and go back to sleep.
  queue.on_post = [&] { queuedWhenWoken = !queue.Empty(); };
  queue.Post([] {});
  EXPECT_TRUE(queuedWhenWoken);
  // The callback refers to locals of this test, while the queue belongs to the harness and lives
  // on until the fixture is destroyed.
  queue.on_post = nullptr;
}

}  // namespace
}  // namespace kestrum
