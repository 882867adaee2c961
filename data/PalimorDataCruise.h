// A cruise offered as a vacation: where it sails, how appealing it is, and its price by cabin.
#pragma once

#include <string>

class PalimorDataCruise {
 public:
  std::string Name;
  std::string Continent;  // compared exactly with the continent the hero lives on
  int CostScore = 0;      // kept and saved; the price does not use it
  int AppealScore = 0;

  // Name followed by " Cruise".
  std::string Description() const;
  // CRUISE_CABIN 0 to 3: travel (doubled when the cruise sails another continent than the hero
  // lives on, or the hero lives nowhere) plus the cabin's base and a fifth of it, times the current
  // life's cost factor. Any other cabin costs 0.
  float CostWithCabin(int cabin) const;
};
