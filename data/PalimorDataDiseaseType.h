// One disease or condition: who catches it on their own and when, how it is suffered, treated and
// cured, and how serious it is.
#pragma once

#include <string>

class PalimorDataDiseaseType {
 public:
  std::string Name;
  bool UsesIndefiniteArticle = false;
  bool UsesDefiniteArticle = false;
  bool ImpactsBodyPart = false;
  int Gender = 0;  // GENDER: 0 men only, 1 women only, 2 everyone
  int MinAge = 0;  // 0: no lower bound
  int MaxAge = 0;  // 0: no upper bound
  bool SingleYearDisease = false;
  bool CanBeFatal = false;
  int ContractsOrganicallyScore = 0;  // 0 or less: never caught on one's own from the whole set
  int CuresOrganicallyScore = 0;
  int TreatmentEffectivenessScore = 0;  // 0 or less: untreatable
  int HealthImpactScore = 0;
  int HappinessImpactScore = 0;
  int AppearanceImpactScore = 0;
  int CostScore = 0;
  int SeriousnessScore = 0;
  bool TreatedByChiropractor = false;
  bool TreatedByAcupuncture = false;

  // Exact comparisons, letter case included.
  bool IsSTD() const {
    return Name == "gonorrhea" || Name == "chlamydia" || Name == "syphilis" || Name == "genital herpes" ||
           Name == "HIV" || Name == "hepatitis b";
  }
  bool IsDepression() const { return Name == "depression"; }
  bool IsAnxiety() const { return Name == "anxiety"; }
};
