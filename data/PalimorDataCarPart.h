// One car part that can break: its repair cost, how often it breaks, the words for its broken state
// and longer descriptions of the breakdown.
#pragma once

#include <string>
#include <vector>

class PalimorDataCarPart {
 public:
  std::vector<std::string> BrokenTerms;           // a repair shows one of them
  std::vector<std::string> OptionalDescriptions;  // one per line of the asset's quoted cell; may be empty
  std::string Name;
  int NumParts = 0;  // kept and saved; nothing reads it
  float BaseCost = 0;
  int BreakCommonnessScore = 0;  // weight of the breakdown draw; 0 or less: never breaks
};
