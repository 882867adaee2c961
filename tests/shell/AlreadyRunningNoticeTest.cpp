// What a second start on a data folder in use shows in its window: that Kestrum is already running,
// over everything, until the player closes it with its one button; then the start ends, once.
#include "shell/AlreadyRunningNotice.h"

#include <gtest/gtest.h>

#include "platform/testing/SceneHarness.h"
#include "platform/ui/ModalAlertService.h"

namespace kestrum {
namespace {

TEST(AlreadyRunningNoticeTest, TheWindowSaysSoUntilThePlayerClosesItWithItsButton) {
  SceneHarness harness;
  ModalAlertService alerts(harness.GetRuntime());
  int closed = 0;
  AlreadyRunningNotice::Show(alerts, [&closed] { ++closed; });
  EXPECT_EQ(harness.LabelText("ModalAlert/AlertPanel/AlertTitle"), "Kestrum is already running");
  EXPECT_EQ(harness.LabelText("ModalAlert/AlertPanel/AlertMessage"), AlreadyRunningNotice::kMessage);
  EXPECT_EQ(harness.LabelText("AlertPositiveButton/ButtonText"), "OK");
  EXPECT_EQ(harness.Root().FindByName(ModalAlertService::kNegativeName), nullptr) << "nothing to choose";
  harness.AdvanceSeconds(5);
  EXPECT_EQ(closed, 0) << "the notice waits for the player";
  harness.Click("AlertPositiveButton");
  harness.AdvanceFrames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(alerts.OpenAlertCount(), 0u);
}

}  // namespace
}  // namespace kestrum
