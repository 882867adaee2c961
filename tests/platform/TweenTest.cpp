// The tween service: easing curves, timing, completions, zero durations and stopping.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace kestrum {
namespace {

// Starts tweens on scene objects, steps time forward with the harness and reads the resulting
// positions, scales, sizes, colours and alphas back. The easing curves are checked first as plain
// functions of progress, because later expectations rest on their shape. The fixture then gives
// each test its own harness and one panel; a test starts tweens through handles, advances some
// seconds and compares. Completions write into locals of the test, which must therefore outlive
// the advancing. Tweens with no duration are the exception to this path, since they finish inside
// the call that starts them.
TEST(EasingTest, EveryCurveRunsFromZeroToOneAndOutCurvesLeadLinear) {
  size_t count = 0;
  const EasingEntry* table = EasingTable(&count);
  ASSERT_EQ(count, 4u);
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(std::string(table[i].name));
    EXPECT_FLOAT_EQ(Ease(table[i].easing, 0), 0);
    EXPECT_FLOAT_EQ(Ease(table[i].easing, 1), 1);
    EXPECT_FLOAT_EQ(Ease(table[i].easing, -0.5f), 0) << "progress is clamped";
    EXPECT_FLOAT_EQ(Ease(table[i].easing, 1.5f), 1);
    float previous = 0;
    for (int step = 1; step <= 20; ++step) {
      const float value = Ease(table[i].easing, static_cast<float>(step) / 20);
      EXPECT_GE(value, previous) << "monotonic";
      previous = value;
    }
  }
  // Known midpoints: 1 - (1/2)^n for the out curves of power n.
  EXPECT_FLOAT_EQ(Ease(Easing::Linear, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Ease(Easing::Default, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Ease(Easing::OutCubic, 0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Ease(Easing::OutQuint, 0.5f), 0.96875f);
}

class TweenTest : public testing::Test {
protected:
  // Creates the panel under the root on the first call and returns the same object afterwards.
  // Each test calls it once and keeps the reference, so a test that destroys the panel doesn't
  // come back here for it.
  SceneObject& Panel() {
    if (!m_panel) m_panel = &harness.Root().AddChild("Panel");
    return *m_panel;
  }

  SceneHarness harness;

private:
  // Not owned: the object belongs to the scene. It starts null in each test because gtest builds a
  // new fixture for each one.
  SceneObject* m_panel = nullptr;
};

TEST_F(TweenTest, AMoveFollowsItsEasingAndCompletesOnceAtItsEnd) {
  SceneObject& panel = Panel();
  panel.Rect().anchoredPosition = {10, 0};
  int completions = 0;
  // The x of 10 set above is there to show that MoveY leaves the other axis alone. Linear easing
  // makes the halfway value easy to state: 0.25 of 0.5 seconds gives 50 of 100.
  harness.GetTweens().MoveY(panel.GetHandle(), 100, 0.5,
                            TweenOptions(Easing::Linear).OnComplete([&] { ++completions; }));
  harness.AdvanceSeconds(0.25);
  EXPECT_NEAR(panel.Rect().anchoredPosition.y, 50, 1e-3);
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.x, 10) << "a one-axis move leaves the other";
  EXPECT_EQ(completions, 0);
  harness.AdvanceSeconds(0.25);  // exactly 30 frames in all
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.y, 100);
  EXPECT_EQ(completions, 1);
  // Advancing well past the end would expose a completion that runs again on later frames, or a
  // finished tween that stays in the running count.
  harness.AdvanceSeconds(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(harness.GetTweens().RunningCount(), 0u);
}

TEST_F(TweenTest, EachKindOfTweenReachesItsTarget) {
  SceneObject& panel = Panel();
  auto& image = panel.AddComponent<Image>();
  auto& label = panel.AddComponent<TextLabel>();
  auto& group = panel.AddComponent<CanvasGroup>();
  // The colour tweens get an object of their own. On the panel they would write the same image and
  // label colours as the fades, and neither result could be checked alone.
  SceneObject& tinted = panel.AddChild("Tinted");
  auto& tintedImage = tinted.AddComponent<Image>();
  auto& tintedLabel = tinted.AddComponent<TextLabel>();
  auto& tweens = harness.GetTweens();
  const Color red = Color::Rgba8(156, 48, 34);
  tweens.Move(panel.GetHandle(), {5, -30}, 0.15, Easing::OutCubic);
  tweens.Scale(panel.GetHandle(), {0.63f, 0.63f}, 0.16);
  tweens.Size(panel.GetHandle(), {300, 40}, 0.2);
  // The handle's type picks what is faded: an image's alpha, a label's alpha or a canvas group's.
  // At 0.4 seconds this is the longest tween here, so the 0.5 seconds advanced below cover them
  // all.
  tweens.Fade(Handle<Image>(&image), 0.79f, 0.4, Easing::OutCubic);
  tweens.Fade(Handle<TextLabel>(&label), 0, 0.12);
  tweens.Fade(Handle<CanvasGroup>(&group), 0, 0.12);
  tweens.Color(Handle<Image>(&tintedImage), red, 0.3);
  tweens.Color(Handle<TextLabel>(&tintedLabel), red, 0.3);
  harness.AdvanceSeconds(0.5);
  EXPECT_EQ(panel.Rect().anchoredPosition, (Vec2{5, -30}));
  EXPECT_EQ(panel.Rect().scale, (Vec2{0.63f, 0.63f}));
  EXPECT_EQ(panel.Rect().sizeDelta, (Vec2{300, 40}));
  EXPECT_FLOAT_EQ(image.GetColor().a, 0.79f);
  EXPECT_FLOAT_EQ(image.GetColor().r, 1) << "a fade changes only the alpha";
  EXPECT_FLOAT_EQ(label.GetColor().a, 0);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  EXPECT_EQ(tintedImage.GetColor(), red);
  EXPECT_EQ(tintedLabel.GetColor(), red);
}

TEST_F(TweenTest, ACompletionThatDestroysItsOwnTargetRunsOnce) {
  SceneObject& panel = Panel();
  auto& group = panel.AddComponent<CanvasGroup>();
  int completions = 0;
  // As the dialog's closing fade does: the end of the fade removes the dialog.
  harness.GetTweens().Fade(Handle<CanvasGroup>(&group), 0, 0.12, TweenOptions(Easing::OutCubic).OnComplete([&] {
    ++completions;
    panel.Destroy();
  }));
  // Started after the fade and due in the same frame, so this move is still held by the service
  // when the fade's completion destroys the panel. The service has to cope with a target that
  // vanishes while it is working through that frame.
  harness.GetTweens().Move(panel.GetHandle(), {0, 100}, 0.12);  // ends in the same frame
  harness.AdvanceSeconds(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(harness.Root().ChildCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationTweensCompleteAtOnceInStartOrder) {
  SceneObject& panel = Panel();
  std::vector<std::string> order;
  auto& tweens = harness.GetTweens();
  // Like closing every panel at once: each zero-duration slide's completion runs before the next
  // slide starts, and the value is in place when the call returns.
  for (const char* name : {"first", "second", "third"}) {
    // The name is captured by value, as each pass has its own; the list and the panel are captured
    // by reference. The position is read inside the completion, which shows that the end value is
    // written before the completion runs.
    tweens.MoveY(panel.GetHandle(), -2357, 0, TweenOptions().OnComplete([&order, name, &panel] {
      order.push_back(std::string(name) + "@" + std::to_string(static_cast<int>(panel.Rect().anchoredPosition.y)));
    }));
    // Pushed once MoveY has returned. Its place behind the matching completion in the list proves
    // that the completion ran inside the call and didn't wait for a frame.
    order.push_back(std::string("after ") + name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"first@-2357", "after first", "second@-2357", "after second",
                                             "third@-2357", "after third"}));
  EXPECT_EQ(tweens.RunningCount(), 0u);
  // No time is advanced after this call, so the alpha can be 0.25 only if a duration of -1
  // finishes at once too.
  tweens.Fade(Handle<CanvasGroup>(&panel.AddComponent<CanvasGroup>()), 0.25f, -1);
  EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->Alpha(), 0.25f) << "negative durations count as zero";
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyAllRunAndTheLaterStartedWritesLast) {
  SceneObject& panel = Panel();
  std::vector<int> completed;
  auto& tweens = harness.GetTweens();
  tweens.MoveX(panel.GetHandle(), 800, 0.35, TweenOptions(Easing::Linear).OnComplete([&] { completed.push_back(1); }));
  // Both tweens start from x = 0, since no frame passes between the two calls. After 0.1 seconds
  // this one is halfway to -800, at -400, while the first alone would give about 229.
  tweens.MoveX(panel.GetHandle(), -800, 0.2, TweenOptions(Easing::Linear).OnComplete([&] { completed.push_back(2); }));
  harness.AdvanceSeconds(0.1);
  EXPECT_NEAR(panel.Rect().anchoredPosition.x, -400, 1e-2) << "the second tween writes after the first";
  // Now 0.25 seconds in. The second tween ended at 0.2 seconds and no longer writes, so x jumps
  // from the negative side to the first one's value, about 571.
  harness.AdvanceSeconds(0.15);
  // The second is done; the first goes on from where it interpolates now.
  EXPECT_NEAR(panel.Rect().anchoredPosition.x, 800 * 0.25f / 0.35f, 1e-1);
  harness.AdvanceSeconds(0.2);
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.x, 800);
  // Completions come in the order the tweens end, not the order they started.
  EXPECT_EQ(completed, (std::vector<int>{2, 1}));
}

TEST_F(TweenTest, StopAllKillsATargetsTweensWithoutCompletions) {
  SceneObject& panel = Panel();
  SceneObject& other = harness.Root().AddChild("Other");
  auto& image = panel.AddComponent<Image>();
  int completions = 0;
  auto count = [&] { ++completions; };
  auto& tweens = harness.GetTweens();
  tweens.Move(panel.GetHandle(), {0, 100}, 0.3, TweenOptions().OnComplete(count));
  tweens.Fade(Handle<Image>(&image), 0, 0.3, TweenOptions().OnComplete(count));
  // A control: this tween has the same length and completion but another target, so it must
  // survive the StopAll and account for the single completion counted.
  tweens.Move(other.GetHandle(), {0, 100}, 0.3, TweenOptions().OnComplete(count));
  harness.AdvanceSeconds(0.1);
  const float stoppedAt = panel.Rect().anchoredPosition.y;
  tweens.StopAll(panel);
  EXPECT_EQ(tweens.CountFor(panel), 0u) << "the image's fade is the object's too";
  harness.AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.y, stoppedAt);
  // An alpha strictly between 0 and 1 shows that the fade had begun and was left where it stood,
  // neither reset nor jumped to its end.
  EXPECT_LT(image.GetColor().a, 1);
  EXPECT_GT(image.GetColor().a, 0);
  EXPECT_EQ(completions, 1) << "only the other object's tween completed";
}

TEST_F(TweenTest, ACompletionWhoseOwnerIsGoneIsSkipped) {
  SceneObject& panel = Panel();
  SceneObject& controller = harness.Root().AddChild("Controller");
  int completions = 0;
  // The second argument of OnComplete names an owner for the completion, separate from the tween's
  // target. Destroying the owner drops the callback but not the movement.
  harness.GetTweens().Move(panel.GetHandle(), {0, 100}, 0.2,
                           TweenOptions().OnComplete([&] { ++completions; }, controller.GetHandle()));
  controller.Destroy();
  harness.AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.y, 100) << "the tween itself still runs";
  EXPECT_EQ(completions, 0);

  // A default-constructed handle refers to nothing. Move answers it with 0 instead of a tween id,
  // and although a zero duration would otherwise complete within the call, the callback isn't run.
  Handle<SceneObject> gone;
  EXPECT_EQ(harness.GetTweens().Move(gone, {1, 1}, 0, TweenOptions().OnComplete([&] { ++completions; })), 0u);
  EXPECT_EQ(completions, 0) << "a target gone before the start gets no completion";
}

TEST_F(TweenTest, AThrowingCompletionIsLoggedAndTheOthersStillComplete) {
  SceneObject& panel = Panel();
  int completions = 0;
  auto& tweens = harness.GetTweens();
  // Started before the scale and ending in the same frame, so the exception is thrown while
  // another completion is still due.
  tweens.Move(panel.GetHandle(), {0, 1}, 0.1, TweenOptions().OnComplete([] { throw std::runtime_error("broken"); }));
  tweens.Scale(panel.GetHandle(), {2, 2}, 0.1, TweenOptions().OnComplete([&] { ++completions; }));
  // Has to exist before time advances, because it collects the errors logged during its lifetime.
  ExpectPlatformErrors expected;
  harness.AdvanceSeconds(0.2);
  EXPECT_EQ(completions, 1);
  // An ASSERT, since the next line indexes the first error.
  ASSERT_EQ(expected.Errors().size(), 1u);
  EXPECT_NE(expected.Errors()[0].find("broken"), std::string::npos);
}

}  // namespace
}  // namespace kestrum
