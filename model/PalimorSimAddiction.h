// One addiction of a person, with the diseases and the body part it can lead to.
#pragma once

#include <memory>
#include <string>

namespace kestrum {
class RandomGenerator;
}

class PalimorDataBodyPart;
class PalimorDataDiseaseType;
class PalimorDataDrug;

// Every operation copes with a missing drug: empty text, false, score 1, impact 0, no disease.
class PalimorSimAddiction {
 public:
  int YearsSuffered = 0;
  std::shared_ptr<PalimorDataDrug> Drug;  // alcohol and cigarettes are drugs too

  // Both leave every member empty; a new addiction comes from the hero's BecomeAddictedToDrug.
  PalimorSimAddiction();
  explicit PalimorSimAddiction(bool initFromSaved);

  std::string AddictionString() const;  // the drug's name
  bool IsSubstance() const;             // a drug is set
  bool IsAlcohol() const;               // the drug is named "alcohol"
  int AddictivenessScore() const;
  int AnnualHealthImpact() const;  // an impact score, never below -2
  // A disease the addiction leads to by drug and years, or null.
  std::shared_ptr<PalimorDataDiseaseType> GetAResultingDiseaseType() const;
  // The lung for smoking, the liver or the pancreas (drawn anew) for alcohol, else null.
  std::shared_ptr<PalimorDataBodyPart> GetImpactingBodyPart() const;

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
