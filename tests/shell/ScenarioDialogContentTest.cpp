// What a scenario's dialog shows: the copy of the scenario into its view, the panel height rule, the
// table text, the bars and the opening.
#include <gtest/gtest.h>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorScenario.h"
#include "shell/ScenarioAlert.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

// Fills scenarios with contents, opens them and compares what the player would see. ReadDialog
// gives a snapshot of texts, buttons, bars and panel height, while positions and sizes of single
// parts are read from the view itself. Contents are set before the dialog opens, and a later
// change is followed by RefreshScenario, which copies the scenario into its view again. Many
// expected heights are sums of fixed steps, so a changed step shows up in several tests. The last
// tests cover the sounds, the entrance and a dialog that exists but was not shown.
class ScenarioDialogContentTest : public ::testing::Test {
protected:
  ScenarioDialogContentTest() { game.NewLife(); }

  std::shared_ptr<RecordingScenario> Scenario(int choices) { return MakeChoices("A", choices, journal); }

  TestGame game;
  // No test here reads the journal; it is there because the recording scenarios are made with one.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ScenarioDialogContentTest, FiveChoicesShowFourButtonsAndCountFiveForTheHeight) {
  auto five = Scenario(5);
  game.Open(five);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Choice 1", "Choice 2", "Choice 3", "Choice 4"}));
  ASSERT_NE(five->AlertView(), nullptr);
  // The view keeps the full number of choices although it has only four buttons to show them on.
  EXPECT_EQ(five->AlertView()->ScenarioOptions(), 5);
  // The height rule takes the full count: one choice more than four adds one button height.
  EXPECT_NEAR(view.panelHeight, 1180.94 + 190.9, 0.01);
}

TEST_F(ScenarioDialogContentTest, PanelHeightFollowsTheNumberOfChoices) {
  // Each choice from the second on adds 190.9: 608.24, 799.14, 990.04, 1180.94. The step from none
  // to one is half of that, 95.45, so the case of no choices cannot be worked out with the full
  // step.
  const struct {
    int choices;
    double height;
  } cases[] = {{4, 1180.94}, {3, 990.04}, {2, 799.14}, {1, 608.24}, {0, 512.79}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choices);
    // Each case gets its own game, so no dialog opened before can influence the height.
    TestGame fresh;
    fresh.NewLife();
    fresh.Open(MakeChoices("A", c.choices, journal));
    EXPECT_NEAR(fresh.ReadDialog().panelHeight, c.height, 0.01);
  }
}

TEST_F(ScenarioDialogContentTest, BodyTableInputsAndBarsGrowThePanel) {
  auto rich = Scenario(2);
  rich->Body = "Some words";
  rich->TableDictionary.Set("Cost", "$5");
  rich->InputFieldArray.resize(1);
  rich->DropDownArray.resize(1);
  rich->DropDownArray[0].ContentsArray = {"x"};
  rich->BarGraphArray = {GenericBarGraph("Health", 50), GenericBarGraph("Looks", 60)};
  game.Open(rich);
  ScenarioAlert* alert = rich->AlertView();
  ASSERT_NE(alert, nullptr);
  // The heights of text and table depend on the font and the wrapping, so they are read from the
  // laid-out parts instead of being written down.
  const float T = alert->Part(ScenarioAlert::kTextName)->Rect().sizeDelta.y;
  const float B = alert->Part(ScenarioAlert::kTableName)->Rect().sizeDelta.y;
  // A part of no height would let the sum below agree although the part was not laid out.
  ASSERT_GT(T, 0);
  ASSERT_GT(B, 0);
  // Two choices without anything else is 799.14, which includes 25 off for having no bars. Here:
  // plus T and B, minus 90 for bars beside a table, plus 40 for a table under a body, 205 for the
  // input and for the drop-down, and the bar step's 90 for each bar.
  const double expected = 799.14 + 25 + T + B - 90 + 40 + 205 + 205 + 2 * 90;
  EXPECT_NEAR(game.ReadDialog().panelHeight, expected, 0.05);
}

TEST_F(ScenarioDialogContentTest, MessageStyleShowsFooterWithoutCaptionIconButtonsOrDismiss) {
  auto message = std::make_shared<PalimorScenario>("", "", nullptr);
  // The dismiss button and the caption are both asked for here, so the checks below show that the
  // message style overrules them.
  message->HasDismissButton = true;
  message->ExteriorTitle = "Crime";
  game.Open(message);
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "");
  EXPECT_EQ(view.body, "");
  EXPECT_EQ(view.caption, "");
  EXPECT_FALSE(view.iconShown);
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_FALSE(view.dismissButtonShown);
  EXPECT_TRUE(view.footerShown);
  // No buttons and message style: 512.79 - 80, plus the 130 the message look adds when it opens.
  EXPECT_NEAR(view.panelHeight, 512.79 - 80 + 130, 0.01);
}

TEST_F(ScenarioDialogContentTest, IconIsTheCustomPictureWhenSetElseTheClassPicture) {
  auto custom = Scenario(1);
  // Zero is a valid picture, so it must not be taken for "not set".
  custom->CustomEmojiIndex = 0;
  game.Open(custom);
  EXPECT_EQ(game.ReadDialog().iconIndex, 0);

  TestGame other;
  other.NewLife();
  other.Open(Scenario(1));
  // Without a custom picture the icon is looked up by the name of the scenario's class.
  EXPECT_EQ(other.ReadDialog().iconIndex, PalimorEmojiHub::EmojiForScenarioClassName(RecordingScenario::kClassName));
}

TEST_F(ScenarioDialogContentTest, CaptionHeaderAndBodyAreTrimmedAndAnEmptyCaptionKeepsTheLast) {
  auto scenario = Scenario(1);
  scenario->ExteriorTitle = "  Crime ";
  scenario->Title = "\t Caught \n";
  // Only the blanks at both ends go; those between the words stay. The bold tags style the text
  // and are not part of what is read back.
  scenario->Body = "  You were <b>caught</b>.  ";
  game.Open(scenario);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Crime");
  EXPECT_EQ(view.header, "Caught");
  EXPECT_EQ(view.body, "You were caught.");

  scenario->ExteriorTitle = "";
  // An empty caption is skipped when the scenario is copied again, so the label keeps its earlier
  // text and is not blanked.
  scenario->RefreshScenario();
  EXPECT_EQ(game.ReadDialog().caption, "Crime");
}

TEST_F(ScenarioDialogContentTest, AnyEnlargementHeaderBecomesTheTwoLineSurgeryHeader) {
  auto scenario = Scenario(1);
  scenario->Title = "Breast Enlargement";
  game.Open(scenario);
  EXPECT_EQ(game.ReadDialog().header, "Penis Enlargement\nSurgery");
}

TEST_F(ScenarioDialogContentTest, TableRowsAreBoldLabelsWithLineBreaksBetween) {
  const struct {
    std::vector<std::pair<std::string, std::string>> rows;
    std::string markup;
  } cases[] = {
      {{}, ""},
      {{{"Cost", "$5"}}, "<b>Cost:</b> $5"},
      {{{"Cost", "$5"}, {"Bank Balance", "$0"}, {"Age", "3"}},
       "<b>Cost:</b> $5<br><b>Bank Balance:</b> $0<br><b>Age:</b> 3"},
  };
  for (const auto& c : cases) {
    ScenarioTable table;
    for (const auto& [label, value] : c.rows) table.Set(label, value);
    // Rows are joined by breaks, with none after the last. The flag puts one more break in front,
    // even for a table without rows, which then gives just "<br>".
    EXPECT_EQ(ScenarioAlert::TableText(table, false), c.markup);
    EXPECT_EQ(ScenarioAlert::TableText(table, true), "<br>" + c.markup);
  }

  auto scenario = Scenario(1);
  scenario->Body = "Body";
  scenario->TableDictionary.Set("Cost", "$5");
  scenario->TableDictionary.Set("Bank Balance", "$0");
  scenario->TableDictionary.Set("Cost", "$7");  // a label again replaces its value in place
  game.Open(scenario);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Cost", "$7"}, {"Bank Balance", "$0"}}));
}

TEST_F(ScenarioDialogContentTest, RepeatedRefreshesLeaveTheTableWhereTheFirstPutIt) {
  for (const bool withBody : {true, false}) {
    SCOPED_TRACE(withBody);
    auto scenario = Scenario(1);
    if (withBody) scenario->Body = "Body";
    scenario->TableDictionary.Set("Cost", "$5");
    game.Open(scenario);
    const SceneObject* table = scenario->AlertView()->Part(ScenarioAlert::kTableName);
    const float placed = table->Rect().anchoredPosition.y;
    // The table lies 70 lower under a body than without one.
    EXPECT_FLOAT_EQ(placed, withBody ? -20.0f : 50.0f);
    // A shift applied to the current place instead of a fixed one would add up with each refresh,
    // so the place is compared after two more.
    scenario->RefreshScenario();
    scenario->RefreshScenario();
    EXPECT_FLOAT_EQ(table->Rect().anchoredPosition.y, placed);
  }
}

TEST_F(ScenarioDialogContentTest, BarColoursAndLengths) {
  const Color red = ScenarioAlert::m_ColorBarRed;
  const Color orange = ScenarioAlert::m_ColorBarOrange;
  const Color green = ScenarioAlert::m_ColorBarGreen;
  // Both sides of each limit: up to 12 is red, 13 to 30 orange, from 31 green. An inverse bar is
  // coloured by what is missing to 100: 88 counts as 12 and is red, 87 as 13 and is orange, 70 as
  // 30 and is orange, 69 as 31 and is green.
  const struct {
    int percentage;
    bool inverse;
    Color color;
  } cases[] = {{0, false, red},     {12, false, red},    {13, false, orange}, {30, false, orange},
               {31, false, green},  {100, false, green}, {88, true, red},     {87, true, orange},
               {70, true, orange},  {69, true, green},   {0, true, green}};
  auto scenario = Scenario(1);
  for (const auto& c : cases) scenario->BarGraphArray.emplace_back(" Bar " + std::to_string(c.percentage) + " ", c.percentage, c.inverse);
  game.Open(scenario);
  const DialogView view = game.ReadDialog();
  // Must hold before the loop, which uses the same index for the bars and the cases.
  ASSERT_EQ(view.bars.size(), std::size(cases));
  for (size_t i = 0; i < view.bars.size(); ++i) {
    SCOPED_TRACE(cases[i].percentage);
    const DialogBar& bar = view.bars[i];
    EXPECT_EQ(bar.label, "Bar " + std::to_string(cases[i].percentage));
    EXPECT_EQ(bar.color, cases[i].color);
    // The length follows the value itself, inverse or not.
    EXPECT_FLOAT_EQ(bar.width, cases[i].percentage * 0.01f * bar.fullWidth);
  }
}

TEST_F(ScenarioDialogContentTest, OneBarIsRaisedAndFiveBarsGetTheFixedShadow) {
  for (const int bars : {1, 2, 5}) {
    SCOPED_TRACE(bars);
    auto scenario = Scenario(1);
    for (int i = 0; i < bars; ++i) scenario->BarGraphArray.emplace_back("Bar", 50);
    game.Open(scenario);
    ScenarioAlert* alert = scenario->AlertView();
    const SceneObject* area = alert->Part(ScenarioAlert::kBarGraphsName);
    const SceneObject* shadow = alert->Part(ScenarioAlert::kBarShadowName);
    // A single bar sits 150 higher, at -230 instead of -380.
    EXPECT_FLOAT_EQ(area->Rect().anchoredPosition.y, bars == 1 ? -(380.0f - 150) : -380.0f);
    EXPECT_TRUE(shadow->ActiveSelf());
    // The shadow grows by 60 a bar, giving 60 and 120 for the first two cases. Five bars get the
    // fixed 310 and not the 300 that the rule would give.
    EXPECT_FLOAT_EQ(shadow->Rect().sizeDelta.y, bars >= 5 ? 310.0f : 60.0f * bars);
  }
}

TEST_F(ScenarioDialogContentTest, InputsAndDropDownsStartAsTheScenarioSays) {
  auto scenario = Scenario(1);
  scenario->InputFieldArray.resize(2);
  scenario->InputFieldArray[0].Title = "First name";
  scenario->InputFieldArray[0].StartingContents = "Ann";
  scenario->InputFieldArray[1].Title = "Last name";
  scenario->DropDownArray.resize(2);
  scenario->DropDownArray[0].Title = "Colour";
  scenario->DropDownArray[0].ContentsArray = {"Red", "Green", "Blue"};
  // The index counts from 0, so 1 selects "Green".
  scenario->DropDownArray[0].DefaultSelectedIndexZI = 1;
  scenario->DropDownArray[1].Title = "Size";
  scenario->DropDownArray[1].ContentsArray = {"S", "M"};
  scenario->DropDownArray[1].DefaultSelectedIndexZI = 7;  // no such entry: the first
  game.Open(scenario);
  const DialogView view = game.ReadDialog();
  ASSERT_EQ(view.inputs.size(), 2u);
  EXPECT_EQ(view.inputs[0].title, "First name");
  EXPECT_EQ(view.inputs[0].text, "Ann");
  // The second input was given no starting contents and begins empty.
  EXPECT_EQ(view.inputs[1].text, "");
  ASSERT_EQ(view.dropdowns.size(), 2u);
  EXPECT_EQ(view.dropdowns[0].title, "Colour");
  EXPECT_EQ(view.dropdowns[0].selected, "Green");
  EXPECT_EQ(view.dropdowns[1].selected, "S");

  ScenarioAlert* alert = scenario->AlertView();
  // The other places are measured from the first input: the second input is 210 lower, and the
  // drop-downs are 151 and 361 lower, again 210 apart.
  const float y0 = alert->InstantiatedInputs[0]->Rect().anchoredPosition.y;
  EXPECT_FLOAT_EQ(alert->InstantiatedInputs[1]->Rect().anchoredPosition.y, y0 - 210);
  EXPECT_FLOAT_EQ(alert->InstantiatedDropdowns[0]->Rect().anchoredPosition.y, y0 - 151);
  EXPECT_FLOAT_EQ(alert->InstantiatedDropdowns[1]->Rect().anchoredPosition.y, y0 - 151 - 210);
}

TEST_F(ScenarioDialogContentTest, OpeningPlaysTheClipOfItsStyle) {
  // A custom clip of -1 means none, and the style decides: 15 for a normal dialog, 8 for a
  // message. A custom clip replaces that one and is not added to it, so the list has a single
  // entry in each case.
  const struct {
    bool message;
    int customClip;
    int played;
  } cases[] = {{false, -1, 15}, {true, -1, 8}, {false, 5, 5}, {true, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.played);
    auto scenario = Scenario(c.message ? 0 : 1);
    scenario->FeedbackStyleScenario = c.message;
    scenario->CustomSoundFileIndex = c.customClip;
    // Removes the sounds of the previous case, which the same fake has recorded.
    game.Fakes().sound.Clear();
    game.Open(scenario);
    EXPECT_EQ(game.Fakes().sound.PlayedClips(), std::vector<int>{c.played});
  }
}

TEST_F(ScenarioDialogContentTest, WithSoundsOffNothingPlays) {
  // The preference changes while the game is already running, so it has to be looked up when a
  // clip is due.
  game.Fakes().preferences.SetInt("SoundVolume", 0);
  game.Open(Scenario(1));
  EXPECT_TRUE(game.Fakes().sound.PlayedClips().empty());
}

TEST_F(ScenarioDialogContentTest, EntranceSlidesTheNormalPanelAndGrowsTheMessage) {
  auto normal = Scenario(1);
  // Measured before any time passes, so the start of the entrance is seen: the panel begins at
  // 1204 and slides to 0.
  PalimorScenario::ShowScenarioOfAnyClass(normal);
  SceneObject& panel = normal->AlertView()->Owner();
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.y, 1204);
  game.Settle();
  EXPECT_FLOAT_EQ(panel.Rect().anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(normal->ScenarioAlertPrefab->Rect().anchoredPosition.y, 0);

  auto message = std::make_shared<PalimorScenario>("Done", "", nullptr);
  PalimorScenario::ShowScenarioOfAnyClass(message);
  SceneObject& messagePanel = message->AlertView()->Owner();
  EXPECT_FLOAT_EQ(messagePanel.Rect().scale.x, 0);
  game.Settle();
  // A message grows in place from nothing and comes to rest at 0.6, not at full size.
  EXPECT_FLOAT_EQ(messagePanel.Rect().scale.x, 0.6f);
}

TEST_F(ScenarioDialogContentTest, AHiddenDialogNeitherShowsNorBlocksTheScreen) {
  // Making a scenario already creates its view. It is never shown here, so it has to stay out of
  // the way by itself.
  auto candidate = Scenario(1);
  game.AdvanceSeconds(0.1);
  EXPECT_FALSE(game.HasOpenDialog());
  // The dialog waits below the screen with its backdrop off, so taps reach the main screen.
  EXPECT_FLOAT_EQ(candidate->ScenarioAlertPrefab->Rect().anchoredPosition.y, -2000);
  // Asks what a tap at this point would reach. Nothing, or a part of the main screen, is fine;
  // only the waiting dialog's backdrop would swallow the tap.
  SceneObject* hit = game.Harness().GetRuntime().GetEvents().HitAt({540, 960});
  EXPECT_TRUE(hit == nullptr || hit->Name() != ScenarioAlert::kBackDropName);
}

}  // namespace
}  // namespace kestrum::test
