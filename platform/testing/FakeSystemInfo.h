// System facts for tests: fixed defaults, each settable, and a clock that moves only when told.
#pragma once

#include <chrono>
#include <string>

#include "platform/services/SystemInfo.h"

namespace kestrum {

// Answers each system query from a stored member that a matching setter replaces, so results do
// not depend on the machine running the test. Now gives the same instant on repeated calls until
// SetNow or Advance changes it.
class FakeSystemInfo final : public SystemInfo {
public:
  using Clock = std::chrono::system_clock;

  std::string AppVersion() const override { return m_version; }
  std::string OperatingSystem() const override { return m_operatingSystem; }
  std::string Region() const override { return m_region; }
  std::string Language() const override { return m_language; }
  bool IsDebugBuild() const override { return m_debug; }
  Clock::time_point Now() const override { return m_now; }

  void SetAppVersion(std::string version) { m_version = std::move(version); }
  void SetOperatingSystem(std::string description) { m_operatingSystem = std::move(description); }
  void SetRegion(std::string region) { m_region = std::move(region); }
  void SetLanguage(std::string language) { m_language = std::move(language); }
  void SetDebugBuild(bool debug) { m_debug = debug; }
  // Sets an absolute time, which may be earlier than the current one.
  void SetNow(Clock::time_point now) { m_now = now; }
  // Moves from the current value, so calls add up: two advances of 30 minutes from the default
  // give 13:00:00 UTC. A negative duration moves the clock back.
  void Advance(Clock::duration by) { m_now += by; }

private:
  std::string m_version = "1.0.0";
  std::string m_operatingSystem = "Linux 6.1.0 x86_64";
  std::string m_region = "US";
  std::string m_language = "English";
  bool m_debug = false;
  // 2024-03-01 12:00:00 UTC
  Clock::time_point m_now = Clock::time_point(std::chrono::seconds(1709294400));
};

}  // namespace kestrum
