// The cruise's description and price.
#include "data/PalimorDataCruise.h"

#include <array>

#include "data/CurrentLifeFacts.h"

// Names a cruise and prices it by cabin, taking the hero's continent and the cost factor from
// CurrentLifeFacts.
std::string PalimorDataCruise::Description() const {
  return Name + " Cruise";
}

float PalimorDataCruise::CostWithCabin(int cabin) const {
  struct CabinPrice {
    float travelSameContinent;
    float travelOtherContinent;
    float base;
  };
  static constexpr std::array<CabinPrice, 4> kPrices = {{
      {250, 500, 800},
      {350, 700, 1000},
      {500, 1000, 1150},
      {700, 1400, 1700},
  }};
  if (cabin < 0 || cabin > 3) return 0;
  const CabinPrice& price = kPrices[static_cast<size_t>(cabin)];
  const auto continent = CurrentLifeFacts::HeroContinent();
  const bool sameContinent = continent && *continent == Continent;
  const float travel = sameContinent ? price.travelSameContinent : price.travelOtherContinent;
  // Cabin 0 on another continent than the hero's comes to 500 + 800 + 160 = 1460 before the cost
  // factor, and to 1210 on the same continent.
  return (travel + price.base + price.base / 5) * CurrentLifeFacts::CostAdjustment();
}
