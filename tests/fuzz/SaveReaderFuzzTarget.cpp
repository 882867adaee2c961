// libFuzzer entry point for the save reader, on the codec's test records and on the game's life
// (built with the fuzz preset only).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/SaveReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& problem : {kestrum::CheckSaveReaderOn(bytes), kestrum::CheckLifeSaveFileOn(bytes)}) {
    if (problem.empty()) continue;
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
