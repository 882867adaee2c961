/*
 * Measures the platform errors a test declares on purpose, as the rise in the log's error count
 * between a helper's construction and its destruction. Only the outermost of nested helpers quiets
 * the log and adds its rise to the total, which stands until it is reset for the next test.
 */
#include "tests/support/ExpectPlatformErrors.h"

#include <gtest/gtest.h>

#include "platform/services/PlatformLog.h"

namespace kestrum::testing_support {
namespace {

size_t g_allowed = 0;
int g_depth = 0;

}  // namespace

ExpectPlatformErrors::ExpectPlatformErrors() : m_startCount(PlatformLog::ErrorCount()) {
  if (g_depth++ == 0) PlatformLog::SetQuiet(true);
}

ExpectPlatformErrors::~ExpectPlatformErrors() {
  const size_t written = PlatformLog::ErrorCount() - m_startCount;
  EXPECT_GT(written, 0u) << "the test expected platform errors, but none was written";
  if (--g_depth == 0) {
    g_allowed += written;  // nested helpers are counted by the outermost one
    PlatformLog::SetQuiet(false);
  }
}

std::vector<std::string> ExpectPlatformErrors::Errors() const {
  std::vector<std::string> all = PlatformLog::RecentErrors();
  // Without this check, a start count beyond the list's size would put the first iterator past the
  // end.
  if (m_startCount >= all.size()) return {};
  return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(m_startCount), all.end());
}

size_t ExpectPlatformErrors::AllowedInCurrentTest() { return g_allowed; }

void ExpectPlatformErrors::ResetForNewTest() { g_allowed = 0; }

}  // namespace kestrum::testing_support
