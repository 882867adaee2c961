// The house dialogs' shared readings of a house and of the hero's houses.
#include "scenarios/career/HouseReadings.h"

#include <algorithm>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"

// Builds the texts the dialogs print for one house and tells whether the hero still has it. The
// three name readings share one formatter on the house and differ in its last two flags,
// descriptor and capitals. Nothing is kept between calls.
std::string HouseReadings::Title(const PalimorSimHouse& house) {
  return house.HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, true);
}

std::string HouseReadings::NameWithDescriptor(const PalimorSimHouse& house) {
  return house.HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, false);
}

std::string HouseReadings::TypeName(const PalimorSimHouse& house) {
  return house.HouseStringWithSpecsWithDescriptorIsCapitalized(false, false, false);
}

std::string HouseReadings::Specs(const PalimorSimHouse& house) {
  return ScenarioKit::Fill("{0}br/{1}ba", {std::to_string(house.Bedrooms), std::to_string(house.Bathrooms)});
}

float HouseReadings::MortgageBalance(const PalimorSimHouse& house) {
  return house.Mortgage ? house.Mortgage->Balance : 0.0f;
}

// Houses are compared by shared pointer, so a copy with the same values does not count. No life or
// no house reads as not owned.
bool HouseReadings::StillOwned(const std::shared_ptr<PalimorSimHouse>& house) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && house &&
         std::find(life->HouseArray.begin(), life->HouseArray.end(), house) != life->HouseArray.end();
}
