// A thing a child breaks, and the story of how.
#pragma once

#include <string>

class PalimorDataChildBreakItem {
 public:
  std::string Name;
  std::string Scenario;
};
