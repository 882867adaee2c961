// One of the player's stored custom persons: a name and a gender that generated people may get.
#pragma once

#include <string>

class CustomPerson {
 public:
  std::string FirstName;
  std::string LastName;
  int Gender = 0;  // GENDER: 0 male, 1 female

  std::string FullName() const { return FirstName + " " + LastName; }
};
