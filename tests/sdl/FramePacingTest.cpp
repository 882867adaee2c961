// The loop's pace from what its passes did: input and tweens at the full rate, a looping idle
// animation at the lower one, hooks on a still screen a few times a second, and back at once.
#include "platform/sdl/FramePacing.h"

#include <gtest/gtest.h>

namespace kestrum {
namespace {

using Pass = FramePacing::Pass;

// Feeds FramePacing made-up passes and checks the two values it derives from them: how long hooks
// wait and the least time a frame may take. A Pass says, in order, whether the picture changed,
// whether input came and whether a tween ran. Both tests stop one pass short of kSettlePasses
// before adding the last, which pins the exact step where the pace drops, then show that one pass
// of another kind restores it.
constexpr Pass kStill{false, false, false};
constexpr Pass kHookDrew{true, false, false};
constexpr Pass kTweenDrew{true, false, true};
constexpr Pass kInput{false, true, false};

void Record(FramePacing& pacing, const Pass& pass, int times) {
  for (int i = 0; i < times; ++i) pacing.Record(pass);
}

TEST(FramePacingTest, HooksOnAStillScreenWaitLongerUntilSomethingChanges) {
  FramePacing pacing;
  EXPECT_EQ(pacing.HookWaitMilliseconds(), FramePacing::kHookWaitMs);
  Record(pacing, kStill, FramePacing::kSettlePasses - 1);
  EXPECT_EQ(pacing.HookWaitMilliseconds(), FramePacing::kHookWaitMs) << "not yet settled";
  pacing.Record(kStill);
  EXPECT_EQ(pacing.HookWaitMilliseconds(), FramePacing::kStillHookWaitMs);

  for (const Pass& wake : {kHookDrew, kInput}) {
    pacing.Record(wake);
    EXPECT_EQ(pacing.HookWaitMilliseconds(), FramePacing::kHookWaitMs) << "a change or input ends the wait at once";
    // Settles the pacing again, so that the second wake pass also starts from the long wait.
    Record(pacing, kStill, FramePacing::kSettlePasses);
    EXPECT_EQ(pacing.HookWaitMilliseconds(), FramePacing::kStillHookWaitMs);
  }
}

TEST(FramePacingTest, APictureChangingWithoutInputOrTweensIsDrawnAtTheLoopingRate) {
  const double full = 1.0 / 60;
  const double looping = 1.0 / FramePacing::kLoopingAnimationRate;
  FramePacing pacing;
  Record(pacing, kHookDrew, FramePacing::kSettlePasses - 1);
  EXPECT_DOUBLE_EQ(pacing.MinFrameSeconds(60), full);
  pacing.Record(kHookDrew);
  EXPECT_TRUE(pacing.LoopingAnimation());
  EXPECT_DOUBLE_EQ(pacing.MinFrameSeconds(60), looping);
  // A cap of 20 must give its own 0.05 s: the looping rate may lengthen a frame but not shorten
  // it.
  EXPECT_DOUBLE_EQ(pacing.MinFrameSeconds(20), 1.0 / 20) << "never faster than the cap";
  EXPECT_DOUBLE_EQ(pacing.MinFrameSeconds(0), 0) << "no cap, no pacing";

  struct Case {
    const char* name;
    Pass pass;
  };
  for (const Case& c : {Case{"input", {true, true, false}}, Case{"a tween", kTweenDrew}}) {
    SCOPED_TRACE(c.name);
    FramePacing animated;
    Record(animated, kHookDrew, FramePacing::kSettlePasses);
    ASSERT_DOUBLE_EQ(animated.MinFrameSeconds(60), looping);
    animated.Record(c.pass);
    EXPECT_DOUBLE_EQ(animated.MinFrameSeconds(60), full) << "back to the full rate at once";
    // One pass short of settling: had the run before the interruption still counted, the lower
    // rate would already be back.
    Record(animated, kHookDrew, FramePacing::kSettlePasses - 1);
    EXPECT_DOUBLE_EQ(animated.MinFrameSeconds(60), full) << "and for a while after";
  }
}

}  // namespace
}  // namespace kestrum
