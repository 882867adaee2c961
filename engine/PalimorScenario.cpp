// The scenario base: its dialog view, the copy into the view, and showing.
#include "engine/PalimorScenario.h"

#include <algorithm>
#include <typeinfo>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"

// Ties a scenario's data to its on-screen dialog. Construction only places a hidden object; the
// first AlertView call builds the panel inside it, RefreshScenario copies the public members into
// that panel, and Show copies once more, records the presentation and opens it. The view holds
// copies, so a member changed later reaches it at the next refresh, except the next scenario,
// which SetNextScenario passes on at once. ShowScenarioOfAnyClass drives a chain from outside,
// skipping entries that no longer apply.
PalimorScenario::PalimorScenario() { InstantiateScenarioAlert(); }

// The follower goes straight into the member and leaves m_nextScenarioSet false, so the view
// receives it from RefreshScenario, not when the panel is built.
PalimorScenario::PalimorScenario(const std::string& theTitle, const std::string& theBody,
                                 std::shared_ptr<PalimorScenario> theNextScenario)
    : m_nextScenario(std::move(theNextScenario)) {
  HasDismissButton = false;
  FeedbackStyleScenario = true;
  ExteriorTitle = "";
  Title = theTitle;
  Body = theBody;
  InstantiateScenarioAlert();
}

PalimorScenario::~PalimorScenario() = default;

// With no controller or no dialog object the handle stays empty, and the later view steps then do
// nothing.
void PalimorScenario::InstantiateScenarioAlert() {
  GameManager* game = GameManager::Inst;
  if (!game) return;
  kestrum::SceneObject* dialog = game->InstantiateScenarioObject();
  if (!dialog) return;
  ScenarioAlertPrefab = dialog->GetHandle();
  if (kestrum::SceneObject* canvas = game->GetRuntime().GetScene().FindByTag("Canvas"))
    dialog->SetParent(*canvas, kestrum::Placement::KeepLocal);
}

ScenarioAlert* PalimorScenario::AlertView() const {
  if (!m_alertBuilt) {
    // Marked before the attempt, so a build that fails is not tried again on later calls.
    m_alertBuilt = true;
    GameManager* game = GameManager::Inst;
    kestrum::SceneObject* dialog = ScenarioAlertPrefab.Get();
    if (game && dialog) {
      ScenarioAlert* view = game->BuildScenarioPanel(*dialog);
      m_alert = kestrum::Handle<ScenarioAlert>(view);
      if (view && m_nextScenarioSet) view->NextScenario = m_nextScenario;
    }
  }
  return m_alert.Get();
}

void PalimorScenario::SetNextScenario(std::shared_ptr<PalimorScenario> next) {
  m_nextScenario = std::move(next);
  m_nextScenarioSet = true;
  // Reads m_alert instead of calling AlertView, so that changing the chain does not build a panel
  // for a scenario that may never be shown.
  if (ScenarioAlert* view = m_alert.Get()) view->NextScenario = m_nextScenario;
}

int PalimorScenario::EmojiIndex() const {
  if (FeedbackStyleScenario) return 0;
  return PalimorEmojiHub::EmojiForScenarioClassName(ClassName());
}

void PalimorScenario::RefreshScenario() {
  ScenarioAlert* view = AlertView();
  if (!view) return;
  view->HasDismissButton = HasDismissButton;
  view->DismissSelected = DismissSelectedCallback;
  view->SetScenarioTitle(ExteriorTitle);
  view->CustomWidth = CustomWidth;
  view->ScenarioInputs = InputFieldArray;
  view->ScenarioDropdowns = DropDownArray;
  view->SetScenarioIcon(CustomEmojiIndex >= 0 ? CustomEmojiIndex : EmojiIndex());
  view->SetScenarioTextHeader(Title);
  view->SetScenarioText(Body);
  view->CustomSoundFileIndex = CustomSoundFileIndex;
  view->SetScenarioTextTable(TableDictionary, false);
  view->ScenarioBarGraphList = BarGraphArray;
  view->NextScenario = m_nextScenario;
  view->PushScenario = PushScenario;
  view->Damage = Damage;
  view->SetFeedbackStyleScenario(FeedbackStyleScenario);
  view->SetScenarioOptions(static_cast<int>(ChoiceArray.size()));
  for (size_t i = 0; i < ChoiceArray.size() && i < 4; ++i) {
    const PalimorScenarioChoice& choice = ChoiceArray[i];
    const int button = static_cast<int>(i);
    // Button texts are numbered from 1 but the other button properties from 0: the first choice
    // sets text 1 and style 0.
    view->SetButtonText(button + 1, choice.Title);
    view->ButtonCollapseAnyList(button) = choice.CollapseAnyOpenListsWhenSelected;
    view->ButtonIsDefaultStyle(button) = choice.IsDefaultStyle;
    view->ButtonConfirmationString(button) = choice.ConfirmationString;
  }
  // Overrides the value copied above, in the view only; the scenario's own flag keeps its setting.
  if (FeedbackStyleScenario) view->HasDismissButton = false;
}

void PalimorScenario::Show() {
  PalimorScenario::RefreshScenario();
  GameManager* game = GameManager::Inst;
  if (!game) return;
  const std::shared_ptr<PalimorLife> life = game->_currentLife_;
  if (life) life->LogScenarioPresentation(ClassName());
  // shared_from_this needs an owning shared_ptr; on a scenario not held by one it throws
  // std::bad_weak_ptr.
  game->_currentVisibleScenario_ = shared_from_this();
  if (ScenarioAlertPrefab) game->GetRuntime().GetTweens().Move(ScenarioAlertPrefab, {0, 0}, 0);
  if (ScenarioAlert* view = AlertView()) view->Show();
  if (life && life->LifeLog)
    life->LifeLog->LifeLogCategory = PushScenario ? PalimorLifeLog::Push : PalimorLifeLog::Pull;
}

void PalimorScenario::Destroy() {
  // m_alert is read directly because AlertView would build the very panel that is about to be
  // released.
  if (ScenarioAlert* view = m_alert.Get())
    view->Destroy();
  else if (kestrum::SceneObject* dialog = ScenarioAlertPrefab.Get())
    dialog->Destroy();  // never used: the view is its top-level object alone
}

bool PalimorScenario::ShowScenarioOfAnyClass(const std::shared_ptr<PalimorScenario>& scenario) {
  std::shared_ptr<PalimorScenario> entry = scenario;
  std::vector<const PalimorScenario*> skipped;
  while (entry && !entry->ScenarioStillApplies()) {
    // Guards against a loop: if A leads to B and B back to A, and neither applies, the second
    // visit to A ends the walk.
    if (std::find(skipped.begin(), skipped.end(), entry.get()) != skipped.end()) return false;
    skipped.push_back(entry.get());
    entry->Destroy();
    entry = entry->NextScenario();
  }
  if (!entry) return false;
  const PalimorScenario& object = *entry;
  // typeid on a reference gives the concrete class, so only an exact base object matches. It needs
  // its own branch because the base ShowFromDerived is empty.
  if (typeid(object) == typeid(PalimorScenario)) {
    entry->RefreshScenario();
    entry->Show();
  } else {
    entry->ShowFromDerived();
  }
  return true;
}
