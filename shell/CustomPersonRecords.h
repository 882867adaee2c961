// The stored text of the custom persons: records joined by ",", each first name + "|" + last name +
// "|" + gender as a decimal integer. There is no escaping, so names never hold either separator.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/CustomPerson.h"

class CustomPersonRecords {
public:
  CustomPersonRecords() = delete;

  static constexpr const char* kPreferenceKey = "CustomPersons";

  // The records in stored order; nothing for an empty or blank text. A record that does not have
  // three parts, or whose gender is not a whole number, is skipped: the others are kept.
  static std::vector<std::shared_ptr<CustomPerson>> Parse(std::string_view stored);
  static std::string Record(const std::string& firstName, const std::string& lastName, int gender);
  static std::string Record(const CustomPerson& person) {
    return Record(person.FirstName, person.LastName, person.Gender);
  }
  static std::string Join(const std::vector<std::string>& records);
  // The text with every "," and "|" taken out: what a typed name may hold in the store.
  static std::string WithoutSeparators(std::string_view text);
};
