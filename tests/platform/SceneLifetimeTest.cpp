// Deferred destroy, handles, and what destroying an object does to its tweens, timers and input.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

using test::AddButton;
using test::Place;

// The harness supplies a scene with a running frame loop. Queued objects are freed when a frame is
// advanced, or earlier when an input dispatch ends.
class SceneLifetimeTest : public testing::Test {
protected:
  SceneHarness harness;
};

TEST_F(SceneLifetimeTest, DestroyQueuesUntilTheEndOfTheFrameAndNullsHandlesAtOnce) {
  SceneObject& panel = harness.Root().AddChild("Panel");
  SceneObject& child = panel.AddChild("Child");
  auto& group = child.AddComponent<CanvasGroup>();
  // The handles are taken while the objects are live. Destroy is called on the panel alone, so the
  // child and its component have to become null through their ancestor.
  Handle<SceneObject> panelHandle = panel.GetHandle();
  Handle<SceneObject> childHandle = child.GetHandle();
  Handle<CanvasGroup> groupHandle = &group;

  panel.Destroy();
  panel.Destroy();  // queuing twice is harmless
  EXPECT_TRUE(panelHandle.IsNull());
  EXPECT_TRUE(childHandle.IsNull()) << "the subtree goes with it";
  EXPECT_TRUE(groupHandle.IsNull()) << "component handles watch their object";
  EXPECT_TRUE(Handle<SceneObject>(&child).IsNull()) << "no new handle to a queued object";
  EXPECT_EQ(harness.Root().ChildCount(), 1u) << "the object itself stays until the flush";
  // Reading through the plain reference is still valid here. After the frame below, panel, child
  // and group dangle, and only the handles may be used.
  EXPECT_EQ(child.Name(), "Child");

  harness.AdvanceFrames(1);
  EXPECT_EQ(harness.Root().ChildCount(), 0u);
  EXPECT_EQ(harness.GetScene().QueuedForDestroyCount(), 0u);
}

TEST_F(SceneLifetimeTest, QueuedChildAndQueuedParentAreBothRemovedOnce) {
  // Either order: the child must not be freed twice nor left dangling in the queue.
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "child first" : "parent first");
    SceneObject& parent = harness.Root().AddChild("Parent");
    SceneObject& child = parent.AddChild("Child");
    SceneObject& sibling = harness.Root().AddChild("Sibling");
    // With the child first, both objects are queued and removing the parent also takes the child.
    // With the parent first, the child is already doomed when its own Destroy comes.
    if (childFirst) child.Destroy();
    parent.Destroy();
    if (!childFirst) child.Destroy();
    harness.AdvanceFrames(1);
    ASSERT_EQ(harness.Root().ChildCount(), 1u);
    // The address is compared, since a count of one alone would not tell which object survived.
    EXPECT_EQ(&harness.Root().Child(0), &sibling);
    // Empties the root again so that the second round starts from the same tree.
    sibling.Destroy();
    harness.AdvanceFrames(1);
  }
}

TEST_F(SceneLifetimeTest, DestroyCancelsRunningTweensAndPendingTimers) {
  SceneObject& panel = harness.Root().AddChild("Panel");
  Handle<SceneObject> handle = panel.GetHandle();
  int tweenCompletions = 0;
  int timerRuns = 0;
  int componentTimerRuns = 0;
  auto& group = panel.AddComponent<CanvasGroup>();
  // One tween and one timer are tied to the object, and one of each to its component, because a
  // component's work must end with its object too.
  harness.GetTweens().MoveY(handle, 500, 1.0, TweenOptions().OnComplete([&] { ++tweenCompletions; }));
  harness.GetTweens().Fade(Handle<CanvasGroup>(&group), 0, 1.0, TweenOptions().OnComplete([&] { ++tweenCompletions; }));
  harness.GetScheduler().After(0.5, [&] { ++timerRuns; }, handle);
  harness.GetScheduler().After(0.5, [&] { ++componentTimerRuns; }, Handle<CanvasGroup>(&group));

  // A quarter of the way into the one-second tweens, the panel has moved but nothing has
  // completed, and the half-second timers have not yet run.
  harness.AdvanceSeconds(0.25);
  const float yWhenDestroyed = panel.Rect().anchoredPosition.y;
  EXPECT_GT(yWhenDestroyed, 0);
  panel.Destroy();
  // Counted before another frame runs, so the cancelling has to happen inside Destroy itself and
  // not in the flush.
  EXPECT_EQ(harness.GetTweens().CountFor(panel), 0u);
  EXPECT_EQ(harness.GetScheduler().PendingTimerCount(), 0u);

  // Two seconds takes the clock well past every end time, so a surviving callback would have been
  // counted.
  harness.AdvanceSeconds(2);
  EXPECT_EQ(tweenCompletions, 0);
  EXPECT_EQ(timerRuns, 0);
  EXPECT_EQ(componentTimerRuns, 0);
  EXPECT_EQ(harness.GetTweens().RunningCount(), 0u);
  EXPECT_TRUE(handle.IsNull());
}

TEST_F(SceneLifetimeTest, AnObjectQueuedDuringAClickIsGoneWhenTheDispatchEnds) {
  int clicks = 0;
  Button& button = AddButton(harness.Root(), "Close", {540, 960}, {200, 100}, &clicks);
  SceneObject& object = button.Owner();
  // This replaces the counting handler that AddButton installed, which is why it adds to clicks
  // itself.
  button.on_click = [&] {
    ++clicks;
    object.Destroy();
    // Queued, not freed: the handler may still use its own object.
    EXPECT_EQ(object.Name(), "Close");
  };
  harness.Click("Close");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(harness.Root().ChildCount(), 0u) << "flushed at the end of the dispatch, not of the frame";
}

TEST_F(SceneLifetimeTest, AQueuedObjectTakesNoMoreInput) {
  int clicks = 0;
  int presses = 0;
  Button& button = AddButton(harness.Root(), "Button", {540, 960}, {200, 100}, &clicks);
  button.on_pointer_down = [&] { ++presses; };
  // Raw events are used instead of harness.Click because the destroy has to fall between press and
  // release. The release is at the same point as the press, so on a live button it would make a
  // click.
  auto& events = harness.GetRuntime().GetEvents();
  events.PointerDown({540, 960});
  button.Owner().Destroy();  // e.g. by a timer between press and release
  events.PointerUp({540, 960});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 0);
  events.PointerDown({540, 960});
  events.PointerUp({540, 960});
  EXPECT_EQ(presses, 1);
}

TEST_F(SceneLifetimeTest, TreeChangesAreRefusedDuringATraversal) {
  SceneObject& a = harness.Root().AddChild("A");
  SceneObject& b = harness.Root().AddChild("B");
  {
    // The guard holds until the closing brace. Structural changes throw while it exists, but
    // Destroy is allowed because it only queues the object and leaves the child lists alone.
    Scene::TraversalGuard guard(harness.GetScene());
    EXPECT_THROW(a.AddChild("C"), std::logic_error);
    EXPECT_THROW(a.SetParent(b, Placement::KeepLocal), std::logic_error);
    b.Destroy();  // queuing is what code inside a pass does instead
  }
  // The refused AddChild must leave nothing behind.
  EXPECT_EQ(a.ChildCount(), 0u);
  harness.AdvanceFrames(1);
  EXPECT_EQ(harness.Root().ChildCount(), 1u);
}

TEST_F(SceneLifetimeTest, SetParentRefusesCyclesAndTheRoot) {
  SceneObject& a = harness.Root().AddChild("A");
  SceneObject& b = a.AddChild("B");
  // B is a child of A, so putting A under B would make a loop cut off from the root. A refusal
  // must also leave the existing links as they were.
  EXPECT_THROW(a.SetParent(b, Placement::KeepLocal), std::logic_error);
  EXPECT_THROW(a.SetParent(a, Placement::KeepLocal), std::logic_error);
  EXPECT_THROW(harness.Root().SetParent(a, Placement::KeepLocal), std::logic_error);
  EXPECT_EQ(b.Parent(), &a);
}

TEST_F(SceneLifetimeTest, SetParentKeepsLocalOrCanvasPlacement) {
  SceneObject& holder = Place(harness.Root().AddChild("Holder"), {300, 400}, {400, 400});
  holder.Rect().scale = {2, 2};
  for (Placement placement : {Placement::KeepLocal, Placement::KeepWorld}) {
    SCOPED_TRACE(placement == Placement::KeepLocal ? "keep local" : "keep world");
    // The item's anchored position is (700, 1500) - (540, 960) = (160, 540). Keeping local values
    // leaves that number alone and lets the item move on the canvas; keeping world does the
    // opposite.
    SceneObject& item = Place(harness.Root().AddChild("Item"), {700, 1500}, {100, 50});
    const RectTransform before = item.Rect();
    const ScreenRect canvasBefore = CanvasRect(item);
    item.SetParent(holder, placement);
    EXPECT_EQ(item.Parent(), &holder);
    // The first round's item is still under the holder in the second round, so the last index is
    // looked up rather than taken as 0.
    EXPECT_EQ(&holder.Child(holder.ChildCount() - 1), &item) << "appended as the last child";
    if (placement == Placement::KeepLocal) {
      EXPECT_EQ(item.Rect().anchoredPosition, before.anchoredPosition);
      EXPECT_EQ(item.Rect().scale, before.scale);
    } else {
      const ScreenRect after = CanvasRect(item);
      EXPECT_FLOAT_EQ(after.x, canvasBefore.x);
      EXPECT_FLOAT_EQ(after.y, canvasBefore.y);
      EXPECT_FLOAT_EQ(after.width, canvasBefore.width);
      EXPECT_FLOAT_EQ(after.height, canvasBefore.height);
      // The holder is scaled by 2, so the item needs a scale of 0.5 to keep its 100 by 50 size:
      // 0.5 * 2 = 1.
      EXPECT_FLOAT_EQ(item.Rect().scale.x, 0.5f);
    }
  }
}

}  // namespace
}  // namespace kestrum
