// The headless test game.
#include "tests/support/TestGame.h"

#include <cstdlib>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VirtualList.h"
#include "shell/ScenarioAlert.h"

namespace kestrum::test {
namespace {

// A null object or one without a TextLabel gives "", so the results of Part and FindChild can be
// passed in unchecked. An empty result therefore does not tell a missing part from a blank label.
std::string LabelOf(const SceneObject* object) {
  const auto* label = object ? object->GetComponent<TextLabel>() : nullptr;
  return label ? label->DisplayedText() : "";
}

bool ShownInHierarchy(const SceneObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

// m_folderPath is declared before m_folder and so is set first; m_folder's initialiser reads it.
// Swapping the two members in the class would break all three constructors.
TestGame::TestGame(Launch launch)
    : m_folderPath(MakeTempFolder()), m_folder(std::make_unique<FileDataFolder>(m_folderPath.string())) {
  StartGame(launch);
}

// The game takes the folder over: the destructor deletes it with everything in it, so a test that
// needs the files afterwards must copy them while the game lives.
TestGame::TestGame(Launch launch, std::filesystem::path dataFolder)
    : m_folderPath(std::move(dataFolder)), m_folder(std::make_unique<FileDataFolder>(m_folderPath.string())) {
  StartGame(launch);
}

TestGame::TestGame(Launch launch, const std::function<void(FakeServices&)>& beforeStart)
    : m_folderPath(MakeTempFolder()), m_folder(std::make_unique<FileDataFolder>(m_folderPath.string())) {
  // Runs before the controller exists, so what it prepares in the fakes is already there when
  // GameManager is built and started.
  beforeStart(m_fakes);
  StartGame(launch);
}

std::filesystem::path TestGame::MakeTempFolder() {
  // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `pattern` then holds
  // the path of the folder it made.
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
  return pattern;
}

void TestGame::StartGame(Launch launch) {
  // Seeded before the controller is built, so that random draws made during its construction and
  // start also follow from the fixed seed.
  RandomGenerator::SeedAll(20240301);
  PlatformServices services{m_fakes.preferences, *m_folder,     m_fakes.sound, m_fakes.alerts,   m_fakes.urls,
                            m_fakes.http,        m_fakes.ads,   m_fakes.system, m_fakes.resources};
  // Must be read before the new controller is built; the destructor needs the one that was
  // registered until then.
  m_previousController = GameManager::Inst;
  m_game = std::make_unique<GameManager>(m_harness.GetRuntime(), services);
  // Tests read the save file right after a press: the write must be done by then.
  m_game->SetSaveWriting(SaveWriting::OnCallingThread);
  m_game->Start();
  m_harness.AdvanceFrames(1);
  // Half a second more than the splash's 6 s or so. With AtFirstFrame the game stays at the single
  // frame run above.
  if (launch == Launch::PastSplash) m_harness.AdvanceSeconds(6.5);
}

TestGame::~TestGame() {
  // The controller goes first, because the check of Inst below only makes sense once it is gone:
  // null then means that no controller is registered, while a set pointer belongs to another game
  // and is kept.
  m_game.reset();
  // A test may hold two games; the one made first is the controller again.
  if (!GameManager::Inst) GameManager::Inst = m_previousController;
  RandomGenerator::ResetTestHook();
  // The overload taking an error code does not throw when a file cannot be deleted; an exception
  // leaving a destructor would end the whole test run.
  std::error_code ignored;
  std::filesystem::remove_all(m_folderPath, ignored);
}

// The life and the controller share one hero object, so a change made through Hero() is seen by
// both. The returned reference is to the life the controller now holds; another call puts a new
// life in its place, so fetch the reference again through Life().
PalimorLife& TestGame::NewLife(int heroAge, int gender, float bankBalance) {
  auto life = std::make_shared<PalimorLife>();
  auto hero = std::make_shared<PalimorSimHero>();
  hero->Age = heroAge;
  hero->Gender = gender;
  hero->GenderAtBirth = gender;
  hero->Alive = true;
  life->Hero = hero;
  life->Finances = std::make_shared<PalimorSimFinances>();
  life->Finances->BankBalance = bankBalance;
  life->LifeLog->LifeLogCategory = PalimorLifeLog::Push;
  life->LifeLog->PreviousLifeLogCategory = PalimorLifeLog::Push;
  m_game->_currentLife_ = life;
  m_game->_hero_ = hero;
  return *life;
}

PalimorLife& TestGame::Life() {
  if (!m_game->_currentLife_) throw HarnessError("no current life");
  return *m_game->_currentLife_;
}

// Going through Life() first means a missing life is reported as such, and not as a missing hero.
PalimorSimHero& TestGame::Hero() {
  if (!Life().Hero) throw HarnessError("the life has no hero");
  return *Life().Hero;
}

void TestGame::Open(const std::shared_ptr<PalimorScenario>& scenario) {
  PalimorScenario::ShowScenarioOfAnyClass(scenario);
  Settle();
}

ScenarioAlert* TestGame::OpenDialog() { return ScenarioAlert::TopmostOpen(m_harness.GetScene()); }

// A part that exists but is hidden is returned too; whether it can be pressed is left to the
// click.
SceneObject& TestGame::OpenDialogPart(const char* name) {
  ScenarioAlert* alert = OpenDialog();
  if (!alert) throw HarnessError("no dialog is open");
  SceneObject* part = alert->Part(name);
  if (!part) throw HarnessError(std::string("the dialog has no part ") + name);
  return *part;
}

// The view is a copy taken at this moment: it stays readable after the dialog closes, but does not
// follow later changes such as typed text.
DialogView TestGame::ReadDialog() {
  ScenarioAlert* alert = OpenDialog();
  if (!alert) throw HarnessError("no dialog is open");
  // Lays out now, without running a frame, so that the text lines and sizes read below match the
  // dialog's present content.
  m_harness.GetRuntime().ForceLayout();
  DialogView view;
  view.messageStyle = alert->FeedbackStyleScenario();
  const SceneObject* caption = alert->Part(ScenarioAlert::kTitleName);
  if (ShownInHierarchy(caption)) view.caption = LabelOf(caption);
  const SceneObject* icon = alert->Part(ScenarioAlert::kIconName);
  view.iconShown = ShownInHierarchy(icon);
  // The index is read even while the icon is hidden, so check iconShown as well; -1 remains when
  // there is no icon part or it has no Image.
  if (const auto* image = icon ? icon->GetComponent<Image>() : nullptr) view.iconIndex = image->PictureIndex();
  view.header = LabelOf(alert->Part(ScenarioAlert::kHeaderName));
  view.body = LabelOf(alert->Part(ScenarioAlert::kTextName));
  if (const SceneObject* table = alert->Part(ScenarioAlert::kTableName)) {
    if (const auto* label = table->GetComponent<TextLabel>()) {
      view.tableMarkup = label->Text();
      // Each shown line is "label: value" with the label in bold.
      for (const TextLine& line : label->Lines()) {
        // Runs are gathered by weight: a bold "Job:" followed by a regular " Cook" gives "Job:"
        // and " Cook", then the row ("Job", "Cook"). Just one colon and one space are cut, so
        // further ones stay visible to the test. A line with no text at all makes no row.
        std::string bold;
        std::string rest;
        for (const TextRun& run : line.runs) (run.weight == FontWeight::Bold ? bold : rest) += run.text;
        if (bold.empty() && rest.empty()) continue;
        if (!bold.empty() && bold.back() == ':') bold.pop_back();
        if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        view.table.emplace_back(bold, rest);
      }
    }
  }
  if (const SceneObject* container = alert->Part(ScenarioAlert::kBarContainerName)) {
    for (const auto& row : container->Children()) {
      // A row waiting to be destroyed can still be among the children; counting it would mix bars
      // of earlier content into the view.
      if (row->IsQueuedForDestroy() || !row->ActiveSelf()) continue;
      DialogBar bar;
      bar.label = LabelOf(row->FindChild(ScenarioAlert::kBarLabelName));
      if (const SceneObject* colorBar = row->FindChild(ScenarioAlert::kBarName)) {
        // This is a width, not a percentage: the share is width / fullWidth, so 50 of 200 means 25
        // %.
        bar.width = colorBar->Rect().sizeDelta.x;
        if (const auto* image = colorBar->GetComponent<Image>()) bar.color = image->GetColor();
      }
      // The full width comes from the template's bar, since the row's own bar has the width of its
      // value. It stays 0 when the template or its bar is missing, so check it before dividing.
      if (const SceneObject* source = alert->Part(ScenarioAlert::kBarTemplateName))
        if (const SceneObject* full = source->FindChild(ScenarioAlert::kBarName)) bar.fullWidth = full->Rect().sizeDelta.x;
      view.bars.push_back(bar);
    }
  }
  for (const char* name : ScenarioAlert::kButtonNames) {
    const SceneObject* button = alert->Part(name);
    if (ShownInHierarchy(button)) view.buttons.push_back(LabelOf(button->FindChild(ScenarioAlert::kButtonTextName)));
  }
  view.dismissButtonShown = ShownInHierarchy(alert->Part(ScenarioAlert::kDismissButtonName));
  view.footerShown = ShownInHierarchy(alert->Part(ScenarioAlert::kFooterName));
  for (const auto& handle : alert->InstantiatedInputs) {
    const SceneObject* input = handle.Get();
    // An input whose object is gone adds no entry.
    if (!input) continue;
    DialogInput entry;
    entry.title = LabelOf(input->FindChild(ScenarioAlert::kInputHeaderName));
    if (const auto* field = input->GetComponent<InputField>()) entry.text = field->Text();
    view.inputs.push_back(entry);
  }
  for (const auto& handle : alert->InstantiatedDropdowns) {
    const SceneObject* object = handle.Get();
    if (!object) continue;
    DialogDropdown entry;
    entry.title = LabelOf(object->FindChild(ScenarioAlert::kDropdownHeaderName));
    entry.selected = LabelOf(object->FindChild(ScenarioAlert::kDropdownCaptionName));
    if (const auto* dropdown = object->GetComponent<Dropdown>()) entry.entries = dropdown->Options();
    view.dropdowns.push_back(entry);
  }
  view.panelHeight = alert->Owner().Rect().sizeDelta.y;
  return view;
}

void TestGame::Choose(int button) {
  // Checked before the name is looked up, because button 1 is entry 0 of kButtonNames, and 0 or 5
  // would read outside the four names.
  if (button < 1 || button > 4) throw HarnessError("choice buttons are numbered 1 to 4");
  m_harness.Click(OpenDialogPart(ScenarioAlert::kButtonNames[button - 1]));
}

// The text must match exactly, and the first match wins when two buttons read the same. With no
// dialog open, ReadDialog throws before the search begins.
void TestGame::Choose(const std::string& buttonText) {
  const std::vector<std::string> buttons = ReadDialog().buttons;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == buttonText) return Choose(static_cast<int>(i) + 1);
  throw HarnessError("no choice button \"" + buttonText + "\"");
}

void TestGame::ChooseAndSettle(int button) {
  Choose(button);
  Settle();
}

// No open alert gives an empty vector, not four empty strings, so a test can tell it from an alert
// with blank texts.
std::vector<std::string> TestGame::OpenAlertTexts() {
  if (!m_fakes.alerts.HasOpenAlert()) return {};
  const AlertRequest& alert = m_fakes.alerts.OpenAlert();
  return {alert.title, alert.message, alert.positiveButton, alert.negativeButton};
}

void TestGame::ConfirmYes() {
  m_fakes.alerts.AnswerPositive();
  // A single frame follows the answer; a test that needs a fade or entrance finished calls Settle
  // itself.
  m_harness.AdvanceFrames(1);
}

void TestGame::ConfirmCancel() {
  m_fakes.alerts.AnswerNegative();
  m_harness.AdvanceFrames(1);
}

void TestGame::PressDismissButton() { m_harness.Click(OpenDialogPart(ScenarioAlert::kDismissButtonName)); }

void TestGame::TapBeside() {
  ScenarioAlert* alert = OpenDialog();
  if (!alert) throw HarnessError("no dialog is open");
  // Left of the panel, at the height of its centre: only the backdrop is there.
  const ScreenRect panel = CanvasRect(alert->Owner());
  // Half the panel's left edge lies midway between the canvas edge and the panel: a panel starting
  // at x = 80 is tapped beside at x = 40. This needs a panel that leaves a margin on its left.
  m_harness.ClickAt({panel.Left() / 2, panel.Center().y});
}

// `index` counts from 0 through InstantiatedInputs. The negative check comes before the cast to
// size_t, which would turn -1 into a huge number.
void TestGame::TypeIntoInput(int index, const std::string& text) {
  ScenarioAlert* alert = OpenDialog();
  if (!alert || index < 0 || static_cast<size_t>(index) >= alert->InstantiatedInputs.size())
    throw HarnessError("no such input");
  SceneObject* input = alert->InstantiatedInputs[static_cast<size_t>(index)].Get();
  if (!input) throw HarnessError("the input is gone");
  // Typing goes to the end of what the input holds, as a click leaves the caret there.
  m_harness.Click(*input);
  m_harness.GetRuntime().GetEvents().TextInput(text);
}

void TestGame::PickDropdownEntry(int index, int entry) {
  ScenarioAlert* alert = OpenDialog();
  if (!alert || index < 0 || static_cast<size_t>(index) >= alert->InstantiatedDropdowns.size())
    throw HarnessError("no such drop-down");
  SceneObject* object = alert->InstantiatedDropdowns[static_cast<size_t>(index)].Get();
  if (!object) throw HarnessError("the drop-down is gone");
  // The first click opens the list, and the second presses the entry at the place OptionRect gives
  // for it, so the order matters.
  m_harness.Click(*object);
  auto* dropdown = object->GetComponent<Dropdown>();
  if (!dropdown) throw HarnessError("not a drop-down");
  m_harness.ClickAt(dropdown->OptionRect(entry).Center());
}

// Moves the fake system clock alone; the harness is not advanced, so no fade or slide moves on.
void TestGame::AdvanceWallClockMinutes(int minutes) { m_fakes.system.Advance(std::chrono::minutes(minutes)); }

std::vector<std::string> TestGame::LogHistory() {
  const LifeLogHistory& history = Life().LifeLog->EntireLogHistory;
  return std::vector<std::string>(history.begin(), history.end());
}

// Blank lines are kept as "", so a position in the result is also the position in the list. A
// scene without a log list gives an empty result, not an error.
std::vector<std::string> TestGame::DisplayedLogLines() {
  std::vector<std::string> lines;
  const VirtualList* list = m_game->LogLines();
  if (!list) return lines;
  // What each line's label shows, whether or not the line has an object now.
  for (size_t i = 0; i < list->Size(); ++i) lines.push_back(RichText::PlainText(RichText::Parse(list->TextAt(i))));
  return lines;
}

void TestGame::PressAgeButton() {
  SceneObject* button = m_game->AgeButton.Get();
  if (!button) throw HarnessError("the scene has no age button");
  m_harness.Click(*button);
}

std::vector<bool> TestGame::ShownToolbarButtons() {
  std::vector<bool> shown;
  // ShownToolbarState reads the result by position, so it must keep four entries in the order T1
  // to T4.
  for (const auto* handle : {&m_game->T1Button, &m_game->T2Button, &m_game->T3Button, &m_game->T4Button})
    shown.push_back(ShownInHierarchy(handle->Get()));
  return shown;
}

GameManager::ToolbarState TestGame::ShownToolbarState() {
  const auto* toolbar = m_game->Toolbar.Get() ? m_game->Toolbar->GetComponent<Image>() : nullptr;
  const auto* age = m_game->AgeButton.Get() ? m_game->AgeButton->GetComponent<Image>() : nullptr;
  if (!toolbar || !age) throw HarnessError("the scene has no toolbar or age button");
  const std::vector<bool> buttons = ShownToolbarButtons();
  const bool none = !buttons[0] && !buttons[1] && !buttons[2] && !buttons[3];
  const bool all = buttons[0] && buttons[1] && buttons[2] && buttons[3];
  const bool firstOnly = buttons[0] && !buttons[1] && !buttons[2] && !buttons[3];
  // Packs both pictures into one number, the toolbar's in the tens and the age button's in the
  // units: toolbar 2 with age 4 gives 24, and toolbar 0 with age 3 gives 3. Death (14) and Prison
  // (13) differ only in the age button's picture.
  const int look = toolbar->PictureIndex() * 10 + age->PictureIndex();
  if (look == 24 && none) return GameManager::ToolbarState::Init;
  if (look == 3 && all) return GameManager::ToolbarState::GameStarted;
  if (look == 14 && firstOnly) return GameManager::ToolbarState::Death;
  if (look == 13 && firstOnly) return GameManager::ToolbarState::Prison;
  // Also reached when the pictures are known but the buttons do not fit them, such as 24 with all
  // four shown; the message names the pictures only.
  throw HarnessError("the toolbar shows no state: pictures " + std::to_string(look));
}

float TestGame::PositionY(std::string_view name) { return m_harness.Find(name).Rect().anchoredPosition.y; }
float TestGame::PositionX(std::string_view name) { return m_harness.Find(name).Rect().anchoredPosition.x; }

bool TestGame::HeroBarShown() {
  auto alpha = [this](const char* name) {
    const auto* group = m_harness.Find(name).GetComponent<CanvasGroup>();
    // An object without a CanvasGroup is not faded by one, so it counts as fully opaque.
    return group ? group->Alpha() : 1.0f;
  };
  const float bar = alpha("HeroBarContainer");
  const float attributes = alpha("HeroAttributes");
  if (bar != attributes) throw HarnessError("the hero bar and its attributes disagree");
  // Only full opacity counts as shown: with both groups halfway through a fade at 0.5 the answer
  // is false, so settle before asking.
  return bar == 1;
}

}  // namespace kestrum::test
