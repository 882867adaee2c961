// Reads and changes of the model that the scenario stand-ins need while the model operations of the
// same names have no bodies yet. Each follows its model operation exactly; once that operation has
// its body, its callers call it and the entry here goes.
#pragma once

#include <memory>
#include <string>

class PalimorDataCareer;
class PalimorLife;
class PalimorSimAddiction;
class PalimorSimChild;
class PalimorSimDisease;
class PalimorSimHero;
class PalimorSimOccupationStudent;
class PalimorSimPast;
class PalimorSimPlace;

class ScenarioModelStandIns {
 public:
  ScenarioModelStandIns() = delete;

  // FIXME: PalimorSimHero::CurrentlyInSchool(), CurrentlyHasAJob(), CurrentlyInTheMilitary() and
  // CurrentlyInPrison() have no body yet.
  static bool CurrentlyInSchool(const PalimorSimHero& hero);
  static bool CurrentlyHasAJob(const PalimorSimHero& hero);
  static bool CurrentlyInTheMilitary(const PalimorSimHero& hero);
  static bool CurrentlyInPrison(const PalimorSimHero& hero);
  // The school type of a current enrolment; 0 when the hero is not in school.
  static int CurrentSchoolType(const PalimorSimHero& hero);
  // FIXME: PalimorSimHero::EducationalAbilityScore() has no body yet.
  static float EducationalAbilityScore(const PalimorSimHero& hero);

  // FIXME: PalimorSimHero::ImpactHappiness(int), ImpactHealth(int) and ImpactAppearance(int) have no
  // body yet.
  static void ImpactHappiness(PalimorSimHero& hero, int impactScore);
  static void ImpactHealth(PalimorSimHero& hero, int impactScore);
  static void ImpactAppearance(PalimorSimHero& hero, int impactScore);
  // FIXME: PalimorSimHero::RestoreAttributesAfterCureFromDisease(disease) has no body yet.
  static void RestoreAttributesAfterCureFromDisease(PalimorSimHero& hero, const PalimorSimDisease& disease);
  // FIXME: PalimorSimHero::LeaveCurrentJobWithTerminationType(int) and
  // LeaveMilitaryWithDischargeType(int) have no body yet. The record goes to the past (when there is
  // one) and the occupation is cleared; nothing happens when the occupation is of another kind.
  static void LeaveCurrentJobWithTerminationType(PalimorSimHero& hero, PalimorSimPast* past,
                                                 int terminationType);
  static void LeaveMilitaryWithDischargeType(PalimorSimHero& hero, PalimorSimPast* past, int dischargeType);

  // FIXME: PalimorSimDisease::Description() has no body yet.
  static std::string DiseaseDescription(const PalimorSimDisease& disease);

  // FIXME: PalimorSimPast::HighestSchoolCompleted() has no body yet: the newest completed school.
  static std::shared_ptr<PalimorSimOccupationStudent> HighestSchoolCompleted(const PalimorSimPast& past);
  // FIXME: PalimorSimPast::GetOpenCrimesInPlaceOfResidence() has no body yet: open crimes in the
  // country the hero lives in.
  static int OpenCrimesInPlaceOfResidenceCount(const PalimorSimPast& past, const PalimorSimHero& hero);
  // FIXME: PalimorSimPast::WorkingExperienceYearsInCareer(career) has no body yet: past employments
  // in that career plus the current one.
  static int WorkingExperienceYearsInCareer(const PalimorSimPast& past, const PalimorSimHero& hero,
                                            const PalimorDataCareer& career);
  // FIXME: PalimorSimPast::LastLegalPlaceOfResidence() has no body yet: where the newest move that
  // was not illegal went, else the birthplace.
  static std::shared_ptr<PalimorSimPlace> LastLegalPlaceOfResidence(const PalimorSimPast& past,
                                                                    const PalimorSimHero& hero);

  // FIXME: PalimorSimChild::IsLivingWithHero() and IsChildWithCurrentLover() have no body yet.
  static bool IsLivingWithHero(const PalimorSimChild& child, const PalimorSimHero& hero);
  static bool IsChildWithCurrentLover(const PalimorSimChild& child, const PalimorLife& life);
  // FIXME: PalimorSimChild::RelationshipStatusString() has no body yet. This is its form without
  // "adopted ", capitalised: "Son" or "Daughter".
  static std::string ChildCaption(const PalimorSimChild& child);

  // FIXME: PalimorSimAddiction::IsAlcohol() has no body yet.
  static bool IsAlcohol(const PalimorSimAddiction& addiction);
};
