// A kind of dwelling that brokers offer: its other names and describing words, room and age ranges,
// whether it gains value, its price class and how common it is.
#pragma once

#include <string>
#include <vector>

class PalimorDataHouseType {
 public:
  std::vector<std::string> AlternateNameArray;  // may hold empty entries
  std::vector<std::string> DescriptorArray;     // may hold empty entries
  std::string Name;
  bool RequiresHomeAfterName = false;
  int MinBedrooms = 0;
  int MaxBedrooms = 0;
  int MinBathrooms = 0;
  int MaxBathrooms = 0;
  int MinAge = 0;  // years; 0: new builds possible
  int MaxAge = 0;
  bool AppreciatesInValue = false;
  int PriceScore = 0;
  int CommonnessScore = 0;  // weight in the draw; 0 or less: never drawn
};
