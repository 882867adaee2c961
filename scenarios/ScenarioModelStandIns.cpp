// The model reads and changes the scenario stand-ins need, until the model operations have bodies.
#include "scenarios/ScenarioModelStandIns.h"

#include <algorithm>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"

namespace {

// Answers questions about a hero, their past, a child, a disease or an addiction from the fields
// of the objects passed in, and applies attribute changes and departures to the hero. The class
// keeps no state of its own. Occupation tests compare a type number, country tests compare names
// instead of place objects, and attribute changes share one clamping helper. The two leaving
// functions file the occupation record in the past and then clear the hero's pointer, so later
// readings of the history find it there.
bool OccupationIs(const PalimorSimHero& hero, int type) {
  return hero.Occupation && hero.Occupation->OccupationType == type;
}

// The whole-number part plus the points of the score, kept within 0 to 100.
void Impact(float& attribute, int impactScore) {
  const int points = PalimorReference::AttributeAdjustmentPointsForImpactScore(impactScore);
  // The fraction is dropped before the points are added, so an attribute is a whole number after
  // each change: 62.9 with 5 points becomes 67, not 67.9.
  const int value = PalimorReference::SafeTruncateToInt(attribute) + points;
  // Both ends are cut off here: 97 with 5 points gives 102 and is stored as 100, and 3 with -5
  // points gives -2 and is stored as 0.
  attribute = static_cast<float>(std::clamp(value, 0, 100));
}

// Returns a pointer into the country itself, so it is valid only while that country lives and its
// name is not replaced. Null means the place or its country is not set, which lets callers tell an
// unknown country from one with an empty name.
const std::string* CountryNameOf(const std::shared_ptr<PalimorSimPlace>& place) {
  return place && place->Country ? &place->Country->Name : nullptr;
}

int YearsInCareer(const std::shared_ptr<PalimorSimOccupationEmployee>& employee, const std::string& career) {
  // Each pointer is tested before the next one is followed, so a record without a job or a career
  // counts as 0 years, the same as a record from another career. Careers match by name, not by
  // object.
  if (!employee || !employee->Job || !employee->Job->Career || employee->Job->Career->Career != career)
    return 0;
  return employee->YearsCompleted;
}

}  // namespace

// The type number decides, not the class of the occupation object, and a hero without an
// occupation gets false. The three tests that follow work the same way.
bool ScenarioModelStandIns::CurrentlyInSchool(const PalimorSimHero& hero) {
  return OccupationIs(hero, OCCUPATION_TYPE::_STUDENT);
}

bool ScenarioModelStandIns::CurrentlyHasAJob(const PalimorSimHero& hero) {
  return OccupationIs(hero, OCCUPATION_TYPE::_EMPLOYEE);
}

bool ScenarioModelStandIns::CurrentlyInTheMilitary(const PalimorSimHero& hero) {
  return OccupationIs(hero, OCCUPATION_TYPE::_MILITARY);
}

bool ScenarioModelStandIns::CurrentlyInPrison(const PalimorSimHero& hero) {
  return OccupationIs(hero, OCCUPATION_TYPE::_PRISONER);
}

int ScenarioModelStandIns::CurrentSchoolType(const PalimorSimHero& hero) {
  const auto student = PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation);
  // Two conditions must hold: the record converts to a student occupation, and its type number
  // says student.
  return student && CurrentlyInSchool(hero) ? student->SchoolType : 0;
}

float ScenarioModelStandIns::EducationalAbilityScore(const PalimorSimHero& hero) {
  // The weights 4 and 1 add up to 5, so the score stays on the scale of the attributes:
  // intelligence 80 and discipline 50 give (320 + 50) / 5 = 74.
  return (4.0f * hero.Att_intelligence + hero.Att_discipline) / 5.0f;
}

void ScenarioModelStandIns::ImpactHappiness(PalimorSimHero& hero, int impactScore) {
  Impact(hero.Att_happiness, impactScore);
}

void ScenarioModelStandIns::ImpactHealth(PalimorSimHero& hero, int impactScore) {
  Impact(hero.Att_health, impactScore);
}

void ScenarioModelStandIns::ImpactAppearance(PalimorSimHero& hero, int impactScore) {
  Impact(hero.Att_appearance, impactScore);
}

void ScenarioModelStandIns::RestoreAttributesAfterCureFromDisease(PalimorSimHero& hero,
                                                                  const PalimorSimDisease& disease) {
  // Without a type there are no scores to restore from, so even the happiness gain below is left
  // out.
  if (!disease.DiseaseType) return;
  const PalimorDataDiseaseType& type = *disease.DiseaseType;
  // Health and appearance change only when the disease has a positive score for them; zero or less
  // is skipped.
  if (type.HealthImpactScore > 0) ImpactHealth(hero, type.HealthImpactScore);
  // Happiness rises with a minimum score of 3, whatever the disease: a score of 6 is used as it
  // is, while 2 or 0 becomes 3.
  ImpactHappiness(hero, type.HappinessImpactScore >= 4 ? type.HappinessImpactScore : 3);
  if (type.AppearanceImpactScore > 0) ImpactAppearance(hero, type.AppearanceImpactScore);
}

void ScenarioModelStandIns::LeaveCurrentJobWithTerminationType(PalimorSimHero& hero, PalimorSimPast* past,
                                                               int terminationType) {
  // This pointer shares the record with the hero, so the record outlives the clearing of the
  // hero's occupation below.
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation);
  if (!employee) return;
  employee->TerminationType = terminationType;
  // The history receives the same object, not a copy, and it goes to the end, which keeps the
  // newest employment last. Without a past the record is not filed, but the hero still leaves the
  // job.
  if (past) past->EmployeeHistoryArray.push_back(employee);
  // WorkingExperienceYearsInCareer adds the history and the current occupation, so a record left
  // in both places would have its years counted twice.
  hero.Occupation = nullptr;
}

void ScenarioModelStandIns::LeaveMilitaryWithDischargeType(PalimorSimHero& hero, PalimorSimPast* past,
                                                           int dischargeType) {
  const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero.Occupation);
  if (!military) return;
  military->MilitaryDischargeType = dischargeType;
  // As with a job, the finished record is filed before the hero's pointer is dropped, and a
  // missing past does not stop the hero from leaving.
  if (past) past->MilitaryHistoryArray.push_back(military);
  hero.Occupation = nullptr;
}

std::string ScenarioModelStandIns::DiseaseDescription(const PalimorSimDisease& disease) {
  if (!disease.DiseaseType) return "";
  std::string text = disease.DiseaseType->Name;
  // The indefinite article wins when both flags are set, and with neither flag the name stands
  // alone.
  if (disease.DiseaseType->UsesIndefiniteArticle)
    text = PalimorReference::AddIndefiniteArticleToString(text);
  else if (disease.DiseaseType->UsesDefiniteArticle)
    text = "the " + text;
  // The body part comes after the article, so the article depends on the disease name alone:
  // "fracture" with the indefinite flag and the body part "arm" reads "a fracture of the arm".
  if (disease.DiseaseType->ImpactsBodyPart) text += " of the " + disease.BodyPart.value_or("");
  return text;
}

std::shared_ptr<PalimorSimOccupationStudent> ScenarioModelStandIns::HighestSchoolCompleted(
    const PalimorSimPast& past) {
  // Walks from the back because new records belong at the end. Null entries and schools left
  // without completion are passed over. Position in the history decides, and school types are not
  // compared.
  for (auto it = past.StudentHistoryArray.rbegin(); it != past.StudentHistoryArray.rend(); ++it)
    if (*it && (*it)->SchoolStatus == SCHOOL_STATUS::_COMPLETED) return *it;
  return nullptr;
}

int ScenarioModelStandIns::OpenCrimesInPlaceOfResidenceCount(const PalimorSimPast& past,
                                                             const PalimorSimHero& hero) {
  const std::string* country = CountryNameOf(hero.PlaceOfResidence);
  // With no known country of residence no crime can match, so the answer is 0 and the pointer is
  // never read while null.
  if (!country) return 0;
  return static_cast<int>(
      std::count_if(past.OpenCrimeArray.begin(), past.OpenCrimeArray.end(), [&](const auto& crime) {
        // A null crime, or one whose place has no country, gives null here and is not counted. Of
        // three crimes, two in the hero's country and one without a place, the result is 2.
        const std::string* crimeCountry = crime ? CountryNameOf(crime->PlaceOfCrime) : nullptr;
        return crimeCountry && *crimeCountry == *country;
      }));
}

int ScenarioModelStandIns::WorkingExperienceYearsInCareer(const PalimorSimPast& past,
                                                          const PalimorSimHero& hero,
                                                          const PalimorDataCareer& career) {
  // Past employments of 3 and 2 years in this career, 4 years in another and 1 year in a current
  // job in this career add up to 3 + 2 + 0 + 1 = 6.
  int years = 0;
  for (const auto& employee : past.EmployeeHistoryArray)
    years += YearsInCareer(employee, career.Career);
  // A current occupation that is not an employment converts to null, which the helper counts as 0.
  return years + YearsInCareer(PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation),
                               career.Career);
}

std::shared_ptr<PalimorSimPlace> ScenarioModelStandIns::LastLegalPlaceOfResidence(
    const PalimorSimPast& past, const PalimorSimHero& hero) {
  // Illegal moves are stepped over, not treated as an end: after a legal move to one country and
  // an illegal one to a second, the first country's place is returned. The caller shares the
  // stored place object and should allow for null.
  for (auto it = past.EmigrationHistoryArray.rbegin(); it != past.EmigrationHistoryArray.rend(); ++it)
    if (*it && (*it)->Type != EMIGRATION_TYPE::_ILLEGAL) return (*it)->ToPlace;
  return hero.PlaceOfBirth;
}

bool ScenarioModelStandIns::IsLivingWithHero(const PalimorSimChild& child, const PalimorSimHero& hero) {
  // The status is checked before the places, so a child who was abandoned, adopted out or has
  // moved out does not count, even in the hero's country.
  if (child.RelationshipStatus == CHILD_RELATIONSHIP_STATUS::_ABANDONED ||
      child.RelationshipStatus == CHILD_RELATIONSHIP_STATUS::_ADOPTED_OUT || child.MovedOut)
    return false;
  const std::string* childCountry = CountryNameOf(child.PlaceOfResidence);
  const std::string* heroCountry = CountryNameOf(hero.PlaceOfResidence);
  // Sharing a country is enough; city or address is not compared. An unknown country on either
  // side gives false, so two unknown places do not count as the same one.
  return childCountry && heroCountry && *childCountry == *heroCountry;
}

bool ScenarioModelStandIns::IsChildWithCurrentLover(const PalimorSimChild& child, const PalimorLife& life) {
  // The name object is checked as well, because the comparison below is built from it.
  if (!life.Lover || !life.Lover->Name) return false;
  const std::string loverName = life.Lover->Name->FullName();
  // Parents are matched by full name, and either parent may match. The tests for empty keep an
  // unrecorded parent from matching a lover whose full name comes out empty.
  return (!child.MotherNameString.empty() && child.MotherNameString == loverName) ||
         (!child.FatherNameString.empty() && child.FatherNameString == loverName);
}

std::string ScenarioModelStandIns::ChildCaption(const PalimorSimChild& child) {
  // Any gender value other than female gives "Son".
  return child.Gender == GENDER::_FEMALE ? "Daughter" : "Son";
}

bool ScenarioModelStandIns::IsAlcohol(const PalimorSimAddiction& addiction) {
  // The comparison is exact and case-sensitive, so the drug's name must be written in lower case.
  // An addiction without a drug gives false.
  return addiction.Drug && addiction.Drug->Name == "alcohol";
}
