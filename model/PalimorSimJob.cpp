// The job: its salary, computed afresh from the career, the position, the employer and the hero's
// experience; the job test; its title and identity.
#include "model/PalimorSimJob.h"

#include <algorithm>
#include <cctype>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimPast.h"

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char may hold for non-ASCII text.
std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Whether the hero has held this career, by name, at `position` or higher, now or before.
bool HasReachedPosition(const PalimorSimHero& hero, const PalimorSimPast* past, const std::string& career,
                        int position) {
  // Careers are matched by name, not by pointer, so separately loaded copies of a career still
  // count as the same.
  const auto reached = [&](const std::shared_ptr<PalimorSimOccupationEmployee>& employee) {
    return employee && employee->Job && employee->Job->Career && employee->Job->Career->Career == career &&
           employee->Job->SeniorityTrackPositionZI >= position;
  };
  // The current job is checked first and needs no past, so the holder of a position qualifies for
  // it through the job itself.
  if (reached(PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation))) return true;
  if (!past) return false;
  return std::any_of(past->EmployeeHistoryArray.begin(), past->EmployeeHistoryArray.end(), reached);
}

bool HasRequiredEducation(const PalimorDataCareer& career, const PalimorSimPast* past) {
  const int required = career.RequiredEducation;
  // Without a past no school counts as completed, so only careers that fall to the default case
  // below admit the hero.
  const auto completed = [past](int type) { return past && past->HasCompletedSchoolType(type); };
  switch (required) {
    case SCHOOL_TYPE::_HIGH:
      return completed(SCHOOL_TYPE::_HIGH) || completed(SCHOOL_TYPE::_GED);
    case SCHOOL_TYPE::_COMMUNITY_COLLEGE:
      return completed(SCHOOL_TYPE::_COMMUNITY_COLLEGE) || completed(SCHOOL_TYPE::_UNDERGRADUATE);
    case SCHOOL_TYPE::_UNDERGRADUATE: {
      // A completed post-university school satisfies the requirement whatever the undergraduate
      // major was.
      if (past && past->HasCompletedPostUniversitySchool()) return true;
      // Without a degree there is no major to match: an empty entry in the list must not admit the
      // hero through the empty name of "no major".
      if (!completed(SCHOOL_TYPE::_UNDERGRADUATE)) return false;
      // The past cannot be null here, since the degree test above fails without one. Only the
      // hero's major is put in upper case, so the career's list must hold upper-case names; an
      // empty list matches no major.
      const std::string major = Upper(PalimorDataHub::GetStringForMajor(past->GetUndergraduateMajor()));
      const auto& majors = career.RequiredMajorArray;
      return std::find(majors.begin(), majors.end(), major) != majors.end();
    }
    case SCHOOL_TYPE::_PHARMACY:
    case SCHOOL_TYPE::_LAW:
    case SCHOOL_TYPE::_VETERINARY:
    case SCHOOL_TYPE::_DENTAL:
    case SCHOOL_TYPE::_MEDICAL:
    case SCHOOL_TYPE::_GRADUATE:
    case SCHOOL_TYPE::_NURSING:
    case SCHOOL_TYPE::_BUSINESS:
      // These schools have no substitute: exactly the required type must be completed.
      return completed(required);
    default:
      return true;
  }
}

}  // namespace

PalimorSimJob::PalimorSimJob() = default;

PalimorSimJob::PalimorSimJob(bool /*initFromSaved*/) {}

// Pay rises in a straight line from the starting salary to the cap, by years in the career and by
// position, and is then scaled by the employer's factor. Without a career or company it is 0.
int PalimorSimJob::Salary() const {
  if (!Career || !Company) return 0;
  const auto past = CurrentLife::Past();
  // Thirty years is the most that counts. Together with the top position it brings the pay exactly
  // to the cap, before the employer's factor.
  const int experience = past ? std::min(past->WorkingExperienceYearsInCareer(*Career), 30) : 0;
  const float years = static_cast<float>(experience);
  const float start = static_cast<float>(Career->StartingSalary);
  float cap = static_cast<float>(Career->SalaryCap);
  // Until twenty years in the career the pay grows toward five times the start at most.
  if (experience < 20 && 5.0f * start < cap) cap = 5.0f * start;
  const float positions = static_cast<float>(Career->SeniorityTrackArray.size());
  // One position weighs as much as eight years. The divisor is at least 22 even for an empty
  // track, so it cannot be zero.
  const float step = (cap - start) / ((positions - 1.0f) * 8.0f + 30.0f);
  // Start 40000, cap 300000, four positions, factor 1: after 10 years the cap is held at 200000,
  // the step is 160000 / 54, about 2963, and position 1 pays 18 steps over the start, 93333. At 20
  // years the full cap applies and the same position pays 174814.
  const float salary = (step * (years + 8.0f * static_cast<float>(SeniorityTrackPositionZI)) + start) *
                       Company->CompensationCoef;
  // A career or company read from a damaged save may ask for more than an int holds.
  return PalimorReference::SafeTruncateToInt(salary);
}

// The order of the tests is part of the result, since WorkJobYear acts on the reason returned. A
// hero with neither the attributes nor a vehicle is reported for attributes, which can be forgiven
// there, while a vehicle cannot. Without a hero or career the answer is qualified.
int PalimorSimJob::HeroQualification() const {
  const auto hero = CurrentLife::Hero();
  if (!hero || !Career) return JOB_QUALIFICATION::_QUALIFIED;
  const auto pastHolder = CurrentLife::Past();
  const PalimorSimPast* past = pastHolder.get();
  const auto life = CurrentLife::Life();
  const PalimorDataCareer& career = *Career;

  if (career.Gender != GENDER::_BOTH && career.Gender != hero->Gender)
    return JOB_QUALIFICATION::_DISQUALIFIED_GENDER;
  // The age limit guards only the positions open to newcomers, so those who climbed higher do not
  // age out. A hero of exactly MaxAge still passes, and a MaxAge below 1 means no limit.
  if (career.MaxAge >= 1 && SeniorityTrackPositionZI <= career.SeniorityTrackCanSkipPositions &&
      hero->Age > career.MaxAge) {
    return JOB_QUALIFICATION::_DISQUALIFIED_AGE;
  }
  // A minimum below 1 is not tested, and meeting a minimum exactly is enough.
  if ((career.MinIntelligence >= 1 && hero->Att_intelligence < static_cast<float>(career.MinIntelligence)) ||
      (career.MinAppearance >= 1 && hero->Att_appearance < static_cast<float>(career.MinAppearance)) ||
      (career.MinHealth >= 1 && hero->Att_health < static_cast<float>(career.MinHealth))) {
    return JOB_QUALIFICATION::_DISQUALIFIED_ATTRIBUTES;
  }
  if (career.RequiredWorkingYears >= 1 &&
      (past ? past->WorkingExperienceYears() : 0) < career.RequiredWorkingYears) {
    return JOB_QUALIFICATION::_DISQUALIFIED_EXPERIENCE;
  }
  // With one position that can be skipped to, 0 and 1 are open to newcomers, while 2 requires
  // having held 2 or higher in this career.
  if (SeniorityTrackPositionZI > career.SeniorityTrackCanSkipPositions &&
      !HasReachedPosition(*hero, past, career.Career, SeniorityTrackPositionZI)) {
    return JOB_QUALIFICATION::_DISQUALIFIED_EXPERIENCE;
  }
  if (!HasRequiredEducation(career, past)) return JOB_QUALIFICATION::_DISQUALIFIED_EDUCATION;
  // Without a past there is no record to hold against the hero, whereas the experience test above
  // counts a missing past as zero years.
  if (career.RequiresCleanCriminalRecord && past && past->HasCriminalRecordInPlaceOfResidence()) {
    return JOB_QUALIFICATION::_DISQUALIFIED_CRIMINAL_RECORD;
  }
  if (career.RequiresDrivingLicense && !(life && life->DrivingLicense)) {
    return JOB_QUALIFICATION::_DISQUALIFIED_DRIVING_LICENSE;
  }
  if (career.RequiresVehicle) {
    // A car under repair does not count, but one other working car is enough. An employee whose
    // only car is in repair when WorkJobYear runs can therefore lose the job, if no earlier test
    // fails.
    const bool usableCar = life && std::any_of(life->CarArray.begin(), life->CarArray.end(),
                                               [](const auto& car) { return car && !car->ActiveRepair; });
    if (!usableCar) return JOB_QUALIFICATION::_DISQUALIFIED_VEHICLE;
  }
  // Reached only when all other tests have passed, so a failed drug test never hides another
  // reason.
  if (career.HasDrugTests && !hero->ShouldPassADrugTest()) return JOB_QUALIFICATION::_DISQUALIFIED_DRUG_TEST;
  return JOB_QUALIFICATION::_QUALIFIED;
}

std::string PalimorSimJob::JobTitle() const {
  // A position outside the track, negative or past the end, gives an empty title instead of
  // reading beyond the array.
  if (!Career || SeniorityTrackPositionZI < 0 ||
      static_cast<size_t>(SeniorityTrackPositionZI) >= Career->SeniorityTrackArray.size()) {
    return "";
  }
  return Career->SeniorityTrackArray[static_cast<size_t>(SeniorityTrackPositionZI)];
}

// Missing careers and companies compare as empty names, so two empty jobs at the same position
// count as the same.
bool PalimorSimJob::IsTheSameAsJob(std::shared_ptr<PalimorSimJob> anotherJob) const {
  if (!anotherJob) return false;
  const std::string career = Career ? Career->Career : std::string();
  const std::string otherCareer = anotherJob->Career ? anotherJob->Career->Career : std::string();
  const std::string company = Company ? Company->CompanyName : std::string();
  const std::string otherCompany = anotherJob->Company ? anotherJob->Company->CompanyName : std::string();
  return career == otherCareer && SeniorityTrackPositionZI == anotherJob->SeniorityTrackPositionZI &&
         company == otherCompany;
}

std::string PalimorSimJob::Description() const {
  return JobTitle() + " at " + (Company ? Company->CompanyName : std::string()) + " (" +
         std::to_string(HeroQualification()) + ")";
}

// Salaries are computed anew on each call and move with the hero's experience, so a list sorted by
// this order may need sorting again after a year.
int PalimorSimJob::CompareTo(const PalimorSimJob& other) const {
  const int mine = Salary();
  const int theirs = other.Salary();
  if (mine == theirs) return 0;
  return mine > theirs ? -1 : 1;
}
