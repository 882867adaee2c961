// The doctor and plastic surgeon of a place: the roll of a new one, fees, and whether a cure or a
// surgery works.
#include "model/PalimorSimDoctor.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/random/RandomGenerator.h"

PalimorSimDoctor::PalimorSimDoctor() = default;

PalimorSimDoctor::PalimorSimDoctor(bool /*initFromSaved*/) {}

// Gender is rolled first because the name is chosen for it, and competence before cost because the
// usual price is built on it.
PalimorSimDoctor::PalimorSimDoctor(std::shared_ptr<PalimorDataCountry> country, bool highQuality) {
  Gender = GetRandomNumber(0, 2) != 0 ? 1 : 0;
  // Never a custom person, and the name is kept from later use in this life.
  Name = country ? country->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(Gender, false,
                                                                                               true)
                 : std::make_shared<PalimorSimPersonName>();
  // The upper bound is exclusive, so a high-quality doctor gets 70 to 100 and any other 0 to 100.
  Att_competence = static_cast<float>(highQuality ? 70 + GetRandomNumber(0, 31) : GetRandomNumber(0, 101));
  // Three doctors in four charge about what they are worth.
  const float cost = GetRandomNumber(0, 4) <= 2
                         ? Att_competence - 10.0f + static_cast<float>(GetRandomNumber(0, 20))
                         : static_cast<float>(1 + GetRandomNumber(0, 100));
  // A price tied to competence lies between ten points below it and nine above. Competence 5 with
  // a draw of 0 gives -5, raised to 10; competence 100 with a draw of 19 gives 109, cut to 100.
  Att_cost = std::clamp(cost, 10.0f, 100.0f);
}

std::string PalimorSimDoctor::NameString() const {
  return "Dr. " + (Name ? Name->FullName() : std::string());
}

float PalimorSimDoctor::CostForTreatingDisease(std::shared_ptr<PalimorSimDisease> disease) const {
  // Without a current hero the age test is skipped and the normal fee applies.
  if (const auto hero = CurrentLife::Hero(); hero && hero->Age < 18) return 0.0f;
  if (!disease || !disease->DiseaseType) return 0.0f;
  const PalimorDataDiseaseType& type = *disease->DiseaseType;
  // The factors multiply, so a score of 0 makes the treatment free. A price level of 50 with
  // scores 2 and 3 comes to 300 before the life's adjustment.
  return Att_cost * static_cast<float>(type.CostScore) * static_cast<float>(type.SeriousnessScore) *
         CurrentLife::CostAdjustment();
}

bool PalimorSimDoctor::CuresDisease(std::shared_ptr<PalimorSimDisease> disease) const {
  if (!disease || !disease->DiseaseType) return false;
  if (disease->DiseaseType->SingleYearDisease) return true;
  int bound = 0;
  switch (disease->DiseaseType->TreatmentEffectivenessScore) {
    case 1:
      bound = 2000;
      break;
    case 2:
      bound = 1000;
      break;
    case 3:
      bound = 300;
      break;
    case 4:
      bound = 100;
      break;
    case 5:
      bound = 50;
      break;
    default:
      // A score outside 1 to 5 means the disease is never cured, unless it is a single-year one,
      // which has already returned true.
      return false;
  }
  // A smaller bound makes a cure likelier. Competence 80 at score 3 beats 80 of the 300 possible
  // draws; at score 5 the highest draw is 49, so competence 50 is certain to cure. Competence 0
  // beats no draw.
  return Att_competence > static_cast<float>(GetRandomNumber(0, bound));
}

float PalimorSimDoctor::CostForPerformingPlasticSurgery(
    std::shared_ptr<PalimorDataPlasticSurgery> plasticSurgery) const {
  if (!plasticSurgery) return 0.0f;
  // From half the list cost for the cheapest surgeon to one and a half times it for the dearest.
  const float cost = plasticSurgery->Cost;
  // For a list cost of 1000, a price level of 50 gives 500 + 1000 * 0.5 = 1000, the list cost
  // itself, before the life's adjustment.
  return (0.5f * cost + (1.5f * cost - 0.5f * cost) * Att_cost / 100.0f) * CurrentLife::CostAdjustment();
}

bool PalimorSimDoctor::SucceedsAtPlasticSurgery(
    std::shared_ptr<PalimorDataPlasticSurgery> plasticSurgery) const {
  if (!plasticSurgery) return true;
  int bound = 0;
  switch (plasticSurgery->SuccessScore) {
    case 1:
      bound = 200;
      break;
    case 2:
      bound = 150;
      break;
    case 3:
      bound = 100;
      break;
    case 4:
      bound = 75;
      break;
    case 5:
      bound = 50;
      break;
    default:
      // An unlisted score counts as success, the opposite of the default in CuresDisease.
      return true;
  }
  // Works as the cure roll does, with narrower ranges: competence 60 at score 3 beats 60 of 100
  // draws, and competence 75 is certain at score 4, where the highest draw is 74.
  return Att_competence > static_cast<float>(GetRandomNumber(0, bound));
}

kestrum::RandomGenerator& PalimorSimDoctor::Rng() {
  // Built on the first call and kept until the program ends; all doctors draw from this one
  // sequence.
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimDoctor::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
