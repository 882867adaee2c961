// The hero's employment in one job: years worked, raises and promotions, requests, the boss's mood
// and how the job ended.
#pragma once

#include <memory>
#include <string>

#include "model/PalimorSimOccupation.h"

class PalimorSimJob;

class PalimorSimOccupationEmployee : public PalimorSimOccupation {
 public:
  static constexpr int kKind = OCCUPATION_TYPE::_EMPLOYEE;

  int YearsCompleted = 0;
  int AgeAtLastPromotion = 0;  // hero ages; the hiring age until the first promotion or raise
  int AgeAtLastRaise = 0;
  // Size of the last raise or promotion in percent; 0 when the old salary was 0 or less.
  float LastRaisePercentage = 0.0f;
  int RequestsForRaiseOrPromotion = 0;
  int RequestsToAttendRehab = 0;
  // While set, the yearly job step heeds the two supervisor ages.
  bool TeamBuildingOffered = false;
  int AgeLastImpressedSupervisor = 0;
  int AgeLastDisappointedSupervisor = 0;
  std::shared_ptr<PalimorSimJob> Job;
  int TerminationType = 0;  // JOB_TERMINATION_TYPE once left; 0 while the job lasts

  // Both set OccupationType to employee and leave the rest empty.
  PalimorSimOccupationEmployee();
  explicit PalimorSimOccupationEmployee(bool initFromSaved);

  std::string JobTitle() const;
  // JOB_PROMOTION_OUTCOME: a move from the top of a corporate track into corporate management, a
  // promotion up the track, or else a raise that catches Salary up with the job's salary.
  int CheckForPromotionOrRaise();
};
