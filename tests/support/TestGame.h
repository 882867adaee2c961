// The headless game for tests: the controller on the headless back end with fake services, a manual
// clock and a temp data folder; a life built by hand; scenarios opened, read and answered the way a
// player does (clicks at what the screen shows), and the log, the toolbar states and the ad requests
// read back.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "platform/testing/SceneHarness.h"
#include "platform/ui/Color.h"
#include "shell/GameManager.h"

class PalimorLife;
class PalimorScenario;
class PalimorSimHero;
class ScenarioAlert;

namespace kestrum::test {

// What the open dialog shows.
struct DialogBar {
  std::string label;
  float width = 0;      // the coloured bar's width
  float fullWidth = 0;  // the width of a 100 % bar
  Color color;
};
struct DialogInput {
  std::string title;
  std::string text;
};
struct DialogDropdown {
  std::string title;
  std::vector<std::string> entries;
  std::string selected;  // what its caption shows
};
struct DialogView {
  bool messageStyle = false;
  std::string caption;  // the exterior title ("" while hidden)
  bool iconShown = false;
  int iconIndex = -1;
  std::string header;
  std::string body;
  std::string tableMarkup;                                 // the table label's text, tags included
  std::vector<std::pair<std::string, std::string>> table;  // rows as shown: label, value
  std::vector<DialogBar> bars;
  std::vector<std::string> buttons;  // visible choice buttons, top to bottom
  bool dismissButtonShown = false;
  bool footerShown = false;
  std::vector<DialogInput> inputs;
  std::vector<DialogDropdown> dropdowns;
  float panelHeight = 0;
};

class TestGame {
public:
  // Where the new game stands when the constructor returns: past the launch splash (which covers
  // the screen for about 6 s), or at its first frame.
  enum class Launch { PastSplash, AtFirstFrame };

  explicit TestGame(Launch launch = Launch::PastSplash);
  // A game started on what a previous run left in `dataFolder` (moved in as the game's folder).
  TestGame(Launch launch, std::filesystem::path dataFolder);
  // A game whose services `beforeStart` has prepared (stored preferences, say) before it starts.
  TestGame(Launch launch, const std::function<void(FakeServices&)>& beforeStart);
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  GameManager& Game() { return *m_game; }
  SceneHarness& Harness() { return m_harness; }
  FakeServices& Fakes() { return m_fakes; }
  const std::filesystem::path& DataFolderPath() const { return m_folderPath; }

  // --- a life by hand ---------------------------------------------------------------------------
  // A new current life with a living hero of that age and gender, finances at `bankBalance` and the
  // hero registered as the controller's hero.
  PalimorLife& NewLife(int heroAge = 20, int gender = 0, float bankBalance = 0);
  PalimorLife& Life();
  PalimorSimHero& Hero();

  // --- scenarios --------------------------------------------------------------------------------
  // Shows the scenario as a chain's next scenario is shown, then lets the entrance finish.
  void Open(const std::shared_ptr<PalimorScenario>& scenario);
  // The topmost dialog that is open and not closing; null when there is none.
  ScenarioAlert* OpenDialog();
  bool HasOpenDialog() { return OpenDialog() != nullptr; }
  // Throws HarnessError when no dialog is open.
  DialogView ReadDialog();

  // --- answering (clicks at what the screen shows; HarnessError when they cannot reach it) -------
  // Presses choice button 1 to 4.
  void Choose(int button);
  // Presses the button with this text.
  void Choose(const std::string& buttonText);
  // The open native alert's title, message, positive and negative button; empty when none is open.
  std::vector<std::string> OpenAlertTexts();
  // Answers the open "Confirm" alert.
  void ConfirmYes();
  void ConfirmCancel();
  void PressDismissButton();
  // A tap on the backdrop beside the panel.
  void TapBeside();
  void TypeIntoInput(int index, const std::string& text);
  void PickDropdownEntry(int index, int entry);
  // Presses a choice, then lets the closing fade and the next entrance run.
  void ChooseAndSettle(int button);

  // --- time -------------------------------------------------------------------------------------
  void AdvanceSeconds(double seconds) { m_harness.AdvanceSeconds(seconds); }
  // Long enough for any closing fade and entrance to finish.
  void Settle() { m_harness.AdvanceSeconds(0.6); }
  // The wall clock the ad interval is measured on.
  void AdvanceWallClockMinutes(int minutes);

  // --- reading back -----------------------------------------------------------------------------
  std::vector<std::string> LogHistory();
  // The displayed log lines, oldest first: "" for a blank line, "Age: ..." for an age line.
  std::vector<std::string> DisplayedLogLines();
  int InterstitialRequests() { return m_game->RecordedInterstitialRequestCount; }

  // --- the main screen ----------------------------------------------------------------------------
  // Presses and releases the age button where it shows (HarnessError when something covers it).
  void PressAgeButton();
  // The toolbar state the screen shows, read from the toolbar's and the age button's pictures and
  // the visible toolbar buttons; throws HarnessError for a look that matches no state.
  GameManager::ToolbarState ShownToolbarState();
  // Which of the four toolbar buttons are shown.
  std::vector<bool> ShownToolbarButtons();
  // The clips played so far, oldest first; ClearSounds forgets them.
  const std::vector<int>& PlayedClips() { return m_fakes.sound.PlayedClips(); }
  void ClearSounds() { m_fakes.sound.Clear(); }
  // The vertical anchored position of an object of the main scene, by name.
  float PositionY(std::string_view name);
  float PositionX(std::string_view name);
  // Whether the hero bar and the attribute bars are visible (their canvas groups).
  bool HeroBarShown();

private:
  SceneObject& OpenDialogPart(const char* name);
  void StartGame(Launch launch);
  static std::filesystem::path MakeTempFolder();

  FakeServices m_fakes;
  std::filesystem::path m_folderPath;
  std::unique_ptr<FileDataFolder> m_folder;
  SceneHarness m_harness;
  std::unique_ptr<GameManager> m_game;
  GameManager* m_previousController = nullptr;
};

}  // namespace kestrum::test
