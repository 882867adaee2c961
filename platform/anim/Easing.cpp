/*
 * Finds the curve for an easing code by walking one table, which is also handed out for listing,
 * and evaluates it on progress clamped to the range.
 */
#include "platform/anim/Easing.h"

#include <algorithm>
#include <iterator>

namespace kestrum {
namespace {

float LinearCurve(float t) { return t; }
float OutQuadCurve(float t) { return 1 - (1 - t) * (1 - t); }
float OutCubicCurve(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}
float OutQuintCurve(float t) {
  const float u = 1 - t;
  return 1 - u * u * u * u * u;
}

constexpr EasingEntry kTable[] = {
    {Easing::Default, "default (out-quad)", &OutQuadCurve},
    {Easing::Linear, "linear", &LinearCurve},
    {Easing::OutCubic, "out-cubic", &OutCubicCurve},
    {Easing::OutQuint, "out-quint", &OutQuintCurve},
};

}  // namespace

const EasingEntry* EasingTable(size_t* count) {
  *count = std::size(kTable);
  return kTable;
}

float Ease(Easing easing, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  for (const auto& entry : kTable)
    if (entry.easing == easing) return entry.function(t);
  // Only a value with no table entry gets here, and it then moves linearly.
  return t;
}

}  // namespace kestrum
