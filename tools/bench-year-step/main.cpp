// Plays seeded random lives headless with the save file on disk and prints what an age press costs
// the main thread: the press as the player feels it (the year step and the yearly save's encoding;
// the write itself runs on the save thread), and the year step alone (the press less the encoding
// and whatever part of the write ran on the main thread). The harness's check that the press
// reaches the age button is made before the clock starts.
//   kestrum_bench_year_step [lives] [seed]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/autoplay/Autoplay.h"

namespace {

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void Print(const char* what, const std::vector<double>& micros) {
  std::printf("%-30s median %7.1f us  p90 %7.1f us  p99 %7.1f us  max %8.1f us  (%zu presses)\n", what,
              Percentile(micros, 0.5), Percentile(micros, 0.9), Percentile(micros, 0.99),
              micros.empty() ? 0.0 : *std::max_element(micros.begin(), micros.end()), micros.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int lives = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 7;
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-bench-year-step-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;

  kestrum::autoplay::Report report;
  {
    kestrum::autoplay::Autoplay player(seed, pattern);
    report = player.Play(lives);
  }
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);

  std::printf("%d lives, %lld years, seed %llu, %zu failures\n", report.lives, report.years,
              static_cast<unsigned long long>(seed), report.failures.size());
  Print("age press, step + encode", report.agePressMicros);
  Print("year step alone", report.yearStepMicros);
  const double alone = Percentile(report.yearStepMicros, 0.99);
  if (alone > 0)
    std::printf("p99 with the encode / alone: %.2fx\n", Percentile(report.agePressMicros, 0.99) / alone);
  return report.failures.empty() ? 0 : 1;
}
