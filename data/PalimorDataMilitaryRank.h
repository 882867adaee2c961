// One military grade: its number and status, its title in each of the five branches, pay, and the
// minimums for a promotion to it.
#pragma once

#include <string>

class PalimorDataMilitaryRank {
 public:
  int Rank = 0;
  int Status = 0;  // MILITARY_STATUS: 1 enlisted, 2 officer
  std::string AirForceRankString;
  std::string ArmyRankString;
  std::string CoastGuardRankString;
  std::string MarinesRankString;
  std::string NavyRankString;
  int Salary = 0;
  int Stress = 0;
  int MinMilitaryYears = 0;
  int MinIntelligence = 0;
  int MinDiscipline = 0;
  int MinKarma = 0;
  int MinHealth = 0;
};
