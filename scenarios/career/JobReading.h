// What the job dialogs read of an offer or an employment: titles, names and the hero's current
// employment. A job without a career or an employer reads as empty texts, never as a missing record.
#pragma once

#include <memory>
#include <string>

class PalimorSimJob;
class PalimorSimOccupationEmployee;

class JobReading {
 public:
  JobReading() = delete;

  // The position's title on the career's track; empty without a job.
  static std::string Title(const std::shared_ptr<PalimorSimJob>& job);
  // The career's name; empty without a job or career.
  static std::string CareerName(const std::shared_ptr<PalimorSimJob>& job);
  // The employer's name; empty without a job or employer.
  static std::string EmployerName(const std::shared_ptr<PalimorSimJob>& job);
  // The current hero's employment; null when the hero has none.
  static std::shared_ptr<PalimorSimOccupationEmployee> HeroEmployment();
};
