// Encodes and decodes a large synthetic life (the save tests' record model) and reports throughput:
//   build/default/tools/bench-save/kestrum_bench_save
#include <benchmark/benchmark.h>

#include "save/SaveFile.h"
#include "tests/save/SaveTestRecords.h"

namespace {

// Each child carries its name, its place with the whole country and an occupation, as the game's
// persons do, so the tree is deep and wide like a long life's.
std::shared_ptr<savetest::Life> LargeLife(int64_t children) { return savetest::MakeSampleLife(static_cast<int>(children)); }

void BM_EncodeLife(benchmark::State& state) {
  const auto life = LargeLife(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string encoded = kestrum::EncodeSave(life);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_DecodeLife(benchmark::State& state) {
  const std::string encoded = kestrum::EncodeSave(LargeLife(state.range(0)));
  for (auto _ : state) {
    savetest::Effects() = savetest::SideEffects();
    auto life = kestrum::DecodeSave<savetest::Life>(encoded);
    benchmark::DoNotOptimize(life.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encoded.size()));
  state.counters["file_bytes"] = static_cast<double>(encoded.size());
}

BENCHMARK(BM_EncodeLife)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLife)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
