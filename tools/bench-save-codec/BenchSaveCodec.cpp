// The save codec beside msgpack-c and msgpack-cxx on the same saves: a life played to its end (or a
// save file given), and that life with its log grown to 100,000 lines. Every round times each case
// once, so that load on the machine falls on all of them alike, in an order shuffled afresh each
// round (seeded, so runs are alike): in a fixed order each case always follows the same one and
// starts with the caches and the allocator as that one left them, which favours some cases over
// others (--in-order keeps the fixed order, to see that). Prints the median and the range of each,
// its throughput, and the ratios (above 1: ours is faster).
//   kestrum_bench_save_codec [--rounds N] [--only CASE] [--in-order] [save file]
// The two libraries decode into their generic trees and encode those trees again; ours decodes into
// the typed life and encodes a life. "encode played" is the life as the game holds it (places and
// catalogue records shared between their holders, as the yearly save meets them); "encode decoded"
// is the life read back from the file, where every holder has its own copy. --only runs one case
// (for a profiler), e.g. --only "decode ours long-log". A decode's time ends when its result is
// made; tearing the result down is not timed, for any of the three.
#include <msgpack.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "shell/GameManager.h"
#include "tools/autoplay/Autoplay.h"
#ifdef KESTRUM_BENCH_MSGPACK_C
#include "tools/bench-save-codec/MsgpackCBaseline.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kLongLogLines = 100000;

struct Case {
  std::string name;
  size_t bytes = 0;  // of the save, for the throughput
  // Returns what it made, so that tearing it down falls outside the time.
  std::function<std::shared_ptr<const void>()> work;
  std::vector<double> micros;
};

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The log repeated, in its own order, until it holds `lines` lines: a long life's length mix.
void GrowLog(PalimorLife& life, size_t lines) {
  LifeLogHistory& log = life.LifeLog->EntireLogHistory;
  const size_t original = log.size();
  if (original == 0) log.push_back("I was born.");
  for (size_t i = 0; log.size() < lines; ++i) log.push_back(log[i % std::max<size_t>(original, 1)]);
}

// What a decode of ours made. While reading, the hero and the past become the controller's; they
// are given back with the result, so that tearing them down falls outside the time like the rest of
// it (else the next decode pays for it when the controller lets go of the last one's).
struct DecodedLife {
  DecodedLife() {
    if (GameManager::Inst == nullptr) return;
    heroBefore = GameManager::Inst->_hero_;
    pastBefore = GameManager::Inst->_past_;
  }
  ~DecodedLife() {
    if (GameManager::Inst == nullptr) return;
    GameManager::Inst->_hero_ = std::move(heroBefore);
    GameManager::Inst->_past_ = std::move(pastBefore);
  }
  DecodedLife(const DecodedLife&) = delete;
  DecodedLife& operator=(const DecodedLife&) = delete;

  std::shared_ptr<PalimorSimHero> heroBefore;
  std::shared_ptr<PalimorSimPast> pastBefore;
  std::shared_ptr<PalimorLife> life;
};

// One save as every codec sees it: its bytes, the life it holds (as played, or as decoded), and
// the libraries' trees of it.
struct Save {
  std::string label;
  std::string bytes;
  std::shared_ptr<PalimorLife> played;  // null for a save given as a file
  std::shared_ptr<PalimorLife> decoded;
  msgpack::object_handle cxxTree;
#ifdef KESTRUM_BENCH_MSGPACK_C
  std::unique_ptr<MsgpackCBaseline> cTree;
#endif
  Save() = default;
  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;

  void Prepare() {
    try {
      decoded = LifeSaveFile::Decode(bytes);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "the %s save cannot be read: %s\n", label.c_str(), error.what());
      std::exit(1);
    }
    if (!decoded) {
      std::fprintf(stderr, "no life in the %s save (%zu bytes)\n", label.c_str(), bytes.size());
      std::exit(1);
    }
    cxxTree = msgpack::unpack(bytes.data(), bytes.size());
#ifdef KESTRUM_BENCH_MSGPACK_C
    cTree = std::make_unique<MsgpackCBaseline>(bytes);
#endif
  }
};

void AddCases(std::vector<Case>& cases, Save& save) {
  const std::string& bytes = save.bytes;
  const size_t n = bytes.size();
  const std::string of = " " + save.label;
  cases.push_back({"decode ours" + of, n, [&bytes]() -> std::shared_ptr<const void> {
                     auto decoded = std::make_shared<DecodedLife>();
                     decoded->life = LifeSaveFile::Decode(bytes);
                     if (!decoded->life) std::abort();
                     return decoded;
                   }, {}});
  cases.push_back({"decode msgpack-cxx" + of, n, [&bytes]() -> std::shared_ptr<const void> {
                     auto tree = std::make_shared<msgpack::object_handle>(msgpack::unpack(bytes.data(), bytes.size()));
                     if (tree->get().is_nil()) std::abort();
                     return tree;
                   }, {}});
#ifdef KESTRUM_BENCH_MSGPACK_C
  cases.push_back({"decode msgpack-c" + of, n,
                   [&bytes]() -> std::shared_ptr<const void> { return std::make_shared<MsgpackCBaseline>(bytes); }, {}});
#endif
  if (save.played) {
    cases.push_back({"encode ours played" + of, n, [&save]() -> std::shared_ptr<const void> {
                       if (LifeSaveFile::Encode(save.played).size() < 2) std::abort();
                       return nullptr;
                     }, {}});
  }
  cases.push_back({"encode ours decoded" + of, n, [&save]() -> std::shared_ptr<const void> {
                     if (LifeSaveFile::Encode(save.decoded).size() < 2) std::abort();
                     return nullptr;
                   }, {}});
  cases.push_back({"encode msgpack-cxx" + of, n, [&save, n]() -> std::shared_ptr<const void> {
                     msgpack::sbuffer buffer(n);
                     msgpack::pack(buffer, save.cxxTree.get());
                     if (buffer.size() < 2) std::abort();
                     return nullptr;
                   }, {}});
#ifdef KESTRUM_BENCH_MSGPACK_C
  cases.push_back({"encode msgpack-c" + of, n, [&save, n]() -> std::shared_ptr<const void> {
                     if (save.cTree->Encode(n) < 2) std::abort();
                     return nullptr;
                   }, {}});
#endif
}

const Case* Find(const std::vector<Case>& cases, const std::string& name) {
  for (const Case& c : cases)
    if (c.name == name) return &c;
  return nullptr;
}

void Report(const std::vector<Case>& cases, const std::string& label) {
  const std::string of = " " + label;
  for (const Case& c : cases) {
    if (c.name.size() < of.size() || c.name.compare(c.name.size() - of.size(), of.size(), of) != 0) continue;
    const auto [low, high] = std::minmax_element(c.micros.begin(), c.micros.end());
    const double median = Median(c.micros);
    std::printf("  %-34s median %9.1f us  range %9.1f - %9.1f us  %7.0f MB/s\n", c.name.c_str(), median, *low, *high,
                static_cast<double>(c.bytes) / median);
  }
  auto ratio = [&](const std::string& ours, const std::string& theirs) {
    const Case* a = Find(cases, ours + of);
    const Case* b = Find(cases, theirs + of);
    if (a && b) std::printf("  %-22s / %-18s %.2fx\n", ours.c_str(), theirs.c_str(), Median(b->micros) / Median(a->micros));
  };
  for (const char* library : {"msgpack-cxx", "msgpack-c"}) {
    ratio("decode ours", std::string("decode ") + library);
    ratio("encode ours played", std::string("encode ") + library);
    ratio("encode ours decoded", std::string("encode ") + library);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 200;
  std::string only;
  std::string file;
  bool inOrder = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--only" && i + 1 < argc) only = argv[++i];
    else if (arg == "--in-order") inOrder = true;
    else if (arg.starts_with("-")) {
      std::fprintf(stderr, "usage: kestrum_bench_save_codec [--rounds N] [--only CASE] [--in-order] [save file]\n");
      return 2;
    } else file = arg;
  }

  // Played here, the game stays alive for the life it holds (GameManager::Inst).
  std::string folder;
  std::unique_ptr<kestrum::autoplay::Autoplay> player;
  Save real;
  real.label = "real";
  Save longLog;
  longLog.label = "long-log";
  if (!file.empty()) {
    real.bytes = ReadFile(file);
    if (real.bytes.empty()) {
      std::fprintf(stderr, "cannot read a save from %s\n", file.c_str());
      return 1;
    }
    real.Prepare();
  } else {
    folder = (std::filesystem::temp_directory_path() / "kestrum-bench-codec-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    player = std::make_unique<kestrum::autoplay::Autoplay>(11, folder);
    player->Play(1);
    real.played = GameManager::Inst->_currentLife_;
    real.bytes = LifeSaveFile::Encode(real.played);
    real.Prepare();
  }
  // The long log is grown on a life of its own, decoded from the real save: as a played life it
  // keeps nothing shared, so only "encode decoded" applies to it.
  longLog.decoded = LifeSaveFile::Decode(real.bytes);
  GrowLog(*longLog.decoded, kLongLogLines);
  longLog.bytes = LifeSaveFile::Encode(longLog.decoded);
  longLog.Prepare();

  std::vector<Case> cases;
  AddCases(cases, real);
  AddCases(cases, longLog);
  if (!only.empty()) {
    cases.erase(std::remove_if(cases.begin(), cases.end(), [&](const Case& c) { return c.name != only; }), cases.end());
    if (cases.empty()) {
      std::fprintf(stderr, "no case named \"%s\"\n", only.c_str());
      return 2;
    }
  }
  for (Case& c : cases) c.work();  // warm caches and the last-size guess
  std::vector<size_t> order(cases.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::mt19937 shuffler(1);
  for (int round = 0; round < rounds; ++round) {
    if (!inOrder) std::shuffle(order.begin(), order.end(), shuffler);
    for (const size_t index : order) {
      Case& c = cases[index];
      const auto start = Clock::now();
      const std::shared_ptr<const void> made = c.work();
      c.micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
  }

  std::printf("real save: %zu bytes%s; long-log save: %zu bytes, %zu log lines; %d rounds, %s\n", real.bytes.size(),
              file.empty() ? " (autoplay seed 11, one life)" : "", longLog.bytes.size(), kLongLogLines, rounds,
              inOrder ? "cases in a fixed order" : "cases shuffled each round");
  if (!only.empty()) {
    const Case& c = cases.front();
    std::printf("  %s: median %.1f us\n", c.name.c_str(), Median(c.micros));
  } else {
    std::printf("real:\n");
    Report(cases, "real");
    std::printf("long-log:\n");
    Report(cases, "long-log");
  }
  player.reset();
  if (!folder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return 0;
}
