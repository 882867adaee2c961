// The controller's construction and start-up, the save file, the app's pause and quit, and the
// count of completed lives.
#include "shell/GameManager.h"

#include <cctype>
#include <climits>
#include <stdexcept>

#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupation.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/PlatformLog.h"
#include "platform/time/GuardedCall.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "shell/AchievementBanner.h"
#include "shell/FontAdjuster.h"
#include "shell/MainSceneBuilder.h"
#include "shell/Obituary.h"
#include "shell/SaveFailureNotice.h"
#include "shell/SemaphoreInit.h"
#include "shell/SoundManager.h"
#include "shell/Splash.h"
#include "shell/VersionText.h"

namespace {

constexpr const char* kLivesCompletedKey = "LivesCompleted";

}  // namespace

GameManager::GameManager(kestrum::Runtime& runtime, kestrum::PlatformServices services)
    : m_runtime(&runtime),
      m_services(services),
      m_sounds(std::make_unique<::SoundManager>(services.sound, services.preferences)),
      m_saveFailures(std::make_unique<SaveFailureNotice>(services.alerts)),
      m_saveWriter(MakeSaveWriter(SaveWriting::Background)) {
  MainSceneBuilder::Build(*this);
  // The phone engine's animation set-up, multi-touch switch and 300 frames per second have no
  // counterpart on the desktop: the tween service needs no set-up, the front end follows one
  // touch only and paces its own frames.
  FindPanelHeaderLabels();
}

GameManager::GameManager() = default;

kestrum::Runtime& GameManager::GetRuntime() const {
  if (!m_runtime) throw std::logic_error("a bare controller has no screen");
  return *m_runtime;
}

const kestrum::PlatformServices& GameManager::Services() const {
  if (!m_services) throw std::logic_error("a bare controller has no services");
  return *m_services;
}

::SoundManager& GameManager::Sounds() const {
  if (!m_sounds) throw std::logic_error("a bare controller has no sound player");
  return *m_sounds;
}

GameManager::~GameManager() {
  if (Inst == this) Inst = nullptr;
}

kestrum::AnyHandle GameManager::Lifetime() const { return kestrum::AnyHandle(ControllerRect); }

void GameManager::FindPanelHeaderLabels() {
  auto header = [](const kestrum::Handle<kestrum::SceneObject>& panel, const char* path) -> kestrum::TextLabel* {
    kestrum::SceneObject* object = panel.Get() ? panel->FindPath(path) : nullptr;
    return object ? object->GetComponent<kestrum::TextLabel>() : nullptr;
  };
  T1PanelHeaderLabel = header(T1Panel, "ItemListScrollT1/HeaderText");
  T2PanelHeaderLabel = header(T2Panel, "ItemListScrollT2/HeaderText");
  T3PanelHeaderLabel = header(T3Panel, "ItemListScrollT3/HeaderText");
  T4PanelHeaderLabel = header(T4Panel, "ItemListScrollT4/HeaderText");
  MainMenuHeaderLabel = header(MainMenuPanel, "NavBar/HeaderTextDefault");
}

void GameManager::StartSceneComponents() {
  if (!m_runtime) return;
  kestrum::SceneObject* canvas = m_runtime->GetScene().FindByTag("Canvas");
  if (!canvas) return;
  std::vector<kestrum::SceneObject*> stack{canvas};
  while (!stack.empty()) {
    kestrum::SceneObject* object = stack.back();
    stack.pop_back();
    if (auto* adjuster = object->GetComponent<FontAdjuster>()) adjuster->Start(*m_runtime);
    if (auto* version = object->GetComponent<VersionText>()) version->Start(Services().system.AppVersion());
    if (auto* obituary = object->GetComponent<::Obituary>()) obituary->Start();
    if (auto* splash = object->GetComponent<Splash>()) splash->Start();
    if (auto* semaphore = object->GetComponent<SemaphoreInit>())
      semaphore->Start(Services().http, Services().preferences);
    if (auto* banner = object->GetComponent<AchievementBanner>()) banner->Start();
    for (const auto& child : object->Children()) stack.push_back(child.get());
  }
}

void GameManager::Start() {
  // The scene's own components start beside the controller; the splash runs on its own from here.
  StartSceneComponents();
  // Keeping the screen awake is the phone's business; a desktop window has no sleep time-out.
  CustomPersonArray = GetSavedCustomPersons();
  Inst = this;
  if (const kestrum::SceneObject* bar = HeroHappinessBarGraph.Get()) {
    m_defaultBarSizeDeltaX = bar->Rect().sizeDelta.x;
    m_defaultBarSizeDeltaY = bar->Rect().sizeDelta.y;
  }
  for (kestrum::TextLabel* label : {T1PanelHeaderLabel.Get(), T2PanelHeaderLabel.Get(), T3PanelHeaderLabel.Get(),
                                    T4PanelHeaderLabel.Get(), MainMenuHeaderLabel.Get()})
    if (label) label->SetAlpha(0);
  SetHeroBarState(false);
  SetToolBarState(ToolbarState::Init);
  _MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
  if (HasScreen()) {
    if (kestrum::Image* check = SoundsCheck.Get()) check->SetPicture(CheckboxImages, IsSoundsEnabled() ? 0 : 1);
    if (kestrum::Image* check = HapticsCheck.Get()) check->SetPicture(CheckboxImages, 1);
  }
  PalimorAchievementInterface = AchievementBannerGO;
  if (HasScreen()) LoadGameState();
  InitializeAdManager();
}

void GameManager::LoadGameState() {
  if (!m_services) return;
  LifeSaveFile::Found saved = LifeSaveFile::Load(m_services->dataFolder);
  // A damaged file loads nothing and stays in place until a save would replace it.
  m_damagedSaveFileInPlace = saved.damaged;
  if (saved.life) ShowLoadedLife(std::move(saved.life));
}

void GameManager::ShowLoadedLife(std::shared_ptr<PalimorLife> life) {
  if (!life) return;
  _currentLife_ = std::move(life);
  SetHeroBarState(true);
  if (!_hero_ || !_hero_->Alive)
    SetToolBarState(ToolbarState::Death);
  else if (_hero_->CurrentlyInPrison())
    SetToolBarState(ToolbarState::Prison);
  else
    SetToolBarState(ToolbarState::GameStarted);
  if (_currentLife_->LifeInterface) _currentLife_->LifeInterface->RefreshUI();
  if (_currentLife_->LifeLog) _currentLife_->LifeLog->RestoreSavedLog();
}

std::unique_ptr<SaveWriter> GameManager::MakeSaveWriter(SaveWriting writing) {
  // The writer is the controller's and stops calling its listener when it goes, so `this` holds.
  return std::make_unique<SaveWriter>(m_services->dataFolder, GetRuntime().GetMainThreadQueue(), writing,
                                      [this](std::exception_ptr failure) {
                                        if (failure)
                                          m_saveFailures->Failed(failure);
                                        else
                                          m_saveFailures->Succeeded();
                                      });
}

void GameManager::SaveGameState() {
  try {
    WriteSaveFile();
  } catch (...) {
    // Still in place after a failure, the damaged file is what stopped the save.
    if (m_damagedSaveFileInPlace)
      m_saveFailures->Failed(std::current_exception(), SaveFailureNotice::kDamagedFileInTheWay);
    else
      m_saveFailures->Failed(std::current_exception());
  }
}

void GameManager::WriteSaveFile() {
  // Without a life there is nothing to keep, and a file that failed to load stays as it is.
  if (!m_services || !_currentLife_) return;
  if (m_damagedSaveFileInPlace) {
    // Nothing is written before the damaged file is aside, so no write can race its move.
    LifeSaveFile::KeepDamagedFileAside(m_services->dataFolder);
    m_damagedSaveFileInPlace = false;
  }
  m_saveWriter->Write(kestrum::kSaveFileName, LifeSaveFile::Encode(_currentLife_));
}

void GameManager::WaitUntilSaved() {
  if (m_saveWriter) m_saveWriter->WaitUntilWritten();
}

void GameManager::SetSaveWriting(SaveWriting writing) {
  if (!m_services || m_saveWriter->Writing() == writing) return;
  kestrum::GuardedCall("saving before a change of writer", [this] { WaitUntilSaved(); });
  m_saveWriter = MakeSaveWriter(writing);
}

void GameManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // The write is atomic: when it fails the previous file is still whole, and play goes on. The
  // app may be stopped once paused, so the file must be on disk before this returns.
  kestrum::GuardedCall("saving on pause", [this] {
    WriteSaveFile();
    WaitUntilSaved();
  });
}

void GameManager::OnApplicationQuit() {
  kestrum::GuardedCall("saving on quit", [this] {
    WriteSaveFile();
    WaitUntilSaved();
  });
}

int GameManager::LivesCompleted() {
  _livesCompleted = 0;
  if (!m_services) return _livesCompleted;
  kestrum::PreferenceStore& store = m_services->preferences;
  if (store.HasKey(kLivesCompletedKey)) _livesCompleted = store.GetInt(kLivesCompletedKey);
  store.SetInt(kLivesCompletedKey, _livesCompleted);
  store.Save();
  return _livesCompleted;
}

void GameManager::SetLivesCompleted(int value) {
  _livesCompleted = value;
  if (!m_services) return;
  m_services->preferences.SetInt(kLivesCompletedKey, value);
  m_services->preferences.Save();
}

int GameManager::Semaphore::Misc1() {
  constexpr int kDefaultMinutes = 10;
  GameManager* game = Inst;
  if (!game || !game->m_services || !game->Services().preferences.HasKey(SemaphoreInit::kMisc1Key))
    return kDefaultMinutes;
  const std::string text = game->Services().preferences.GetString(SemaphoreInit::kMisc1Key);
  // A whole number with an optional sign and surrounding blanks; anything else is the default.
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  size_t digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return kDefaultMinutes;
  }
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (digits == 0 || i != text.size()) return kDefaultMinutes;
  value = negative ? -value : value;
  if (value > INT_MAX || value < INT_MIN) return kDefaultMinutes;
  return static_cast<int>(value);
}

bool GameManager::Semaphore::ObserveGDPR() {
  GameManager* game = Inst;
  if (!game || !game->m_services) return true;
  const kestrum::PreferenceStore& store = game->Services().preferences;
  // A missing answer member is stored as "" and so asks for personalised ads.
  return !store.HasKey(SemaphoreInit::kGdprKey) || store.GetString(SemaphoreInit::kGdprKey) == "1";
}

void GameManager::RefreshScreen() {
  ++RecordedScreenRefreshCount;
  if (_currentLife_ && _currentLife_->LifeInterface) _currentLife_->LifeInterface->RefreshUI();
}
