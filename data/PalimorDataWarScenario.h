// A war news template for one stage of a war.
#pragma once

#include <string>

class PalimorDataWarScenario {
 public:
  int Stage = 0;  // 1 begun, 2 escalated, 3 and 4 the closing stages
  std::string Scenario;
};
