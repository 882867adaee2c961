// Houses of a known type for the house, party and repossession tests: a "cozy bungalow" whose value
// follows its rooms (3 bedrooms and 2 bathrooms are worth 200000), owned in the hero's country or on
// offer at a broker, with or without a mortgage.
#pragma once

#include <memory>
#include <string>

#include "data/PalimorDataHouseType.h"
#include "engine/PalimorLife.h"
#include "model/FinanceTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimPlace.h"

namespace kestrum::test::fixtures {

inline std::shared_ptr<PalimorSimHouse> MakeHouse(int bedrooms = 3, int bathrooms = 2) {
  auto type = std::make_shared<PalimorDataHouseType>();
  type->Name = "bungalow";
  type->PriceScore = 3;  // 50000 a bedroom, half that a bathroom
  auto house = std::make_shared<PalimorSimHouse>();
  house->Type = type;
  house->ChosenTypeName = "bungalow";
  house->ChosenDescriptor = "cozy";
  house->Bedrooms = bedrooms;
  house->Bathrooms = bathrooms;
  house->ValueAdj = 1;
  house->Condition = 100;
  return house;
}

// The house, in the hero's place, as one of the life's houses.
inline std::shared_ptr<PalimorSimHouse> OwnHouse(PalimorLife& life,
                                                 std::shared_ptr<PalimorSimHouse> house = MakeHouse()) {
  house->Place = life.Hero->PlaceOfResidence;
  life.HouseArray.push_back(house);
  return house;
}

// A mortgage on the house with that balance left.
inline std::shared_ptr<PalimorSimLoan> MortgageOn(PalimorSimHouse& house, float balance) {
  house.Mortgage = std::make_shared<PalimorSimLoan>(LOAN_TYPE::_MORTGAGE, house.PropertyValue());
  house.Mortgage->Balance = balance;
  return house.Mortgage;
}

}  // namespace kestrum::test::fixtures
