// One food a person can be offered.
#pragma once

#include <string>

class PalimorDataFood {
 public:
  std::string Name;
  int CommonnessScore = 0;  // kept; no draw uses it
  int SicknessProbabilityScore = 0;
};
