// The prisoner record: a new sentence with its appeal fee, and the class's generator.
#include "model/PalimorSimOccupationPrisoner.h"

#include "platform/random/RandomGenerator.h"

PalimorSimOccupationPrisoner::PalimorSimOccupationPrisoner() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_PRISONER;
}

PalimorSimOccupationPrisoner::PalimorSimOccupationPrisoner(bool /*initFromSaved*/)
    : PalimorSimOccupationPrisoner() {}

PalimorSimOccupationPrisoner::PalimorSimOccupationPrisoner(
    std::vector<std::shared_ptr<PalimorSimCrime>> theCrimes, int years)
    : PalimorSimOccupationPrisoner() {
  CrimeArray = std::move(theCrimes);
  YearsCompleted = 0;
  YearsLeft = years;
  // 900 to 1090 dollars per year of the sentence, in steps of 10.
  AppealCost = static_cast<float>((900 + 10 * GetRandomNumber(0, 20)) * years);
}

kestrum::RandomGenerator& PalimorSimOccupationPrisoner::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimOccupationPrisoner::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
