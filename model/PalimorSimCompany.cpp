// The company: empty for the save file's reader, or with its pay and mark-up factors rolled.
#include "model/PalimorSimCompany.h"

#include "data/PalimorDataHub.h"
#include "platform/random/RandomGenerator.h"

PalimorSimCompany::PalimorSimCompany() = default;

PalimorSimCompany::PalimorSimCompany(bool /*initFromSaved*/) {
  CompensationCoef = 1.2f - static_cast<float>(GetRandomNumber(0, 40)) / 100.0f;
  ProfitMarginCoef = 1.15f - static_cast<float>(GetRandomNumber(0, 10)) / 100.0f;
}

std::string PalimorSimCompany::Description() const {
  return CompanyName + " (" + PalimorDataHub::GetStringForCompanyType(CompanyType) + ")";
}

kestrum::RandomGenerator& PalimorSimCompany::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimCompany::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
