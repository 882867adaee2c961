// One war: its two sides and their leaders, its age and stage, and its news lines.
#pragma once

#include <memory>
#include <string>

namespace kestrum {
class RandomGenerator;
}

class PalimorDataCountry;
class PalimorSimPersonName;

class PalimorSimWar {
 public:
  std::shared_ptr<PalimorDataCountry> BelligerentCountryA;
  std::shared_ptr<PalimorSimPersonName> BelligerentLeaderA;
  std::shared_ptr<PalimorDataCountry> BelligerentCountryB;
  std::shared_ptr<PalimorSimPersonName> BelligerentLeaderB;
  int Age = 0;    // whole years; 0 in the year it begins
  int Stage = 0;  // 1 begun, 2 escalated; 3 and 4 close it in the same step

  PalimorSimWar();  // empty
  // false: a new war of two countries other than the hero's; true: empty.
  explicit PalimorSimWar(bool initFromSaved);

  // A news line for the current stage from the catalogue's war narratives, placeholders filled.
  std::string GetStringForStage() const;

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
