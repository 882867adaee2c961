// A witch doctor's remedy: how well and how dangerously it cures, its price class, and the disease
// it is known to cure. Its price factor is drawn anew each time the remedy is offered.
#pragma once

#include <memory>
#include <string>

class PalimorDataDiseaseType;

class PalimorDataWitchRemedy {
 public:
  std::string Name;
  int EffectivenessScore = 0;
  int RiskScore = 0;
  int CostScore = 0;
  std::shared_ptr<PalimorDataDiseaseType> TreatsDisease;  // null: no disease it is known to cure
  // 1 to 100, set on the catalogue's shared record by every draw of it (0 before the first); the
  // one catalogue value that changes after loading.
  int RandomCostComponent = 0;

  // CostScore x RandomCostComponent x 2 dollars.
  float Cost() const;
};
