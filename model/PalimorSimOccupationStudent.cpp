// The student record: school names, the graduation sentence and the student loan's yearly growth and
// payback.
#include "model/PalimorSimOccupationStudent.h"

#include <cctype>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimPlace.h"
#include "platform/text/LetterCase.h"

namespace {

// The country the hero lives in, whose own words name its elementary and high schools.
std::shared_ptr<PalimorDataCountry> ResidenceCountry() {
  // Null when there is no hero or no place of residence; the caller then falls back to the
  // catalogue's name.
  const auto hero = CurrentLife::Hero();
  return hero && hero->PlaceOfResidence ? hero->PlaceOfResidence->Country : nullptr;
}

}  // namespace

PalimorSimOccupationStudent::PalimorSimOccupationStudent() : PalimorSimOccupation(kKind) {
  OccupationType = OCCUPATION_TYPE::_STUDENT;
}

PalimorSimOccupationStudent::PalimorSimOccupationStudent(bool /*initFromSaved*/)
    : PalimorSimOccupationStudent() {}

std::string PalimorSimOccupationStudent::SchoolTypeString() const {
  // Only these two school types have words of the country's own; the others go straight to the
  // catalogue.
  if (SchoolType == SCHOOL_TYPE::_ELEMENTARY || SchoolType == SCHOOL_TYPE::_HIGH) {
    if (const auto country = ResidenceCountry()) {
      return SchoolType == SCHOOL_TYPE::_ELEMENTARY ? country->ElementarySchoolString()
                                                    : country->HighSchoolString();
    }
  }
  return PalimorDataHub::GetStringForSchoolType(SchoolType);
}

std::string PalimorSimOccupationStudent::SchoolCompletedString() const {
  switch (SchoolType) {
    case SCHOOL_TYPE::_ELEMENTARY:
      // The school's name is lowered because it stands in the middle of the sentence.
      return "<pronoun> completed " + kestrum::AsciiLower(SchoolTypeString()) + ".";
    case SCHOOL_TYPE::_UNDERGRADUATE:
      // The major is named only here, since it is set for university.
      return "<pronoun> graduated from university with an undergraduate degree in " +
             PalimorDataHub::GetStringForMajor(SchoolMajor) + ".";
    case SCHOOL_TYPE::_GRADUATE:
      return "<pronoun> completed graduate school.";
    // High school ends up here, as does any type without a sentence of its own.
    default:
      return "<pronoun> graduated from " + kestrum::AsciiLower(SchoolTypeString()) + ".";
  }
}

void PalimorSimOccupationStudent::AddAnotherYearOfTuitionToStudentLoan() {
  // A school paid for in another way has no loan, so there is nothing to add to.
  if (!StudentLoan) return;
  // Both amounts must grow together: the standard payment is based on the financed amount, while
  // the balance is what is still owed. With 24000 in each and a tuition of 12000, both become
  // 36000.
  StudentLoan->FinancedAmount += AnnualTuition;
  StudentLoan->Balance += AnnualTuition;
}

void PalimorSimOccupationStudent::BeginStudentLoanPayback() {
  if (!StudentLoan) return;
  // The loan is activated before the log is looked for, so payments fall due even when there is no
  // life log to write to.
  StudentLoan->Active = true;
  if (const auto life = CurrentLife::Life(); life && life->LifeLog) {
    life->LifeLog->Log("I have to start paying back my student loan for " + kestrum::AsciiLower(SchoolTypeString()) + ".");
  }
}
