// The platform's error log. Dispatch boundaries write caught failures here; tests fail when it is
// written unexpectedly (see tests/support).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrum {

class PlatformLog {
public:
  enum class Level { Info, Error };

  // Writes to stderr and to every listener. Thread-safe.
  static void Write(Level level, const std::string& message);
  static void Error(const std::string& message) { Write(Level::Error, message); }
  static void Info(const std::string& message) { Write(Level::Info, message); }

  // Number of error lines written since start (or since the last ResetErrorCount).
  static size_t ErrorCount();
  static void ResetErrorCount();
  // The error lines written since the last ResetErrorCount, oldest first.
  static std::vector<std::string> RecentErrors();
  // Silences stderr output (tests that expect errors keep their output clean).
  static void SetQuiet(bool quiet);
};

}  // namespace kestrum
