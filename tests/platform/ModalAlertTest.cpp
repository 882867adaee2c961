// The in-scene two-button alert: what it shows, that it is modal, and that exactly one callback
// runs, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/SceneHarness.h"
#include "platform/ui/ModalAlertService.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/SceneTestKit.h"

namespace kestrum {
namespace {

class ModalAlertTest : public testing::Test {
protected:
  // The two callbacks record different words, so the answers list shows which button was taken,
  // how often and in what order.
  void Show(const std::string& message = "Are you sure you want to end the life of Ada Lovelace") {
    AlertRequest request;
    request.title = "Confirm";
    request.message = message;
    request.positiveButton = "Yes";
    request.negativeButton = "Cancel";
    request.on_positive = [this] {
      answers.push_back("yes");
      // The count is read inside the callback, since only there can the test see whether the alert
      // had closed before the answer was delivered.
      alertGoneWhenAnswered = alerts.OpenAlertCount() == 0;
    };
    request.on_negative = [this] { answers.push_back("cancel"); };
    alerts.ShowAlert(std::move(request));
  }

  SceneHarness harness;
  // The service is built on the harness's runtime, so it must be declared after the harness; it is
  // then also destroyed before it.
  ModalAlertService alerts{harness.GetRuntime()};
  std::vector<std::string> answers;
  bool alertGoneWhenAnswered = false;
};

TEST_F(ModalAlertTest, ShowsTitleMessageAndBothButtonsOverEverything) {
  int beneathClicks = 0;
  // The button fills the whole canvas, so a press that gets past the alert at any point would be
  // counted.
  test::AddButton(harness.Root(), "NewLifeButton", {540, 960}, {1080, 1920}, &beneathClicks);
  Show();
  EXPECT_EQ(harness.LabelText("ModalAlert/AlertPanel/AlertTitle"), "Confirm");
  EXPECT_EQ(harness.LabelText("ModalAlert/AlertPanel/AlertMessage"),
            "Are you sure you want to end the life of Ada Lovelace");
  EXPECT_EQ(harness.LabelText("AlertPositiveButton/ButtonText"), "Yes");
  EXPECT_EQ(harness.LabelText("AlertNegativeButton/ButtonText"), "Cancel");
  // The harness refuses to click a button that something else covers, which shows that the alert
  // lies on top.
  EXPECT_THROW(harness.Click("NewLifeButton"), HarnessError);
  harness.ClickAt({20, 20});  // beside the panel: swallowed, no answer
  EXPECT_EQ(beneathClicks, 0);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(alerts.OpenAlertCount(), 1u);
}

TEST_F(ModalAlertTest, ANoticeWithoutANegativeButtonShowsItsOneButtonCentred) {
  AlertRequest request;
  request.title = "Not saved";
  request.message = "Your progress could not be saved: the disk is full";
  request.positiveButton = "OK";
  request.on_positive = [this] { answers.push_back("ok"); };
  alerts.ShowAlert(std::move(request));
  // The search also finds inactive objects, so a null result means the second button was never
  // created, not merely hidden.
  EXPECT_EQ(harness.Root().FindByName(ModalAlertService::kNegativeName), nullptr);
  SceneObject& ok = harness.Find("AlertPositiveButton");
  EXPECT_EQ(ok.Rect().anchoredPosition.x, 0.f);
  harness.Click("AlertPositiveButton");
  EXPECT_EQ(answers, std::vector<std::string>{"ok"});
  EXPECT_EQ(alerts.OpenAlertCount(), 0u);
}

TEST_F(ModalAlertTest, ALongerMessageMakesATallerPanel) {
  Show("Short");
  // The height is read straight after Show, without advancing a frame in between, so the panel
  // must have its size by then.
  const float shortHeight = harness.Find("AlertPanel").Rect().sizeDelta.y;
  // The first alert is closed before the next one opens, so that the name AlertPanel refers to the
  // new panel alone.
  harness.Click("AlertNegativeButton");
  Show(std::string(200, 'x') + " " + std::string(200, 'y'));
  EXPECT_GT(harness.Find("AlertPanel").Rect().sizeDelta.y, shortHeight);
}

TEST_F(ModalAlertTest, ExactlyOneCallbackRunsOnceWhicheverButtonsArePressed) {
  struct Case {
    const char* name;
    std::vector<const char*> presses;
    const char* answer;
  };
  const Case cases[] = {
      {"yes", {"AlertPositiveButton"}, "yes"},
      {"cancel", {"AlertNegativeButton"}, "cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    Show();
    SceneObject& positive = harness.Find("AlertPositiveButton");
    SceneObject& negative = harness.Find("AlertNegativeButton");
    // The points are worked out while the alert is open. The answer removes the buttons, so
    // afterwards only these plain coordinates may be used, not the references above.
    const Vec2 positivePoint = harness.PressPointOf(positive);
    const Vec2 negativePoint = harness.PressPointOf(negative);
    harness.Click(c.presses[0]);
    // Presses that arrive after the answer (a double tap, the other button) change nothing.
    harness.ClickAt(positivePoint);
    harness.ClickAt(negativePoint);
    // The frames give the queued removal time to happen, after which the object must be gone from
    // the tree and not just from the count.
    harness.AdvanceFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{c.answer}));
    EXPECT_EQ(alerts.OpenAlertCount(), 0u);
    EXPECT_EQ(harness.TryFind("ModalAlert"), nullptr);
  }
  // Only the positive callback sets this flag, so it still holds the result of the first case
  // after the loop.
  EXPECT_TRUE(alertGoneWhenAnswered) << "the callback runs after the alert has closed";
}

TEST_F(ModalAlertTest, BothButtonsPressedInOneDispatchStillAnswerOnce) {
  Show();
  // Both handlers fire before any flush: the shared answer guard must hold on its own.
  auto* positive = harness.Find("AlertPositiveButton").GetComponent<Button>();
  auto* negative = harness.Find("AlertNegativeButton").GetComponent<Button>();
  // The handlers are copied because answering closes the alert, and calling them through the
  // buttons would then depend on the buttons still being there.
  auto onPositive = positive->on_click;
  auto onNegative = negative->on_click;
  // The negative handler goes first, so its answer is the one that must stand. The positive
  // handler and the repeat of the negative one must both find the alert already answered.
  onNegative();
  onPositive();
  onNegative();
  harness.AdvanceFrames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
}

TEST_F(ModalAlertTest, AnAlertOverAnAlertIsAnsweredFirst) {
  Show("first");
  Show("second");
  ASSERT_EQ(alerts.OpenAlertCount(), 2u);
  // The newest alert counts as the top one, and once it is answered the earlier one takes its
  // place.
  EXPECT_EQ(alerts.TopAlert()->FindPath("AlertPanel/AlertMessage")->GetComponent<TextLabel>()->Text(), "second");
  // Both alerts contain objects of the same names, so the button is looked up from the top alert
  // instead of by name across the whole scene.
  harness.Click(*alerts.TopAlert()->FindPath("AlertPanel/AlertPositiveButton"));
  EXPECT_EQ(alerts.OpenAlertCount(), 1u);
  EXPECT_EQ(alerts.TopAlert()->FindPath("AlertPanel/AlertMessage")->GetComponent<TextLabel>()->Text(), "first");
  harness.Click(*alerts.TopAlert()->FindPath("AlertPanel/AlertNegativeButton"));
  // The "yes" comes from the second alert and the "cancel" from the first, so the order also shows
  // that the upper one was answered first.
  EXPECT_EQ(answers, (std::vector<std::string>{"yes", "cancel"}));
}

}  // namespace
}  // namespace kestrum
