// Plays N random lives headless and reports lives, years, dialogs, panel visits, failures and the
// year step's time, and with --classes how many lives reached each scenario class; exits non-zero
// on any failure. A life saved in the data folder is played on first, as the game's start shows it.
//   kestrum_autoplay [--lives N] [--seed S] [--data-dir DIR] [--asset-dir DIR] [--classes] [--show-loaded]
// --asset-dir reads the data assets from that folder alone (to play on damaged ones).
// --show-loaded prints the life the start loaded ("loaded life: ...") before playing, at once.
// A data folder another game (or player) is playing in is left untouched: the player exits with 3.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/ScenarioRegistry.h"
#include "platform/services/DataFolderInUse.h"
#include "platform/services/ResourceLoader.h"
#include "tools/autoplay/Autoplay.h"

namespace {

struct Options {
  int lives = 1;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string assetDir;
  bool classes = false;
  bool showLoaded = false;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "kestrum_autoplay: " << problem << "\n"
            << "usage: kestrum_autoplay [--lives N] [--seed S] [--data-dir DIR] [--asset-dir DIR] [--classes] [--show-loaded]\n";
  std::exit(2);
}

unsigned long long Number(const std::string& flag, const char* text) {
  if (!text) Usage(flag + " needs a value");
  const std::string value(text);
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
    Usage(flag + " takes a whole number");
  try {
    return std::stoull(value);
  } catch (const std::exception&) {
    Usage(flag + " is out of range");
  }
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--classes") {
      options.classes = true;
      continue;
    }
    if (flag == "--show-loaded") {
      options.showLoaded = true;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (flag == "--lives") {
      const unsigned long long lives = Number(flag, value);
      if (lives > 1000000) Usage("--lives is out of range");
      options.lives = static_cast<int>(lives);
    } else if (flag == "--seed") {
      options.seed = Number(flag, value);
      options.seedGiven = true;
    } else if (flag == "--data-dir") {
      if (!value || !*value) Usage("--data-dir needs a folder");
      options.dataDir = value;
    } else if (flag == "--asset-dir") {
      if (!value || !*value) Usage("--asset-dir needs a folder");
      options.assetDir = value;
    } else {
      Usage("unknown option " + flag);
    }
    ++i;
  }
  return options;
}

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-autoplay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
  return pattern;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  if (!options.seedGiven)
    options.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

  const bool ownFolder = options.dataDir.empty();
  const std::filesystem::path folder = ownFolder ? MakeTempFolder() : std::filesystem::path(options.dataDir);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  if (!options.assetDir.empty()) {
    PalimorDataHub::SetResourceLoader(
        std::make_shared<kestrum::FolderResourceLoader>(std::vector<std::string>{options.assetDir}));
  }

  kestrum::autoplay::Report report;
  try {
    kestrum::autoplay::Autoplay player(options.seed, folder);
    if (options.showLoaded) {
      std::printf("loaded life: %s\n", kestrum::autoplay::DescribeLife(player.CurrentLife()).c_str());
      std::fflush(stdout);
    }
    report = player.Play(options.lives);
  } catch (const kestrum::DataFolderInUse& e) {
    std::fprintf(stderr, "kestrum_autoplay: %s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    // The game could not even start (or stop) cleanly: a failure like any other.
    report.failures.push_back(std::string("the game: ") + e.what());
  }
  if (ownFolder) std::filesystem::remove_all(folder, ignored);

  const std::vector<double>& steps = report.yearStepMicros;
  std::printf("seed: %llu\n", static_cast<unsigned long long>(options.seed));
  std::printf("lives: %d\n", report.lives);
  std::printf("years: %lld\n", report.years);
  std::printf("dialogs shown: %lld\n", report.dialogs);
  std::printf("panel visits: %lld, entries tapped: %lld\n", report.panelVisits, report.panelTaps);
  std::printf("failures: %zu\n", report.failures.size());
  std::printf("year step, save excluded: median %.1f us, 99th percentile %.1f us, max %.1f us\n",
              Percentile(steps, 0.5), Percentile(steps, 0.99),
              steps.empty() ? 0.0 : *std::max_element(steps.begin(), steps.end()));
  if (!ownFolder) std::printf("data folder: %s\n", folder.string().c_str());
  const size_t shown = std::min<size_t>(report.failures.size(), 20);
  for (size_t i = 0; i < shown; ++i)
    std::printf("  %s\n", report.failures[i].c_str());
  if (report.failures.size() > shown) std::printf("  ... and %zu more\n", report.failures.size() - shown);
  if (options.classes) std::fputs(report.classes.Format(ScenarioRegistry::Game().ClassNames()).c_str(), stdout);
  return report.failures.empty() && report.lives == options.lives ? 0 : 1;
}
