// Plays random lives headless through the player's own entry points: the age button, the dialog's
// buttons, inputs and drop-downs, the confirmation alerts and the obituary panel, all answered at
// random. Counts lives, years and dialogs, collects every failure, and times each year step with
// the save taken out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "platform/testing/SceneHarness.h"

class GameManager;
class ScenarioAlert;

namespace kestrum::autoplay {

struct Report {
  int lives = 0;
  long long years = 0;
  long long dialogs = 0;
  std::vector<std::string> failures;   // exceptions and platform-log errors, in order
  std::vector<double> yearStepMicros;  // one per year step, save excluded
};

// The data folder on disk, with the time spent writing its files kept for the timing.
class TimedDataFolder final : public DataFolder {
 public:
  explicit TimedDataFolder(const std::string& path) : m_folder(path) {}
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

 private:
  FileDataFolder m_folder;
  double m_writeMicros = 0;
};

class Autoplay {
 public:
  Autoplay(uint64_t seed, const std::filesystem::path& dataFolder);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Plays `lives` lives from their first press of the age button to the closing of the obituary.
  Report Play(int lives);

 private:
  void PlayOneLife(Report& report);
  void PressAgeButton(Report& report, bool timed);
  // Answers dialogs (and confirmation alerts) until none is open.
  void AnswerDialogs(Report& report);
  void AnswerDialog(ScenarioAlert& alert);
  void CloseObituary();
  void CollectPlatformErrors(Report& report);
  bool HeroIsAlive() const;
  int Draw(int count);  // 0 <= n < count
  void Settle();

  std::mt19937_64 m_choices;
  FakeServices m_fakes;
  TimedDataFolder m_folder;
  SceneHarness m_harness;
  std::unique_ptr<GameManager> m_game;
  size_t m_seenErrors = 0;
};

}  // namespace kestrum::autoplay
