// One prison term: the crimes it punishes, the years served and left, the appeal and the yearly
// escape and riot attempts.
#pragma once

#include <memory>
#include <vector>

#include "model/PalimorSimOccupation.h"

namespace kestrum {
class RandomGenerator;
}

class PalimorSimCrime;

class PalimorSimOccupationPrisoner : public PalimorSimOccupation {
 public:
  static constexpr int kKind = OCCUPATION_TYPE::_PRISONER;

  // The first crime's country is where the term counts as a criminal record.
  std::vector<std::shared_ptr<PalimorSimCrime>> CrimeArray;
  int YearsCompleted = 0;
  int YearsLeft = 0;               // the hero is released when this reaches 0 or below
  int PrisonerDischargeType = 0;   // PRISONER_DISCHARGE_TYPE once left; 0 while in prison
  bool Appealed = false;           // one appeal per term
  float AppealCost = 0.0f;         // fixed when the term is made
  int AgeAtLastEscapeAttempt = 0;  // hero ages: one attempt of each a year
  int AgeAtLastRiotAttempt = 0;

  // Both set OccupationType to prisoner with an empty crime list.
  PalimorSimOccupationPrisoner();
  explicit PalimorSimOccupationPrisoner(bool initFromSaved);
  // A new sentence of years for theCrimes, with an appeal cost of 900 to 1090 dollars per year.
  PalimorSimOccupationPrisoner(std::vector<std::shared_ptr<PalimorSimCrime>> theCrimes, int years);

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
