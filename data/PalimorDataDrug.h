// One drug a person can be offered, take, overdose on and become addicted to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/random/RandomGenerator.h"

class PalimorDataDrug {
 public:
  std::string Name;
  // Street names; an entry may be empty. None for the built-in alcohol drug.
  std::optional<std::vector<std::string>> NicknameArray;
  int AddictivenessScore = 0;
  int OverdoseLikelinessScore = 0;
  int CommonnessScore = 0;  // weight in the random drug pick
  int HealthDamageScore = 0;
  int EnlightenmentLikelinessScore = 0;
  bool SusceptibleToDrugTests = false;
  bool Illegal = false;

  // The name or one of the non-empty street names, each equally likely.
  std::string GetNameOrNickname() const;

  static int GetRandomNumber(int min, int max);
  static kestrum::RandomGenerator& Rng();
};
