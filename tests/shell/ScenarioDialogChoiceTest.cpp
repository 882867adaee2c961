// The way back from a dialog: choices (once, confirmed, with texts), dismissal, closing, chaining and
// the interstitial at the end of a chain.
#include <gtest/gtest.h>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLabel.h"
#include "shell/ScenarioAlert.h"
#include "tests/support/ExpectPlatformErrors.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

// Opens dialogs in a game with a living hero, presses their parts and compares the journal, to
// which the recording scenarios write a line when they are shown, chosen or dismissed. One journal
// serves all scenarios of a test, so the order across several dialogs can be checked too. Open
// clears it after showing, so an expected list starts with the reaction to the press. Outcomes and
// following dialogs come only after a fade, hence the Settle or small time steps after each press.
// The derived fixture at the end closes one-dialog chains and counts the interstitials requested.
class ScenarioDialogChoiceTest : public ::testing::Test {
protected:
  ScenarioDialogChoiceTest() { game.NewLife(); }

  std::shared_ptr<RecordingScenario> Scenario(const std::string& tag, int choices) {
    return MakeChoices(tag, choices, journal);
  }

  // Opens the scenario and starts the journal after its own "show" line.
  void Open(const std::shared_ptr<PalimorScenario>& scenario) {
    game.Open(scenario);
    journal->clear();
  }

  TestGame game;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioDialogChoiceTest, EachButtonReportsItsZeroBasedIndex) {
  // The test helpers count buttons from 1, the scenario receives indexes from 0: button 3 must be
  // reported as "choice A 2".
  for (int button = 1; button <= 4; ++button) {
    SCOPED_TRACE(button);
    journal->clear();
    Open(Scenario("A", 4));
    game.ChooseAndSettle(button);
    EXPECT_EQ(*journal, (Journal{"choice A " + std::to_string(button - 1)}));
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(ScenarioDialogChoiceTest, OnlyTheFirstChoiceOfADialogCounts) {
  auto scenario = Scenario("A", 2);
  Open(scenario);
  // A plain pointer is good only while the dialog exists, so all its uses come before Settle lets
  // the fade finish.
  ScenarioAlert* alert = scenario->AlertView();
  // Choose does not wait for the fade, which leaves the dialog still there for the further presses
  // below.
  game.Choose(1);
  // Pressed again during the fade, and asked directly as a stray second press would.
  alert->OnScenarioButtonClick(2);
  alert->ScenarioButtonAction(1);
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"choice A 0"}));
}

TEST_F(ScenarioDialogChoiceTest, AConfirmedChoiceAsksFirstAndRunsOnlyOnYes) {
  // The main menu is open behind the dialog.
  game.Game().MenuButtonClick();
  game.AdvanceSeconds(1);
  auto scenario = Scenario("A", 0);
  // The second argument is the question to confirm, or false for none; the third says whether the
  // choice closes the open panels. It is false here, so the closing seen at the end comes from the
  // confirmation.
  scenario->ChoiceArray.emplace_back("Quit", "Are you sure?", false);
  scenario->ChoiceArray.emplace_back("Stay", false, false);
  Open(scenario);

  game.Choose(1);
  ASSERT_TRUE(game.Fakes().alerts.HasOpenAlert());
  const AlertRequest& alert = game.Fakes().alerts.OpenAlert();
  EXPECT_EQ(alert.title, "Confirm");
  EXPECT_EQ(alert.message, "Are you sure?");
  EXPECT_EQ(alert.positiveButton, "Yes");
  EXPECT_EQ(alert.negativeButton, "Cancel");
  game.ConfirmCancel();
  game.Settle();
  EXPECT_TRUE(journal->empty());
  ASSERT_TRUE(game.HasOpenDialog());
  // Cancelling must leave the choice unmade. Were the flag set as soon as the button is pressed,
  // the dialog would stay open but ignore the second attempt below.
  EXPECT_FALSE(scenario->AlertView()->AlreadyMadeChoice);
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuShownY);

  // The same button asks again after a cancel, and only this Yes runs the outcome.
  game.Choose(1);
  game.ConfirmYes();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"choice A 0"}));
  EXPECT_FALSE(game.HasOpenDialog());
  // A confirmed choice always closes the open panels first.
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuHiddenY);
}

TEST_F(ScenarioDialogChoiceTest, AConfirmationAnsweredAfterTheDialogWentDoesNothing) {
  auto scenario = Scenario("A", 0);
  scenario->ChoiceArray.emplace_back("Quit", "Are you sure?", false);
  Open(scenario);
  game.Choose(1);
  // The dialog goes while its confirmation is still open, so the Yes below reaches a choice whose
  // view no longer exists. It has to be dropped without running the outcome.
  scenario->Destroy();
  game.AdvanceSeconds(0.05);
  game.ConfirmYes();
  EXPECT_TRUE(journal->empty());
}

TEST_F(ScenarioDialogChoiceTest, InputsAndDropDownsReportTrimmedTextsWithTheIndex) {
  auto scenario = Scenario("A", 2);
  scenario->InputFieldArray.resize(2);
  scenario->InputFieldArray[0].StartingContents = "  Ann ";
  scenario->InputFieldArray[1].StartingContents = "Lee";
  scenario->DropDownArray.resize(1);
  scenario->DropDownArray[0].ContentsArray = {"Red", "Green", "Blue"};
  Open(scenario);
  // Typing adds to the starting contents: "Lee" and "son  " make "Leeson  ", which is reported as
  // "Leeson".
  game.TypeIntoInput(1, "son  ");
  game.PickDropdownEntry(0, 2);
  game.ChooseAndSettle(2);
  // The journal line holds the index, the inputs in order, a bar and then the drop-downs. Button 2
  // gives index 1, and entry 2, counted from 0, gives "Blue".
  EXPECT_EQ(*journal, (Journal{"choice A 1 [Ann] [Leeson] | [Blue]"}));
}

TEST_F(ScenarioDialogChoiceTest, OneInputAndNoDropDownStillUsesTheFormWithTexts) {
  auto scenario = Scenario("A", 1);
  scenario->InputFieldArray.resize(1);
  scenario->InputFieldArray[0].StartingContents = "Untouched";
  Open(scenario);
  game.ChooseAndSettle(1);
  // An input that was never edited still reports its starting contents. Nothing follows the bar
  // because there is no drop-down.
  EXPECT_EQ(*journal, (Journal{"choice A 0 [Untouched] |"}));
}

TEST_F(ScenarioDialogChoiceTest, PickingAnotherDropDownEntryPlaysTheDropDownClip) {
  auto scenario = Scenario("A", 1);
  scenario->DropDownArray.resize(1);
  scenario->DropDownArray[0].ContentsArray = {"Red", "Green"};
  Open(scenario);
  // Drops the clip of the dialog's entrance, so the list below holds only what the pick played.
  game.Fakes().sound.Clear();
  game.PickDropdownEntry(0, 1);
  EXPECT_EQ(game.Fakes().sound.PlayedClips(), std::vector<int>{7});
}

TEST_F(ScenarioDialogChoiceTest, TypedMarkupReachesTheScenarioAsPlainText) {
  auto scenario = Scenario("A", 1);
  scenario->InputFieldArray.resize(1);
  Open(scenario);
  game.TypeIntoInput(0, "<b>Bo</b><br>b");
  game.ChooseAndSettle(1);
  ASSERT_EQ(journal->size(), 1u);
  // The scenario may put the received text into any label.
  const std::string line = journal->front();
  // Takes everything between the first opening and the last closing bracket, which is the text
  // exactly as the scenario received it.
  const std::string received = line.substr(line.find('[') + 1, line.rfind(']') - line.find('[') - 1);

  TextLabel label;
  label.SetText("Hello " + received);
  // A working line break tag would give two lines here, and a working bold tag a run of another
  // weight below.
  ASSERT_EQ(label.Lines().size(), 1u);
  for (const TextRun& run : label.Lines().front().runs) EXPECT_EQ(run.weight, FontWeight::Regular);
  // Shown as typed, apart from the zero-width joiners after each '<'.
  std::string shown = label.DisplayedText();
  // The joiner takes three bytes in UTF-8, so three are erased at each find until none is left.
  for (size_t at; (at = shown.find("\xE2\x81\xA0")) != std::string::npos;) shown.erase(at, 3);
  EXPECT_EQ(shown, "Hello <b>Bo</b><br>b");
}

TEST_F(ScenarioDialogChoiceTest, OnlyAChoiceWithTheCollapseFlagClosesThePanels) {
  for (const bool collapse : {false, true}) {
    SCOPED_TRACE(collapse);
    auto scenario = Scenario("A", 0);
    // A plain choice follows its flag, unlike a confirmed one, which closes the panels even when
    // the flag is false.
    scenario->ChoiceArray.emplace_back("Go", false, collapse);
    game.Game().MenuButtonClick();
    game.AdvanceSeconds(1);
    Open(scenario);
    game.ChooseAndSettle(1);
    // Closed at once by the choice, or still open.
    EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"),
                    collapse ? GameManager::kMainMenuHiddenY : GameManager::kMainMenuShownY);
  }
}

TEST_F(ScenarioDialogChoiceTest, DismissingIsForTheDismissButtonAndForTappingBesideAMessage) {
  auto normal = Scenario("A", 1);
  Open(normal);
  // A dialog with choices and no dismiss button has to be answered: a tap beside it neither closes
  // it nor reports anything.
  game.TapBeside();
  game.Settle();
  EXPECT_TRUE(game.HasOpenDialog());
  EXPECT_TRUE(journal->empty());

  auto withDismiss = Scenario("B", 1);
  withDismiss->HasDismissButton = true;
  Open(withDismiss);
  game.Fakes().sound.Clear();
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"dismiss B"}));
  // Pressing down plays the dismiss clip, closing plays its own.
  EXPECT_EQ(game.Fakes().sound.PlayedClips(), (std::vector<int>{6, 9}));
}

TEST_F(ScenarioDialogChoiceTest, TappingBesideAMessageClosesItAndShowsTheNextScenario) {
  auto after = Scenario("B", 1);
  // The third argument is the scenario to show next. A plain PalimorScenario writes nothing to the
  // journal, so only B's line appears there.
  auto message = std::make_shared<PalimorScenario>("Done", "You did it.", after);
  Open(message);
  ASSERT_TRUE(game.ReadDialog().messageStyle);
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"show B"}));
  EXPECT_EQ(game.ReadDialog().header, "B");
}

TEST_F(ScenarioDialogChoiceTest, ClosingRefreshesAtOnceThenAfterTheFadeDismissesRemovesAndShowsNext) {
  auto next = Scenario("B", 1);
  auto first = Scenario("A", 1);
  first->HasDismissButton = true;
  first->SetNextScenario(next);
  Open(first);
  const int refreshes = game.Game().RecordedScreenRefreshCount;
  game.PressDismissButton();
  EXPECT_EQ(game.Game().RecordedScreenRefreshCount, refreshes + 1);
  EXPECT_TRUE(journal->empty());
  // The fade ends between 0.1 and 0.15 seconds. At the first step nothing is reported and the view
  // still exists; at the second the dismissal, the removal and the next scenario have all
  // happened. Only the screen refresh comes before the fade.
  game.AdvanceSeconds(0.1);
  EXPECT_TRUE(journal->empty());
  EXPECT_TRUE(first->ScenarioAlertPrefab);
  game.AdvanceSeconds(0.05);
  EXPECT_EQ(*journal, (Journal{"dismiss A", "show B"}));
  EXPECT_FALSE(first->ScenarioAlertPrefab);
  EXPECT_EQ(game.Game()._currentVisibleScenario_, next);
  // The chain went on with B, so no interstitial was due.
  EXPECT_EQ(game.InterstitialRequests(), 0);
}

TEST_F(ScenarioDialogChoiceTest, ADialogClosesOnceWhateverAsksItAgainDuringTheFade) {
  auto next = Scenario("B", 1);
  auto message = std::make_shared<RecordingScenario>("A", journal);
  // A recording scenario in message style: it closes on a tap beside it, and still writes its
  // dismissal to the journal.
  message->FeedbackStyleScenario = true;
  message->SetNextScenario(next);
  Open(message);
  ScenarioAlert* alert = message->AlertView();
  game.TapBeside();
  // Well inside the fade, so the view still exists and the three further requests really reach it.
  game.AdvanceSeconds(0.05);
  alert->OnModalBackDropClick();
  alert->DismissButtonClick();
  alert->Dismiss();
  game.Settle();
  // Settle has removed the view, so the pointer is cleared before anything can use it.
  alert = nullptr;
  EXPECT_EQ(*journal, (Journal{"dismiss A", "show B"}));
  EXPECT_EQ(game.Fakes().sound.PlayedClips().back(), 15);  // B's entrance; one closing clip before it
}

TEST_F(ScenarioDialogChoiceTest, HandlesToAClosedDialogNeverReachTheDialogsAfterIt) {
  // A closed dialog's storage may well be given to one that follows; what still points into the
  // old one must stay null.
  std::vector<Handle<ScenarioAlert>> views;
  std::vector<Handle<SceneObject>> panels;
  std::vector<Handle<SceneObject>> buttons;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    auto scenario = Scenario("S" + std::to_string(i), 1);
    Open(scenario);
    ScenarioAlert* alert = scenario->AlertView();
    ASSERT_NE(alert, nullptr);
    const Handle<ScenarioAlert> current(alert);
    // The new dialog may lie at the address of an old one. An old handle that compared only
    // addresses would then come alive again, so it must be null and also unequal to the current
    // one.
    for (size_t old = 0; old < views.size(); ++old) {
      EXPECT_EQ(views[old].Get(), nullptr);
      EXPECT_FALSE(views[old] == current);
      EXPECT_EQ(panels[old].Get(), nullptr);
      EXPECT_EQ(buttons[old].Get(), nullptr);
    }
    views.push_back(current);
    panels.push_back(alert->Owner().GetHandle());
    buttons.emplace_back(alert->Part(ScenarioAlert::kButtonNames[0]));
    game.ChooseAndSettle(1);
    EXPECT_EQ(views.back().Get(), nullptr);
    EXPECT_EQ(*journal, (Journal{"choice S" + std::to_string(i) + " 0"}));
    journal->clear();
  }
}

TEST_F(ScenarioDialogChoiceTest, ADismissPressAfterAChoiceDoesNotDismiss) {
  auto scenario = Scenario("A", 1);
  // Without this button the press below would have no effect anyway, and the test would prove
  // nothing.
  scenario->HasDismissButton = true;
  Open(scenario);
  ScenarioAlert* alert = scenario->AlertView();
  game.Choose(1);
  // The choice has already started the closing. A second report would add "dismiss A" to the
  // journal.
  alert->DismissButtonClick();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"choice A 0"}));
}

TEST_F(ScenarioDialogChoiceTest, ResultsInsertedLaterShowFirstThenTheRestOfTheChain) {
  auto rest = Scenario("Rest", 1);
  auto first = Scenario("A", 1);
  first->SetNextScenario(rest);
  first->on_choice = [&](RecordingScenario& self, int) {
    auto a = MakeChoices("ResultA", 1, journal);
    // The new result must take over the rest of the chain before it becomes the next scenario, or
    // Rest would be lost. Starting from A, Rest, the first insertion gives A, ResultA, Rest and
    // the second A, ResultB, ResultA, Rest, so the result inserted last is shown first.
    a->SetNextScenario(self.NextScenario());
    self.SetNextScenario(a);
    auto b = MakeChoices("ResultB", 1, journal);
    b->SetNextScenario(self.NextScenario());
    self.SetNextScenario(b);
  };
  Open(first);
  // Four presses for four dialogs: A, ResultB, ResultA and Rest.
  game.ChooseAndSettle(1);
  game.ChooseAndSettle(1);
  game.ChooseAndSettle(1);
  game.ChooseAndSettle(1);
  EXPECT_EQ(*journal, (Journal{"choice A 0", "show ResultB", "choice ResultB 0", "show ResultA", "choice ResultA 0",
                               "show Rest", "choice Rest 0"}));
  EXPECT_FALSE(game.HasOpenDialog());
}

TEST_F(ScenarioDialogChoiceTest, ThePlainResultMessageIsShownByRefreshAndShow) {
  auto first = Scenario("A", 1);
  first->on_choice = [](RecordingScenario& self, int) { ScenarioKit::InsertResult(self, "Well done", "You won."); };
  Open(first);
  game.ChooseAndSettle(1);
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "Well done");
  EXPECT_EQ(view.body, "You won.");
  // The result is a plain PalimorScenario and is counted under that class name, so showing it from
  // a closing dialog goes through the same counting as any other showing.
  EXPECT_EQ(game.Life().PresentedCountForScenario("PalimorScenario"), 1);
}

TEST_F(ScenarioDialogChoiceTest, NextScenarioSetWhileTheDialogIsOpenDecidesWhatFollows) {
  auto planned = Scenario("Planned", 1);
  auto replacement = Scenario("Replacement", 1);
  auto first = Scenario("A", 1);
  first->SetNextScenario(planned);
  Open(first);
  // The successor is looked up when the dialog closes, not when it opens, so the planned one is
  // never shown.
  first->SetNextScenario(replacement);
  game.ChooseAndSettle(1);
  EXPECT_EQ(journal->back(), "show Replacement");
}

TEST_F(ScenarioDialogChoiceTest, AScenarioWithoutItsViewIgnoresDestroyAndNextScenario) {
  auto first = Scenario("A", 1);
  Open(first);
  game.ChooseAndSettle(1);
  ASSERT_EQ(first->AlertView(), nullptr);
  first->SetNextScenario(Scenario("Late", 1));  // no view to hand it to
  // Asked twice to show that repeating it does no harm once the view has gone; "Late" must not
  // appear either.
  first->Destroy();
  first->Destroy();
  game.Settle();
  EXPECT_EQ(*journal, (Journal{"choice A 0"}));

  // This scenario was never shown but already has its view, and Destroy has to remove that as
  // well.
  auto candidate = Scenario("Dropped", 1);
  candidate->Destroy();
  candidate->Destroy();
  game.Settle();
  EXPECT_FALSE(candidate->ScenarioAlertPrefab);
}

TEST_F(ScenarioDialogChoiceTest, AFailingOutcomeStillClosesItsDialog) {
  auto scenario = Scenario("A", 1);
  scenario->on_choice = [](RecordingScenario&, int) { throw std::runtime_error("outcome failed"); };
  Open(scenario);
  // Must exist before the press, because the exception thrown by the outcome is reported as a
  // platform error during it. The dialog has to close all the same, or the player would be stuck
  // behind it.
  ExpectPlatformErrors expected;
  game.ChooseAndSettle(1);
  EXPECT_FALSE(game.HasOpenDialog());
}

// --- the interstitial at the end of a chain -------------------------------------------------------

class ChainEndInterstitialTest : public ScenarioDialogChoiceTest {
protected:
  void EndAChain() {
    // Nothing is set to follow this scenario, so its choice ends the chain.
    Open(Scenario("End", 1));
    game.ChooseAndSettle(1);
  }
  void AdShownMinutesAgo(int minutes) {
    // Moves the date of the last ad back instead of moving the clock, so each case can pick its
    // own distance.
    game.Game().DateAtLastAdShown = game.Fakes().system.Now() - std::chrono::minutes(minutes);
  }
};

TEST_F(ChainEndInterstitialTest, TheFirstChainEndOfARunIsDue) {
  EndAChain();
  // The request is counted even though no interstitial is loaded, so these tests can check when
  // one is due without showing an ad.
  EXPECT_EQ(game.InterstitialRequests(), 1);
}

TEST_F(ChainEndInterstitialTest, TheFirstChainEndShowsALoadedInterstitialAndTheNextWaitsTenMinutes) {
  game.Fakes().ads.SetInterstitialLoaded(true);
  EndAChain();
  ASSERT_EQ(game.Fakes().ads.Shows().size(), 1u);
  EXPECT_EQ(game.Fakes().ads.Shows()[0].kind, FakeAdNetwork::Kind::Interstitial);
  EXPECT_EQ(game.Game().DateAtLastAdShown, game.Fakes().system.Now());
  game.Fakes().ads.FinishOpenAd(AdOutcome::Closed);
  // Loaded again so that a missing show at nine minutes can only come from the wait. One more
  // minute makes ten, and the second ad appears.
  game.Fakes().ads.SetInterstitialLoaded(true);
  game.AdvanceWallClockMinutes(9);
  EndAChain();
  EXPECT_EQ(game.Fakes().ads.Shows().size(), 1u);
  game.AdvanceWallClockMinutes(1);
  EndAChain();
  EXPECT_EQ(game.Fakes().ads.Shows().size(), 2u);
}

TEST_F(ChainEndInterstitialTest, AChainEndIsDueOnceMisc1WholeMinutesHavePassed) {
  // Misc1 holds the minutes to wait, and ten apply when it is not stored. "abc" and "3.5" are not
  // whole numbers and fall back to ten, so nine minutes are too few; read as 3, "3.5" would have
  // been due. Blanks around a number are accepted, and zero or less makes each chain end due at
  // once.
  const struct {
    const char* misc1;  // nullptr: not stored
    int minutesAgo;
    bool due;
  } cases[] = {{nullptr, 9, false}, {nullptr, 10, true}, {"15", 14, false}, {"15", 15, true},
               {"abc", 9, false},   {"", 10, true},      {"0", 0, true},     {"-5", 0, true},
               {" 3 ", 3, true},    {"3.5", 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.misc1 ? c.misc1 : "(none)") + " after " + std::to_string(c.minutesAgo));
    // All cases share one game, so a value left by the case before must be overwritten or deleted.
    if (c.misc1)
      game.Fakes().preferences.SetString("Misc1", c.misc1);
    else
      game.Fakes().preferences.DeleteKey("Misc1");
    AdShownMinutesAgo(c.minutesAgo);
    // The counter runs on through all cases, so only its growth is compared.
    const int before = game.InterstitialRequests();
    EndAChain();
    EXPECT_EQ(game.InterstitialRequests() - before, c.due ? 1 : 0);
  }
}

TEST_F(ChainEndInterstitialTest, NoInterstitialWhileTheChainGoesOn) {
  auto next = Scenario("B", 1);
  auto first = Scenario("A", 1);
  first->SetNextScenario(next);
  Open(first);
  game.ChooseAndSettle(1);
  EXPECT_EQ(game.InterstitialRequests(), 0);
  game.ChooseAndSettle(1);
  EXPECT_EQ(game.InterstitialRequests(), 1);
}

}  // namespace
}  // namespace kestrum::test
