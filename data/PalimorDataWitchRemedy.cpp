// The price of a remedy.
#include "data/PalimorDataWitchRemedy.h"

#include <cstdint>

float PalimorDataWitchRemedy::Cost() const {
  // Widened: both factors come from the asset and the draw, and their product must not overflow.
  return static_cast<float>(static_cast<int64_t>(CostScore) * RandomCostComponent * 2);
}
