// One school after high school: its type, the majors that admit to it, length, tuition and how hard
// it is to get in.
#pragma once

#include <string>
#include <vector>

class PalimorDataCollege {
 public:
  int SchoolType = 0;  // SCHOOL_TYPE
  // Capitalised undergraduate majors that admit; entries are kept exactly as written.
  std::vector<std::string> PrerequisiteArray;
  int Years = 0;
  int Tuition = 0;  // dollars a year before the life's cost factor
  int DifficultyScore = 0;

  // Tuition times the current life's cost factor (1 with no current life).
  float TuitionAdjustedForThisLife() const;
  // 25, 45, 65, 78, 85 for difficulty 1 to 5; 0 for any other score.
  int RequiredEducationalAbilityScoreForAdmission() const;
};
