// The one main-screen controller of the run, reachable from everywhere as GameManager::Inst: the
// current life, hero, past and visible scenario, the mission counters, the custom persons, the main
// screen's widgets and templates, and the screen services the engine calls. The scene itself is built
// by MainSceneBuilder; each concern's operations live in a file of their own beside this one.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorMissionVars.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Color.h"
#include "platform/ui/PictureList.h"
#include "shell/CustomPerson.h"

namespace kestrum {
class Image;
class Runtime;
class SceneObject;
class ScrollRect;
class TextLabel;
}  // namespace kestrum

class PalimorScenario;
class PalimorSimHero;
class PalimorSimPast;
class SoundManager;

class GameManager {
public:
  enum class ToolbarState : int { Init = 0, GameStarted = 1, Death = 2, Prison = 3 };
  enum class ToolbarPanel : int { Occupation = 0, Assets = 1, Relationships = 2, Activities = 3, MainMenu = 4, None = 5 };
  enum class HeroLogEventType : int { AgeLog = 0, EventLog = 1, BlankLog = 2, AgeLogWithOne = 3 };
  enum class BankBalanceTransactionType : int { IncreaseBalance = 0, DecreaseBalance = 1, SetBalance = 2 };
  enum class VisibleHeroAttr : int { Happiness = 0, Health = 1, Smarts = 2, Looks = 3 };

  // The remotely configured advertising settings, read from the preference store.
  struct Semaphore {
    // Minutes between interstitials: the stored "Misc1" text as a whole number (a negative one as it
    // is); 10 when the key is missing or holds anything else.
    static int Misc1();
  };

  // Builds the main scene into the runtime's scene (MainSceneBuilder). The services must outlive
  // the controller.
  GameManager(kestrum::Runtime& runtime, kestrum::PlatformServices services);
  // A bare controller: the state fields only, no scene and no services (tests of the catalogue and
  // the model that need no screen). Screen operations do nothing on it.
  GameManager();
  ~GameManager();
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // Start-up before the first frame: makes this the controller of the run (Inst), creates the
  // mission counters and sets the toolbar to Init.
  void Start();

  // Set by Start, before any life exists; null before that. Reach it afresh each time, never store it.
  static inline GameManager* Inst = nullptr;

  bool HasScreen() const { return m_runtime != nullptr; }
  // These three throw std::logic_error on a bare controller.
  kestrum::Runtime& GetRuntime() const;
  const kestrum::PlatformServices& Services() const;
  ::SoundManager& Sounds() const;

  // --- state ---------------------------------------------------------------------------------
  std::shared_ptr<PalimorMissionVars> _MissionVarsPalimor_;
  std::shared_ptr<PalimorLife> _currentLife_;
  // The latest hero and past made: whoever makes one (a new life, the save reader) stores it here
  // right after making it. Never null while a life is stepped.
  std::shared_ptr<PalimorSimHero> _hero_;
  std::shared_ptr<PalimorSimPast> _past_;
  // The scenario whose dialog is open; choices and dismissals go to it.
  std::shared_ptr<PalimorScenario> _currentVisibleScenario_;
  std::vector<std::shared_ptr<CustomPerson>> CustomPersonArray;
  // Raised while the saved log is replayed: new lines then scroll into view at once.
  bool IsRestoringLog = false;
  // When the last interstitial or rewarded ad of the run was shown; the earliest date before that.
  std::chrono::system_clock::time_point DateAtLastAdShown = std::chrono::system_clock::time_point::min();

  // --- widgets, templates and picture lists of the main scene ---------------------------------
  kestrum::Handle<kestrum::TextLabel> HeroBankBalanceLabel;
  kestrum::Handle<kestrum::TextLabel> HeroNameLabel;
  kestrum::Handle<kestrum::TextLabel> HeroOccupationLabel;
  kestrum::Handle<kestrum::Image> HeroNationalityEmoji;
  kestrum::Handle<kestrum::Image> HeroOccupationEmoji;
  kestrum::Handle<kestrum::SceneObject> HeroHappinessBarGraph;
  kestrum::Handle<kestrum::SceneObject> HeroHealthBarGraph;
  kestrum::Handle<kestrum::SceneObject> HeroSmartsBarGraph;
  kestrum::Handle<kestrum::SceneObject> HeroLooksBarGraph;
  kestrum::Handle<kestrum::SceneObject> HeroHappinessAlertIcon;
  kestrum::Handle<kestrum::SceneObject> HeroHealthAlertIcon;
  kestrum::Handle<kestrum::SceneObject> HeroSmartsAlertIcon;
  kestrum::Handle<kestrum::SceneObject> HeroLooksAlertIcon;
  kestrum::Handle<kestrum::ScrollRect> LogScroll;
  kestrum::Handle<kestrum::SceneObject> LogContent;
  std::shared_ptr<kestrum::Template> AgeLogTemplate;
  std::shared_ptr<kestrum::Template> EventLogTemplate;
  std::shared_ptr<kestrum::Template> BlankLogTemplate;
  std::shared_ptr<kestrum::Template> ScenarioAlertTemplate;
  std::shared_ptr<kestrum::PictureList> Emojis;
  std::shared_ptr<kestrum::PictureList> T1ButtonImages;
  std::shared_ptr<kestrum::PictureList> ScenarioButtonImages;

  const kestrum::Color m_ColorNavy = kestrum::Color::Rgba8(39, 89, 125);
  const kestrum::Color m_ColorGreen = kestrum::Color::Rgba8(69, 149, 61);
  const kestrum::Color m_ColorRed = kestrum::Color::Rgba8(228, 30, 20);
  const kestrum::Color m_ColorGreyDisabled = kestrum::Color::Rgba8(185, 185, 185);
  const kestrum::Color m_ColorBarGreen = kestrum::Color::Rgba8(38, 155, 57);
  const kestrum::Color m_ColorBarOrange = kestrum::Color::Rgba8(233, 120, 46);
  const kestrum::Color m_ColorBarRed = kestrum::Color::Rgba8(156, 48, 34);
  const kestrum::Color m_ColorBarGrey = kestrum::Color::Rgba8(134, 134, 134);
  float m_defaultBarSizeDeltaX = 0;
  float m_defaultBarSizeDeltaY = 0;

  // --- the life-log view (GameManagerLogView.cpp) ----------------------------------------------
  // Shows one line under "LogContent" and records it in the current life's history.
  void AppendToLog(HeroLogEventType logType, const std::string& prompt);
  // "Age: " + the hero's age + plusYears + " year" (for 1) or " years"; records nothing.
  void AppendAgeLog(int plusYears);
  void AppendAgeLogExactYear(int years);

  // --- hero bar: bank balance and attribute bars (GameManagerHeroBar.cpp) ----------------------
  void SetBankBalance(BankBalanceTransactionType transactionType, int amount);
  void SetHeroHappiness(int percentage);
  void SetHeroHealth(int percentage);
  void SetHeroSmarts(int percentage);
  void SetHeroLooks(int percentage);
  void SetHeroBarWidth(int percentage, kestrum::SceneObject& bar, VisibleHeroAttr attr);

  // --- dialogs (GameManagerDialogs.cpp) --------------------------------------------------------
  // A new dialog object from the dialog template at (0, -2000), below the screen, not yet parented
  // under the canvas. Null when the scene has no dialog template.
  kestrum::SceneObject* InstantiateScenarioObject();
  // The current life's screen refresh (PalimorLifeInterface::RefreshUI), when a life exists.
  void RefreshScreen();

  // --- screens that later steps build: recorded calls for now ----------------------------------
  void SetToolBarState(ToolbarState state);
  void CollapseAllLists();
  // Asks the ad manager for an interstitial.
  void ShowInterstitialAd();
  std::vector<ToolbarState> RecordedToolbarStates;
  int RecordedCollapseAllListsCount = 0;
  int RecordedInterstitialRequestCount = 0;
  int RecordedScreenRefreshCount = 0;

private:
  kestrum::SceneObject* AlertIconFor(VisibleHeroAttr attr) const;

  kestrum::Runtime* m_runtime = nullptr;
  std::optional<kestrum::PlatformServices> m_services;
  std::unique_ptr<::SoundManager> m_sounds;
};
