// The size of a pay rise in percent, shared by the job and the military records.
#pragma once

class RaisePercentage {
 public:
  // (newSalary / oldSalary - 1) x 100 in single precision; 0 when the old salary is 0 or less, which
  // has no meaningful percentage.
  static float For(float oldSalary, float newSalary) {
    if (!(oldSalary > 0.0f)) return 0.0f;
    return (newSalary / oldSalary - 1.0f) * 100.0f;
  }
};
