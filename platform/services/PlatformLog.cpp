/*
 * Writes log lines to stderr and keeps a count and a short record of the errors, all in one
 * process-wide state behind one mutex. Each public function takes that mutex itself, and it is not
 * recursive, so none may call another while holding it.
 */
#include "platform/services/PlatformLog.h"

#include <cstdio>
#include <mutex>

namespace kestrum {
namespace {

struct LogState {
  std::mutex lock;
  size_t errors = 0;
  std::vector<std::string> recent;
  bool quiet = false;
};

LogState& State() {
  static LogState* state = new LogState();  // outlives every static that might still log
  return *state;
}

}  // namespace

void PlatformLog::Write(Level level, const std::string& message) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  if (level == Level::Error) {
    ++s.errors;
    // Caps the memory used: the first 100 errors are kept, and later ones only raise the count
    // until a reset.
    if (s.recent.size() < 100) s.recent.push_back(message);
  }
  if (!s.quiet) std::fprintf(stderr, "[kestrum %s] %s\n", level == Level::Error ? "error" : "info", message.c_str());
}

size_t PlatformLog::ErrorCount() {
  std::lock_guard guard(State().lock);
  return State().errors;
}

void PlatformLog::ResetErrorCount() {
  std::lock_guard guard(State().lock);
  State().errors = 0;
  State().recent.clear();
}

std::vector<std::string> PlatformLog::RecentErrors() {
  std::lock_guard guard(State().lock);
  return State().recent;
}

void PlatformLog::SetQuiet(bool quiet) {
  std::lock_guard guard(State().lock);
  State().quiet = quiet;
}

}  // namespace kestrum
