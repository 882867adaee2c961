// An employer of a place. Car dealers are a place's companies of type car dealer; their margin sets
// the price of the cars they sell.
#pragma once

#include <string>

#include "model/JobTypes.h"
#include "platform/text/SharedText.h"

namespace kestrum {
class RandomGenerator;
}

class PalimorSimCompany {
 public:
  int CompanyType = 0;            // COMPANY_TYPE
  // Unique among the companies of its place. Never changed in place once set, so a copy of a
  // company (a place read again from a save) shares its characters.
  kestrum::SharedText CompanyName;
  float CompensationCoef = 0.0f;  // salary factor, 0.81 to 1.20 in steps of 0.01
  float ProfitMarginCoef = 0.0f;  // dealer mark-up, 1.06 to 1.15 in steps of 0.01

  // Leaves every member empty; draws nothing.
  PalimorSimCompany();
  // Rolls the two factors whatever initFromSaved says; the place's setup sets type and name.
  explicit PalimorSimCompany(bool initFromSaved);

  std::string Description() const;  // diagnostic

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
