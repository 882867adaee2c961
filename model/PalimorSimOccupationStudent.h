// One enrolment at one school: the years done and left, the school, major, status, funding and the
// student loan that may pay for it.
#pragma once

#include <memory>
#include <string>

#include "model/PalimorSimOccupation.h"

class PalimorSimLoan;

class PalimorSimOccupationStudent : public PalimorSimOccupation {
 public:
  static constexpr int kKind = OCCUPATION_TYPE::_STUDENT;

  int YearsCompleted = 0;
  int YearsLeft = 0;         // the school ends when this reaches 0 or below
  int SchoolType = 0;        // SCHOOL_TYPE
  int SchoolMajor = 0;       // SCHOOL_MAJOR, set for university
  int SchoolStatus = 0;      // SCHOOL_STATUS
  int SchoolFundSource = 0;  // SCHOOL_FUND_SOURCE
  float AnnualTuition = 0.0f;
  std::shared_ptr<PalimorSimLoan> StudentLoan;  // null unless paid by loan

  // Both set OccupationType to student and leave the rest empty; the maker sets the fields.
  PalimorSimOccupationStudent();
  explicit PalimorSimOccupationStudent(bool initFromSaved);

  // The residence country's own words for elementary and high school; else the catalogue's name.
  std::string SchoolTypeString() const;
  // One sentence starting with the placeholder "<pronoun>", which the caller replaces.
  std::string SchoolCompletedString() const;
  // Adds a year's tuition to the loan's financed amount and balance; nothing without a loan.
  void AddAnotherYearOfTuitionToStudentLoan();
  // Activates the loan and logs that payback starts; nothing without a loan.
  void BeginStudentLoanPayback();
};
