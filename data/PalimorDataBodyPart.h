// A body part: whether a disease can sit there, whether a fight or an accident can hurt it, and
// whose body has it.
#pragma once

#include <string>

class PalimorDataBodyPart {
 public:
  std::string Name;  // as shown: "lung", "liver"
  bool DiseasePossible = false;
  bool AssaultPossible = false;
  int Gender = 0;  // GENDER: 0 men, 1 women, 2 everyone
};
