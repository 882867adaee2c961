// The record of one move of the hero from one country to another; never changed once filled.
#pragma once

#include <memory>

#include "model/TravelTypes.h"

class PalimorSimPlace;

class PalimorSimEmigration {
 public:
  int Type = 0;                                // EMIGRATION_TYPE
  std::shared_ptr<PalimorSimPlace> FromPlace;  // the residence before the move
  std::shared_ptr<PalimorSimPlace> ToPlace;    // the very place that became the residence
  int HeroAgeAtEmigration = 0;

  // Both make an empty record for the emigration and deportation scenarios to fill.
  PalimorSimEmigration();
  explicit PalimorSimEmigration(bool initFromSaved);
};
