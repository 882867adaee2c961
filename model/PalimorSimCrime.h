// One crime of the hero: open in the past until a sentence moves it into a prison term.
#pragma once

#include <memory>

#include "model/CrimeTypes.h"

class PalimorSimPlace;

class PalimorSimCrime {
 public:
  int CrimeType = 0;         // CRIME_TYPE
  int AgeAtTimeOfCrime = 0;  // the hero's age then
  std::shared_ptr<PalimorSimPlace> PlaceOfCrime;

  // Both leave every member empty.
  PalimorSimCrime();
  explicit PalimorSimCrime(bool initFromSaved);
  PalimorSimCrime(int type, int age, std::shared_ptr<PalimorSimPlace> place);

  // The crime's base years, multiplied by the country's strictness, and once more for every earlier
  // term (not overturned) whose first crime was at the same place (country code and city).
  int SentenceYears() const;
};
