// A sentence told about the hero's birth, which kinds of father it allows, its weight in the draw,
// the mother's age range and whether it may be told in clean mode.
#pragma once

#include <string>
#include <vector>

#include "platform/random/RandomGenerator.h"

class PalimorDataBirthCircumstance {
 public:
  std::string Circumstance;
  std::vector<std::string> FatherTypeArray;  // "All", or some of "Married", "Relationship", "Fling"
  int CommonnessScore = 0;
  int MinMotherAge = 0;
  int MaxMotherAge = 0;
  bool Clean = false;

  // FATHER_TYPE: a kind the array allows, married favoured: with every kind allowed, married comes
  // 5 times in 8. Unknown (3) after 500 draws that found no allowed kind.
  int GetFatherType() const;

  static int GetRandomNumber(int min, int max);
  static kestrum::RandomGenerator& Rng();

  static constexpr int kMaxFatherTypeDraws = 500;
};
