// The controller's construction and start-up, and the calls that stand in for screens later steps
// build (toolbar, panels, ads): they are recorded so tests and those steps can see what was asked.
#include "shell/GameManager.h"

#include <cctype>
#include <climits>
#include <stdexcept>

#include "engine/PalimorLifeInterface.h"
#include "platform/scene/SceneObject.h"
#include "shell/MainSceneBuilder.h"
#include "shell/SoundManager.h"

GameManager::GameManager(kestrum::Runtime& runtime, kestrum::PlatformServices services)
    : m_runtime(&runtime),
      m_services(services),
      m_sounds(std::make_unique<::SoundManager>(services.sound, services.preferences)) {
  MainSceneBuilder::Build(*this);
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

void GameManager::Start() {
  Inst = this;
  if (const kestrum::SceneObject* bar = HeroHappinessBarGraph.Get()) {
    m_defaultBarSizeDeltaX = bar->Rect().sizeDelta.x;
    m_defaultBarSizeDeltaY = bar->Rect().sizeDelta.y;
  }
  SetToolBarState(ToolbarState::Init);
  _MissionVarsPalimor_ = std::make_shared<PalimorMissionVars>();
}

int GameManager::Semaphore::Misc1() {
  constexpr int kDefaultMinutes = 10;
  GameManager* game = Inst;
  if (!game || !game->m_services || !game->Services().preferences.HasKey("Misc1")) return kDefaultMinutes;
  const std::string text = game->Services().preferences.GetString("Misc1");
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

void GameManager::RefreshScreen() {
  ++RecordedScreenRefreshCount;
  if (_currentLife_ && _currentLife_->LifeInterface) _currentLife_->LifeInterface->RefreshUI();
}

// FIXME: the toolbar's look and buttons follow the state once the toolbar is built.
void GameManager::SetToolBarState(ToolbarState state) { RecordedToolbarStates.push_back(state); }

// FIXME: closes the toolbar panels and the main menu once they are built.
void GameManager::CollapseAllLists() { ++RecordedCollapseAllListsCount; }

// FIXME: hands the request to the ad manager once it is built.
void GameManager::ShowInterstitialAd() { ++RecordedInterstitialRequestCount; }
