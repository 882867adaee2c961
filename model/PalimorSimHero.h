// The player's character: the impacts through which scenario outcomes change its attributes, its
// occupations, diseases and addictions, and its share of the year step.
#pragma once

#include <memory>
#include <string>

#include "model/PalimorSimPerson.h"

class PalimorDataDiseaseType;
class PalimorDataDrug;
class PalimorScenario;
class PalimorSimAddiction;
class PalimorSimDisease;
class PalimorSimJob;
class PalimorSimOccupationMilitary;
class PalimorSimOccupationStudent;

// The last hero made is the controller's current hero. A constructor cannot hand out a shared_ptr to
// itself, so a hero is made through one of the Make... functions, which make it and then store it as
// GameManager::Inst->_hero_ when a controller exists; the save file's reader uses MakeSavedHero. The
// constructors stay public for make_shared and register nothing.
class PalimorSimHero : public PalimorSimPerson {
 public:
  // The empty hero the save file's reader fills in.
  static std::shared_ptr<PalimorSimHero> MakeSavedHero();
  // A random new hero born in a random birthplace (a random new life).
  static std::shared_ptr<PalimorSimHero> MakeRandomHero();
  // A custom new life; throws std::invalid_argument when countryCode names no country (nothing is
  // registered then).
  static std::shared_ptr<PalimorSimHero> MakeCustomHero(std::shared_ptr<PalimorSimPersonName> name,
                                                        int gender, const std::string& countryCode,
                                                        const std::string& city);

  PalimorSimHero();
  // Called with (false, true) for a random new life.
  PalimorSimHero(bool initFromSaved, bool initWithNewRandomHero);
  // A custom new life; throws when countryCode names no country.
  PalimorSimHero(std::shared_ptr<PalimorSimPersonName> name, int gender, const std::string& countryCode,
                 const std::string& city);

  // The impacts: the attribute's whole-number part plus the points of impactScore (-6..6), clamped to
  // 0..100. Score 0 still moves one point up or down.
  void ImpactHappiness(int impactScore);
  void ImpactHealth(int impactScore);
  void ImpactIntelligence(int impactScore);
  void ImpactAppearance(int impactScore);
  // Also counts the impact and adds its points in the current life, on every call.
  void ImpactDiscipline(int impactScore);
  // Also counts the impact and its points in the current life; a score of 4 or more counts as a
  // good deed, -4 or less as a bad one.
  void ImpactKarma(int impactScore);

  // True when Occupation is set and its OccupationType is student, employee, military or prisoner.
  bool CurrentlyInSchool() const;
  bool CurrentlyHasAJob() const;
  bool CurrentlyInTheMilitary() const;
  bool CurrentlyInPrison() const;

  // Dollars a year: 0 under 18 or without a job or military pay; otherwise a share of the salary scaled
  // by the residence's price level, eased when net pay cannot cover it and the loan payments, and
  // capped by the life's cost factor.
  float AnnualCostOfLiving() const;
  // The yearly drift of health, happiness, smarts and looks; each always takes one impact.
  void AnnualAttributeAdjustment();
  // Moves the planned age of death by the hero's health and happiness once it is near.
  void ReevaluateAgeOfDeath();
  int AttributeImpactSkewPositive() const;  // 1 one time in five, else 0
  int AttributeImpactSkewNeutral() const;   // always 0
  int AttributeImpactSkewNegative() const;  // -1 one time in five, else 0

  // The hero's year: ages the hero, advances school, prison, service and job, rolls births and the
  // partner's moves, pays the loans, advances diseases and addictions, checks the cars and books the
  // living costs. Follow-up scenarios go to the life's year queue in that order.
  void IncrementAge();

  // Sets the enrolment in progress and makes it the occupation.
  void StartSchoolAsStudent(std::shared_ptr<PalimorSimOccupationStudent> student);
  void StartMilitary(std::shared_ptr<PalimorSimOccupationMilitary> military);
  // Files a current job as resigned first, then employs the hero in job at its present salary.
  void StartJob(std::shared_ptr<PalimorSimJob> job);
  // The three leave operations write the end type on the current record, file it in the past and
  // clear Occupation. They do nothing when the current occupation is of another kind. Deserting
  // also opens a desertion crime where the hero lives.
  void LeaveCurrentJobWithTerminationType(int terminationType);  // JOB_TERMINATION_TYPE
  void LeaveMilitaryWithDischargeType(int dischargeType);        // MILITARY_DISCHARGE_TYPE
  void LeavePrisonWithDischargeType(int dischargeType);          // PRISONER_DISCHARGE_TYPE

  // False in the year drugs were last accepted and the year after, and while addicted to a drug that
  // tests find.
  bool ShouldPassADrugTest() const;
  float EducationalAbilityScore() const;  // (4 x smarts + discipline) / 5
  // A current disease of a type with this name, letter case ignored.
  bool CurrentlySufferingFromDiseaseType(std::shared_ptr<PalimorDataDiseaseType> diseaseType) const;
  // False when already addicted to a drug of this name; true when once cured of it; else a roll by
  // the drug's addictiveness, earlier addictions and willpower.
  bool ShouldBecomeAddictedToDrug(std::shared_ptr<PalimorDataDrug> drug) const;

  // A new disease of that type appended to DiseaseArray, with a body part for types that impact one;
  // null, changing nothing, for a null type. Writes no log line and queues nothing.
  std::shared_ptr<PalimorSimDisease> ContractDiseaseType(std::shared_ptr<PalimorDataDiseaseType> diseaseType);
  // Files the disease in the past, then removes it from DiseaseArray.
  void CureDisease(std::shared_ptr<PalimorSimDisease> disease);
  // Gives back health, happiness (at least an impact of 3) and looks by the disease type's scores.
  void RestoreAttributesAfterCureFromDisease(std::shared_ptr<PalimorSimDisease> disease);
  // A new addiction appended to AddictionArray; tests nothing.
  std::shared_ptr<PalimorSimAddiction> BecomeAddictedToDrug(std::shared_ptr<PalimorDataDrug> drug);
  // Files the addiction in the past, then removes it from AddictionArray.
  void CureAddiction(std::shared_ptr<PalimorSimAddiction> addiction);

 private:
  // The steps of IncrementAge after the ageing, in the order they run (PalimorSimHeroYear*.cpp).
  // Each reads what the steps before it left.
  void AdvanceSchoolYear();
  void ServePrisonYear();
  void ServeMilitaryYear();
  bool StartSchoolAtStartingAge();  // true when elementary school started
  void WorkJobYear();
  void RollBirthOrPregnancy();
  void WeighPartnerYear();
  void PayStudentLoans();
  void PayMortgages();
  void AdvanceAddictions();
  void AdvanceDiseases();
  void CatchNewDisease();
  void PayCarLoans();
  void CheckOneCarForRepair();
  void OfferRewardedVideo();
  void BookLivingCosts();

  // Appends to the current life's year queue; a null scenario is never queued.
  static void QueueYearScenario(std::shared_ptr<PalimorScenario> scenario);
  // One line in the current life's log.
  static void LogYearLine(const std::string& line);
};
