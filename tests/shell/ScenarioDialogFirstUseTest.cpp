// A scenario's dialog is built on first use: the view it then gets is the template's whole copy, in
// the place among the scene's dialogs its scenario took when it was made, and a scenario dropped
// unused leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/PalimorScenario.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/time/Runtime.h"
#include "shell/ScenarioAlert.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

// Three decimals are all a comparison of dumps sees: 0.5 is written as 0.500, and a difference
// that rounds away does not fail a test.
void DumpVec(std::string& out, const char* what, Vec2 v) {
  char text[96];
  std::snprintf(text, sizeof text, " %s(%.3f,%.3f)", what, v.x, v.y);
  out += text;
}

void DumpColor(std::string& out, const Color& c) {
  char text[96];
  std::snprintf(text, sizeof text, " rgba(%.3f,%.3f,%.3f,%.3f)", c.r, c.g, c.b, c.a);
  out += text;
}

// Everything of a subtree a player or the dialog's own rules can see, object ids aside.
void Dump(const SceneObject& object, std::string& out, int depth = 0) {
  // Two spaces of indent per level make the nesting part of the text, so a child that hangs under
  // another parent gives a different dump even if nothing else about it changed.
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + object.Name() + " tag=" + object.Tag() +
         (object.ActiveSelf() ? " on" : " off");
  const RectTransform& rect = object.Rect();
  DumpVec(out, "pos", rect.anchoredPosition);
  DumpVec(out, "size", rect.sizeDelta);
  DumpVec(out, "scale", rect.scale);
  DumpVec(out, "pivot", rect.pivot);
  DumpVec(out, "min", rect.anchorMin);
  DumpVec(out, "max", rect.anchorMax);
  for (const auto& component : object.Components()) {
    const Component& c = *component;
    // The dynamic type's name is whatever the compiler provides, so dumps are fit for comparing
    // with each other in one run, not with a stored text. Components without a branch below still
    // count through this name and their order.
    out += std::string(" [") + typeid(c).name();
    if (const auto* label = dynamic_cast<const TextLabel*>(&c)) {
      out += " text=" + label->Text() + " lines=" + std::to_string(label->Lines().size());
      DumpColor(out, label->GetColor());
    }
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
      out += " picture=" + image->ListName() + "#" + std::to_string(image->PictureIndex());
      DumpColor(out, image->GetColor());
    }
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&c)) out += " alpha=" + std::to_string(group->Alpha());
    out += "]";
  }
  out += "\n";
  // Children are written in sibling order, so two subtrees with the same objects in another order
  // do not match.
  for (const auto& child : object.Children()) Dump(*child, out, depth + 1);
}

std::string Dump(const SceneObject& object) {
  std::string out;
  Dump(object, out);
  return out;
}

// Counts the object itself as well as its descendants, and does not filter out inactive ones or
// ones waiting to be destroyed: whatever still hangs in the tree is counted.
int CountNamed(const SceneObject& object, const std::string& name) {
  int count = object.Name() == name ? 1 : 0;
  for (const auto& child : object.Children()) count += CountNamed(*child, name);
  return count;
}

class ScenarioDialogFirstUseTest : public ::testing::Test {
protected:
  ScenarioDialogFirstUseTest() { game.NewLife(); }

  SceneObject& Canvas() { return *game.Harness().GetScene().FindByTag("Canvas"); }
  // A scenario that was made but not used adds a child to the canvas but no panel, so this count
  // tells built dialogs from unbuilt ones.
  int PanelsInScene() { return CountNamed(game.Harness().GetScene().Root(), ScenarioAlert::kPanelName); }
  // The places of these dialogs among the canvas's children, in canvas order.
  std::vector<const SceneObject*> CanvasOrderOf(const std::vector<const SceneObject*>& dialogs) {
    std::vector<const SceneObject*> order;
    // The canvas's children drive the outer loop, which is what gives the result their order. A
    // dialog that is not a child of the canvas is left out, so the result then comes out shorter
    // than the list passed in.
    for (const auto& child : Canvas().Children())
      for (const SceneObject* dialog : dialogs)
        if (child.get() == dialog) order.push_back(dialog);
    return order;
  }

  TestGame game;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioDialogFirstUseTest, ABuiltViewIsTheTemplatesWholeCopyHiddenBelowTheScreen) {
  auto scenario = MakeChoices("A", 2, journal);
  // Other dialogs come and go before this one is first used.
  for (int i = 0; i < 3; ++i) {
    game.Open(std::make_shared<PalimorScenario>("Between", "Words", nullptr));
    game.TapBeside();
    game.Settle();
  }
  ASSERT_FALSE(game.HasOpenDialog());
  // Asking for the view is what builds it. The dialog is not opened, so the dump below catches it
  // in its hidden state.
  ASSERT_NE(scenario->AlertView(), nullptr);

  // What the dialog object was when every scenario copied the whole template at once.
  GameManager& manager = game.Game();
  // The layout comes before the copy is made, so that the copy carries it.
  ScenarioAlert::LayOutTemplate(manager.ScenarioAlertTemplate->Root(), game.Harness().GetRuntime().GetMeasurer());
  SceneObject& whole = game.Harness().GetScene().Instantiate(*manager.ScenarioAlertTemplate, &Canvas());
  // The dump includes the position, so the scenario's own object has to stand at (0.000,-2000.000)
  // as well.
  whole.Rect().anchoredPosition = {0, -2000};
  auto* wholeView = whole.FindPath(ScenarioAlert::kPanelPath)->GetComponent<ScenarioAlert>();
  // This copy is made without a scenario, so the set-up of its view is done by hand before the two
  // are compared.
  wholeView->WireControls();
  wholeView->InitPanelDefaults();

  EXPECT_EQ(Dump(*scenario->ScenarioAlertPrefab.Get()), Dump(whole));
  // The view sits on a panel deeper in the copy; from there it must still lead back to the object
  // the scenario holds.
  EXPECT_EQ(scenario->AlertView()->TopLevelObject(), scenario->ScenarioAlertPrefab.Get());
}

TEST_F(ScenarioDialogFirstUseTest, ADialogShownLateShowsWhatOneBuiltAtOnceShows) {
  auto early = MakeChoices("A", 3, journal);
  auto late = MakeChoices("A", 3, journal);
  // Both get the same contents before either view is built, which leaves the time of building as
  // the only difference between them.
  for (auto* s : {early.get(), late.get()}) {
    s->Body = "A body that wraps over more than one line of the panel, for the height rule.";
    s->TableDictionary.Set("Cost", "$5");
    s->BarGraphArray = {GenericBarGraph("Health", 50)};
  }
  ASSERT_NE(early->AlertView(), nullptr);  // built right after construction, as before
  game.Open(std::make_shared<PalimorScenario>("Between", "Words", nullptr));
  game.TapBeside();
  game.Settle();

  game.Open(early);
  // Kept as text, because the early dialog's object is gone by the time the late one is opened.
  const std::string earlyDialog = Dump(*early->ScenarioAlertPrefab.Get());
  const DialogView earlyView = game.ReadDialog();
  game.Choose(1);
  game.Settle();
  ASSERT_FALSE(early->ScenarioAlertPrefab);

  game.Open(late);
  // Dumped straight after Open, as the early one was, so both are caught at the same moment of
  // their opening.
  EXPECT_EQ(Dump(*late->ScenarioAlertPrefab.Get()), earlyDialog);
  const DialogView lateView = game.ReadDialog();
  EXPECT_EQ(lateView.header, earlyView.header);
  EXPECT_EQ(lateView.body, earlyView.body);
  EXPECT_EQ(lateView.buttons, earlyView.buttons);
  // The height is compared exactly, where the dump rounds it.
  EXPECT_EQ(lateView.panelHeight, earlyView.panelHeight);
}

TEST_F(ScenarioDialogFirstUseTest, DialogsKeepTheOrderTheirScenariosWereMadeIn) {
  auto first = MakeChoices("A", 1, journal);
  auto second = MakeChoices("B", 1, journal);
  auto third = MakeChoices("C", 1, journal);
  // The link is set while the first scenario has no view yet; the last check of this test depends
  // on that order.
  first->SetNextScenario(second);
  // The top-level objects exist from construction on, so their addresses can be noted before any
  // view is built.
  const std::vector<const SceneObject*> made = {first->ScenarioAlertPrefab.Get(), second->ScenarioAlertPrefab.Get(),
                                                third->ScenarioAlertPrefab.Get()};

  // Used in another order than made: each view is built inside its own top-level object.
  game.Open(third);
  ASSERT_NE(first->AlertView(), nullptr);
  auto fourth = MakeChoices("D", 1, journal);
  // These are the same addresses in the same order, so building the views out of turn neither
  // replaced nor moved a top-level object.
  EXPECT_EQ(CanvasOrderOf(made), made);
  EXPECT_EQ(Canvas().Children().back().get(), fourth->ScenarioAlertPrefab.Get());
  EXPECT_EQ(third->AlertView()->TopLevelObject(), made[2]);
  EXPECT_EQ(first->AlertView()->TopLevelObject(), made[0]);
  // A view built after the chain was set knows the next scenario, as one built at once was told.
  EXPECT_EQ(first->AlertView()->NextScenario, second);
}

TEST_F(ScenarioDialogFirstUseTest, AScenarioDroppedUnusedLeavesNoDialogBehind) {
  const size_t canvasChildren = Canvas().Children().size();
  const int panels = PanelsInScene();
  const struct {
    const char* how;
    bool used;
  } cases[] = {{"never used", false}, {"view asked for", true}};
  // Both cases run in one scene against the counts taken above, so the second starts level only if
  // the first left nothing behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto candidate = MakeChoices("A", 1, journal);
    ASSERT_TRUE(candidate->ScenarioAlertPrefab);
    // The place among the dialogs is taken in both cases, used or not; only the panel count below
    // differs, by 0 for the unused one and 1 for the used one.
    EXPECT_EQ(Canvas().Children().size(), canvasChildren + 1);
    if (c.used) {
      ASSERT_NE(candidate->AlertView(), nullptr);
    }
    EXPECT_EQ(PanelsInScene(), panels + (c.used ? 1 : 0));
    candidate->Destroy();
    // The handle is empty right after Destroy, before another frame has run.
    EXPECT_FALSE(candidate->ScenarioAlertPrefab);
    // Once destroyed, a scenario does not build its dialog anew when its view is asked for.
    EXPECT_EQ(candidate->AlertView(), nullptr);
    // A frame runs before the counts are read, to let the scene take the destroyed object out of
    // its tree.
    game.Harness().AdvanceFrames(1);
    EXPECT_EQ(Canvas().Children().size(), canvasChildren);
    EXPECT_EQ(PanelsInScene(), panels);
  }
}

}  // namespace
}  // namespace kestrum::test
