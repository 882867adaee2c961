// A doctor or plastic surgeon of a place, with fees and the rolls of a cure or a surgery.
#pragma once

#include <memory>
#include <string>

namespace kestrum {
class RandomGenerator;
}

class PalimorDataCountry;
class PalimorDataPlasticSurgery;
class PalimorSimDisease;
class PalimorSimPersonName;

class PalimorSimDoctor {
 public:
  std::shared_ptr<PalimorSimPersonName> Name;
  int Gender = 0;               // GENDER
  float Att_cost = 0.0f;        // price level, 10..100
  float Att_competence = 0.0f;  // 0..100

  // Both leave every member empty.
  PalimorSimDoctor();
  explicit PalimorSimDoctor(bool initFromSaved);
  // A new doctor of the country; a high-quality one has competence 70 at least.
  PalimorSimDoctor(std::shared_ptr<PalimorDataCountry> country, bool highQuality);

  std::string NameString() const;                                                  // "Dr. " and the full name
  float CostForTreatingDisease(std::shared_ptr<PalimorSimDisease> disease) const;  // 0 for a hero under 18
  bool CuresDisease(std::shared_ptr<PalimorSimDisease> disease) const;  // always for a single-year disease
  // From half to one and a half times the surgery's list cost, by Att_cost.
  float CostForPerformingPlasticSurgery(std::shared_ptr<PalimorDataPlasticSurgery> plasticSurgery) const;
  bool SucceedsAtPlasticSurgery(std::shared_ptr<PalimorDataPlasticSurgery> plasticSurgery) const;

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
