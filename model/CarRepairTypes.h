// What a car's pending repair is for.
#pragma once

namespace CAR_REPAIR_TYPE {
enum : int { _ACCIDENT = 0, _PART = 1 };
}  // namespace CAR_REPAIR_TYPE
