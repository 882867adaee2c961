// Decodes and encodes one real save file with the game's codec and with msgpack-cxx, and prints the
// medians and the ratios (above 1: ours is faster). msgpack-cxx decodes into its generic tree and
// encodes that tree again; ours decodes into the typed life and encodes the life. Without a file a
// seeded random life is played to its end first and its save file taken.
//   kestrum_bench_save_codec [save file] [rounds]
#include <msgpack.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "tools/autoplay/Autoplay.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double MedianMicros(int rounds, Work work) {
  std::vector<double> samples;
  for (int i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    work();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

std::string PlayedSaveFile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrum-bench-codec-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  {
    kestrum::autoplay::Autoplay player(11, pattern);
    player.Play(1);
  }
  std::ifstream in(std::filesystem::path(pattern) / kestrum::kSaveFileName, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
  return bytes;
}

void Row(const char* what, double ours, double theirs) {
  std::printf("%-7s ours %9.1f us  msgpack-cxx %9.1f us  ratio %.2fx\n", what, ours, theirs, theirs / ours);
}

}  // namespace

int main(int argc, char** argv) {
  std::string bytes;
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    bytes = PlayedSaveFile();
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  const std::shared_ptr<PalimorLife> life = LifeSaveFile::Decode(bytes);
  if (!life) {
    std::fprintf(stderr, "no life in the save file (%zu bytes)\n", bytes.size());
    return 1;
  }
  std::printf("save file: %zu bytes, %d rounds each\n", bytes.size(), rounds);

  const double oursDecode = MedianMicros(rounds, [&] {
    auto decoded = LifeSaveFile::Decode(bytes);
    if (!decoded) std::abort();
  });
  const double theirsDecode = MedianMicros(rounds, [&] {
    msgpack::object_handle tree = msgpack::unpack(bytes.data(), bytes.size());
    if (tree.get().is_nil()) std::abort();
  });
  const double oursEncode = MedianMicros(rounds, [&] {
    const std::string encoded = LifeSaveFile::Encode(life);
    if (encoded.size() < 2) std::abort();
  });
  const msgpack::object_handle tree = msgpack::unpack(bytes.data(), bytes.size());
  const double theirsEncode = MedianMicros(rounds, [&] {
    msgpack::sbuffer buffer(bytes.size());
    msgpack::pack(buffer, tree.get());
    if (buffer.size() < 2) std::abort();
  });
  Row("decode", oursDecode, theirsDecode);
  Row("encode", oursEncode, theirsEncode);
  return 0;
}
