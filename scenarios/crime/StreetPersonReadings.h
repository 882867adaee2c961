// What the street scenarios read of the stranger they drew, each guarded for a scenario whose
// stranger is not drawn yet.
#pragma once

#include <memory>
#include <string>

class PalimorDataStreetPerson;

class StreetPersonReadings {
 public:
  StreetPersonReadings() = delete;

  // The kind of person ("beggar"); empty without one.
  static const std::string& Description(const std::shared_ptr<PalimorDataStreetPerson>& person);
  // GENDER; male without one.
  static int Gender(const std::shared_ptr<PalimorDataStreetPerson>& person);
};
