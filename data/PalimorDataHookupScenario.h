// How the hero meets a one-night stand, with the partner's name and pronouns as placeholders.
#pragma once

#include <memory>
#include <string>

class PalimorSimPersonName;

class PalimorDataHookupScenario {
 public:
  std::string Scenario;
  int Gender = 0;  // GENDER of the partner; 2 either
  bool Clean = false;

  // The story with "<name>", "<gender>" and the pronouns filled for the partner (gender 0 male, any
  // other female). Appended to `s` as it stands; alone, its first letter upper-cased. A null name
  // reads as empty.
  std::string GetScenarioStringForLoverNameAndGenderAppendedToString(
      const std::shared_ptr<PalimorSimPersonName>& name, int gender, const std::string& s) const;
};
