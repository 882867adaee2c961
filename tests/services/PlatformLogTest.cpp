// The platform's error log: every error is counted, but only a bounded number are kept, so a fault
// that repeats in a loop cannot grow the log without end.
#include "platform/services/PlatformLog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ExpectPlatformErrors.h"

namespace kestrum {
namespace {

TEST(PlatformLogTest, ManyErrorsAreCountedButOnlyTheFirstHundredKept) {
  PlatformLog::SetQuiet(true);
  {
    ExpectPlatformErrors expected;
    const size_t before = PlatformLog::ErrorCount();
    for (int i = 0; i < 10000; ++i) PlatformLog::Error("the same fault, time " + std::to_string(i));
    EXPECT_EQ(PlatformLog::ErrorCount(), before + 10000);
    EXPECT_LE(PlatformLog::RecentErrors().size(), 100u);
    EXPECT_FALSE(expected.Errors().empty());
  }
  PlatformLog::SetQuiet(false);
}

}  // namespace
}  // namespace kestrum
