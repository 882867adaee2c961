// Benchmark: deciphers and parses every catalogue set from the build's asset folder (all 33 assets:
// the names asset is read with the countries), many times over; prints the time of one full load
// and of each set. Exits with 1 when a set has no loader or an asset reads with problems.
// Usage: kestrum_bench_catalogue [rounds] [asset folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "kestrum/BuildConfig.h"
#include "platform/services/ResourceLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Summary {
  double min;
  double median;
  double max;
};

Summary Summarise(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return {samples.front(), samples[samples.size() / 2], samples.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const std::string folder = argc > 2 ? argv[2] : kestrum::build::kAssetDir;
  PalimorDataHub::SetResourceLoader(
      std::make_shared<kestrum::FolderResourceLoader>(std::vector<std::string>{folder}));

  std::vector<double> whole;
  for (int round = 0; round < rounds; ++round) {
    PalimorDataHub::UnloadAllSets();
    const auto start = Clock::now();
    PalimorDataHub::LoadAllSets();
    whole.push_back(Milliseconds(Clock::now() - start));
  }
  size_t records = 0;
  size_t sets = 0;
  bool complete = true;
  for (const auto& entry : PalimorDataHub::AssetTable()) {
    if (entry.Count) {
      records += entry.Count();
      ++sets;
    } else if (!entry.ListName.empty()) {
      std::printf("warning: %s has no loader\n", std::string(entry.AssetName).c_str());
      complete = false;
    }
  }
  if (!PalimorDataHub::ReadProblems().empty()) {
    std::printf("warning: %zu read problems, first: %s\n", PalimorDataHub::ReadProblems().size(),
                PalimorDataHub::ReadProblems().front().Describe().c_str());
    complete = false;
  }
  const Summary all = Summarise(whole);
  std::printf("all %zu assets (%zu sets, %zu records), %d rounds: min %.2f ms, median %.2f ms, max %.2f ms\n",
              PalimorDataHub::AssetTable().size(), sets, records, rounds, all.min, all.median, all.max);

  // Each set alone; the careers include the disease types they load first.
  for (const auto& entry : PalimorDataHub::AssetTable()) {
    if (!entry.Load) continue;
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
      PalimorDataHub::UnloadAllSets();
      const auto start = Clock::now();
      entry.Load();
      samples.push_back(Milliseconds(Clock::now() - start));
    }
    const Summary one = Summarise(samples);
    std::printf("  %-28s %5zu records  median %.3f ms\n", std::string(entry.AssetName).c_str(), entry.Count(),
                one.median);
  }
  return complete ? 0 : 1;
}
