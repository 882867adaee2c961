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
#include "save/SaveWriter.h"
#include "shell/AppLinks.h"
#include "shell/CustomPerson.h"

namespace kestrum {
class Dropdown;
class Image;
class InputField;
class Runtime;
class SceneObject;
class ScrollRect;
class TextLabel;
class VirtualList;
}  // namespace kestrum

class AchievementBanner;
class AdManager;
class MCDPanel;
class Obituary;
class PalimorDataCountry;
class PalimorScenario;
class PalimorSimHero;
class PalimorSimPast;
class SaveFailureNotice;
class ScenarioAlert;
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
    // Ask for non-personalised ads: true while "GDPR" is missing or holds exactly "1".
    static bool ObserveGDPR();
  };

  // One entry of the achievements catalogue; complete once the store holds 1 under its key.
  struct Achievement {
    Achievement(std::string key, std::string title, std::string description)
        : Key(std::move(key)), Title(std::move(title)), Description(std::move(description)) {}
    std::string Key;
    std::string Title;
    std::string Description;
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
  bool WasCustomPersonListLoaded = false;
  // The stored values of the person last tapped in the custom-people list.
  int selectedEditGender = 0;
  std::string selectedEditFirstName;
  std::string selectedEditLastName;
  // The names the custom-life panel proposed last.
  std::string populatedCustomLife_FirstName;
  std::string populatedCustomLife_LastName;
  // Raised while the saved log is replayed: new lines then scroll into view at once.
  bool IsRestoringLog = false;
  // When the last interstitial or rewarded ad of the run was shown; empty until the first one.
  std::optional<std::chrono::system_clock::time_point> DateAtLastAdShown;
  // The catalogue as last loaded, in its order, and how many of it are complete.
  std::vector<Achievement> AchievementsDictionary;
  int AchievementsCompletedCount = 0;
  AppLinks Links;

  // --- widgets, templates and picture lists of the main scene ---------------------------------
  kestrum::Handle<::AdManager> AdManager;
  kestrum::Handle<AchievementBanner> AchievementBannerGO;
  // Set from AchievementBannerGO at start-up.
  static inline kestrum::Handle<AchievementBanner> PalimorAchievementInterface;
  std::shared_ptr<kestrum::Template> AchievementItemTemplate;
  // The rows' container of "ItemListScrollAchievements".
  kestrum::Handle<kestrum::SceneObject> AchievementsItemList;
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
  std::shared_ptr<kestrum::Template> ItemSpaceTemplate;
  std::shared_ptr<kestrum::Template> ItemCustomPersonTemplate;
  std::shared_ptr<kestrum::Template> ItemAddCustomPersonTemplate;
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
  // "LogContent" lists the lines as a virtual list, which makes objects only for the lines in and
  // near the view, so a log of any length lays out and answers clicks as fast as a short one.
  // Shows one line in the log view and records it in the current life's history.
  void AppendToLog(HeroLogEventType logType, const std::string& prompt);
  // "Age: " + the hero's age + plusYears + " year" (for 1) or " years"; records nothing.
  void AppendAgeLog(int plusYears);
  void AppendAgeLogExactYear(int years);
  // Empties the log view; the history is the life's and stays.
  void ClearLogView();
  // The log view's lines, oldest first; null without a screen.
  kestrum::VirtualList* LogLines() const;
  // Around the replay of a saved history. Each line's glide to the newest line would be stopped by
  // the next line's before any frame moved it, so only the last one starts, when the replay ends.
  void BeginLogReplay();
  void EndLogReplay();

  // --- hero bar: bank balance and attribute bars (GameManagerHeroBar.cpp) ----------------------
  void SetBankBalance(BankBalanceTransactionType transactionType, int amount);
  void SetHeroHappiness(int percentage);
  void SetHeroHealth(int percentage);
  void SetHeroSmarts(int percentage);
  void SetHeroLooks(int percentage);
  void SetHeroBarWidth(int percentage, kestrum::SceneObject& bar, VisibleHeroAttr attr);

  // --- dialogs (GameManagerDialogs.cpp) --------------------------------------------------------
  // A new dialog object at (0, -2000), below the screen, not yet parented under the canvas: the
  // dialog template's top-level object alone, so that a scenario that is never shown (a candidate
  // the year's draw turns away) costs one empty object. Null when the scene has no dialog template.
  kestrum::SceneObject* InstantiateScenarioObject();
  // Fills such an object with the template's backdrop and panel, wired and hidden, as a whole copy
  // of the template would have them. The panel's dialog component; null without a template, or for
  // an object that is gone or already filled.
  ScenarioAlert* BuildScenarioPanel(kestrum::SceneObject& dialog);
  // The current life's screen refresh (PalimorLifeInterface::RefreshUI), when a life exists.
  void RefreshScreen();

  // --- start-up, save file, age button and new lives (GameManager.cpp, GameManagerLives.cpp) --
  // Reads the saved life; without one only the age button shows (see the .cpp for the order).
  void Start();
  void LoadGameState();
  // Makes a life read from the save file current and brings the screen to it: hero bar, toolbar
  // state (Death, Prison or GameStarted), refresh and the replayed log.
  void ShowLoadedLife(std::shared_ptr<PalimorLife> life);
  // The year's save: writes the current life over "gamedatainfo", first keeping aside a damaged
  // file the start found there; without a life it writes nothing. The life is encoded here; the
  // file is written in the background (see SetSaveWriting). The year stands whatever becomes of
  // its save: a failed one, found now or by the writer later, is told to the player once while
  // saves go on failing (SaveFailureNotice), the old file stays, and the next year tries again.
  void SaveGameState();
  // Returns when every save handed to the writer is on disk; throws a failed one's error.
  void WaitUntilSaved();
  // Background (the default) or on the calling thread, for tests that read the file at once.
  void SetSaveWriting(SaveWriting writing);
  // The app's pause (only the change to paused saves) and quit. A failing save is logged (nobody
  // may be there to read a notice) and the game goes on with the old file in place.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  void AgeButtonClick();
  void AgeButtonMouseDown();
  void ResetCooldown();
  // Without a country in the catalogue no life can start: the player is told once that the game
  // data is damaged, and from then on the age button does nothing.
  void CreateNewRandomLife();
  void StartNewRandomLife();
  void CreateNewRandomLifeActionGroup();
  void ShowNewLifePanel();
  void StartLife();
  void DelayShowAd();
  void InitializeAdManager();
  // Asks the ad manager for an interstitial.
  void ShowInterstitialAd();
  // The stored count of completed lives ("LivesCompleted"); reading stores the key as well.
  int LivesCompleted();
  void SetLivesCompleted(int value);

  // --- custom persons (GameManagerCustomPersons.cpp) -------------------------------------------
  // The stored persons, a new list at every call; none on a bare controller.
  std::vector<std::shared_ptr<CustomPerson>> GetSavedCustomPersons() const;
  void ShowCustomPeople();
  void UpdateCustomPersonsList();
  kestrum::SceneObject* InstantiateCustomPersonListSpace();
  void ShowNewCustomPersonPanel();
  void UpdateNewCustomPersonInputs(bool selectionChanged);
  void SaveNewCustomPerson();
  void ShowEditCustomPersonPanel();
  void UpdateEditCustomPersonInputs();
  void SaveEditCustomPerson(bool deletePerson);

  // --- custom lives (GameManagerCustomLife.cpp) --------------------------------------------------
  void ShowNewCustomLifePanel();
  void PopulateCustomLifeUIInputs();
  void UpdateCustomLifeUIInputs(bool playSound);
  void PlayDropDownSound();
  void StartNewCustomLife();
  void CreateNewCustomLifeActionGroup();
  void CreateNewCustomLife();

  // --- toolbar and panels (GameManagerToolbar.cpp) ---------------------------------------------
  void SetToolBarState(ToolbarState state);
  void SetHeroBarState(bool gameStarted);
  void SlideToolbarPanelDown(ToolbarPanel panelToShow);
  void ShowOccupationPanel();
  void ShowAssetsPanel();
  void ShowRelationshipsPanel();
  void ShowActivitiesPanel();
  void SlidePanelUp(kestrum::SceneObject* panel, kestrum::TextLabel* headerLabel, float positionY);
  void CloseOccupationPanel();
  void CloseAssetsPanel();
  void CloseRelationshipsPanel();
  void CloseActivitiesPanel();
  void CloseMainMenuPanel();
  void SlidePanelDown(kestrum::SceneObject* panel, kestrum::TextLabel* headerLabel, float tweenDuration,
                      float headerLabelAlpha);
  void SlidePanelDownMenu(kestrum::SceneObject* panel, kestrum::TextLabel* headerLabel, float tweenDuration,
                          float headerLabelAlpha);
  void SlideToolbarPanelUp();
  void MenuButtonClick();
  void ShowHestrelCommunity();
  void ScrollNestedList(const std::vector<kestrum::Handle<kestrum::SceneObject>>& nestedList, bool scrollToRight,
                        float tweenDuration, float textFadeDuration);
  void OnScrollNestedListAnimationComplete() { m_IsAnimatingListPanel = false; }
  void T1BackButtonClick();
  void T2BackButtonClick();
  void T4BackButtonClick();
  void MenuBackButtonClick();
  void ToggleBackButtonImage(kestrum::Image* button, int listLevel);
  void ToggleBackButtonImage(const kestrum::Handle<kestrum::SceneObject>& backButton, int listLevel);
  void CollapseAllLists();
  void ScrollToTopDelayed(kestrum::ScrollRect* itemScroll);
  void PrepareScrollListToAppear(kestrum::SceneObject* itemList);
  void HeroBarClick();
  void HeroBarMouseDown();
  void ToolbarButtonMouseDown();
  void ToolbarButtonMouseUp();
  void MenuButtonMouseDown();
  // The toolbar buttons' openers. What the panels list is filled in by their own screens.
  void ShowOccupationPanelOnClick();
  void ShowAssetsPanelOnClick();
  void ShowRelationshipsPanelOnClick();
  void ShowActivitiesPanelOnClick();

  // --- the occupation panel (GameManagerOccupationPanel.cpp) ------------------------------------
  // GED shown only without a completed high school; the others disabled once completed.
  void SetEducationListOptionStates();
  // A completed record of that SCHOOL_TYPE in the hero's student history.
  bool DidCompleteSchool(int type) const;
  void ShowEducationOptions();
  void ShowJobsOptions();
  void ShowMilitaryOptions();
  // 3, 11, 12 and 21 to 28 open their application; any other value does nothing.
  void SelectSchool(int schoolType);
  // 1 to 5 open the branch's recruiting office; any other value does nothing.
  void SelectMilitaryBranch(int militaryType);
  // The city's offers of this hero year, best paid first (equal salaries in the market's order).
  void PopulateJobsList();
  // The panel opened straight on the education or the jobs list, at level 0 (back closes it).
  void ShowHigherEducationList();
  void ShowJobsList();

  // --- the assets panel (GameManagerAssetsPanel.cpp) --------------------------------------------
  void ShowMyCars();
  void ShowMyRealEstate();
  // Each first rebuilds the dealer or broker list.
  void PopulateMyCarsList();
  void PopulateMyRealEstateList();
  void PopulateMyCarDealersList();
  void PopulateMyHouseBrokersList();
  // The panel opened straight on the city's car dealers or brokers, at level 0 (back closes it).
  void ShowMyCarDealers();
  void ShowMyHouseBrokers();
  // Dealer 1 to 3 or broker 1 to 2; any other number shows an empty stock under the name.
  void PopulateCarsForSaleList(int index, const std::string& dealerName);
  void PopulateRealEstateForSaleList(int index, const std::string& dealerName);
  void ShowCarsForSaleOptions(const std::string& dealerName);
  void ShowRealEstateForSaleOptions(const std::string& dealerName);

  // --- the relationships panel (GameManagerRelationshipsPanel.cpp) -------------------------------
  // Parents, the partner and the children, then "Find a Date" and "Adopt a Child" for an adult.
  void PopulateRelationshipsList();

  // --- the activities panel (GameManagerActivitiesPanel.cpp) -------------------------------------
  // The nested lists; each ignores taps while lists slide.
  void ShowDoctorsOptions();
  void ShowAltDoctorsOptions();
  void ShowLoveOptions();
  void ShowPlasticSurgeryOptions();
  void ShowRehabOptions();
  void ShowVacationOptions();
  void ShowMindOptions();
  // Each shows its scenario at once. The panel may have stayed open across an answer that changed
  // the hero, so each does nothing unless the hero lives, is free and still meets its entry's
  // condition as the panel would set it now.
  void PullDrivingLicenseScenario();
  void PullSuicideScenario();
  void PullClubbingScenario();
  void PullEmigrateScenario();
  void PullLotteryScenario();
  void PullMovieTheaterScenario();
  void PullSexualityScenario();
  void PullSocialMediaScenario();
  void PullMedicalDoctorScenario();
  void PullWitchDoctorScenario();
  void PullAcupunctureScenario();
  void PullChiroScenario();
  void PullHomeoScenario();
  void PullColonTherScenario();
  void PullFindADateScenario();
  void PullFindAHookupScenario();
  void PullSetupThreesomeScenario();
  void PullGymScenario();
  void PullLibraryScenario();
  void PullMeditationScenario();
  void PullRehabCenterScenario();
  void PullHypnosisScenario();
  void PullAAScenario();
  void PullVacationScenario();
  void PullCruiseScenario();
  // The surgery launchers also do nothing when the procedure has no record for the hero's gender
  // at birth.
  void PullBotoxScenario();
  void PullBreastAugScenario();
  void PullNoseJobScenario();
  void PullTummyTuckScenario();
  void PullLipoScenario();
  void PullEyeLidSurgeryScenario();
  void PullBrazilianButtLiftScenario();
  void PullFaceLiftScenario();
  void PullPenisEnlargementScenario();
  void PullSexChangeScenario();

  // --- list rows (GameManagerListRows.cpp) -------------------------------------------------------
  // An entry with the children "ItemIcon", "ItemText" and "itemNextArrow": a disabled one takes no
  // taps, its pictures greyed and its text in m_ColorGreyDisabled.
  void SetListOptionState(kestrum::SceneObject* item, bool enabled);
  // Each adds a copy of a row template as the last row of its list and returns it; the caller sets
  // up its ListItemGeneral or ListItemWithPrice. Null without a scene.
  kestrum::SceneObject* InstantiateJobListItem();
  kestrum::SceneObject* InstantiateJobListSpace();
  kestrum::SceneObject* InstantiateMyCarItem(bool useButtonStyling);
  kestrum::SceneObject* InstantiateMyCarListSpace();
  kestrum::SceneObject* InstantiateMyCarDealerItem(bool useButtonStyling);
  kestrum::SceneObject* InstantiateCarForSaleItem();
  kestrum::SceneObject* InstantiateMyCarForSaleListSpace();
  kestrum::SceneObject* InstantiateMyRealEstateItem(bool useButtonStyling);
  kestrum::SceneObject* InstantiateMyRealEstateListSpace();
  kestrum::SceneObject* InstantiateMyHouseBrokerItem(bool useButtonStyling);
  kestrum::SceneObject* InstantiateRealEstateForSaleItem();
  kestrum::SceneObject* InstantiateMyRealEstateForSaleListSpace();
  kestrum::SceneObject* InstantiateRelationshipItem(bool useButtonStyling);
  kestrum::SceneObject* InstantiateRelationshipSpace();
  // Removes every row of a list container (the rows leave at the end of the frame).
  static void ClearListRows(const kestrum::Handle<kestrum::SceneObject>& container);

  // --- achievements (GameManagerAchievements.cpp) ----------------------------------------------
  // Loads the whole catalogue afresh and counts the complete entries.
  void LoadAchievements();
  void LoadAchievement(const std::string& key, const std::string& title, const std::string& description);
  bool IsAchievementComplete(const std::string& key) const;
  // The achievements list as a nested list of the main menu; it does not wait for a running slide.
  void ShowAchievements();

  // --- the community and the feedback mail (GameManagerCommunity.cpp) ---------------------------
  // Opens the mail app with the feedback subject, addressed to Links.FeedbackRecipient.
  void SendEmail();
  // Query-value escaping with every blank as "%20" (mail apps show a "+" as it is).
  static std::string MyEscapeURL(const std::string& url);
  // Open the link of Links; nothing when it is empty.
  void OpenStorePage();
  void OpenMakersPage();

  // --- settings (GameManagerSettings.cpp) -------------------------------------------------------
  bool IsSoundsEnabled();
  void ToggleSoundVolume();
  bool IsHapticsEnabled() const { return false; }
  void ToggleHaptics();
  void ShowSettingsPanel();

  int RecordedInterstitialRequestCount = 0;
  int RecordedScreenRefreshCount = 0;

  // --- navigation state ---------------------------------------------------------------------------
  ToolbarPanel m_CurrentSelectedPanel = ToolbarPanel::None;
  bool m_IsAnimatingListPanel = false;
  int m_menuListLevel = 0;
  std::vector<kestrum::Handle<kestrum::SceneObject>> m_NestedScrollList;
  bool wasListCollapsed = false;
  bool cooldown = false;

  // --- the lower screen, panels and modal panels ------------------------------------------------
  // The controller's own screen rectangle; it owns the controller's timers.
  kestrum::Handle<kestrum::SceneObject> ControllerRect;
  kestrum::Handle<kestrum::SceneObject> BottomPanel;
  kestrum::Handle<kestrum::SceneObject> Toolbar;
  kestrum::Handle<kestrum::SceneObject> AgeButton;
  kestrum::Handle<kestrum::SceneObject> AgeButtonBlocker;
  kestrum::Handle<kestrum::SceneObject> T1Button;
  kestrum::Handle<kestrum::SceneObject> T2Button;
  kestrum::Handle<kestrum::SceneObject> T3Button;
  kestrum::Handle<kestrum::SceneObject> T4Button;
  kestrum::Handle<kestrum::SceneObject> MenuButton;
  kestrum::Handle<kestrum::SceneObject> HeroBar;
  kestrum::Handle<kestrum::SceneObject> T1Panel;
  kestrum::Handle<kestrum::SceneObject> T2Panel;
  kestrum::Handle<kestrum::SceneObject> T3Panel;
  kestrum::Handle<kestrum::SceneObject> T4Panel;
  kestrum::Handle<kestrum::SceneObject> MainMenuPanel;
  kestrum::Handle<kestrum::SceneObject> T1PanelBackButton;
  kestrum::Handle<kestrum::SceneObject> T2PanelBackButton;
  kestrum::Handle<kestrum::SceneObject> T3PanelBackButton;
  kestrum::Handle<kestrum::SceneObject> T4PanelBackButton;
  kestrum::Handle<kestrum::SceneObject> MainMenuPanelBackButton;
  kestrum::Handle<kestrum::TextLabel> T1PanelHeaderLabel;
  kestrum::Handle<kestrum::TextLabel> T2PanelHeaderLabel;
  kestrum::Handle<kestrum::TextLabel> T3PanelHeaderLabel;
  kestrum::Handle<kestrum::TextLabel> T4PanelHeaderLabel;
  kestrum::Handle<kestrum::TextLabel> MainMenuHeaderLabel;
  kestrum::Handle<::Obituary> Obituary;
  kestrum::Handle<MCDPanel> NewLifePanel;
  kestrum::Handle<MCDPanel> NewCustomLifePanel;
  kestrum::Handle<MCDPanel> SettingsPanel;
  kestrum::Handle<MCDPanel> NewCustomPersonPanel;
  kestrum::Handle<MCDPanel> EditCustomPersonPanel;
  kestrum::Handle<kestrum::Image> SoundsCheck;
  kestrum::Handle<kestrum::Image> HapticsCheck;
  kestrum::Handle<kestrum::InputField> ScenarioInputFirstName;
  kestrum::Handle<kestrum::InputField> ScenarioInputLastName;
  kestrum::Handle<kestrum::Dropdown> ScenarioDropdownGender;
  kestrum::Handle<kestrum::Dropdown> ScenarioDropdownCountry;
  kestrum::Handle<kestrum::Dropdown> ScenarioDropdownCity;
  kestrum::Handle<kestrum::InputField> ScenarioInputNewFirstName;
  kestrum::Handle<kestrum::InputField> ScenarioInputNewLastName;
  kestrum::Handle<kestrum::Dropdown> ScenarioDropdownNewGender;
  kestrum::Handle<kestrum::InputField> ScenarioInputEditFirstName;
  kestrum::Handle<kestrum::InputField> ScenarioInputEditLastName;
  kestrum::Handle<kestrum::Dropdown> ScenarioDropdownEditGender;
  kestrum::Handle<kestrum::SceneObject> JobsItemList;
  kestrum::Handle<kestrum::SceneObject> RelationshipsItemList;
  kestrum::Handle<kestrum::SceneObject> MyCarsItemList;
  kestrum::Handle<kestrum::SceneObject> MyCarDealersItemList;
  kestrum::Handle<kestrum::SceneObject> CarsForSaleItemList;
  kestrum::Handle<kestrum::SceneObject> MyRealEstateList;
  kestrum::Handle<kestrum::SceneObject> MyHouseBrokersItemList;
  kestrum::Handle<kestrum::SceneObject> RealEstateForSaleItemList;
  kestrum::Handle<kestrum::SceneObject> CustomPersonsList;
  // The education entries of the occupation panel.
  kestrum::Handle<kestrum::SceneObject> GEDButton;
  kestrum::Handle<kestrum::SceneObject> CCButton;
  kestrum::Handle<kestrum::SceneObject> UniButton;
  kestrum::Handle<kestrum::SceneObject> BusiButton;
  kestrum::Handle<kestrum::SceneObject> DenButton;
  kestrum::Handle<kestrum::SceneObject> GradButton;
  kestrum::Handle<kestrum::SceneObject> LawButton;
  kestrum::Handle<kestrum::SceneObject> MedButton;
  kestrum::Handle<kestrum::SceneObject> NursButton;
  kestrum::Handle<kestrum::SceneObject> PharButton;
  kestrum::Handle<kestrum::SceneObject> VetButton;
  // The activities whose enabled state the activities panel sets at each opening.
  kestrum::Handle<kestrum::SceneObject> GoClubButton;
  kestrum::Handle<kestrum::SceneObject> GoDocButton;
  kestrum::Handle<kestrum::SceneObject> WitchDocButton;
  kestrum::Handle<kestrum::SceneObject> AltDocButon;
  kestrum::Handle<kestrum::SceneObject> DriveLicButton;
  kestrum::Handle<kestrum::SceneObject> EmiButton;
  kestrum::Handle<kestrum::SceneObject> LottButton;
  kestrum::Handle<kestrum::SceneObject> LoveButton;
  kestrum::Handle<kestrum::SceneObject> ThreeSomeButton;
  kestrum::Handle<kestrum::SceneObject> MindButton;
  kestrum::Handle<kestrum::SceneObject> GymButton;
  kestrum::Handle<kestrum::SceneObject> LibButton;
  kestrum::Handle<kestrum::SceneObject> MeditationButton;
  kestrum::Handle<kestrum::SceneObject> PlasButton;
  kestrum::Handle<kestrum::SceneObject> RehbButton;
  kestrum::Handle<kestrum::SceneObject> SexuaButton;
  kestrum::Handle<kestrum::SceneObject> VacaButton;
  // Never disabled.
  kestrum::Handle<kestrum::SceneObject> MovButton;
  kestrum::Handle<kestrum::SceneObject> SociaButton;
  // The plastic-surgery entries, shown or hidden at each opening.
  kestrum::Handle<kestrum::SceneObject> BotoxButton;
  kestrum::Handle<kestrum::SceneObject> BrazilButtButton;
  kestrum::Handle<kestrum::SceneObject> BreastAugButton;
  kestrum::Handle<kestrum::SceneObject> EyelidSurButton;
  kestrum::Handle<kestrum::SceneObject> FaceLiftButton;
  kestrum::Handle<kestrum::SceneObject> LipoButton;
  kestrum::Handle<kestrum::SceneObject> NoseJobButton;
  kestrum::Handle<kestrum::SceneObject> PenisEnlargeButton;
  kestrum::Handle<kestrum::SceneObject> SexChangeButton;
  kestrum::Handle<kestrum::SceneObject> TummyTuckButton;
  // The row templates of the panel lists built from the model: general rows plain and
  // button-styled, and priced rows (ItemSpaceTemplate ends each list).
  std::shared_ptr<kestrum::Template> ItemGeneral;
  std::shared_ptr<kestrum::Template> ItemGeneralBlue;
  std::shared_ptr<kestrum::Template> ItemWithMoneyTemplate;
  std::shared_ptr<kestrum::PictureList> ToolbarImages;
  std::shared_ptr<kestrum::PictureList> BackButtonImages;
  std::shared_ptr<kestrum::PictureList> CheckboxImages;
  std::shared_ptr<kestrum::PictureList> GenderEmojiImages;

  // Panel geometry: vertical anchored positions shown and hidden.
  static constexpr float kToolbarPanelShownY = -751.1515f;
  static constexpr float kToolbarPanelHiddenY = -2357;
  static constexpr float kMainMenuShownY = -712.1296f;
  static constexpr float kMainMenuHiddenY = -2410;
  static constexpr float kBottomPanelShownY = 400;
  static constexpr float kBottomPanelHiddenY = -242.1f;
  static constexpr float kNestedListStep = 800;
  static constexpr float kListSlideSeconds = 0.35f;
  static constexpr float kListTitleFadeSeconds = 0.18f;
  static constexpr double kCooldownSeconds = 0.3;

private:
  kestrum::SceneObject* AlertIconFor(VisibleHeroAttr attr) const;
  void FindPanelHeaderLabels();
  // The start of the scene's components: header fonts, the version label, the obituary, the splash.
  void StartSceneComponents();
  // Closes the panel and brings the bottom panel back when the slide ends.
  void SlidePanelDownTo(kestrum::SceneObject* panel, kestrum::TextLabel* headerLabel, float tweenDuration,
                        float headerLabelAlpha, float hiddenY);
  // One level back on the open panel's nested lists, or `close` on its first list.
  void BackButtonClick(kestrum::SceneObject* backButton, void (GameManager::*close)());
  void ShowObituaryOfDeadHero();
  // Opens one list of a panel one level deeper: the tap is ignored while lists slide; otherwise the
  // stack is rebuilt from freshStackBelow (when given), the list and those waiting beside it are
  // scrolled to their top, and PushNestedList slides them in.
  void SlideInNestedList(kestrum::SceneObject* panel, const char* listName, int level,
                         const kestrum::Handle<kestrum::SceneObject>& backButton,
                         const std::vector<const char*>& freshStackBelow = {},
                         const std::vector<const char*>& waitingBeside = {});
  // The slide every nested list of the panels and the main menu makes: the level set, `list` pushed
  // and after it `waitingBeside` (which ride along, one list width further right), `list` placed at
  // +800 at once, the stack slid one list deeper, and the back button showing the level.
  void PushNestedList(kestrum::SceneObject& list, int level, const kestrum::Handle<kestrum::SceneObject>& backButton,
                      const std::vector<kestrum::SceneObject*>& waitingBeside = {});
  // A list of the panel placed at once, its title shown exactly when it is on screen.
  static void PlaceList(kestrum::SceneObject* panel, const char* listName, float x);
  // A list of the panel scrolled to its top at once.
  static void ScrollListToTop(kestrum::SceneObject* panel, const char* listName);
  // The assets panel opened on the dealers or the brokers; the other list waits at +800.
  void ShowCompaniesList(const char* shownList, const char* otherList);
  // A dealer's or broker's stock slid in under its name, one level below the companies.
  void ShowStockList(const char* companiesList, const char* stockList, const std::string& dealerName);
  // InstantiateListRow with the row's button bound to its row component's OnClick.
  kestrum::SceneObject* InstantiateRow(const std::shared_ptr<kestrum::Template>& rowTemplate,
                                       const kestrum::Handle<kestrum::SceneObject>& container);
  void OpenLink(const std::string& url);
  // While the hero lives: asks "Confirm" whether to end the life and runs `onYes` on "Yes"; true
  // when it asked. Without a living hero it asks nothing and answers false.
  bool ConfirmEndingLivingHero(void (GameManager::*onYes)());
  // What every new life does once it exists: the birth sound, the hero bar, the toolbar, the ad.
  void FinishNewLife();
  // Proposes a first name of the gender and a last name that is never a custom person's, both of
  // the country (empty without one), and writes them into the custom-life panel.
  void ProposeCustomLifeNames(const PalimorDataCountry* country, int gender);
  // A new row of `rowTemplate` as the last child of `list`; null without either.
  kestrum::SceneObject* InstantiateListRow(const std::shared_ptr<kestrum::Template>& rowTemplate,
                                           kestrum::SceneObject* list);
  kestrum::AnyHandle Lifetime() const;
  // Stops the log's scroll tweens and glides (or, for 0, jumps) to the newest line.
  void ScrollLogToNewest(double seconds);

  // SaveGameState's work, with every failure passed to the caller.
  void WriteSaveFile();
  std::unique_ptr<SaveWriter> MakeSaveWriter(SaveWriting writing);

  int _livesCompleted = 0;
  bool m_damagedSaveFileInPlace = false;
  bool m_gameDataDamaged = false;
  bool m_replayingLog = false;
  bool m_logGlidePending = false;

  kestrum::Runtime* m_runtime = nullptr;
  std::optional<kestrum::PlatformServices> m_services;
  std::unique_ptr<::SoundManager> m_sounds;
  std::unique_ptr<SaveFailureNotice> m_saveFailures;  // with services only
  std::unique_ptr<SaveWriter> m_saveWriter;  // with services only; joined before they go
};
