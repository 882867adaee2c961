// The father's kind for a birth circumstance.
#include "data/PalimorDataBirthCircumstance.h"

#include <array>

#include "engine/PalimorLife.h"

// Turns the kinds named in FatherTypeArray into four flags indexed by FATHER_TYPE, draws kinds
// until an allowed one comes up, then gives married a second chance. The draws share one static
// generator, created on first use.
kestrum::RandomGenerator& PalimorDataBirthCircumstance::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorDataBirthCircumstance::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}

int PalimorDataBirthCircumstance::GetFatherType() const {
  std::array<bool, 4> allowed{};
  if (FatherTypeArray.size() == 1 && FatherTypeArray.front() == "All") {
    allowed.fill(true);
  } else {
    for (const std::string& kind : FatherTypeArray) {
      if (kind == "Married") {
        allowed[FATHER_TYPE::_MARRIED] = true;
      } else if (kind == "Relationship") {
        allowed[FATHER_TYPE::_RELATIONSHIP] = true;
      } else if (kind == "Fling") {
        allowed[FATHER_TYPE::_FLING] = true;
      } else {
        allowed[FATHER_TYPE::_UNKNOWN] = true;  // "All" beside other kinds too
      }
    }
  }
  int result = FATHER_TYPE::_UNKNOWN;
  for (int draw = 0; draw < kMaxFatherTypeDraws; ++draw) {
    // The upper bound is exclusive, so the kind is 0 to 3 and fits the array.
    const int kind = GetRandomNumber(0, 4);
    if (allowed[static_cast<size_t>(kind)]) {
      result = kind;
      break;
    }
  }
  // With all four kinds allowed, the loop gives married 1/4, and half of the other 3/4 turns into
  // married: 1/4 + 3/8 = 5/8.
  if (result != FATHER_TYPE::_MARRIED && allowed[FATHER_TYPE::_MARRIED] && GetRandomNumber(0, 2) == 0) {
    result = FATHER_TYPE::_MARRIED;
  }
  return result;
}
