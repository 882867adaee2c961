// The main screen driven as a player does: start-up with and without a saved life, the age button
// and its cool-down, new lives from the menu with their confirmation and interstitial, the toolbar
// states, panel navigation, the hero bar's taps, settings, the modal and obituary panels, the
// splash, and saving on pause and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimPersonName.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ResourceLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/MCDPanel.h"
#include "shell/Obituary.h"
#include "tests/support/ExpectPlatformErrors.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using State = GameManager::ToolbarState;

// Makes a fresh folder for TestGame to start on. The pointer separates two cases a plain string
// could not: null leaves the folder without a save, while a pointer to an empty string creates a
// save of 0 bytes.
std::filesystem::path FolderWithSaveFile(const std::string* bytes) {
  // mkdtemp replaces the six X's in place, so the path is built as a writable string that holds
  // the real name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-save-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
  // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
  // before the caller starts a game on the folder.
  if (bytes) std::ofstream(std::filesystem::path(pattern) / "gamedatainfo", std::ios::binary) << *bytes;
  return pattern;
}

// A file that is missing or can't be opened reads as an empty string, so comparing the result with
// non-empty bytes also proves that the file is there.
std::string ReadFileAt(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The data folder of a run that paused with a 30-year-old hero, dead or alive, free or in prison,
// with a short log.
std::filesystem::path FolderOfARunThatPaused(bool alive, bool inPrison) {
  TestGame game;
  PalimorLife& life = game.NewLife(30);
  life.Hero->Alive = alive;
  if (inPrison) life.Hero->Occupation = std::make_shared<PalimorSimOccupationPrisoner>();
  // This is the stored form, in which an age line is a bare number. On replay "0" shows as "Age: 0
  // years" and "29" as "Age: 30 years".
  life.LifeLog->EntireLogHistory = {"", "0", "I was born.", "", "", "29", "I went to prison."};
  // Pausing with a life in place is what writes the save, so hero and log must be complete before
  // this call.
  game.Game().OnApplicationPause(true);
  // The copy gets its own name, so the next run starts from it and not from the folder of the game
  // that is still running here. Without the recursive option, copy takes only the files directly
  // in the folder.
  const std::filesystem::path kept = game.DataFolderPath().string() + "-kept";
  std::filesystem::copy(game.DataFolderPath(), kept);
  return kept;
}

// All three cases count as having no save rather than a damaged one. Each gets its own game,
// because the press at the end of the loop body creates a life.
TEST(MainScreenStartTest, ASaveFileOfNoneZeroOrOneByteStartsWithOnlyTheAgeButton) {
  const std::string empty;
  const std::string nil(1, '\xC0');
  const struct {
    const char* what;
    const std::string* bytes;
  } cases[] = {{"no file", nullptr}, {"0 bytes", &empty}, {"1 byte", &nil}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(TestGame::Launch::PastSplash, FolderWithSaveFile(c.bytes));
    EXPECT_EQ(game.Game()._currentLife_, nullptr);
    EXPECT_EQ(game.ShownToolbarState(), State::Init);
    EXPECT_FALSE(game.HeroBarShown());
    EXPECT_TRUE(game.DisplayedLogLines().empty());
    // The file is left as it was.
    const auto path = game.DataFolderPath() / "gamedatainfo";
    // Holds both ways: a start must neither delete the short file it was given nor create one
    // where there was none.
    EXPECT_EQ(std::filesystem::exists(path), c.bytes != nullptr);
    // The first press makes a random newborn, plays the birth sound and writes the birth lines.
    game.PressAgeButton();
    const auto& life = game.Game()._currentLife_;
    ASSERT_NE(life, nullptr);
    ASSERT_NE(life->Hero, nullptr);
    EXPECT_TRUE(life->Hero->Alive);
    EXPECT_EQ(life->Hero->Age, 0);
    // The manager and the life must share one hero object; with two copies, a change made through
    // one would not show in the other.
    EXPECT_EQ(game.Game()._hero_, life->Hero);
    // Clip 0 belongs to the press down and clip 1 to the birth, in that order.
    EXPECT_EQ(game.PlayedClips(), (std::vector<int>{0, 1}));
    EXPECT_EQ(game.ShownToolbarState(), State::GameStarted);
    EXPECT_TRUE(game.HeroBarShown());
    ASSERT_GE(game.DisplayedLogLines().size(), 3u);
    EXPECT_EQ(game.DisplayedLogLines()[1], "Age: 0 years");
  }
}

// Death outranks prison: the hero who died in prison gets the Death state, not Prison. Only the
// living, free hero has all four toolbar buttons; the other three cases keep just the first.
TEST(MainScreenStartTest, ASavedLifeStartsInTheStateOfItsHeroWithItsLogReplayed) {
  const struct {
    const char* what;
    bool alive;
    bool inPrison;
    State state;
    std::vector<bool> buttons;
  } cases[] = {{"living and free", true, false, State::GameStarted, {true, true, true, true}},
               {"in prison", true, true, State::Prison, {true, false, false, false}},
               {"dead", false, false, State::Death, {true, false, false, false}},
               {"dead in prison", false, true, State::Death, {true, false, false, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game(TestGame::Launch::PastSplash, FolderOfARunThatPaused(c.alive, c.inPrison));
    ASSERT_NE(game.Game()._currentLife_, nullptr);
    EXPECT_EQ(game.Game()._hero_.get(), game.Game()._currentLife_->Hero.get());
    EXPECT_EQ(game.ShownToolbarState(), c.state);
    EXPECT_EQ(game.ShownToolbarButtons(), c.buttons);
    EXPECT_TRUE(game.HeroBarShown());
    // Blank, birth age 0, the event, two blanks, the age line of the year from 29.
    EXPECT_EQ(game.DisplayedLogLines(),
              (std::vector<std::string>{"", "Age: 0 years", "I was born.", "", "", "Age: 30 years", "I went to prison."}));
    // The replay converts lines for display only. If it wrote "Age: 30 years" back into the
    // history, the next save would no longer hold the bare number that a replay starts from.
    EXPECT_EQ(game.LogHistory(), (std::vector<std::string>{"", "0", "I was born.", "", "", "29", "I went to prison."}));
  }
}

TEST(MainScreenStartTest, ADamagedSaveFileLoadsNothingAndStaysInPlace) {
  // The escape \x01 ends at the g, which is not a hex digit, so this is nine bytes. A following
  // letter from a to f would have been read as part of the escape.
  const std::string damaged = "\x8F\x01garbage";
  TestGame game(TestGame::Launch::PastSplash, FolderWithSaveFile(&damaged));
  EXPECT_EQ(game.Game()._currentLife_, nullptr);
  EXPECT_EQ(game.ShownToolbarState(), State::Init);
  // Reads the bytes back after the start, since a failed load must not rewrite or shorten the
  // file.
  std::ifstream file(game.DataFolderPath() / "gamedatainfo", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), damaged);
}

TEST(MainScreenStartTest, TheDeadHerosNextAgeButtonPressStartsANewLifeWithoutConfirmation) {
  TestGame game(TestGame::Launch::PastSplash, FolderOfARunThatPaused(false, false));
  // Holding the old life keeps its address in use, so the inequality below can't fail or pass by
  // chance through a new life placed at the same address.
  std::shared_ptr<PalimorLife> saved = game.Game()._currentLife_;
  ASSERT_NE(saved, nullptr);
  game.PressAgeButton();
  EXPECT_FALSE(game.Fakes().alerts.HasOpenAlert());
  EXPECT_NE(game.Game()._currentLife_, saved);
  EXPECT_EQ(game.ShownToolbarState(), State::GameStarted);
}

// The waits add up to 3.2, 5.4 and 6.1 seconds, so each check falls just after a stage of the
// splash has begun or ended.
TEST(MainScreenStartTest, TheSplashCoversTheScreenForSixSecondsThenRemovesItself) {
  TestGame game(TestGame::Launch::AtFirstFrame);
  SceneObject* splash = game.Harness().TryFind("Splash");
  ASSERT_NE(splash, nullptr);
  // The harness refuses a press that another object would receive. The same call succeeds at the
  // end of the test, once the splash has gone.
  EXPECT_THROW(game.PressAgeButton(), HarnessError) << "the splash takes the press";
  game.AdvanceSeconds(3.2);
  SceneObject* logo = game.Harness().TryFind("SplashLogo");
  ASSERT_NE(logo, nullptr);
  EXPECT_LT(logo->GetComponent<TextLabel>()->GetColor().a, 1.0f) << "fading from 3 s";
  game.AdvanceSeconds(2.2);  // 5.4 s: the swimmer and the logo are gone, the disclaimer shows
  EXPECT_EQ(game.Harness().TryFind("Sperm"), nullptr);
  EXPECT_EQ(game.Harness().TryFind("SplashLogo"), nullptr);
  EXPECT_FLOAT_EQ(game.Harness().Find("SplashDisclaimer").GetComponent<TextLabel>()->GetColor().a, 1);
  // 6.1 s in all, just past the splash's six seconds.
  game.AdvanceSeconds(0.7);
  EXPECT_EQ(game.Harness().TryFind("Splash"), nullptr);
  game.PressAgeButton();
  EXPECT_NE(game.Game()._currentLife_, nullptr);
}

TEST(MainScreenAgeButtonTest, TwoPressesWithinTheCooldownActOnce) {
  TestGame game;
  game.PressAgeButton();
  std::shared_ptr<PalimorLife> first = game.Game()._currentLife_;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(game.Harness().Find("AgeButtonBlocker").ActiveSelf());
  // Still inside the 0.3 s cool-down, so the second press must leave the life alone.
  game.AdvanceSeconds(0.25);
  game.PressAgeButton();
  EXPECT_EQ(game.Game()._currentLife_, first) << "ignored within 0.3 s";
  // Now 0.35 s after the first press. The second press, at 0.25 s, did not restart the cool-down,
  // or the blocker would still be up.
  game.AdvanceSeconds(0.1);
  EXPECT_FALSE(game.Harness().Find("AgeButtonBlocker").ActiveSelf());
  // Once the hero is dead, the next press starts another life.
  first->Hero->Alive = false;
  // The hero had to die first: with a living hero a press is a year step, which keeps the same
  // life, and the check below could not tell an accepted press from an ignored one.
  game.PressAgeButton();
  EXPECT_NE(game.Game()._currentLife_, first);
  // Sound 0 plays on every press down, the ignored one included.
  int downs = 0;
  // The comparison adds 1 for each clip 0 and nothing for the others. The presses at 0, 0.25 and
  // 0.35 s make three.
  for (int clip : game.PlayedClips()) downs += clip == 0;
  EXPECT_EQ(downs, 3);
}

TEST(MainScreenAgeButtonTest, ANewLifeAsksForAnInterstitialOneSecondLaterOnlyAfterACompletedLife) {
  for (const int completed : {0, 1}) {
    SCOPED_TRACE(completed);
    TestGame game;
    // Set before the press, because the new life it starts is the one that may ask for the
    // interstitial.
    game.Game().SetLivesCompleted(completed);
    game.PressAgeButton();
    game.AdvanceSeconds(0.9);
    EXPECT_EQ(game.InterstitialRequests(), 0);
    game.AdvanceSeconds(0.2);
    // The count of completed lives doubles as the expected number of requests: none after 0 lives,
    // one after 1. The time is now 1.1 s, against 0.9 s at the check before.
    EXPECT_EQ(game.InterstitialRequests(), completed);
  }
}

TEST(MainScreenAgeButtonTest, LivesCompletedIsStoredOnFirstRead) {
  TestGame game;
  // Must come before the first read, since LivesCompleted itself writes the key.
  EXPECT_FALSE(game.Fakes().preferences.HasKey("LivesCompleted"));
  EXPECT_EQ(game.Game().LivesCompleted(), 0);
  EXPECT_TRUE(game.Fakes().preferences.HasKey("LivesCompleted"));
  game.Game().SetLivesCompleted(3);
  EXPECT_EQ(game.Fakes().preferences.GetInt("LivesCompleted"), 3);
  EXPECT_EQ(game.Game().LivesCompleted(), 3);
}

// Starts each menu test with a living hero of 25 and two completed lives. The completed lives
// matter: without them no interstitial would be due, and a count of 0 after Cancel would prove
// nothing.
class MainScreenMenuTest : public ::testing::Test {
protected:
  MainScreenMenuTest() {
    PalimorLife& life = game.NewLife(25);
    // A fixed name, because the confirmation quotes it in full.
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ada", "Quist", false);
    game.Game().SetToolBarState(State::GameStarted);
    game.Game().SetLivesCompleted(2);
  }

  // Menu, New Life, Random Life: as the player taps them.
  void AskForARandomLife() {
    game.Harness().Click("MenuButton");
    // Gives the menu time to arrive before the next tap, as a player would. There is no wait after
    // the last tap, so callers see the alert or the new life straight away.
    game.AdvanceSeconds(1);
    game.Harness().Click("NewLifeButton");
    game.AdvanceSeconds(0.5);
    game.Harness().Click("RandomLifeButton");
  }

  TestGame game;
};

TEST_F(MainScreenMenuTest, CancelLeavesTheLifeAndTheNewLifePanelAsTheyWere) {
  std::shared_ptr<PalimorLife> before = game.Game()._currentLife_;
  AskForARandomLife();
  // The texts come as title, message, confirming button and cancelling button.
  EXPECT_EQ(game.OpenAlertTexts(),
            (std::vector<std::string>{"Confirm", "Are you sure you want to end the life of Ada Quist", "Yes",
                                      "Cancel"}));
  game.ConfirmCancel();
  // Longer than the one-second delay of the interstitial, so a request left running by the
  // cancelled life would have been counted by now.
  game.AdvanceSeconds(2);
  EXPECT_EQ(game.Game()._currentLife_, before);
  EXPECT_TRUE(game.Harness().Find("NewLifePanel").ActiveSelf());
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuShownY);
  EXPECT_EQ(game.InterstitialRequests(), 0);
}

TEST_F(MainScreenMenuTest, YesClosesEverythingAndStartsANewLifeWithAnInterstitialASecondLater) {
  std::shared_ptr<PalimorLife> before = game.Game()._currentLife_;
  AskForARandomLife();
  game.ConfirmYes();
  EXPECT_NE(game.Game()._currentLife_, before);
  // Checked with no time passed since the answer: the menu jumps to its hidden place instead of
  // sliding there.
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuHiddenY);
  game.AdvanceSeconds(0.5);
  EXPECT_FALSE(game.Harness().Find("NewLifePanel").ActiveSelf());
  EXPECT_EQ(game.InterstitialRequests(), 0);
  // 1.1 s after the answer, just past the delay; at 0.5 s the count was still 0.
  game.AdvanceSeconds(0.6);
  EXPECT_EQ(game.InterstitialRequests(), 1);
}

TEST_F(MainScreenMenuTest, WithoutALivingHeroTheNewLifeNeedsNoConfirmation) {
  game.Hero().Alive = false;
  std::shared_ptr<PalimorLife> before = game.Game()._currentLife_;
  AskForARandomLife();
  EXPECT_FALSE(game.Fakes().alerts.HasOpenAlert());
  EXPECT_NE(game.Game()._currentLife_, before);
}

// The shipped assets, with the countries damaged.
class WithoutCountries final : public ResourceLoader {
public:
  // Gives back text instead of no value, so the asset is found but can't be deciphered, which is a
  // different case from a missing one. Every other name goes to the shipped folders.
  std::optional<std::string> LoadTextAsset(const std::string& name) const override {
    if (name == "ENC_countries") return std::string("damaged beyond deciphering");
    return m_shipped.LoadTextAsset(name);
  }

private:
  FolderResourceLoader m_shipped{FolderResourceLoader::DefaultFolders()};
};

TEST(MainScreenAgeButtonTest, WithoutCountriesTheAlertSaysTheDataIsDamagedOnceAndTheButtonRests) {
  TestGame game;
  // The loader is swapped before the sets are unloaded, so whatever is read next comes through the
  // damaged one. Sets left in memory could hide the damage.
  PalimorDataHub::SetResourceLoader(std::make_shared<WithoutCountries>());
  PalimorDataHub::UnloadAllSets();
  {
    ExpectPlatformErrors errors;
    for (int press = 0; press < 4; ++press) {
      game.PressAgeButton();
      // Only the first press is expected to open an alert, so the answer depends on whether one is
      // open.
      if (game.Fakes().alerts.HasOpenAlert()) game.Fakes().alerts.AnswerPositive();
      // A full second outlasts the 0.3 s cool-down, so none of the four presses is dropped for
      // coming too soon.
      game.AdvanceSeconds(1);
    }
    // One error for four presses: the failure is reported once, not on each attempt.
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"data asset ENC_countries does not decipher"});
  }
  ASSERT_EQ(game.Fakes().alerts.Shown().size(), 1u);
  EXPECT_EQ(game.Fakes().alerts.Shown()[0].message, "The game data is damaged; reinstall the game.");
  EXPECT_EQ(game.Game()._currentLife_, nullptr);
  EXPECT_EQ(game.ShownToolbarState(), State::Init);
  // The menu's new life cannot start one either, and says nothing more.
  game.Game().StartNewRandomLife();
  EXPECT_EQ(game.Fakes().alerts.Shown().size(), 1u);
  EXPECT_EQ(game.Game()._currentLife_, nullptr);

  // The hub's loader is static and would outlast this game, so the damaged one is taken out and
  // the sets read through it are dropped before other tests run.
  PalimorDataHub::SetResourceLoader(nullptr);
  PalimorDataHub::UnloadAllSets();
}

TEST(MainScreenToolbarTest, EachStateShowsItsLook) {
  TestGame game;
  GameManager& gm = game.Game();
  // Prison comes up twice, entered from GameStarted and from Init, and stands last because the
  // unknown state below is checked against it.
  const State states[] = {State::GameStarted, State::Prison, State::Death, State::Init, State::Prison};
  for (State state : states) {
    SCOPED_TRACE(static_cast<int>(state));
    gm.SetToolBarState(state);
    EXPECT_EQ(game.ShownToolbarState(), state);
    // The face of a new life swims; the face of a year step rests.
    const bool newLife = state == State::Init || state == State::Death;
    EXPECT_EQ(game.Harness().LabelText("AgeButtonText"), newLife ? "New Life" : "Age +1");
  }
  // A value outside the named states must be ignored, not treated as a default look.
  gm.SetToolBarState(static_cast<State>(7));
  EXPECT_EQ(game.ShownToolbarState(), State::Prison) << "an unknown state changes nothing";
}

TEST(MainScreenToolbarTest, APanelSlidesUpAfterTheBottomPanelAndBackOnItsBackButton) {
  TestGame game;
  game.NewLife(20);
  game.Game().SetToolBarState(State::GameStarted);
  game.ClearSounds();
  game.Harness().Click("T2Button");
  EXPECT_EQ(game.PlayedClips(), (std::vector<int>{19, 13}));
  // The two slides run one after the other: the bottom panel is down at 0.31 s, and T2Panel is up
  // by 1.06 s.
  game.AdvanceSeconds(0.31);
  EXPECT_FLOAT_EQ(game.PositionY("BottomPanel"), GameManager::kBottomPanelHiddenY);
  EXPECT_FLOAT_EQ(game.Harness().Find("AgeButton").Rect().scale.x, 0.5f);
  game.AdvanceSeconds(0.75);
  EXPECT_FLOAT_EQ(game.PositionY("T2Panel"), GameManager::kToolbarPanelShownY);
  EXPECT_FLOAT_EQ(game.Game().T2PanelHeaderLabel->GetColor().a, 1);

  // The path picks the back button inside T2Panel. On the way back the order reverses: the panel
  // and its header go first, then the bottom panel returns and the age button regains its size.
  game.Harness().Click("T2Panel/NavBar/BackButton");
  game.AdvanceSeconds(0.4);
  EXPECT_FLOAT_EQ(game.PositionY("T2Panel"), GameManager::kToolbarPanelHiddenY);
  EXPECT_FLOAT_EQ(game.Game().T2PanelHeaderLabel->GetColor().a, 0);
  game.AdvanceSeconds(0.31);
  EXPECT_FLOAT_EQ(game.PositionY("BottomPanel"), GameManager::kBottomPanelShownY);
  EXPECT_FLOAT_EQ(game.Harness().Find("AgeButton").Rect().scale.x, 1);
  EXPECT_FLOAT_EQ(game.Game().AgeButton->GetComponent<Image>()->GetColor().a, 1);
}

TEST(MainScreenToolbarTest, NestedListsSlideByOneListAndTheBackButtonStepsBack) {
  TestGame game;
  GameManager& gm = game.Game();
  gm.Links.MakersPage = "https://kestrum.example/";  // the menu shows its Community entry
  gm.MenuButtonClick();
  game.AdvanceSeconds(1);
  game.ClearSounds();
  game.Harness().Click("CommunityButton");
  EXPECT_EQ(game.PlayedClips(), (std::vector<int>{17, 17})) << "once for each list on the stack";
  // Picture 1 stands for a nested list and picture 0 for the top one; the check after stepping
  // back expects 0 again.
  EXPECT_EQ(gm.MainMenuPanelBackButton->GetComponent<Image>()->PictureIndex(), 1);
  // A second tap on the back button while the lists slide is ignored.
  game.AdvanceSeconds(0.1);
  // Called 0.1 s into the slide. Had it counted, the level would have dropped to 0 and the lists
  // would have turned round halfway.
  gm.MenuBackButtonClick();
  EXPECT_EQ(gm.m_menuListLevel, 1);
  game.AdvanceSeconds(0.3);
  // Lists lie 800 apart. One step in moves the main list from 0 to -800 and the Community list
  // from 800 to 0; one step back restores both.
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMainMenu"), -800);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollCommunity"), 0);
  SceneObject& title = *game.Harness().Find("ItemListScrollCommunity").FindChild("HeaderText");
  EXPECT_FLOAT_EQ(title.GetComponent<TextLabel>()->GetColor().a, 1);

  gm.MenuBackButtonClick();
  game.AdvanceSeconds(0.4);
  EXPECT_EQ(gm.m_menuListLevel, 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMainMenu"), 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollCommunity"), 800);
  EXPECT_FLOAT_EQ(title.GetComponent<TextLabel>()->GetColor().a, 0);
  EXPECT_EQ(gm.MainMenuPanelBackButton->GetComponent<Image>()->PictureIndex(), 0);
  // At level 0 there is no list to step back to, so the same button closes the whole menu.
  gm.MenuBackButtonClick();
  game.AdvanceSeconds(0.4);
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuHiddenY);
}

TEST(MainScreenToolbarTest, CollapseAllListsClosesEverythingAtOnce) {
  TestGame game;
  game.NewLife(20);
  GameManager& gm = game.Game();
  gm.SetToolBarState(State::GameStarted);
  gm.ShowAssetsPanelOnClick();
  game.AdvanceSeconds(1.1);
  gm.MenuButtonClick();
  game.AdvanceSeconds(1);
  // Leaves a list slide only 0.1 s old when everything is collapsed, so the call has to cope with
  // movement in progress. No time is advanced afterwards: every position below must be final on
  // return.
  gm.ShowHestrelCommunity();
  game.AdvanceSeconds(0.1);
  gm.CollapseAllLists();
  for (const char* panel : {"T1Panel", "T2Panel", "T3Panel", "T4Panel"})
    EXPECT_FLOAT_EQ(game.PositionY(panel), GameManager::kToolbarPanelHiddenY) << panel;
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuHiddenY);
  EXPECT_FLOAT_EQ(game.PositionY("BottomPanel"), GameManager::kBottomPanelShownY);
  EXPECT_FLOAT_EQ(game.Harness().Find("AgeButton").Rect().scale.x, 1);
  EXPECT_FLOAT_EQ(gm.AgeButton->GetComponent<Image>()->GetColor().a, 1);
  // The headers end fully visible here, unlike after the back button, which leaves a panel's
  // header at alpha 0.
  for (auto* header : {&gm.T1PanelHeaderLabel, &gm.T2PanelHeaderLabel, &gm.MainMenuHeaderLabel})
    EXPECT_FLOAT_EQ((*header)->GetColor().a, 1);
  EXPECT_FALSE(gm.wasListCollapsed);
}

TEST(MainScreenHeroBarTest, BeforeAnyLifeATapDoesNothing) {
  TestGame game;
  game.ClearSounds();
  // The handlers are called directly, so the test doesn't depend on the bar being there to take a
  // tap.
  game.Game().HeroBarMouseDown();
  game.Game().HeroBarClick();
  EXPECT_TRUE(game.PlayedClips().empty());
  EXPECT_FALSE(game.Harness().Find("ObituaryBackdrop").ActiveSelf());
}

TEST(MainScreenHeroBarTest, ADeadHerosBarOpensTheObituary) {
  // Only age 1 takes the singular; 0 is plural like the rest.
  const struct {
    int age;
    const char* subheader;
  } cases[] = {{0, "Aged 0 years"}, {1, "Aged 1 year"}, {2, "Aged 2 years"}, {87, "Aged 87 years"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    TestGame game;
    PalimorLife& life = game.NewLife(c.age);
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ada", "Quist", false);
    life.Hero->Alive = false;
    // The spaces in front and the line break at the end must be trimmed before the text is shown.
    life.ObituaryString = "  Ada Quist lived.\n";
    game.Game().SetHeroBarState(true);
    game.Game().SetToolBarState(State::Death);
    game.ClearSounds();
    game.Harness().Click("HeroBarContainer");
    EXPECT_EQ(game.PlayedClips().front(), 12);
    game.AdvanceSeconds(0.5);
    EXPECT_EQ(game.Harness().LabelText("ObituaryHeader"), "Ada Quist");
    EXPECT_EQ(game.Harness().LabelText("ObituarySubHeader"), c.subheader);
    EXPECT_EQ(game.Harness().LabelText("ObituaryText"), "Ada Quist lived.");
    EXPECT_FLOAT_EQ(game.PositionY("Obituary"), Obituary::kSettledY);
  }
}

TEST(MainScreenPanelsTest, TheObituaryShownTwiceSlidesInFromBelowEachTime) {
  TestGame game;
  // The same object is shown twice, so the second pass proves that closing leaves it ready to
  // start from below again.
  Obituary& obituary = *game.Game().Obituary.Get();
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    obituary.ShowPrepopulated("A", "B", "C");
    EXPECT_FLOAT_EQ(game.PositionY("Obituary"), obituary.m_HiddenPOS_ObituaryPanel);
    EXPECT_FLOAT_EQ(game.PositionY("ObituaryBackdrop"), 0);
    game.AdvanceSeconds(0.26);
    // The slide has reached -670 and the bounce is on its way to -704.
    EXPECT_LT(game.PositionY("Obituary"), Obituary::kSlideInY);
    EXPECT_GT(game.PositionY("Obituary"), Obituary::kSettledY);
    // 0.39 s after showing, when the bounce has come to rest.
    game.AdvanceSeconds(0.13);
    EXPECT_FLOAT_EQ(game.PositionY("Obituary"), Obituary::kSettledY);
    game.Harness().Click("ObituaryCloseButton");
    game.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(game.PositionY("ObituaryBackdrop"), obituary.m_HiddenPOS_BackdropContainer);
  }
  // Parked below, it no longer takes the toolbar's taps.
  game.ClearSounds();
  game.Harness().Click("MenuButton");
  EXPECT_EQ(game.PlayedClips(), (std::vector<int>{14}));
}

TEST(MainScreenPanelsTest, AModalPanelsCloseButtonShowsOnlyOnceThePopHasSettled) {
  TestGame game;
  game.ClearSounds();
  game.Game().ShowSettingsPanel();
  EXPECT_EQ(game.PlayedClips(), (std::vector<int>{15}));
  SceneObject& panel = game.Harness().Find("SettingsPanel/Panel");
  SceneObject& close = game.Harness().Find("SettingsPanel/Panel/CloseButton");
  // The checks fall at 0.17, 0.20 and 0.25 s. At 0.20 s the panel is still larger than its settled
  // scale, and the button must wait until it has shrunk back, so it can't be tapped on a moving
  // panel.
  game.AdvanceSeconds(0.17);
  EXPECT_FALSE(close.ActiveSelf()) << "growing";
  game.AdvanceSeconds(0.03);
  EXPECT_FALSE(close.ActiveSelf()) << "settling";
  EXPECT_GT(panel.Rect().scale.x, MCDPanel::kSettledScale);
  game.AdvanceSeconds(0.05);
  EXPECT_TRUE(close.ActiveSelf());
  EXPECT_FLOAT_EQ(panel.Rect().scale.x, MCDPanel::kSettledScale);

  game.Harness().Click(close);
  EXPECT_EQ(game.PlayedClips().back(), 6);
  game.AdvanceSeconds(0.13);
  EXPECT_FALSE(game.Harness().Find("SettingsPanel").ActiveSelf());
}

TEST(MainScreenSettingsTest, TheSoundTickBoxTurnsSoundsOffAndOnAgain) {
  TestGame game;
  GameManager& gm = game.Game();
  // The first start found no setting: ticked, and 1 stored.
  EXPECT_EQ(gm.SoundsCheck->PictureIndex(), 0);
  // The fallback of -1 keeps a missing key apart from a stored 0 or 1.
  EXPECT_EQ(game.Fakes().preferences.GetInt("SoundVolume", -1), 1);
  EXPECT_EQ(gm.HapticsCheck->PictureIndex(), 1);
  gm.ShowSettingsPanel();
  game.AdvanceSeconds(0.5);

  game.Harness().Click("SoundsRow");
  EXPECT_EQ(gm.SoundsCheck->PictureIndex(), 1);
  EXPECT_EQ(game.Fakes().preferences.GetInt("SoundVolume", -1), 0);
  game.ClearSounds();
  gm.ToolbarButtonMouseDown();
  gm.AgeButtonMouseDown();
  gm.ShowNewLifePanel();
  EXPECT_TRUE(game.PlayedClips().empty()) << "no sound plays while they are off";

  game.Harness().Click("SoundsRow");
  EXPECT_EQ(gm.SoundsCheck->PictureIndex(), 0);
  EXPECT_EQ(game.Fakes().preferences.GetInt("SoundVolume", -1), 1);
  gm.AgeButtonMouseDown();
  EXPECT_EQ(game.PlayedClips(), (std::vector<int>{0}));
}

TEST(MainScreenSettingsTest, TheHapticsTickBoxStaysTicked) {
  TestGame game;
  GameManager& gm = game.Game();
  gm.ShowSettingsPanel();
  game.AdvanceSeconds(0.5);
  // Two taps, because a box that toggled would pass the first check and fail the second.
  for (int tap = 0; tap < 2; ++tap) {
    game.Harness().Click("HapticsRow");
    EXPECT_EQ(gm.HapticsCheck->PictureIndex(), 0);
    EXPECT_EQ(game.Fakes().preferences.GetInt("HapticsNew"), 1);
  }
  EXPECT_FALSE(gm.IsHapticsEnabled());
  EXPECT_EQ(game.Fakes().sound.HapticCount(), 0);
}

TEST(MainScreenSettingsTest, TheVersionLabelNamesTheGameAndItsVersion) {
  TestGame game;
  const std::string text = game.Harness().Find("VersionText").GetComponent<TextLabel>()->Text();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
  // when the label begins with name, version and line break. What follows is left open.
  EXPECT_EQ(text.rfind("Kestrum v" + game.Fakes().system.AppVersion() + "\r\n", 0), 0u) << text;
}

TEST(MainScreenSaveTest, PausedOrQuitBeforeAnyLifeNothingIsWrittenAndTheNextStartLoadsNothing) {
  std::filesystem::path folder;
  {
    TestGame game(TestGame::Launch::PastSplash, FolderWithSaveFile(nullptr));
    // Neither coming back from a pause, nor pausing, nor quitting may create a save while there is
    // no life; an empty file here would be a save of nothing.
    game.Game().OnApplicationPause(false);
    game.Game().OnApplicationPause(true);
    game.Game().OnApplicationQuit();
    EXPECT_FALSE(std::filesystem::exists(game.DataFolderPath() / "gamedatainfo"));
    // Keep the folder for a second start.
    folder = game.DataFolderPath().string() + "-kept";
    // Copied inside the block, while the first game still exists, so the second start works on
    // exactly what that game left behind.
    std::filesystem::copy(game.DataFolderPath(), folder);
  }
  TestGame again(TestGame::Launch::PastSplash, folder);
  EXPECT_EQ(again.Game()._currentLife_, nullptr);
  EXPECT_EQ(again.ShownToolbarState(), State::Init);
}

TEST(MainScreenSaveTest, ADamagedSaveIsKeptAsideBeforeTheFirstSaveOfANewLife) {
  // A save cut short, with three older damaged copies beside it.
  const std::string damaged("\xDE\x00\x43\xA4" "Hero\x8F", 10);
  TestGame game(TestGame::Launch::PastSplash, FolderWithSaveFile(&damaged));
  const std::filesystem::path dir = game.DataFolderPath();
  // Numbers 1 to 3 are taken, so the copy made below must become number 4, and number 1, the
  // oldest, has to go.
  for (int n = 1; n <= 3; ++n) std::ofstream(dir / ("gamedatainfo.damaged-" + std::to_string(n))) << n;
  game.Game().OnApplicationPause(true);
  game.Game().OnApplicationQuit();
  EXPECT_EQ(ReadFileAt(dir / "gamedatainfo"), damaged) << "still in place after a pause and a quit";

  game.PressAgeButton();
  // The first save with a life to write. The damaged bytes move aside before the new ones take
  // their place; the pause and quit above had no life and touched nothing.
  game.Game().OnApplicationPause(true);
  EXPECT_EQ(ReadFileAt(dir / "gamedatainfo.damaged-4"), damaged);
  EXPECT_FALSE(std::filesystem::exists(dir / "gamedatainfo.damaged-1")) << "only the newest few copies stay";
  EXPECT_TRUE(std::filesystem::exists(dir / "gamedatainfo.damaged-2"));
  TestGame restarted(TestGame::Launch::PastSplash, dir);
  ASSERT_NE(restarted.Game()._currentLife_, nullptr) << "the new life's save replaced the damaged one";
}

TEST(MainScreenSaveTest, AFailingSaveOnPauseOrQuitIsLoggedAndPlayGoesOn) {
  TestGame game;
  game.PressAgeButton();
  game.AdvanceSeconds(1);
  // The data folder is gone and a plain file stands in its place: every write fails.
  std::filesystem::remove_all(game.DataFolderPath());
  // A plain file under the folder's name makes any path below it impossible, so the writes fail
  // whatever rights the test runs with.
  std::ofstream(game.DataFolderPath()) << "not a folder";
  ExpectPlatformErrors errors;
  game.Game().OnApplicationPause(true);
  game.Game().OnApplicationQuit();
  // One error for the pause and one for the quit: the first failure doesn't stop the second
  // attempt, and neither throws.
  EXPECT_EQ(errors.Errors().size(), 2u);
  // Play goes on.
  game.PressAgeButton();
  EXPECT_NE(game.Game()._currentLife_, nullptr);
  // Clears away the plain file that took the folder's name.
  std::filesystem::remove(game.DataFolderPath());
}

}  // namespace
}  // namespace kestrum::test
