// One period of military service: branch, rank, promotions and how it ended.
#pragma once

#include <string>

#include "model/PalimorSimOccupation.h"

class PalimorSimOccupationMilitary : public PalimorSimOccupation {
 public:
  static constexpr int kKind = OCCUPATION_TYPE::_MILITARY;

  int YearsCompleted = 0;
  int Promotions = 0;
  int MilitaryBranch = 0;            // MILITARY_BRANCH
  int MilitaryStatus = 0;            // MILITARY_STATUS: enlisted or officer
  int MilitaryDischargeType = 0;     // MILITARY_DISCHARGE_TYPE once left; 0 while serving
  int Rank = 0;                      // within the rank table of MilitaryStatus
  std::string RankString;            // the rank's title in this branch
  float LastRaisePercentage = 0.0f;  // pay rise of the last promotion
  int RehabsAttended = 0;

  // Both set OccupationType to military and leave the rest empty.
  PalimorSimOccupationMilitary();
  explicit PalimorSimOccupationMilitary(bool initFromSaved);

  // Promotes to the next rank of this status when the hero is under the retirement age and meets the
  // rank's years and attributes; updates the rank, title, pay and raise.
  bool CheckForPromotion();
};
