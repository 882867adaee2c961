// Encodes and decodes an eighty-year-like life built by hand and reports the time and the size of
// the file ("file_bytes"); also the atomic write of that file into a folder on disk:
//   build/default/tools/bench-life-save/kestrum_bench_life_save [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/PalimorLife.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderInUse.h"
#include "platform/services/DataFolderLock.h"
#include "save/LifeSaveFile.h"
#include "tests/save/LifeBuilders.h"

namespace {

void BM_EncodeLongLife(benchmark::State& state) {
  const auto life = lifesave::MakeLongLife();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string encoded = LifeSaveFile::Encode(life);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_DecodeLongLife(benchmark::State& state) {
  const std::string encoded = LifeSaveFile::Encode(lifesave::MakeLongLife());
  for (auto _ : state) {
    auto life = LifeSaveFile::Decode(encoded);
    benchmark::DoNotOptimize(life.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encoded.size()));
  state.counters["file_bytes"] = static_cast<double>(encoded.size());
}

// Encoding plus the atomic write (temp file, fsync, rename) into a folder of the system's temp dir.
void BM_WriteLongLifeFile(benchmark::State& state) {
  const auto life = lifesave::MakeLongLife();
  const auto folder = std::filesystem::temp_directory_path() / "kestrum-bench-life-save";
  // One run at a time writes there: the folder's name is the same for every run.
  std::optional<kestrum::DataFolderLock> lock;
  try {
    lock.emplace(kestrum::DataFolderLock::TakeForTool(folder.string()));
  } catch (const kestrum::DataFolderInUse& e) {
    std::fprintf(stderr, "kestrum_bench_life_save: %s\n", e.what());
    std::exit(3);
  }
  kestrum::FileDataFolder data(folder.string());
  for (auto _ : state)
    LifeSaveFile::Write(data, life);
  lock.reset();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_EncodeLongLife)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLongLife)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteLongLifeFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
