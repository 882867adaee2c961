// The hero's occupations, diseases and addictions: starting and leaving school, service, jobs and
// prison, the drug test, catching and curing diseases, and becoming and ceasing to be addicted.
// Whatever leaves the hero is filed in the current past.
#include <algorithm>
#include <cctype>

#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "platform/text/LetterCase.h"

namespace {

// Compares pointers, not contents, and does nothing when the item is absent. The item must not be
// a reference into the list itself, since std::remove shifts elements while it is still comparing;
// the callers pass their own copies.
template <class T>
void RemoveFrom(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// Overwrites the occupation outright: unlike StartJob, it ends and files nothing first. A null
// student leaves the current occupation in place.
void PalimorSimHero::StartSchoolAsStudent(std::shared_ptr<PalimorSimOccupationStudent> student) {
  if (!student) return;
  student->SchoolStatus = SCHOOL_STATUS::_IN_PROGRESS;
  Occupation = std::move(student);
}

void PalimorSimHero::StartMilitary(std::shared_ptr<PalimorSimOccupationMilitary> military) {
  if (!military) return;
  Occupation = std::move(military);
}

void PalimorSimHero::StartJob(std::shared_ptr<PalimorSimJob> job) {
  if (!job) return;
  // The old job has to be left before Occupation is replaced, because leaving works on whatever
  // Occupation holds. Only a job is filed this way; another kind of occupation is simply
  // overwritten below.
  if (CurrentlyHasAJob()) LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_RESIGNED);
  auto employee = std::make_shared<PalimorSimOccupationEmployee>(false);
  employee->YearsCompleted = 0;
  // Read the salary before the job is moved into the employee below, after which the local pointer
  // is empty.
  employee->Salary = static_cast<float>(job->Salary());
  // Both ages start at the hiring age, so time since the last promotion or raise counts from the
  // first day.
  employee->AgeAtLastPromotion = Age;
  employee->AgeAtLastRaise = Age;
  employee->Job = std::move(job);
  Occupation = std::move(employee);
}

// Does nothing unless the current occupation is an employee. The local pointer keeps the record
// alive once Occupation is cleared; without a current past the job still ends, but no record of it
// is kept.
void PalimorSimHero::LeaveCurrentJobWithTerminationType(int terminationType) {
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(Occupation);
  if (!employee) return;
  employee->TerminationType = terminationType;
  if (const auto past = CurrentLife::Past()) past->EmployeeHistoryArray.push_back(employee);
  Occupation = nullptr;
}

void PalimorSimHero::LeaveMilitaryWithDischargeType(int dischargeType) {
  const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(Occupation);
  if (!military) return;
  military->MilitaryDischargeType = dischargeType;
  const auto past = CurrentLife::Past();
  if (past) {
    past->MilitaryHistoryArray.push_back(military);
    // Desertion leaves an open crime besides the service record, stamped with the present age and
    // residence. Both need a current past; the service ends either way.
    if (dischargeType == MILITARY_DISCHARGE_TYPE::_DESERTED) {
      past->OpenCrimeArray.push_back(
          std::make_shared<PalimorSimCrime>(CRIME_TYPE::_DESERTION, Age, PlaceOfResidence));
    }
  }
  Occupation = nullptr;
}

// Follows the same path as leaving a job: the type is set on the shared record, the record is
// filed if there is a past, and Occupation becomes null, which other steps read as being free.
void PalimorSimHero::LeavePrisonWithDischargeType(int dischargeType) {
  const auto prisoner = PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(Occupation);
  if (!prisoner) return;
  prisoner->PrisonerDischargeType = dischargeType;
  if (const auto past = CurrentLife::Past()) past->PrisonerHistoryArray.push_back(prisoner);
  Occupation = nullptr;
}

bool PalimorSimHero::ShouldPassADrugTest() const {
  // The marker is 0 until drugs are first accepted, so a newborn's first two years read as a fail
  // too, which no caller asks about.
  if (const auto life = CurrentLife::Life(); life && Age - life->AgeAtLastDrugOfferAccept < 2) return false;
  // A detectable addiction fails the test however long ago drugs were last accepted. For a hero
  // without one, an acceptance at 20 fails the test at 20 and 21 and no longer counts at 22.
  for (const auto& addiction : AddictionArray) {
    if (addiction && addiction->Drug && addiction->Drug->SusceptibleToDrugTests) return false;
  }
  return true;
}

float PalimorSimHero::EducationalAbilityScore() const {
  // Intelligence weighs four times as much as discipline: 80 and 40 give (320 + 40) / 5 = 72.
  return (4.0f * Att_intelligence + Att_discipline) / 5.0f;
}

// Matches by name rather than by pointer, so two type objects with the same name count as one
// disease. Only current diseases are searched, and a null type gives false.
bool PalimorSimHero::CurrentlySufferingFromDiseaseType(
    std::shared_ptr<PalimorDataDiseaseType> diseaseType) const {
  if (!diseaseType) return false;
  return std::any_of(DiseaseArray.begin(), DiseaseArray.end(), [&](const auto& disease) {
    return disease && disease->DiseaseType && kestrum::EqualIgnoringAsciiCase(disease->DiseaseType->Name, diseaseType->Name);
  });
}

bool PalimorSimHero::ShouldBecomeAddictedToDrug(std::shared_ptr<PalimorDataDrug> drug) const {
  if (!drug) return false;
  for (const auto& addiction : AddictionArray) {
    // An addiction the hero already has is ruled out before the history is searched; otherwise a
    // drug in both lists would be reported as a new addiction.
    if (addiction && addiction->AddictionString() == drug->Name) return false;
  }
  const auto past = CurrentLife::Past();
  if (past) {
    // A cured addiction comes back at once.
    for (const auto& addiction : past->AddictionHistoryArray) {
      if (addiction && addiction->AddictionString() == drug->Name) return true;
    }
  }
  // A chance in percent, compared with the roll at the end. The starting 1 stands for any score
  // outside 1 to 5.
  float chance = 1.0f;
  switch (drug->AddictivenessScore) {
    case 1:
      chance = 5.0f;
      break;
    case 2:
      chance = 10.0f;
      break;
    case 3:
      chance = 15.0f;
      break;
    case 4:
      chance = 25.0f;
      break;
    case 5:
      chance = 40.0f;
      break;
    default:
      break;
  }
  // Any past addiction, even to another drug, raises the odds by half: a score of 3 goes from 15
  // to 22.5 before the next factor.
  if (past && past->HasSufferedFromAddiction()) chance *= 1.5f;
  chance *= Att_willpower / 100.0f + 0.5f;
  // The roll is a whole number from 0 and stops short of 100, so a final chance of 22.5 wins on 0
  // through 22.
  return chance > static_cast<float>(GetRandomNumber(0, 100));
}

// A null type gives null back, which CatchNewDisease relies on in a year when nothing is caught.
// Duplicates are not checked here, and no attribute is touched; the toll comes with the yearly
// step.
std::shared_ptr<PalimorSimDisease> PalimorSimHero::ContractDiseaseType(
    std::shared_ptr<PalimorDataDiseaseType> diseaseType) {
  if (!diseaseType) return nullptr;
  auto disease = std::make_shared<PalimorSimDisease>(false);
  disease->DiseaseType = diseaseType;
  disease->YearsSuffered = 0;
  if (diseaseType->ImpactsBodyPart) {
    // An addiction that harms a body part takes it two times in three, in the order acquired; the part
    // is asked for again when taken, so alcohol draws the liver or the pancreas anew.
    for (const auto& addiction : AddictionArray) {
      if (!addiction || !addiction->GetImpactingBodyPart()) continue;
      // With two harmful addictions the first supplies the part in 2 of 3 cases, the second in 2
      // of 9, and the remaining 1 in 9 falls through to the random part below.
      if (GetRandomNumber(0, 3) <= 1) {
        if (const auto part = addiction->GetImpactingBodyPart()) disease->BodyPart = part->Name;
        break;
      }
    }
    if (!disease->BodyPart) disease->BodyPart = PalimorDataHub::GetRandomDiseasedBodyPartForGender(Gender);
  }
  DiseaseArray.push_back(disease);
  return disease;
}

// Files and removes only: giving attributes back is left to RestoreAttributesAfterCureFromDisease.
// The parameter is a copy, so the disease outlives its removal from the list.
void PalimorSimHero::CureDisease(std::shared_ptr<PalimorSimDisease> disease) {
  if (!disease) return;
  if (const auto past = CurrentLife::Past()) past->DiseaseHistoryArray.push_back(disease);
  RemoveFrom(DiseaseArray, disease);
}

void PalimorSimHero::RestoreAttributesAfterCureFromDisease(std::shared_ptr<PalimorSimDisease> disease) {
  if (!disease || !disease->DiseaseType) return;
  const PalimorDataDiseaseType& type = *disease->DiseaseType;
  if (type.HealthImpactScore > 0) ImpactHealth(type.HealthImpactScore);
  // Happiness gains at least 3 even from a disease that never lowered it: a score of 1 gives 3, a
  // score of 5 gives 5. Health and appearance get their plain score, and nothing for a score of 0.
  ImpactHappiness(type.HappinessImpactScore >= 4 ? type.HappinessImpactScore : 3);
  if (type.AppearanceImpactScore > 0) ImpactAppearance(type.AppearanceImpactScore);
}

// Appends without looking for an existing addiction to the same drug; ShouldBecomeAddictedToDrug
// does that check. The position in the list matters, since ContractDiseaseType tries addictions in
// that order.
std::shared_ptr<PalimorSimAddiction> PalimorSimHero::BecomeAddictedToDrug(
    std::shared_ptr<PalimorDataDrug> drug) {
  auto addiction = std::make_shared<PalimorSimAddiction>(false);
  addiction->Drug = std::move(drug);
  addiction->YearsSuffered = 0;
  AddictionArray.push_back(addiction);
  return addiction;
}

void PalimorSimHero::CureAddiction(std::shared_ptr<PalimorSimAddiction> addiction) {
  if (!addiction) return;
  // The filed entry has a lasting effect: ShouldBecomeAddictedToDrug finds it and returns true
  // without a roll.
  if (const auto past = CurrentLife::Past()) past->AddictionHistoryArray.push_back(addiction);
  RemoveFrom(AddictionArray, addiction);
}
