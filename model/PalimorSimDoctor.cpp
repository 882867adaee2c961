// The doctor and plastic surgeon of a place: the roll of a new one, fees, and whether a cure or a
// surgery works.
#include "model/PalimorSimDoctor.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/random/RandomGenerator.h"

PalimorSimDoctor::PalimorSimDoctor() = default;

PalimorSimDoctor::PalimorSimDoctor(bool /*initFromSaved*/) {}

PalimorSimDoctor::PalimorSimDoctor(std::shared_ptr<PalimorDataCountry> country, bool highQuality) {
  Gender = GetRandomNumber(0, 2) != 0 ? 1 : 0;
  // Never a custom person, and the name is kept from later use in this life.
  Name = country ? country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(Gender, false, true)
                 : std::make_shared<PalimorSimPersonName>();
  Att_competence = static_cast<float>(highQuality ? 70 + GetRandomNumber(0, 31) : GetRandomNumber(0, 101));
  // Three doctors in four charge about what they are worth.
  const float cost = GetRandomNumber(0, 4) <= 2 ? Att_competence - 10.0f + static_cast<float>(GetRandomNumber(0, 20))
                                                : static_cast<float>(1 + GetRandomNumber(0, 100));
  Att_cost = std::clamp(cost, 10.0f, 100.0f);
}

std::string PalimorSimDoctor::NameString() const { return "Dr. " + (Name ? Name->FullName() : std::string()); }

float PalimorSimDoctor::CostForTreatingDisease(std::shared_ptr<PalimorSimDisease> disease) const {
  if (const auto hero = CurrentLife::Hero(); hero && hero->Age < 18) return 0.0f;
  if (!disease || !disease->DiseaseType) return 0.0f;
  const PalimorDataDiseaseType& type = *disease->DiseaseType;
  return Att_cost * static_cast<float>(type.CostScore) * static_cast<float>(type.SeriousnessScore) *
         CurrentLife::CostAdjustment();
}

bool PalimorSimDoctor::CuresDisease(std::shared_ptr<PalimorSimDisease> disease) const {
  if (!disease || !disease->DiseaseType) return false;
  if (disease->DiseaseType->SingleYearDisease) return true;
  int bound = 0;
  switch (disease->DiseaseType->TreatmentEffectivenessScore) {
    case 1: bound = 2000; break;
    case 2: bound = 1000; break;
    case 3: bound = 300; break;
    case 4: bound = 100; break;
    case 5: bound = 50; break;
    default: return false;
  }
  return Att_competence > static_cast<float>(GetRandomNumber(0, bound));
}

float PalimorSimDoctor::CostForPerformingPlasticSurgery(
    std::shared_ptr<PalimorDataPlasticSurgery> /*plasticSurgery*/) const {
  // FIXME: with c = the surgery's Cost, (0.5 c + (1.5 c - 0.5 c) x Att_cost / 100) x
  // CurrentLife::CostAdjustment(), once the plastic surgeries are in the catalogue.
  return 0.0f;
}

bool PalimorSimDoctor::SucceedsAtPlasticSurgery(std::shared_ptr<PalimorDataPlasticSurgery> /*plasticSurgery*/) const {
  // FIXME: SuccessScore 1..5 give the bounds 200, 150, 100, 75, 50 and the answer Att_competence >
  // GetRandomNumber(0, bound), any other score true, once the plastic surgeries are in the catalogue.
  return true;
}

kestrum::RandomGenerator& PalimorSimDoctor::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimDoctor::GetRandomNumber(int min, int max) { return Rng().GetRandomNumber(min, max); }
