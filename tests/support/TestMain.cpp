// The main of every test executable. A listener fails any test during which the platform's error
// log was written, unless the test declared it with ExpectPlatformErrors.
#include <gtest/gtest.h>

#include "platform/services/PlatformLog.h"
#include "tests/support/ExpectPlatformErrors.h"

namespace {

class PlatformErrorListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    kestrum::PlatformLog::ResetErrorCount();
    kestrum::ExpectPlatformErrors::ResetForNewTest();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    const size_t written = kestrum::PlatformLog::ErrorCount();
    const size_t allowed = kestrum::ExpectPlatformErrors::AllowedInCurrentTest();
    if (written <= allowed) return;
    std::string lines;
    for (const auto& line : kestrum::PlatformLog::RecentErrors()) lines += "\n  " + line;
    ADD_FAILURE() << (written - allowed) << " unexpected platform error(s) were written:" << lines;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new PlatformErrorListener);
  return RUN_ALL_TESTS();
}
