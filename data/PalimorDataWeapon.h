// A weapon of a fight, the past-tense verb of its blows, and whether it turns up in prison.
#pragma once

#include <string>

class PalimorDataWeapon {
 public:
  std::string Name;
  std::string Verb;
  bool FoundInPrison = false;
};
