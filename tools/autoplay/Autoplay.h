// Plays random lives headless through the player's own entry points: the age button, the dialog's
// buttons, inputs and drop-downs, the confirmation alerts, the toolbar panels and their lists, and
// the obituary panel, all chosen at random. Counts lives, years, dialogs and the scenario classes
// each life reached, collects every failure, and times each year step with the save taken out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderLock.h"
#include "platform/testing/FakeServices.h"
#include "platform/testing/SceneHarness.h"
#include "tools/autoplay/ScenarioClassTable.h"

class GameManager;
class PalimorLife;
class ScenarioAlert;

namespace kestrum::autoplay {

struct Report {
  int lives = 0;
  long long years = 0;
  long long dialogs = 0;
  long long panelVisits = 0;  // toolbar panels the player looked into
  long long panelTaps = 0;    // entries tapped in them
  ScenarioClassTable classes;
  std::vector<std::string> failures;   // exceptions and platform-log errors, in order
  std::vector<double> yearStepMicros;  // one per year step, save excluded
  std::vector<double> agePressMicros;  // the same presses as the main thread spent them, save included
};

// A life as one line: the hero's name, age and whether alive; "none" without a life or hero.
std::string DescribeLife(const PalimorLife* life);

// The data folder on disk, with the time the main thread (the one that made it) spent writing its
// files kept for the timing; writes on other threads cost the main thread nothing.
class TimedDataFolder final : public DataFolder {
 public:
  explicit TimedDataFolder(const std::string& path) : m_folder(path), m_owner(std::this_thread::get_id()) {}
  std::optional<std::string> ReadFile(const std::string& name, size_t maxBytes = kMaxFileBytes) const override {
    return m_folder.ReadFile(name, maxBytes);
  }
  void WriteFileAtomically(const std::string& name, const std::string& bytes) override;
  bool Exists(const std::string& name) const override { return m_folder.Exists(name); }
  bool RenameFile(const std::string& from, const std::string& to) override {
    return m_folder.RenameFile(from, to);
  }
  bool RemoveFile(const std::string& name) override { return m_folder.RemoveFile(name); }
  std::vector<std::string> ListFiles() const override { return m_folder.ListFiles(); }
  std::string Path() const override { return m_folder.Path(); }

  // Microseconds spent in writes since the last call.
  double TakeWriteMicros();
  void RemoveStaleTempFiles(const DataFolderLock& lock) { m_folder.RemoveStaleTempFiles(lock); }

 private:
  FileDataFolder m_folder;
  std::thread::id m_owner;
  double m_writeMicros = 0;  // touched by the owner only
};

class Autoplay {
 public:
  // Between two years the player looks into a toolbar panel in this share of years.
  static constexpr int kDefaultPanelVisitPercent = 25;

  // Holds the data folder's lock while it lives, as the game does; throws DataFolderInUse, having
  // touched nothing there, when another process holds it.
  Autoplay(uint64_t seed, const std::filesystem::path& dataFolder,
           int panelVisitPercent = kDefaultPanelVisitPercent);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Plays `lives` lives from their first press of the age button to the closing of the obituary.
  // A life the start loaded from the data folder is played on first.
  Report Play(int lives);

  // The life on screen: after construction, the one the start loaded from the data folder.
  const PalimorLife* CurrentLife() const;

 private:
  void PlayOneLife(Report& report);
  void PressAgeButton(Report& report, bool timed);
  // Answers dialogs (and confirmation alerts) until none is open.
  void AnswerDialogs(Report& report);
  void AnswerDialog(ScenarioAlert& alert);
  void CloseObituary();
  // Goes on in a panel a dialog opened, or now and then opens one from the toolbar: taps random
  // enabled entries, answers what they open, and backs out until every panel is closed.
  void UsePanels(Report& report);
  bool OpenRandomToolbarPanel();
  // A toolbar panel standing open, or null.
  SceneObject* OpenSheet() const;
  SceneObject* BackButtonOf(const SceneObject& sheet) const;
  // False when the shown list has no entry that takes taps.
  bool TapRandomEntry(SceneObject& sheet, Report& report);
  // A tapped entry opens a dialog, slides a list in, or (disabled meanwhile) does nothing.
  void AnswerWhatOpened(Report& report);
  void TapBack(SceneObject& sheet);
  void CloseOpenPanels(Report& report);
  // Lets panels and the bottom panel finish sliding.
  void WaitForSheets();
  bool SheetsAtRest() const;
  void CollectPlatformErrors(Report& report);
  bool HeroIsAlive() const;
  int Draw(int count);  // 0 <= n < count
  void Settle();

  int m_panelVisitPercent;
  std::mt19937_64 m_choices;
  FakeServices m_fakes;
  DataFolderLock m_lock;  // before anything that may touch the folder
  TimedDataFolder m_folder;
  SceneHarness m_harness;
  std::unique_ptr<GameManager> m_game;
  size_t m_seenErrors = 0;
};

}  // namespace kestrum::autoplay
