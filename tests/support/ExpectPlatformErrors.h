// Declares that a test writes platform-log errors on purpose. Errors written while one of these is
// alive do not fail the test; the helper itself fails the test if none was written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kestrum::testing_support {

class ExpectPlatformErrors {
public:
  ExpectPlatformErrors();
  ~ExpectPlatformErrors();
  ExpectPlatformErrors(const ExpectPlatformErrors&) = delete;
  ExpectPlatformErrors& operator=(const ExpectPlatformErrors&) = delete;

  // The error lines written since this helper was made.
  std::vector<std::string> Errors() const;

  // Used by the test listener: errors the current test declared, reset at each test's start.
  static size_t AllowedInCurrentTest();
  static void ResetForNewTest();

private:
  size_t m_startCount;
};

}  // namespace kestrum::testing_support

namespace kestrum {
using testing_support::ExpectPlatformErrors;
}
