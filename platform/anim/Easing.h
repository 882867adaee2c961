// Easing curves as pure functions of progress t in [0, 1], kept in one table.
#pragma once

#include <string_view>

namespace kestrum {

enum class Easing {
  Default,  // what a tween gets when its caller names none: out-quad
  Linear,
  OutCubic,
  OutQuint,
};

struct EasingEntry {
  Easing easing;
  std::string_view name;
  float (*function)(float t);
};

// Every easing, once.
const EasingEntry* EasingTable(size_t* count);
// The eased progress; t is clamped to [0, 1] first, so every curve gives 0 at 0 and 1 at 1.
float Ease(Easing easing, float t);

}  // namespace kestrum
