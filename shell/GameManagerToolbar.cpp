// The toolbar's states, the hero bar's visibility and taps, and the navigation of the four toolbar
// panels and the main menu: slides up and down, nested lists and back buttons, closing everything.
#include <cmath>

#include "engine/PalimorLifeInterface.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "scenarios/leisure/PalimorScenarioProfileHero.h"
#include "shell/AgeButtonAnimator.h"
#include "shell/CommunityList.h"
#include "shell/GameManager.h"
#include "shell/Obituary.h"
#include "shell/ScrollRectExtensions.h"
#include "shell/SoundManager.h"

using kestrum::Handle;
using kestrum::SceneObject;
using kestrum::TextLabel;
using kestrum::TweenOptions;

namespace {

constexpr double kPanelSlideUpSeconds = 0.73;
constexpr float kPanelCloseSeconds = 0.39f;
constexpr double kBottomPanelSeconds = 0.3;
constexpr float kCollapsedControllerY = -137;
constexpr const char* kAgeButtonAnimation = "SpermMovementButton";

// Clip numbers handed to PlayOneShot.
constexpr int kHeroBarDownClip = 12;
constexpr int kToolbarButtonUpClip = 13;
constexpr int kMenuButtonDownClip = 14;
constexpr int kNestedListClip = 17;
constexpr int kToolbarButtonDownClip = 19;

// Null both for an empty handle and for an object without an Image, so callers need a single test.
kestrum::Image* ImageOf(const Handle<SceneObject>& object) {
  return object.Get() ? object->GetComponent<kestrum::Image>() : nullptr;
}

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (SceneObject* o = object.Get()) o->SetActive(active);
}

// "Aged 1 year", "Aged 40 years".
std::string AgedText(int age) { return "Aged " + std::to_string(age) + " year" + (age == 1 ? "" : "s"); }

}  // namespace

// --- toolbar states -----------------------------------------------------------------------------

void GameManager::SetToolBarState(ToolbarState state) {
  int toolbarPicture = 0;
  // Besides being the picture's index, this number decides the button's wording: 4 gives "New
  // Life" and the matching icon, anything else gives "Age +1". Init and Death use 4, GameStarted
  // and Prison use 3.
  int agePicture = 3;
  bool animate = false;
  bool allButtons = false;
  switch (state) {
    case ToolbarState::Init:
      toolbarPicture = 2, agePicture = 4, animate = true;
      break;
    case ToolbarState::GameStarted:
      toolbarPicture = 0, agePicture = 3, allButtons = true;
      break;
    case ToolbarState::Death:
      toolbarPicture = 1, agePicture = 4, animate = true;
      break;
    case ToolbarState::Prison:
      toolbarPicture = 1, agePicture = 3;
      break;
    default:
      return;
  }
  if (kestrum::Image* toolbar = ImageOf(Toolbar)) toolbar->SetPicture(ToolbarImages, toolbarPicture);
  if (kestrum::Image* age = ImageOf(AgeButton)) age->SetPicture(ToolbarImages, agePicture);
  if (SceneObject* button = AgeButton.Get()) {
    if (auto* animator = button->GetComponent<AgeButtonAnimator>()) {
      // Disabling matters as much as enabling: going from Death to GameStarted has to stop the
      // animation that Death started.
      animator->SetEnabled(animate);
      if (animate) animator->Play(kAgeButtonAnimation);
    }
    // The face tells which of the two the next press does.
    const bool newLife = agePicture == 4;
    // The icon picks from its own picture list, not from ToolbarImages, so its indexes 0 and 1 are
    // unrelated to the 3 and 4 above.
    if (SceneObject* icon = button->FindByName("AgeButtonIcon"))
      if (auto* image = icon->GetComponent<kestrum::Image>()) image->SetPicture(image->List(), newLife ? 1 : 0);
    if (SceneObject* text = button->FindByName("AgeButtonText"))
      if (auto* label = text->GetComponent<TextLabel>()) label->SetText(newLife ? "New Life" : "Age +1");
  }
  // The occupation button stays in Death and Prison: it opens the obituary or the prison profile.
  SetActive(T1Button, state != ToolbarState::Init);
  // Only GameStarted shows these three. In Death and Prison the occupation button is the one left
  // of the four, and in Init all four are hidden.
  SetActive(T2Button, allButtons);
  SetActive(T3Button, allButtons);
  SetActive(T4Button, allButtons);
}

// Shows or hides through the alpha alone; the objects stay active. Does nothing while there is no
// runtime, and skips a name that is not in the scene or has no CanvasGroup.
void GameManager::SetHeroBarState(bool gameStarted) {
  if (!m_runtime) return;
  for (const char* name : {"HeroBarContainer", "HeroAttributes"})
    if (SceneObject* object = m_runtime->GetScene().FindByName(name))
      if (auto* group = object->GetComponent<kestrum::CanvasGroup>()) group->SetAlpha(gameStarted ? 1 : 0);
}

// --- opening and closing the panels ---------------------------------------------------------------

void GameManager::SlideToolbarPanelDown(ToolbarPanel panelToShow) {
  kestrum::TweenService& tweens = GetRuntime().GetTweens();
  tweens.Fade(Handle<kestrum::Image>(ImageOf(AgeButton)), 0, kBottomPanelSeconds);
  tweens.Scale(AgeButton, {0.5f, 0.5f}, kBottomPanelSeconds);
  // The show method is chosen now and captured by value, so the callback opens the panel that was
  // asked for even if the current selection changes during the 0.3 seconds.
  void (GameManager::*show)() = nullptr;
  switch (panelToShow) {
    case ToolbarPanel::Occupation: show = &GameManager::ShowOccupationPanel; break;
    case ToolbarPanel::Assets: show = &GameManager::ShowAssetsPanel; break;
    case ToolbarPanel::Relationships: show = &GameManager::ShowRelationshipsPanel; break;
    case ToolbarPanel::Activities: show = &GameManager::ShowActivitiesPanel; break;
    default: return;
  }
  tweens.MoveY(BottomPanel, kBottomPanelHiddenY, kBottomPanelSeconds,
               TweenOptions().OnComplete([this, show] { (this->*show)(); }, Lifetime()));
}

void GameManager::ShowOccupationPanel() { SlidePanelUp(T1Panel.Get(), T1PanelHeaderLabel.Get(), kToolbarPanelShownY); }
void GameManager::ShowAssetsPanel() { SlidePanelUp(T2Panel.Get(), T2PanelHeaderLabel.Get(), kToolbarPanelShownY); }
void GameManager::ShowRelationshipsPanel() {
  SlidePanelUp(T3Panel.Get(), T3PanelHeaderLabel.Get(), kToolbarPanelShownY);
}
void GameManager::ShowActivitiesPanel() { SlidePanelUp(T4Panel.Get(), T4PanelHeaderLabel.Get(), kToolbarPanelShownY); }

// Second half of opening. The header must be faded in here because an ordinary close leaves it at
// alpha 0.
void GameManager::SlidePanelUp(SceneObject* panel, TextLabel* headerLabel, float positionY) {
  kestrum::TweenService& tweens = GetRuntime().GetTweens();
  tweens.Fade(Handle<TextLabel>(headerLabel), 1, kPanelSlideUpSeconds, kestrum::Easing::OutQuint);
  tweens.MoveY(Handle<SceneObject>(panel), positionY, kPanelSlideUpSeconds, kestrum::Easing::OutQuint);
}

void GameManager::CloseOccupationPanel() { SlidePanelDown(T1Panel.Get(), T1PanelHeaderLabel.Get(), kPanelCloseSeconds, 0); }
void GameManager::CloseAssetsPanel() { SlidePanelDown(T2Panel.Get(), T2PanelHeaderLabel.Get(), kPanelCloseSeconds, 0); }
// Plays the haptic itself. The other three panels and the main menu get theirs from
// BackButtonClick, which runs before their close method.
void GameManager::CloseRelationshipsPanel() {
  Sounds().PlayHapticshot();
  SlidePanelDown(T3Panel.Get(), T3PanelHeaderLabel.Get(), kPanelCloseSeconds, 0);
}
void GameManager::CloseActivitiesPanel() {
  SlidePanelDown(T4Panel.Get(), T4PanelHeaderLabel.Get(), kPanelCloseSeconds, 0);
}
void GameManager::CloseMainMenuPanel() {
  SlidePanelDownMenu(MainMenuPanel.Get(), MainMenuHeaderLabel.Get(), kPanelCloseSeconds, 0);
}

// The toolbar panels and the main menu rest at different hidden heights; this wrapper and the next
// one differ only in that value.
void GameManager::SlidePanelDown(SceneObject* panel, TextLabel* headerLabel, float tweenDuration,
                                 float headerLabelAlpha) {
  SlidePanelDownTo(panel, headerLabel, tweenDuration, headerLabelAlpha, kToolbarPanelHiddenY);
}

void GameManager::SlidePanelDownMenu(SceneObject* panel, TextLabel* headerLabel, float tweenDuration,
                                     float headerLabelAlpha) {
  SlidePanelDownTo(panel, headerLabel, tweenDuration, headerLabelAlpha, kMainMenuHiddenY);
}

// Shared end of every close. The bottom bar comes back only once the panel has finished moving,
// through the completion callback, so code that slides a panel down must not raise the bar as
// well.
void GameManager::SlidePanelDownTo(SceneObject* panel, TextLabel* headerLabel, float tweenDuration,
                                   float headerLabelAlpha, float hiddenY) {
  kestrum::TweenService& tweens = GetRuntime().GetTweens();
  tweens.Fade(Handle<TextLabel>(headerLabel), headerLabelAlpha, tweenDuration);
  tweens.MoveY(Handle<SceneObject>(panel), hiddenY, tweenDuration,
               TweenOptions().OnComplete([this] { SlideToolbarPanelUp(); }, Lifetime()));
}

// Undoes what SlideToolbarPanelDown did to the age button and the bar: alpha 1, full size, shown
// height.
void GameManager::SlideToolbarPanelUp() {
  double duration = kBottomPanelSeconds;
  // A one-shot flag set by CollapseAllLists: it makes the bar jump into place with duration 0. It
  // is cleared here so that later closes animate again.
  if (wasListCollapsed) {
    duration = 0;
    wasListCollapsed = false;
  }
  kestrum::TweenService& tweens = GetRuntime().GetTweens();
  tweens.Fade(Handle<kestrum::Image>(ImageOf(AgeButton)), 1, duration);
  tweens.Scale(AgeButton, {1, 1}, duration);
  tweens.MoveY(BottomPanel, kBottomPanelShownY, duration);
}

// Puts all five panels away with duration 0 and leaves their headers at alpha 1 rather than 0. The
// flag has to be set before the slides start, because their completion callbacks read it in
// SlideToolbarPanelUp.
void GameManager::CollapseAllLists() {
  wasListCollapsed = true;
  SlidePanelDown(T1Panel.Get(), T1PanelHeaderLabel.Get(), 0, 1);
  SlidePanelDown(T2Panel.Get(), T2PanelHeaderLabel.Get(), 0, 1);
  SlidePanelDown(T3Panel.Get(), T3PanelHeaderLabel.Get(), 0, 1);
  SlidePanelDown(T4Panel.Get(), T4PanelHeaderLabel.Get(), 0, 1);
  SlidePanelDownMenu(MainMenuPanel.Get(), MainMenuHeaderLabel.Get(), 0, 1);
  if (SceneObject* own = ControllerRect.Get()) own->Rect().anchoredPosition.y = kCollapsedControllerY;
}

// --- the main menu ---------------------------------------------------------------------------------

void GameManager::MenuButtonClick() {
  m_CurrentSelectedPanel = ToolbarPanel::MainMenu;
  m_NestedScrollList.clear();
  m_menuListLevel = 0;
  SceneObject* menu = MainMenuPanel.Get();
  if (!menu) return;
  CommunityList::ShowMenuEntry(Links, *menu);
  if (SceneObject* community = menu->FindByName("ItemListScrollCommunity"))
    community->Rect().anchoredPosition.x = kNestedListStep;
  // The main list is the bottom of the stack. It must be in there although it is already visible,
  // since opening the community list has to push it out to the left.
  if (SceneObject* first = menu->FindByName("ItemListScrollMainMenu")) {
    first->Rect().anchoredPosition.x = 0;
    m_NestedScrollList.push_back(first->GetHandle());
  }
  SlidePanelUp(menu, MainMenuHeaderLabel.Get(), kMainMenuShownY);
}

// After MenuButtonClick the stack holds the main list at 0; this adds the community list at
// kNestedListStep. The slide then takes them to -kNestedListStep and 0. The rows are filled before
// the list comes into view.
void GameManager::ShowHestrelCommunity() {
  SceneObject* menu = MainMenuPanel.Get();
  SceneObject* community = menu ? menu->FindByName("ItemListScrollCommunity") : nullptr;
  if (!community) return;
  CommunityList::ShowRowsWithLinks(Links, *community);
  PushNestedList(*community, 1, MainMenuPanelBackButton);
}

// --- nested lists and back buttons ---------------------------------------------------------------------

void GameManager::ScrollNestedList(const std::vector<Handle<SceneObject>>& nestedList, bool scrollToRight,
                                   float tweenDuration, float textFadeDuration) {
  m_IsAnimatingListPanel = true;
  kestrum::TweenService& tweens = GetRuntime().GetTweens();
  // A copy: the caller may pop its stack while the slides run.
  const std::vector<Handle<SceneObject>> lists = nestedList;
  for (const Handle<SceneObject>& handle : lists) {
    SceneObject* list = handle.Get();
    if (!scrollToRight) Sounds().PlayOneShot(kNestedListClip);
    if (!list) continue;
    const float x = list->Rect().anchoredPosition.x + (scrollToRight ? kNestedListStep : -kNestedListStep);
    // Only the list that lands in view keeps its title. The target is rounded before the
    // comparison because a finished slide may leave a small fraction: -kNestedListStep +
    // kNestedListStep plus 0.001 still counts as 0.
    if (SceneObject* header = list->FindChild("HeaderText"))
      if (auto* label = header->GetComponent<TextLabel>())
        tweens.Fade(Handle<TextLabel>(label), std::nearbyint(x) == 0 ? 1 : 0, textFadeDuration);
    tweens.MoveX(handle, x, tweenDuration,
                 TweenOptions().OnComplete([this] { OnScrollNestedListAnimationComplete(); }, Lifetime()));
  }
}

// Common back button: one level up while a nested list is open, otherwise `close` puts the whole
// panel away. Taps during a slide are ignored, without haptic.
void GameManager::BackButtonClick(SceneObject* backButton, void (GameManager::*close)()) {
  if (m_IsAnimatingListPanel) return;
  Sounds().PlayHapticshot();
  if (m_menuListLevel > 0) {
    --m_menuListLevel;
    // The slide comes before the pop because the list being left has to move out too. With the
    // main list at -kNestedListStep and the community list at 0, both go right to 0 and
    // kNestedListStep, and then the community list leaves the stack.
    ScrollNestedList(m_NestedScrollList, true, kListSlideSeconds, kListTitleFadeSeconds);
    if (!m_NestedScrollList.empty()) m_NestedScrollList.pop_back();
  } else {
    (this->*close)();
  }
  // Uses the level after the decrement, so going from level 1 to 0 already shows picture 0.
  ToggleBackButtonImage(backButton ? backButton->GetComponent<kestrum::Image>() : nullptr, m_menuListLevel);
}

void GameManager::T1BackButtonClick() { BackButtonClick(T1PanelBackButton.Get(), &GameManager::CloseOccupationPanel); }
void GameManager::T2BackButtonClick() { BackButtonClick(T2PanelBackButton.Get(), &GameManager::CloseAssetsPanel); }
void GameManager::T4BackButtonClick() { BackButtonClick(T4PanelBackButton.Get(), &GameManager::CloseActivitiesPanel); }
void GameManager::MenuBackButtonClick() {
  BackButtonClick(MainMenuPanelBackButton.Get(), &GameManager::CloseMainMenuPanel);
}

// Picture 1 means the button leads to a higher list, picture 0 that it closes the panel.
void GameManager::ToggleBackButtonImage(kestrum::Image* button, int listLevel) {
  if (button) button->SetPicture(BackButtonImages, listLevel > 0 ? 1 : 0);
}

void GameManager::ToggleBackButtonImage(const Handle<SceneObject>& backButton, int listLevel) {
  ToggleBackButtonImage(ImageOf(backButton), listLevel);
}

// The list may be destroyed during the 0.1 seconds, so the callback holds a handle instead of the
// raw pointer and resolves it again when it runs.
void GameManager::ScrollToTopDelayed(kestrum::ScrollRect* itemScroll) {
  Handle<kestrum::ScrollRect> scroll(itemScroll);
  GetRuntime().GetScheduler().After(
      0.1,
      [scroll] {
        if (kestrum::ScrollRect* s = scroll.Get()) ScrollRectExtensions::ScrollToTop(*s);
      },
      kestrum::AnyHandle(scroll));
}

// Parks the list one step to the right, where a slide to the left brings it to 0. The title's
// alpha is left alone, unlike in PlaceList.
void GameManager::PrepareScrollListToAppear(SceneObject* itemList) {
  if (itemList) itemList->Rect().anchoredPosition.x = kNestedListStep;
}

// Places a list at once, without a tween, and gives its title the alpha a slide to that position
// would have ended with. The comparison with 0 is exact because x comes straight from the caller,
// not from an animation.
void GameManager::PlaceList(SceneObject* panel, const char* listName, float x) {
  SceneObject* list = panel ? panel->FindByName(listName) : nullptr;
  if (!list) return;
  list->Rect().anchoredPosition.x = x;
  if (SceneObject* header = list->FindChild("HeaderText"))
    if (auto* label = header->GetComponent<TextLabel>()) label->SetAlpha(x == 0 ? 1 : 0);
}

void GameManager::ScrollListToTop(SceneObject* panel, const char* listName) {
  SceneObject* list = panel ? panel->FindByName(listName) : nullptr;
  if (kestrum::ScrollRect* scroll = list ? ScrollRectExtensions::ListScroll(*list) : nullptr)
    ScrollRectExtensions::ScrollToTop(*scroll);
}

// Opens a nested list by name. A non-empty freshStackBelow replaces the stack with those lists,
// bottom first; an empty one keeps the current stack and adds to it. Names not found in the panel
// are skipped.
void GameManager::SlideInNestedList(SceneObject* panel, const char* listName, int level,
                                    const Handle<SceneObject>& backButton,
                                    const std::vector<const char*>& freshStackBelow,
                                    const std::vector<const char*>& waitingBeside) {
  if (m_IsAnimatingListPanel) return;
  // Looked up before the stack is cleared, so an unknown list name leaves the navigation as it
  // was.
  SceneObject* list = panel ? panel->FindByName(listName) : nullptr;
  if (!list) return;
  if (!freshStackBelow.empty()) {
    m_NestedScrollList.clear();
    for (const char* below : freshStackBelow)
      if (SceneObject* lower = panel->FindByName(below)) m_NestedScrollList.push_back(lower->GetHandle());
  }
  ScrollListToTop(panel, listName);
  std::vector<SceneObject*> beside;
  for (const char* name : waitingBeside)
    if (SceneObject* other = panel->FindByName(name)) {
      ScrollListToTop(panel, name);
      beside.push_back(other);
    }
  PushNestedList(*list, level, backButton, beside);
}

// The list must be on the stack before the slide, which moves nothing else, and must stand at
// kNestedListStep so that one step left ends at exactly 0.
void GameManager::PushNestedList(SceneObject& list, int level, const Handle<SceneObject>& backButton,
                                 const std::vector<SceneObject*>& waitingBeside) {
  m_menuListLevel = level;
  m_NestedScrollList.push_back(list.GetHandle());
  // These lists keep the position they already have and move along by one step: one parked at 2 *
  // kNestedListStep ends at kNestedListStep, just outside the view.
  for (SceneObject* other : waitingBeside) m_NestedScrollList.push_back(other->GetHandle());
  list.Rect().anchoredPosition.x = kNestedListStep;
  ScrollNestedList(m_NestedScrollList, false, kListSlideSeconds, kListTitleFadeSeconds);
  ToggleBackButtonImage(backButton, level);
}

// --- hero bar and toolbar buttons ------------------------------------------------------------------

void GameManager::HeroBarMouseDown() {
  if (_currentLife_) Sounds().PlayOneShot(kHeroBarDownClip);
}

// A dead hero opens the obituary, a living one the profile. Without a life, or with a life that
// has no hero, the tap does nothing.
void GameManager::HeroBarClick() {
  if (!_currentLife_) return;
  if (_currentLife_->Hero && !_currentLife_->Hero->Alive) {
    ShowObituaryOfDeadHero();
    return;
  }
  if (_currentLife_->Hero) std::make_shared<PalimorScenarioProfileHero>(_currentLife_->Hero)->Show();
}

// Doesn't look at Alive itself; HeroBarClick has checked that. The type is written ::Obituary
// because the member of the same name hides it here.
void GameManager::ShowObituaryOfDeadHero() {
  ::Obituary* obituary = Obituary.Get();
  const std::shared_ptr<PalimorSimHero> hero = _currentLife_ ? _currentLife_->Hero : nullptr;
  // The hero can only be non-null when _currentLife_ is, so this test also covers the call on
  // _currentLife_ below.
  if (!obituary || !hero) return;
  const std::string text = _currentLife_->GetObituaryString();
  obituary->ShowPrepopulated(hero->Name ? hero->Name->FullName() : "", AgedText(hero->Age), text);
}

void GameManager::ToolbarButtonMouseDown() { Sounds().PlayOneShot(kToolbarButtonDownClip); }
void GameManager::ToolbarButtonMouseUp() { Sounds().PlayOneShot(kToolbarButtonUpClip); }
void GameManager::MenuButtonMouseDown() { Sounds().PlayOneShot(kMenuButtonDownClip); }
