// What the school dialogs share: the hero's enrolment, school names as the dialogs write them, the
// major of the first university degree, the rule that no enrolment frees a prisoner, and the
// rejection card.
#pragma once

#include <memory>
#include <string>

class PalimorScenario;
class PalimorSimHero;
class PalimorSimOccupationStudent;
class PalimorSimPast;

class SchoolSteps {
 public:
  SchoolSteps() = delete;

  static constexpr const char* kNotQualified = "Not Qualified";

  // The hero's current enrolment; null when the hero is not a student.
  static std::shared_ptr<PalimorSimOccupationStudent> CurrentEnrolment(const PalimorSimHero& hero);
  // Its school type; 0 when the hero is not in school.
  static int CurrentSchoolType(const PalimorSimHero& hero);
  static bool InElementaryOrHighSchool(const PalimorSimHero& hero);

  // A new enrolment would replace the hero's occupation, so a prisoner can never enrol.
  static bool CanEnrol(const PalimorSimHero& hero);

  // The catalogue name of a school type in lower case: "university", "law school".
  static std::string LowerTypeName(int schoolType);
  // The residence country's word for high school ("high school", "secondary school").
  static std::string HighSchoolWord(const PalimorSimHero& hero);
  // High school or the GED completed.
  static bool HasHighSchoolQualifications(const PalimorSimPast* past);
  // The major of the first completed university record, oldest first; 0 when there is none.
  static int FirstUniversityMajor(const PalimorSimPast* past);

  // Money as the dialogs show it: whole dollars, cut toward zero.
  static std::string MoneyText(float amount);

  // The card "Rejected" with `body`, inserted ahead of the rest of `scenario`'s chain, with the row
  // "Reason" unless `reason` is empty.
  static std::shared_ptr<PalimorScenario> InsertRejection(PalimorScenario& scenario, const std::string& body,
                                                          const std::string& reason);
};
