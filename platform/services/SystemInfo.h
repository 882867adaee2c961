// Facts about the system the game runs on.
#pragma once

#include <chrono>
#include <string>

namespace kestrum {

class SystemInfo {
public:
  virtual ~SystemInfo() = default;
  virtual std::string AppVersion() const = 0;
  virtual std::string OperatingSystem() const = 0;  // e.g. "Linux 6.1.0 x86_64"
  virtual std::string Region() const = 0;           // two letters from the locale, e.g. "US"; "" when unknown
  virtual std::string Language() const = 0;         // e.g. "English"; "" when unknown
  virtual bool IsDebugBuild() const = 0;
  virtual std::chrono::system_clock::time_point Now() const = 0;
};

}  // namespace kestrum
