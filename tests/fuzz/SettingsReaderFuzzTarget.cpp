// libFuzzer entry point for the preference file and the configuration answer (built with the fuzz
// preset only).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/SettingsReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem =
      kestrum::CheckSettingsReaderOn(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
