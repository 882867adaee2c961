// The random player: presses, answers and timing.
#include "tools/autoplay/Autoplay.h"

#include <chrono>
#include <exception>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimHero.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/PlatformLog.h"
#include "platform/time/Runtime.h"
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

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

bool ShownInHierarchy(const SceneObject* object) {
  return object && object->ActiveInHierarchy();
}

ScenarioAlert* OpenDialog(Scene& scene) { return ScenarioAlert::TopmostOpen(scene); }

}  // namespace

void TimedDataFolder::WriteFileAtomically(const std::string& name, const std::string& bytes) {
  const Clock::time_point start = Clock::now();
  m_folder.WriteFileAtomically(name, bytes);
  m_writeMicros += MicrosSince(start);
}

double TimedDataFolder::TakeWriteMicros() {
  const double spent = m_writeMicros;
  m_writeMicros = 0;
  return spent;
}

Autoplay::Autoplay(uint64_t seed, const std::filesystem::path& dataFolder)
    : m_choices(seed ^ 0x9E3779B97F4A7C15ull), m_folder(dataFolder.string()) {
  RandomGenerator::SeedAll(seed);
  PlatformServices services{m_fakes.preferences, m_folder,    m_fakes.sound,  m_fakes.alerts,   m_fakes.urls,
                            m_fakes.http,        m_fakes.ads, m_fakes.system, m_fakes.resources};
  m_game = std::make_unique<GameManager>(m_harness.GetRuntime(), services);
  m_game->Start();
  m_harness.AdvanceFrames(1);
  // Past the launch splash, which covers the screen for about six seconds.
  m_harness.AdvanceSeconds(6.5);
  m_seenErrors = PlatformLog::RecentErrors().size();
}

Autoplay::~Autoplay() {
  m_game.reset();
}

int Autoplay::Draw(int count) {
  if (count <= 1) return 0;
  return static_cast<int>(m_choices() % static_cast<uint64_t>(count));
}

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
  m_seenErrors = errors.size();
}

Report Autoplay::Play(int lives) {
  Report report;
  for (int i = 0; i < lives; ++i) {
    try {
      PlayOneLife(report);
    } catch (const std::exception& e) {
      report.failures.push_back(std::string("life ") + std::to_string(i + 1) + ": " + e.what());
      CollectPlatformErrors(report);
    }
  }
  return report;
}

void Autoplay::PlayOneLife(Report& report) {
  PressAgeButton(report, false);
  if (!HeroIsAlive()) {
    report.failures.push_back("the age button made no living hero");
    return;
  }
  AnswerDialogs(report);
  int years = 0;
  while (HeroIsAlive()) {
    if (++years > kMaxYearsPerLife) {
      report.failures.push_back("a hero outlived " + std::to_string(kMaxYearsPerLife) + " year steps");
      break;
    }
    PressAgeButton(report, true);
    ++report.years;
    AnswerDialogs(report);
  }
  if (const auto& life = m_game->_currentLife_)
    report.dialogs += static_cast<long long>(life->ScenarioLogArray.size());
  CloseObituary();
  CollectPlatformErrors(report);
  ++report.lives;
}

void Autoplay::PressAgeButton(Report& report, bool timed) {
  SceneObject* button = m_game->AgeButton.Get();
  if (!button) throw HarnessError("the scene has no age button");
  m_folder.TakeWriteMicros();
  const Clock::time_point start = Clock::now();
  m_harness.Click(*button);
  const double pressMicros = MicrosSince(start);
  if (timed) {
    // The save's share: its write as it happened, its encoding timed again on the same life.
    const double writeMicros = m_folder.TakeWriteMicros();
    const Clock::time_point encodeStart = Clock::now();
    LifeSaveFile::Encode(m_game->_currentLife_);
    const double encodeMicros = MicrosSince(encodeStart);
    report.yearStepMicros.push_back(std::max(0.0, pressMicros - writeMicros - encodeMicros));
  }
  CollectPlatformErrors(report);
  // The age button's cool-down.
  m_harness.AdvanceSeconds(0.35);
}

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
  runtime.ForceLayout();

  static const char* const kTexts[] = {"Alex", "Sam", "Jo", "Maria Luisa", "X", "Bob's", "  Lee  ", "Zoë"};
  for (const auto& handle : alert.InstantiatedInputs) {
    SceneObject* input = handle.Get();
    if (!input || !ShownInHierarchy(input) || Draw(4) == 0) continue;
    m_harness.Click(*input);
    runtime.GetEvents().TextInput(kTexts[Draw(static_cast<int>(std::size(kTexts)))]);
  }
  for (const auto& handle : alert.InstantiatedDropdowns) {
    SceneObject* object = handle.Get();
    auto* dropdown = object ? object->GetComponent<Dropdown>() : nullptr;
    if (!dropdown || !ShownInHierarchy(object) || dropdown->Options().empty() || Draw(2) == 0) continue;
    m_harness.Click(*object);
    const int rows = std::min(static_cast<int>(dropdown->Options().size()), kReachableDropdownRows);
    m_harness.ClickAt(dropdown->OptionRect(Draw(rows)).Center());
  }

  std::vector<SceneObject*> presses;
  for (const char* name : ScenarioAlert::kButtonNames)
    if (SceneObject* button = alert.Part(name); ShownInHierarchy(button)) presses.push_back(button);
  if (SceneObject* dismiss = alert.Part(ScenarioAlert::kDismissButtonName); ShownInHierarchy(dismiss))
    presses.push_back(dismiss);
  if (presses.empty()) {
    // A plain message closes with a tap beside its panel, where only the backdrop is.
    const ScreenRect panel = CanvasRect(alert.Owner());
    m_harness.ClickAt({panel.Left() / 2, panel.Center().y});
    return;
  }
  m_harness.Click(*presses[static_cast<size_t>(Draw(static_cast<int>(presses.size())))]);
}

void Autoplay::CloseObituary() {
  Settle();
  SceneObject* close = m_harness.TryFind("ObituaryCloseButton");
  if (!ShownInHierarchy(close)) return;
  m_harness.Click(*close);
  Settle();
}

}  // namespace kestrum::autoplay
