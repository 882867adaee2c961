// The size of a pay rise in percent, shared by the job and the military records, and its text.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

class RaisePercentage {
 public:
  // (newSalary / oldSalary - 1) x 100 in single precision; 0 when the old salary is 0 or less, which
  // has no meaningful percentage.
  static float For(float oldSalary, float newSalary) {
    if (!(oldSalary > 0.0f)) return 0.0f;
    return (newSalary / oldSalary - 1.0f) * 100.0f;
  }

  // "12.5%": one decimal, as the raise and promotion cards and log lines show a raise.
  static std::string Text(float percentage) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f%%", std::isfinite(percentage) ? static_cast<double>(percentage) : 0.0);
    return text;
  }
};
