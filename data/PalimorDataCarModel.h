// One make and model of car that dealers sell: its body type, price new, and the scores that set
// how fast it loses value, how long it lasts and how prone it is to breakdowns and accidents.
#pragma once

#include <string>

class PalimorDataCarModel {
 public:
  std::string Make;
  std::string Model;
  int CarType = 0;  // CAR_TYPE; 0 for a type text the reader did not know
  float Cost = 0;   // dollars, new
  int DepreciationScore = 0;
  int ReliabilityScore = 0;  // 1 (least reliable) to 5
  int LongevityScore = 0;    // 1 to 4
  int CoolScore = 0;         // kept and saved; nothing reads it

  // Longevity 1 to 4 give 7, 10, 14 and 16 years; any other score 25.
  int LifespanYears() const;
  // A base by body type scaled by reliability, at most 100; 0 for an unknown type.
  float AccidentPronenessScore() const;
};
