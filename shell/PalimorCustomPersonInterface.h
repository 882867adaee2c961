// Answers the catalogue's questions about the player's custom persons: whether to use one for the
// next generated name, and which. Draws from its own locked generator.
#pragma once

#include <memory>

#include "platform/random/RandomGenerator.h"
#include "shell/CustomPerson.h"

class PalimorCustomPersonInterface {
 public:
  PalimorCustomPersonInterface() = delete;

  // Chance 1 in 6, 5, 4 or 3 as the stored list grows; false with no stored person.
  static bool ShouldTryToUseFullCustomPerson();
  // Chance 1 in 8, 7, 5 or 4 as the stored list grows; false with no stored person.
  static bool ShouldTryToUsePartialCustomPerson();
  // A uniform draw among the stored persons whose first and last names are both non-empty; null
  // when there is none. The stored record itself is handed out; callers only read it.
  static std::shared_ptr<CustomPerson> GetRandomCustomPerson();

  static int GetRandomNumber(int min, int max);
  static kestrum::RandomGenerator& Rng();
};
