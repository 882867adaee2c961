// The random player: presses, answers and timing.
#include "tools/autoplay/Autoplay.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/PlatformLog.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "save/LifeSaveFile.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"

namespace kestrum::autoplay {
namespace {

using Clock = std::chrono::steady_clock;

// A life ends by itself long before this; more years mean the hero can no longer die.
constexpr int kMaxYearsPerLife = 300;
// More dialogs than this in one year means a chain that never ends.
constexpr int kMaxDialogsPerYear = 200;
// Only the first rows of an open drop-down list are surely on the canvas.
constexpr int kReachableDropdownRows = 5;
// In an open panel, the share of steps that tap an entry rather than the back button.
constexpr int kEntryTapPercent = 75;
// Steps in one visit of the panels; the back taps that close them come on top.
constexpr int kMaxPanelSteps = 6;
// More back taps than this without closing the panel means it cannot be closed.
constexpr int kMaxBackTaps = 8;
// A toolbar button's panel: the bottom panel slides away, then the panel slides up.
constexpr double kPanelOpenSeconds = 1.1;
// The wait after a back tap, and after an entry tap that brought up no dialog.
constexpr double kListSlideSeconds = 0.4;

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Null counts as not shown, so what Get, Part or TryFind returned can be passed in unchecked.
bool ShownInHierarchy(const SceneObject* object) {
  return object && object->ActiveInHierarchy();
}

ScenarioAlert* OpenDialog(Scene& scene) { return ScenarioAlert::TopmostOpen(scene); }

// Half a unit of slack, since a slide may end a rounding error off its goal: 0.4 apart matches,
// 0.5 does not.
bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }

// A missing object counts as at rest, or WaitForSheets would wait its full time for something that
// cannot move.
bool AtEither(const Handle<SceneObject>& object, float shownY, float hiddenY) {
  const SceneObject* o = object.Get();
  if (!o) return true;
  const float y = o->Rect().anchoredPosition.y;
  return Near(y, shownY) || Near(y, hiddenY);
}

// The entries of the panel's list on screen that take taps.
std::vector<SceneObject*> TappableEntries(SceneObject& sheet) {
  std::vector<SceneObject*> entries;
  for (const auto& list : sheet.Children()) {
    SceneObject* scroll = list->FindChild("ItemScroll");
    SceneObject* rows = scroll ? scroll->FindChild("Content") : nullptr;
    // Lists sit side by side in a panel and slide horizontally; one away from x 0 is off screen or
    // still sliding, so its rows are left out.
    if (!rows || !Near(list->Rect().anchoredPosition.x, 0)) continue;
    for (const auto& row : rows->Children()) {
      const auto* button = row->GetComponent<Button>();
      // A row queued for destruction can still be among the children, so it is ruled out
      // explicitly.
      if (button && button->IsInteractable() && row->ActiveInHierarchy() && !row->IsQueuedForDestroy())
        entries.push_back(row.get());
    }
  }
  return entries;
}

}  // namespace

// A life without a hero reads the same as no life, "none". KilledPlayerTest compares this text,
// made from the save file, with what the next start printed, so both sides depend on its exact
// form, such as "X, age 12, alive".
std::string DescribeLife(const PalimorLife* life) {
  if (!life || !life->Hero) return "none";
  const PalimorSimHero& hero = *life->Hero;
  return (hero.Name ? hero.Name->FullName() : std::string("(no name)")) + ", age " + std::to_string(hero.Age) +
         (hero.Alive ? ", alive" : ", dead");
}

void TimedDataFolder::WriteFileAtomically(const std::string& name, const std::string& bytes) {
  const Clock::time_point start = Clock::now();
  m_folder.WriteFileAtomically(name, bytes);
  // The total gathers time from the owner thread's writes; a write on another thread is still made
  // but leaves the total alone. A write that throws adds nothing either.
  if (std::this_thread::get_id() == m_owner) m_writeMicros += MicrosSince(start);
}

// Reading empties the total, so two calls around a press give the write time of that press alone.
double TimedDataFolder::TakeWriteMicros() {
  const double spent = m_writeMicros;
  m_writeMicros = 0;
  return spent;
}

// One seed drives both the game's generators and the player's own m_choices. The player's is
// altered first, so that the two do not start from the same number.
Autoplay::Autoplay(uint64_t seed, const std::filesystem::path& dataFolder, int panelVisitPercent)
    : m_panelVisitPercent(panelVisitPercent),
      m_choices(seed ^ 0x9E3779B97F4A7C15ull),
      m_lock(DataFolderLock::TakeForTool(dataFolder.string())),
      m_folder(dataFolder.string()) {
  // Done under the lock and before the game starts, so a temp file found here cannot belong to a
  // write of this game.
  m_folder.RemoveStaleTempFiles(m_lock);
  // Seeded ahead of Start, so that draws made while the game starts follow from the seed as well.
  RandomGenerator::SeedAll(seed);
  // Everything but the data folder is a fake: saves really reach the disk, through the wrapper
  // that times them.
  PlatformServices services{m_fakes.preferences, m_folder,    m_fakes.sound,  m_fakes.alerts,   m_fakes.urls,
                            m_fakes.http,        m_fakes.ads, m_fakes.system, m_fakes.resources};
  m_game = std::make_unique<GameManager>(m_harness.GetRuntime(), services);
  m_game->Start();
  m_harness.AdvanceFrames(1);
  // Past the launch splash, which covers the screen for about six seconds.
  m_harness.AdvanceSeconds(6.5);
  // Errors logged during the start are taken as seen; reports begin with those that come after.
  m_seenErrors = PlatformLog::RecentErrors().size();
}

Autoplay::~Autoplay() {
  // The game goes first, while the runtime, folder and fakes it was given still exist, whatever
  // the order of the members.
  m_game.reset();
}

const PalimorLife* Autoplay::CurrentLife() const { return m_game->_currentLife_.get(); }

// Gives 0 to count - 1. A count of 0 also gives 0, so callers that index a list with the result
// check first that it is not empty.
int Autoplay::Draw(int count) {
  if (count <= 1) return 0;
  return static_cast<int>(m_choices() % static_cast<uint64_t>(count));
}

// Time for a dialog to close and for one that follows it to appear.
void Autoplay::Settle() {
  m_harness.AdvanceSeconds(0.6);
}

bool Autoplay::HeroIsAlive() const {
  const auto& life = m_game->_currentLife_;
  return life && life->Hero && life->Hero->Alive;
}

void Autoplay::CollectPlatformErrors(Report& report) {
  const std::vector<std::string> errors = PlatformLog::RecentErrors();
  for (size_t i = m_seenErrors; i < errors.size(); ++i)
    report.failures.push_back("platform log: " + errors[i]);
  // Moving the mark to the end keeps the next call from reporting the same errors again.
  m_seenErrors = errors.size();
}

Report Autoplay::Play(int lives) {
  Report report;
  for (int i = 0; i < lives; ++i) {
    try {
      PlayOneLife(report);
    } catch (const std::exception& e) {
      // An exception costs one life: it is noted, as in "life 3: ...", and the loop goes on with
      // the next. A life cut short this way is not added to report.lives.
      report.failures.push_back(std::string("life ") + std::to_string(i + 1) + ": " + e.what());
      CollectPlatformErrors(report);
    }
  }
  return report;
}

void Autoplay::PlayOneLife(Report& report) {
  // A life the folder held from an earlier run (one that was killed, say) plays on from its year,
  // and that first press may well be its last.
  const bool resumed = HeroIsAlive();
  // This press begins a new life or ages a resumed one. It is left out of the timings and of
  // report.years, which cover the presses in the loop below.
  PressAgeButton(report, false);
  if (!HeroIsAlive() && !resumed) {
    report.failures.push_back("the age button made no living hero");
    return;
  }
  AnswerDialogs(report);
  UsePanels(report);
  int years = 0;
  while (HeroIsAlive()) {
    // With the limit at 300, the 301st round stops before its press. The break, unlike a return,
    // still lets the life be tallied below.
    if (++years > kMaxYearsPerLife) {
      report.failures.push_back("a hero outlived " + std::to_string(kMaxYearsPerLife) + " year steps");
      break;
    }
    PressAgeButton(report, true);
    ++report.years;
    AnswerDialogs(report);
    UsePanels(report);
  }
  if (const auto& life = m_game->_currentLife_) {
    // The total takes every log entry, repeats included, while the class table counts a class once
    // per life.
    report.dialogs += static_cast<long long>(life->ScenarioLogArray.size());
    std::vector<std::string> presented;
    for (const auto& entry : life->ScenarioLogArray)
      if (entry) presented.push_back(entry->ScenarioName);
    report.classes.CountLife(presented);
  }
  // The obituary covers everything, so it has to be gone before the next life presses the age
  // button.
  CloseObituary();
  CollectPlatformErrors(report);
  ++report.lives;
}

void Autoplay::PressAgeButton(Report& report, bool timed) {
  SceneObject* button = m_game->AgeButton.Get();
  if (!button) throw HarnessError("the scene has no age button");
  // The harness's check that the press reaches the button is the test's work, not the game's.
  const Vec2 point = m_harness.ReachablePoint(*button);
  // Drops the time of earlier writes, so that the reading after the click holds just what the
  // click wrote.
  m_folder.TakeWriteMicros();
  const Clock::time_point start = Clock::now();
  m_harness.ClickAt(point);
  const double pressMicros = MicrosSince(start);
  if (timed) {
    // The save's share: its write as it happened, its encoding timed again on the same life.
    const double writeMicros = m_folder.TakeWriteMicros();
    const Clock::time_point encodeStart = Clock::now();
    LifeSaveFile::Encode(m_game->_currentLife_);
    const double encodeMicros = MicrosSince(encodeStart);
    // The encoding is timed in a second run and may come out slower than it was inside the press,
    // hence the floor. A press of 2000 with 700 writing and 300 encoding gives 1000; one of 900
    // with 500 and 450 gives 0, not -50.
    report.yearStepMicros.push_back(std::max(0.0, pressMicros - writeMicros - encodeMicros));
    report.agePressMicros.push_back(pressMicros);
  }
  CollectPlatformErrors(report);
  // The age button's cool-down.
  m_harness.AdvanceSeconds(0.35);
}

// Returns once neither an alert nor a dialog is open, and still none after a settle, since an
// answer may bring up another a moment later. Every round uses up one of the 200, even one that
// merely settled.
void Autoplay::AnswerDialogs(Report& report) {
  for (int answered = 0; answered < kMaxDialogsPerYear; ++answered) {
    if (m_fakes.alerts.HasOpenAlert()) {
      if (Draw(2) == 0)
        m_fakes.alerts.AnswerPositive();
      else
        m_fakes.alerts.AnswerNegative();
      m_harness.AdvanceFrames(1);
      continue;
    }
    ScenarioAlert* alert = OpenDialog(m_harness.GetScene());
    if (!alert) {
      Settle();
      if (!OpenDialog(m_harness.GetScene()) && !m_fakes.alerts.HasOpenAlert()) {
        CollectPlatformErrors(report);
        return;
      }
      continue;
    }
    AnswerDialog(*alert);
    Settle();
    CollectPlatformErrors(report);
  }
  report.failures.push_back("a chain of dialogs went on past " + std::to_string(kMaxDialogsPerYear) +
                            " dialogs");
}

void Autoplay::AnswerDialog(ScenarioAlert& alert) {
  Runtime& runtime = m_harness.GetRuntime();
  // Brings positions up to date before the clicks below aim at them.
  runtime.ForceLayout();

  // Besides plain names, there are ones with an inner space, an apostrophe, outer spaces and a
  // non-ASCII letter.
  static const char* const kTexts[] = {"Alex", "Sam", "Jo", "Maria Luisa", "X", "Bob's", "  Lee  ", "Zoë"};
  for (const auto& handle : alert.InstantiatedInputs) {
    SceneObject* input = handle.Get();
    // One field in four, on average, keeps the text it came with.
    if (!input || !ShownInHierarchy(input) || Draw(4) == 0) continue;
    m_harness.Click(*input);
    runtime.GetEvents().TextInput(kTexts[Draw(static_cast<int>(std::size(kTexts)))]);
  }
  for (const auto& handle : alert.InstantiatedDropdowns) {
    SceneObject* object = handle.Get();
    auto* dropdown = object ? object->GetComponent<Dropdown>() : nullptr;
    if (!dropdown || !ShownInHierarchy(object) || dropdown->Options().empty() || Draw(2) == 0) continue;
    m_harness.Click(*object);
    // The click above opened the list. With 12 options the draw is among rows 0 to 4; with 3,
    // among 0 to 2.
    const int rows = std::min(static_cast<int>(dropdown->Options().size()), kReachableDropdownRows);
    m_harness.ClickAt(dropdown->OptionRect(Draw(rows)).Center());
  }

  std::vector<SceneObject*> presses;
  for (const char* name : ScenarioAlert::kButtonNames)
    if (SceneObject* button = alert.Part(name); ShownInHierarchy(button)) presses.push_back(button);
  // The dismiss button joins the others with the same chance of being drawn.
  if (SceneObject* dismiss = alert.Part(ScenarioAlert::kDismissButtonName); ShownInHierarchy(dismiss))
    presses.push_back(dismiss);
  if (presses.empty()) {
    // A plain message closes with a tap beside its panel, where only the backdrop is.
    const ScreenRect panel = CanvasRect(alert.Owner());
    // Halfway between the canvas edge and the panel: a panel whose left edge is at 100 is tapped
    // beside at x 50.
    m_harness.ClickAt({panel.Left() / 2, panel.Center().y});
    return;
  }
  m_harness.Click(*presses[static_cast<size_t>(Draw(static_cast<int>(presses.size())))]);
}

// Does nothing when no obituary is shown, so CloseOpenPanels and PlayOneLife can both call it for
// the same death.
void Autoplay::CloseObituary() {
  Settle();
  SceneObject* close = m_harness.TryFind("ObituaryCloseButton");
  if (!ShownInHierarchy(close)) return;
  m_harness.Click(*close);
  Settle();
}

// --- the toolbar panels --------------------------------------------------------------------------

void Autoplay::UsePanels(Report& report) {
  WaitForSheets();
  if (!OpenSheet()) {
    // At 30 percent, draws 0 to 29 open a panel and 30 to 99 skip the visit. A dead hero ends the
    // test before a number is drawn.
    if (!HeroIsAlive() || Draw(100) >= m_panelVisitPercent || !OpenRandomToolbarPanel()) return;
    // The occupation button opens a profile instead for a child, a pupil, a worker or a prisoner.
    AnswerDialogs(report);
  }
  // A visit counts once a panel is really seen open, so a button that led to a profile instead
  // adds none.
  bool counted = false;
  for (int step = 0; step < kMaxPanelSteps && HeroIsAlive(); ++step) {
    WaitForSheets();
    SceneObject* sheet = OpenSheet();
    if (!sheet) break;
    if (!counted) {
      ++report.panelVisits;
      counted = true;
    }
    // When there is no entry to tap, or the tap fails, the step becomes a back tap.
    if (Draw(100) < kEntryTapPercent && TapRandomEntry(*sheet, report))
      AnswerWhatOpened(report);
    else
      TapBack(*sheet);
  }
  CloseOpenPanels(report);
}

void Autoplay::AnswerWhatOpened(Report& report) {
  // One frame lets the tap's dialog come up before it is looked for.
  m_harness.AdvanceFrames(1);
  if (OpenDialog(m_harness.GetScene()) || m_fakes.alerts.HasOpenAlert())
    AnswerDialogs(report);
  else
    m_harness.AdvanceSeconds(kListSlideSeconds);  // a nested list, or nothing
}

// True means a button was pressed, not that a panel opened; UsePanels finds that out through
// OpenSheet.
bool Autoplay::OpenRandomToolbarPanel() {
  std::vector<SceneObject*> buttons;
  for (const Handle<SceneObject>* button : {&m_game->T1Button, &m_game->T2Button, &m_game->T3Button, &m_game->T4Button})
    if (ShownInHierarchy(button->Get())) buttons.push_back(button->Get());
  if (buttons.empty()) return false;
  m_harness.Click(*buttons[static_cast<size_t>(Draw(static_cast<int>(buttons.size())))]);
  m_harness.AdvanceSeconds(kPanelOpenSeconds);
  return true;
}

// A panel still sliding is not found, which is why callers run WaitForSheets first.
SceneObject* Autoplay::OpenSheet() const {
  for (const Handle<SceneObject>* sheet : {&m_game->T1Panel, &m_game->T2Panel, &m_game->T3Panel, &m_game->T4Panel})
    if (SceneObject* s = sheet->Get(); s && Near(s->Rect().anchoredPosition.y, GameManager::kToolbarPanelShownY))
      return s;
  return nullptr;
}

SceneObject* Autoplay::BackButtonOf(const SceneObject& sheet) const {
  if (&sheet == m_game->T1Panel.Get()) return m_game->T1PanelBackButton.Get();
  if (&sheet == m_game->T2Panel.Get()) return m_game->T2PanelBackButton.Get();
  if (&sheet == m_game->T3Panel.Get()) return m_game->T3PanelBackButton.Get();
  if (&sheet == m_game->T4Panel.Get()) return m_game->T4PanelBackButton.Get();
  return nullptr;
}

bool Autoplay::TapRandomEntry(SceneObject& sheet, Report& report) {
  const std::vector<SceneObject*> entries = TappableEntries(sheet);
  if (entries.empty()) return false;
  SceneObject& entry = *entries[static_cast<size_t>(Draw(static_cast<int>(entries.size())))];
  try {
    m_harness.ClickScrolledIntoView(entry);
  } catch (const HarnessError& e) {
    // Caught here, so an entry that cannot be reached becomes a failure in the report without
    // ending the life.
    report.failures.push_back("the entry " + entry.Name() + " of " + sheet.Name() + " cannot be tapped: " + e.what());
    return false;
  }
  ++report.panelTaps;
  return true;
}

// One tap may just leave a nested list, so the panel can still be open afterwards. A missing
// button throws, which ends the life in Play.
void Autoplay::TapBack(SceneObject& sheet) {
  SceneObject* back = BackButtonOf(sheet);
  if (!back) throw HarnessError(sheet.Name() + " has no back button");
  m_harness.Click(*back);
  m_harness.AdvanceSeconds(kListSlideSeconds);
}

void Autoplay::CloseOpenPanels(Report& report) {
  // A hero who died meanwhile has the obituary over everything.
  if (!HeroIsAlive()) CloseObituary();
  for (int taps = 0; taps < kMaxBackTaps; ++taps) {
    WaitForSheets();
    SceneObject* sheet = OpenSheet();
    if (!sheet) return;
    TapBack(*sheet);
  }
  // The loop looks before it taps, so the result of the eighth tap is still to be checked.
  WaitForSheets();
  if (SceneObject* sheet = OpenSheet())
    report.failures.push_back(sheet->Name() + " stayed open after " + std::to_string(kMaxBackTaps) + " back taps");
}

bool Autoplay::SheetsAtRest() const {
  const float shown = GameManager::kToolbarPanelShownY;
  const float hidden = GameManager::kToolbarPanelHiddenY;
  return !m_game->m_IsAnimatingListPanel && AtEither(m_game->T1Panel, shown, hidden) &&
         AtEither(m_game->T2Panel, shown, hidden) && AtEither(m_game->T3Panel, shown, hidden) &&
         AtEither(m_game->T4Panel, shown, hidden) &&
         AtEither(m_game->BottomPanel, GameManager::kBottomPanelShownY, GameManager::kBottomPanelHiddenY);
}

void Autoplay::WaitForSheets() {
  // At most 15 waits of 0.2, three seconds of game time, and none when all is at rest. It returns
  // without an error even if something still moves.
  for (int i = 0; i < 15 && !SheetsAtRest(); ++i) m_harness.AdvanceSeconds(0.2);
}

}  // namespace kestrum::autoplay
