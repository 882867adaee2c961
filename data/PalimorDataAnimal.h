// An animal the hero may meet in the street, how dangerous it is, and how it attacks (a past
// participle: "mauled", read in "The bear mauled me!" and "died after being mauled by a bear").
#pragma once

#include <string>

class PalimorDataAnimal {
 public:
  std::string Animal;  // the picture table looks animals up by it
  int DangerScore = 0;
  int AggressionScore = 0;
  int SkittishnessScore = 0;
  int RabidScore = 0;
  std::string AttackString;
};
