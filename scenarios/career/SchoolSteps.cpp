// The readings and the rejection card the school dialogs share.
#include "scenarios/career/SchoolSteps.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioKit.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "platform/text/LetterCase.h"

// The one place that turns the occupation into an enrolment; the school type readings below go
// through it.
std::shared_ptr<PalimorSimOccupationStudent> SchoolSteps::CurrentEnrolment(const PalimorSimHero& hero) {
  return PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation);
}

int SchoolSteps::CurrentSchoolType(const PalimorSimHero& hero) {
  const std::shared_ptr<PalimorSimOccupationStudent> student = CurrentEnrolment(hero);
  return student ? student->SchoolType : SCHOOL_TYPE::_NONE;
}

bool SchoolSteps::InElementaryOrHighSchool(const PalimorSimHero& hero) {
  const int type = CurrentSchoolType(hero);
  return type == SCHOOL_TYPE::_ELEMENTARY || type == SCHOOL_TYPE::_HIGH;
}

// Looks at prison only; dialogs that also exclude workers or current students test that
// themselves.
bool SchoolSteps::CanEnrol(const PalimorSimHero& hero) {
  return !hero.CurrentlyInPrison();
}

std::string SchoolSteps::LowerTypeName(int schoolType) {
  return kestrum::AsciiLower(PalimorDataHub::GetStringForSchoolType(schoolType));
}

// Falls back to the catalogue's name when the hero has no residence or the residence has no
// country, so callers get a word in either case.
std::string SchoolSteps::HighSchoolWord(const PalimorSimHero& hero) {
  if (hero.PlaceOfResidence && hero.PlaceOfResidence->Country)
    return hero.PlaceOfResidence->Country->HighSchoolString();
  return LowerTypeName(SCHOOL_TYPE::_HIGH);
}

// A null past counts as not qualified, so callers can pass the pointer without testing it.
bool SchoolSteps::HasHighSchoolQualifications(const PalimorSimPast* past) {
  return past && (past->HasCompletedSchoolType(SCHOOL_TYPE::_HIGH) || past->HasCompletedSchoolType(SCHOOL_TYPE::_GED));
}

int SchoolSteps::FirstUniversityMajor(const PalimorSimPast* past) {
  if (!past) return SCHOOL_MAJOR::_NONE;
  // Enrolments that were not completed are skipped. With an unfinished degree followed by two
  // completed ones, the major of the first completed one is returned. New records are appended,
  // which keeps the oldest in front.
  for (const std::shared_ptr<PalimorSimOccupationStudent>& record : past->StudentHistoryArray)
    if (record && record->SchoolType == SCHOOL_TYPE::_UNDERGRADUATE && record->SchoolStatus == SCHOOL_STATUS::_COMPLETED)
      return record->SchoolMajor;
  return SCHOOL_MAJOR::_NONE;
}

// 19.99 is shown as 19 and -19.99 as -19.
std::string SchoolSteps::MoneyText(float amount) {
  return PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(amount));
}

std::shared_ptr<PalimorScenario> SchoolSteps::InsertRejection(PalimorScenario& scenario, const std::string& body,
                                                              const std::string& reason) {
  std::shared_ptr<PalimorScenario> card = ScenarioKit::InsertResult(scenario, "Rejected", body);
  // The row is added after the card was inserted, on the returned object itself. An empty reason
  // leaves the card without the row.
  if (card && !reason.empty()) card->TableDictionary.Set("Reason", reason);
  return card;
}
