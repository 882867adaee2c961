// The monotonic system clock, for the app's frame loop.
#pragma once

#include <chrono>

#include "platform/time/Clock.h"

namespace kestrum {

class RealClock final : public Clock {
public:
  RealClock() : m_start(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
  }

private:
  std::chrono::steady_clock::time_point m_start;
};

}  // namespace kestrum
