// A clock that moves only when told to: tests and the headless back end.
#pragma once

#include "platform/time/Clock.h"

namespace kestrum {

class ManualClock final : public Clock {
public:
  double Now() const override { return m_now; }
  // Negative steps are ignored: time does not run backwards.
  void Advance(double seconds) {
    if (seconds > 0) m_now += seconds;
  }

private:
  double m_now = 0;
};

}  // namespace kestrum
