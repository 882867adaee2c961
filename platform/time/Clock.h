// Where frame time comes from: the real monotonic clock in the app, a hand-moved one in tests.
#pragma once

namespace kestrum {

class Clock {
public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary start; never decreases.
  virtual double Now() const = 0;
};

}  // namespace kestrum
