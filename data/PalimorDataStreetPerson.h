// A stranger met in the street: what kind of person (a noun phrase without article) and gender.
#pragma once

#include <string>

class PalimorDataStreetPerson {
 public:
  std::string DescriptionString;
  int Gender = 0;  // 0 male, 1 female
};
