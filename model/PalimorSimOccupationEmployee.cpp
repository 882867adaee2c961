// The employee record: the job's title, and the yearly or requested move up: into corporate
// management from the top of a corporate track, a promotion up the track, or a raise.
#include "model/PalimorSimOccupationEmployee.h"

#include <cmath>

#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/RaisePercentage.h"

PalimorSimOccupationEmployee::PalimorSimOccupationEmployee() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_EMPLOYEE;
}

PalimorSimOccupationEmployee::PalimorSimOccupationEmployee(bool /*initFromSaved*/)
    : PalimorSimOccupationEmployee() {}

std::string PalimorSimOccupationEmployee::JobTitle() const {
  return Job ? Job->JobTitle() : std::string();
}

int PalimorSimOccupationEmployee::CheckForPromotionOrRaise() {
  int outcome = JOB_PROMOTION_OUTCOME::_NONE;
  const auto hero = CurrentLife::Hero();
  if (!hero || !Job || !Job->Career) return outcome;
  const int age = hero->Age;

  const auto lastPosition = [](const PalimorSimJob& job) {
    return static_cast<int>(job.Career->SeniorityTrackArray.size()) - 1;
  };

  // From the top of a corporate track into corporate management, at the same company.
  if (Job->Career->SeniorityTrackType == SENIORITY_TRACK::_CORPORATE &&
      Job->SeniorityTrackPositionZI == lastPosition(*Job)) {
    auto executive = std::make_shared<PalimorSimJob>(false);
    executive->Career = PalimorDataHub::GetCorporateManagementCareer();
    executive->SeniorityTrackPositionZI = 0;
    executive->Company = Job->Company;
    if (executive->Career && executive->HeroQualification() == JOB_QUALIFICATION::_QUALIFIED) {
      // Ten percent above the present pay, rounded half to even.
      executive->Career->StartingSalary =
          PalimorReference::SafeTruncateToInt(std::nearbyint(static_cast<double>(Salary) * 1.1));
      Job = executive;
      AgeAtLastPromotion = age;
      AgeAtLastRaise = age;
      const float newSalary = static_cast<float>(Job->Salary());
      LastRaisePercentage = RaisePercentage::For(Salary, newSalary);
      Salary = newSalary;
      outcome = JOB_PROMOTION_OUTCOME::_PROMOTION;
    }
  }

  const int position = Job->SeniorityTrackPositionZI;
  if (age >= AgeAtLastPromotion + Job->Career->YearsPerSeniorityTrackPosition() &&
      position < lastPosition(*Job) &&
      Job->Career->HeroIsEligibleForPromotionToSeniorityTrackPosition(position + 1)) {
    AgeAtLastPromotion = age;
    AgeAtLastRaise = age;
    Job->SeniorityTrackPositionZI = position + 1;
    const float newSalary = static_cast<float>(Job->Salary());
    LastRaisePercentage = RaisePercentage::For(Salary, newSalary);
    Salary = newSalary;
    return JOB_PROMOTION_OUTCOME::_PROMOTION;
  }

  if (age - AgeAtLastRaise >= 2) {
    const float newSalary = static_cast<float>(Job->Salary());
    // More than three percent behind what the job pays now; any pay is ahead of none.
    const bool behind =
        Salary > 0.0f ? static_cast<double>(newSalary / Salary - 1.0f) > 0.03 : newSalary > Salary;
    if (behind && Job->Career->HeroIsEligibleForRaise()) {
      LastRaisePercentage = RaisePercentage::For(Salary, newSalary);
      Salary = newSalary;
      AgeAtLastRaise = age;
      return JOB_PROMOTION_OUTCOME::_RAISE;
    }
  }
  return outcome;
}
