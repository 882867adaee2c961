// One position of one career at one employer. The salary is never stored: it is computed from the
// career, the position, the employer's pay factor and the hero's experience whenever it is asked for.
#pragma once

#include <memory>
#include <string>

#include "model/JobTypes.h"

class PalimorDataCareer;
class PalimorSimCompany;

class PalimorSimJob {
 public:
  std::shared_ptr<PalimorDataCareer> Career;
  int SeniorityTrackPositionZI = 0;  // into the career's title track; 0 is the lowest position
  std::shared_ptr<PalimorSimCompany> Company;

  // Both leave the job empty; the maker sets the three members.
  PalimorSimJob();
  explicit PalimorSimJob(bool initFromSaved);

  // Whole dollars a year. The experience counted is always the hero's in this career, also for a job
  // a relative holds or a market offers.
  int Salary() const;
  // JOB_QUALIFICATION of the current hero for this job: 0, or the first test that fails.
  int HeroQualification() const;
  std::string JobTitle() const;
  // Same career name, same position and same company name; false for null.
  bool IsTheSameAsJob(std::shared_ptr<PalimorSimJob> anotherJob) const;
  std::string Description() const;  // diagnostic
  // The natural order: negative when this job sorts first (the higher salary), 0 for equal salaries.
  int CompareTo(const PalimorSimJob& other) const;
};
