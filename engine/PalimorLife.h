// The record of the one life being played: owns everything of that life and is replaced as a whole
// when a new life starts.
#pragma once

#include <string>
#include <vector>

class PalimorLife {
 public:
  // Full names of custom persons already handed out as names in this life.
  std::vector<std::string> CustomPersonsNameUsedArray;
  // The per-life price factor, 0.90 to 1.10.
  float DeterministicCostAdjustmentPercent = 1.0f;
};
