// A person's name: given and family name, whether the family name is written first, and whether it
// was taken from one of the player's custom persons.
#pragma once

#include <string>

class PalimorSimPersonName {
 public:
  std::string FirstName;  // stored trimmed
  std::string LastName;   // stored trimmed
  bool ReversesNames = false;
  bool IsCustom = false;

  PalimorSimPersonName() = default;
  explicit PalimorSimPersonName(bool initFromSaved);
  PalimorSimPersonName(const std::string& first, const std::string& last, bool reversesNames);

  // Family name first when ReversesNames, one blank between.
  std::string FullName() const;
  std::string FirstNamePossessive() const;
  std::string Description() const;
  void Save() {}
};
