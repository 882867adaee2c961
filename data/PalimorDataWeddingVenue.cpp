// The venue's description and price.
#include "data/PalimorDataWeddingVenue.h"

#include <array>
#include <cctype>

#include "data/CurrentLifeFacts.h"
#include "engine/PalimorReference.h"

// Phrases the venue's name with an article for use inside a sentence, and turns its price class
// into an amount scaled by the current life's cost factor.
std::string PalimorDataWeddingVenue::VenueDescription() const {
  std::string lower = Name;
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return UsesDefiniteArticle ? "the " + lower : PalimorReference::AddIndefiniteArticleToString(lower);
}

float PalimorDataWeddingVenue::Cost() const {
  static constexpr std::array<float, 5> kCostByScore = {50, 250, 1000, 5000, 15000};
  // Class 1 is index 0, so a class of 0 would reach before the table.
  if (CostScore < 1 || CostScore > 5) return 0;
  return kCostByScore[static_cast<size_t>(CostScore - 1)] * CurrentLifeFacts::CostAdjustment();
}
