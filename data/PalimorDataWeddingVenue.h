// A place to hold a wedding: its price class and how much the couple enjoy it.
#pragma once

#include <string>

class PalimorDataWeddingVenue {
 public:
  std::string Name;
  bool UsesDefiniteArticle = false;
  int CostScore = 0;  // 1 to 5
  int LoverHappinessScore = 0;

  // The name in lower case after "the " or after the article its first letter calls for.
  std::string VenueDescription() const;
  // 50, 250, 1000, 5000 or 15000 by CostScore 1 to 5 (else 0), times the current life's cost factor.
  float Cost() const;
};
