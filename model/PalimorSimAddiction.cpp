// The addiction record: its drug's texts and scores, and the diseases and body part it leads to.
#include "model/PalimorSimAddiction.h"

#include <algorithm>

#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "platform/random/RandomGenerator.h"

namespace {

// One of the respiratory diseases that smoking brings on.
std::string RespiratoryDisease(int draw) {
  // The draw indexes the table unchecked, so it must be 0, 1 or 2; callers get it from
  // GetRandomNumber(0, 3), whose upper bound is excluded.
  static const char* kNames[] = {"asthma", "laryngitis", "bronchitis"};
  return kNames[draw];
}

}  // namespace

PalimorSimAddiction::PalimorSimAddiction() = default;

PalimorSimAddiction::PalimorSimAddiction(bool /*initFromSaved*/) {}

std::string PalimorSimAddiction::AddictionString() const {
  return Drug ? Drug->Name : std::string();
}

bool PalimorSimAddiction::IsSubstance() const {
  return Drug != nullptr;
}

bool PalimorSimAddiction::IsAlcohol() const {
  return Drug && AddictionString() == "alcohol";
}

int PalimorSimAddiction::AddictivenessScore() const {
  return Drug ? Drug->AddictivenessScore : 1;
}

int PalimorSimAddiction::AnnualHealthImpact() const {
  if (!Drug) return 0;
  // The damage score is negated and then held at -2: a score of 1 gives -1, while 2 and 5 both
  // give -2.
  return std::max(-Drug->HealthDamageScore, -2);
}

std::shared_ptr<PalimorDataDiseaseType> PalimorSimAddiction::GetAResultingDiseaseType() const {
  if (!Drug) return nullptr;
  const std::string& drug = Drug->Name;
  const int years = YearsSuffered;
  std::string disease;
  if (drug == "marijuana") {
    disease = RespiratoryDisease(GetRandomNumber(0, 3));
  } else if (drug == "cigarettes") {
    // The longer span is tested first, or 20 years would already match the branch for 2. So 25
    // years gives cancer or heart disease at even odds, 5 years a respiratory disease, and 1 year
    // leaves the name empty.
    if (years >= 20)
      disease = GetRandomNumber(0, 2) == 0 ? "cancer" : "heart disease";
    else if (years >= 2)
      disease = RespiratoryDisease(GetRandomNumber(0, 3));
  } else if (drug == "alcohol") {
    if (years >= 15) {
      static const char* kNames[] = {"heart disease", "cirrhosis", "diabetes", "cancer"};
      disease = kNames[GetRandomNumber(0, 4)];
    } else if (years >= 2) {
      const int draw = GetRandomNumber(0, 5);
      // Of the draws 0 to 4, ulcers and gout take one each and alcohol poisoning the other three,
      // so 20%, 20% and 60%.
      disease = draw == 0 ? "ulcers" : draw == 1 ? "gout" : "alcohol poisoning";
    }
  } else if (drug == "sleeping pills") {
    // Sleeping pills have their own branch ahead of the general ones, so even after 10 years they
    // lead to insomnia alone.
    if (years >= 2) disease = "insomnia";
  } else if (years >= 10) {
    static const char* kNames[] = {"heart disease", "diabetes", "cancer"};
    disease = kNames[GetRandomNumber(0, 3)];
  } else if (years >= 2 && Drug->HealthDamageScore >= 3) {
    static const char* kNames[] = {"malnutrition", "insomnia", "schizophrenia"};
    disease = kNames[GetRandomNumber(0, 3)];
  }
  // An empty name means that no branch applied, for example too few years, and no lookup is made.
  if (disease.empty()) return nullptr;
  return PalimorDataHub::GetDiseaseTypeForString(disease);
}

std::shared_ptr<PalimorDataBodyPart> PalimorSimAddiction::GetImpactingBodyPart() const {
  const std::string drug = AddictionString();
  if (drug == "cigarettes" || drug == "marijuana") return PalimorDataHub::GetBodyPartForString("lung");
  // Each call draws again, so two calls on the same addiction can name different organs; keep the
  // result where one answer must hold.
  if (drug == "alcohol")
    return PalimorDataHub::GetBodyPartForString(GetRandomNumber(0, 2) == 1 ? "liver" : "pancreas");
  return nullptr;
}

kestrum::RandomGenerator& PalimorSimAddiction::Rng() {
  // One generator, created at the first call, serves every addiction.
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimAddiction::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
