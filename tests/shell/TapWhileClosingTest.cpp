// A tap on the toolbar while a dialog or a modal panel fades out after it was closed: the screen
// shows through the fading backdrop, so the tap reaches the button beneath it, at once as after the
// fade (and as after a stall of the app, when the tap comes before the fade could be ticked on).
// While another dialog of the chain follows, the closing one still keeps taps from the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/PalimorScenario.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "shell/GameManager.h"
#include "shell/MCDPanel.h"
#include "shell/ScenarioAlert.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using State = GameManager::ToolbarState;

class TapWhileClosingTest : public ::testing::Test {
protected:
  TapWhileClosingTest() {
    game.NewLife(20);
    game.Game().SetToolBarState(State::GameStarted);
  }

  // The Activities button as a player taps it; true when that opened the activities panel.
  bool TapOpensActivities() {
    game.Harness().ClickAt(CanvasRect(*game.Game().T4Button.Get()).Center());
    game.AdvanceSeconds(1.2);
    const bool opened = game.PositionY("T4Panel") == GameManager::kToolbarPanelShownY;
    if (opened) {
      game.Game().T4BackButtonClick();
      game.AdvanceSeconds(1);
    }
    return opened;
  }

  TestGame game;
};

TEST_F(TapWhileClosingTest, TheToolbarTakesATapWhileAClosedDialogOrPanelFadesOut) {
  const struct {
    const char* what;
    std::function<void()> openAndClose;
  } cases[] = {
      {"a message card tapped away",
       [&] {
         game.Open(std::make_shared<PalimorScenario>("Gym", "You worked out.", nullptr));
         game.TapBeside();
       }},
      {"a dialog's last choice",
       [&] {
         auto dialog = std::make_shared<PalimorScenario>();
         dialog->Title = "Show and Tell";
         dialog->ChoiceArray.emplace_back("My pet frog", false, false);
         game.Open(dialog);
         game.Choose(1);
       }},
      {"the settings panel closed", [&] {
         game.Game().ShowSettingsPanel();
         game.Settle();
         game.Harness().Click(*game.Game().SettingsPanel->CloseButton.Get());
       }},
  };
  ASSERT_TRUE(TapOpensActivities()) << "with nothing over the screen";
  for (const auto& c : cases) {
    for (double into : {0.0, 0.06}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(into) + " s into the fade");
      c.openAndClose();
      if (into > 0) game.AdvanceSeconds(into);
      EXPECT_TRUE(TapOpensActivities());
      game.Settle();
      EXPECT_FALSE(game.HasOpenDialog());
    }
  }
}

TEST_F(TapWhileClosingTest, WhileTheChainGoesOnTheClosingDialogStillBlocks) {
  auto next = std::make_shared<PalimorScenario>("Second", "Then this.", nullptr);
  game.Open(std::make_shared<PalimorScenario>("First", "This first.", next));
  game.TapBeside();
  EXPECT_FALSE(TapOpensActivities());
  ScenarioAlert* shown = game.OpenDialog();
  ASSERT_TRUE(shown);
  EXPECT_EQ(game.ReadDialog().header, "Second");
  game.TapBeside();
  game.Settle();
  EXPECT_TRUE(TapOpensActivities());
}

}  // namespace
}  // namespace kestrum::test
