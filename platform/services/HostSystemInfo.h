// System facts of the machine the game runs on: build version and type, uname, locale, clock.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/SystemInfo.h"

namespace kestrum {

// Region and language come from the locale named by LC_ALL, else LANG ("en_US.UTF-8" gives "US"
// and "English"). Languages are named as the game's language table names them; a language outside
// it, and the "C" and "POSIX" locales, give "".
class HostSystemInfo final : public SystemInfo {
public:
  // Looks up an environment variable; nothing when it is not set.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;

  HostSystemInfo();  // the process environment
  explicit HostSystemInfo(const Environment& environment);

  std::string AppVersion() const override;
  std::string OperatingSystem() const override { return m_operatingSystem; }
  std::string Region() const override { return m_region; }
  std::string Language() const override { return m_language; }
  bool IsDebugBuild() const override;
  std::chrono::system_clock::time_point Now() const override;

private:
  std::string m_operatingSystem;
  std::string m_region;
  std::string m_language;
};

}  // namespace kestrum
