// The world around the hero: once a year a war between two foreign countries may begin, move on and
// end, and between wars a world-news line may reach the life log.
#pragma once

#include <memory>

namespace kestrum {
class RandomGenerator;
}

class PalimorSimWar;

class PalimorSimWorld {
 public:
  std::shared_ptr<PalimorSimWar> War;  // null in peace

  PalimorSimWorld();  // at peace

  // The world's year, run before the hero's own, so the hero's age is last year's.
  void IncrementAge();

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
