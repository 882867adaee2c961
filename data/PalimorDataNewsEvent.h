// A world-news template and its kind: "All", "All-Rare" or a disaster kind that a country lists.
// The template names places, people and numbers by placeholders that FormatScenarioForCountry fills.
#pragma once

#include <memory>
#include <string>

#include "platform/random/RandomGenerator.h"

class PalimorDataCountry;

class PalimorDataNewsEvent {
 public:
  std::string Type;
  std::string Scenario;

  // The news line for a country: its name, cities and people, a second country, a body part, whole
  // and decimal number ranges ("<num5-10>", "<decnum1-2>") and alternatives ("<rose/fell>"); every
  // other "<...>" gives its inner text. The first letter is upper-cased.
  std::string FormatScenarioForCountry(const std::shared_ptr<PalimorDataCountry>& country) const;

  static int GetRandomNumber(int min, int max);
  static kestrum::RandomGenerator& Rng();
};
