// The dispatch boundary: runs game code, and turns anything it throws into a platform-log error so
// the run goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/services/PlatformLog.h"

namespace kestrum {

// True when `work` returned normally.
template <class Work>
bool GuardedCall(std::string_view where, Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    PlatformLog::Error(std::string(where) + " threw: " + e.what());
  } catch (...) {
    PlatformLog::Error(std::string(where) + " threw a non-standard exception");
  }
  return false;
}

}  // namespace kestrum
