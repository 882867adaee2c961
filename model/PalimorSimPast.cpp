// The past: its makers, and the questions the game asks of the hero's history (experience,
// schooling, ranks, criminal records, open crimes, illnesses, legal residence, marriages).
#include "model/PalimorSimPast.h"

#include <algorithm>

#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "model/TravelTypes.h"
#include "shell/GameManager.h"

namespace {

// Answers questions about the hero's history by scanning record lists kept oldest first, and
// registers each past made through Make as the controller's current one when a controller exists.
// Totals of years add the occupation the hero holds now to the finished ones in the lists, so a
// record has to enter its list only once it stops being current, or it would count twice.
// Questions about the newest record walk a list backwards and stop at the first match. Countries,
// careers and disease types are matched by name rather than by pointer. Null records are skipped
// throughout, and taking over escaped terms and closing open crimes are the two operations here
// that change stored data.
std::shared_ptr<PalimorSimPast> Register(std::shared_ptr<PalimorSimPast> past) {
  if (GameManager::Inst) GameManager::Inst->_past_ = past;
  return past;
}

// Null means there is no hero or the hero's present occupation is not a T, so callers use the
// result both as the test and as the record.
template <class T>
std::shared_ptr<T> CurrentOccupation() {
  const auto hero = CurrentLife::Hero();
  return hero ? PalimorSimOccupation::As<T>(hero->Occupation) : nullptr;
}

// Null when there is no hero; the residence questions then answer false or an empty list, and
// closing crimes does nothing.
std::shared_ptr<PalimorSimPlace> HeroResidence() {
  const auto hero = CurrentLife::Hero();
  return hero ? hero->PlaceOfResidence : nullptr;
}

// The country name of a term's first crime; a term without crimes counts for no country.
const std::string* FirstCrimeCountryName(const PalimorSimOccupationPrisoner& term) {
  // Only the first crime places a term: with crimes in countries A and B, in that order, the term
  // belongs to A alone.
  if (term.CrimeArray.empty() || !term.CrimeArray[0]) return nullptr;
  const auto& place = term.CrimeArray[0]->PlaceOfCrime;
  if (!place || !place->Country) return nullptr;
  // Points into the country object instead of copying the name, so the result must be used while
  // the term's crime and place still exist.
  return &place->Country->Name;
}

bool CrimeIsInCountry(const std::shared_ptr<PalimorSimCrime>& crime, const std::string& countryName) {
  return crime && crime->PlaceOfCrime && crime->PlaceOfCrime->Country &&
         crime->PlaceOfCrime->Country->Name == countryName;
}

// Gives 0 for a null record, a missing job or career, or another career name, so callers can add
// the result without checks.
int YearsInCareer(const std::shared_ptr<PalimorSimOccupationEmployee>& employee, const std::string& career) {
  if (!employee || !employee->Job || !employee->Job->Career || employee->Job->Career->Career != career)
    return 0;
  return employee->YearsCompleted;
}

// Takes the shared pointer by const reference, which lets std::any_of use this function directly
// as its predicate over the employee list.
bool IsCorporateManagement(const std::shared_ptr<PalimorSimOccupationEmployee>& employee) {
  return employee && employee->Job && employee->Job->Career &&
         employee->Job->Career->SeniorityTrackType == SENIORITY_TRACK::_CORPORATE_MANAGEMENT;
}

}  // namespace

std::shared_ptr<PalimorSimPast> PalimorSimPast::Make() {
  return Register(std::make_shared<PalimorSimPast>());
}

// The past is fully built before it is registered, and a new life's hero must already be the
// current one because the constructor reads it.
std::shared_ptr<PalimorSimPast> PalimorSimPast::Make(bool initFromSaved) {
  return Register(std::make_shared<PalimorSimPast>(initFromSaved));
}

PalimorSimPast::PalimorSimPast() = default;

PalimorSimPast::PalimorSimPast(bool initFromSaved) {
  // A loaded past keeps its zero defaults here; taking the current hero's values would record the
  // wrong birth attributes.
  if (initFromSaved) return;
  if (const auto hero = CurrentLife::Hero()) {
    IntelligenceAtBirth = static_cast<int>(hero->Att_intelligence);
    AppearanceAtBirth = static_cast<int>(hero->Att_appearance);
  }
}

int PalimorSimPast::WorkingExperienceYears() const {
  int years = 0;
  for (const auto& employee : EmployeeHistoryArray) {
    if (employee) years += employee->YearsCompleted;
  }
  // The job held now is not in the history list yet; past jobs of 4 and 3 years and a current one
  // of 2 give 9.
  if (const auto job = CurrentOccupation<PalimorSimOccupationEmployee>()) years += job->YearsCompleted;
  return years;
}

int PalimorSimPast::WorkingExperienceYearsInCareer(const PalimorDataCareer& career) const {
  int years = 0;
  for (const auto& employee : EmployeeHistoryArray)
    years += YearsInCareer(employee, career.Career);
  years += YearsInCareer(CurrentOccupation<PalimorSimOccupationEmployee>(), career.Career);
  return years;
}

// Type and status must match on the same record, so a school that was started but not completed
// does not count.
bool PalimorSimPast::HasCompletedSchoolType(int schoolType) const {
  return std::any_of(StudentHistoryArray.begin(), StudentHistoryArray.end(), [&](const auto& student) {
    return student && student->SchoolType == schoolType && student->SchoolStatus == SCHOOL_STATUS::_COMPLETED;
  });
}

bool PalimorSimPast::HasCompletedPostUniversitySchool() const {
  return std::any_of(StudentHistoryArray.begin(), StudentHistoryArray.end(), [](const auto& student) {
    // Relies on the numeric order of SCHOOL_TYPE: each type above _UNDERGRADUATE counts as later
    // schooling, so a new type's value decides whether it counts here.
    return student && student->SchoolType > SCHOOL_TYPE::_UNDERGRADUATE &&
           student->SchoolStatus == SCHOOL_STATUS::_COMPLETED;
  });
}

int PalimorSimPast::GetUndergraduateMajor() const {
  for (auto it = StudentHistoryArray.rbegin(); it != StudentHistoryArray.rend(); ++it) {
    const auto& student = *it;
    if (student && student->SchoolType == SCHOOL_TYPE::_UNDERGRADUATE &&
        student->SchoolStatus == SCHOOL_STATUS::_COMPLETED) {
      return student->SchoolMajor;
    }
  }
  return SCHOOL_MAJOR::_NONE;
}

// Chosen by list order, not by comparing school types: after a completed school followed by an
// uncompleted one, the earlier school is returned. The caller shares the stored record rather than
// getting a copy.
std::shared_ptr<PalimorSimOccupationStudent> PalimorSimPast::HighestSchoolCompleted() const {
  for (auto it = StudentHistoryArray.rbegin(); it != StudentHistoryArray.rend(); ++it) {
    if (*it && (*it)->SchoolStatus == SCHOOL_STATUS::_COMPLETED) return *it;
  }
  return nullptr;
}

int PalimorSimPast::HighestMilitaryEnlistedRankAchieved() const {
  int highest = 0;
  for (const auto& service : MilitaryHistoryArray) {
    // Enlisted and officer ranks are separate scales, so each query filters by status before
    // comparing; a rank of 0 looks the same as no service at all.
    if (service && service->MilitaryStatus == MILITARY_STATUS::_ENLISTED)
      highest = std::max(highest, service->Rank);
  }
  return highest;
}

int PalimorSimPast::HighestMilitaryOfficerRankAchieved() const {
  int highest = 0;
  for (const auto& service : MilitaryHistoryArray) {
    if (service && service->MilitaryStatus == MILITARY_STATUS::_OFFICER)
      highest = std::max(highest, service->Rank);
  }
  return highest;
}

bool PalimorSimPast::HasEverBeenDishonorablyDischarged() const {
  return std::any_of(MilitaryHistoryArray.begin(), MilitaryHistoryArray.end(), [](const auto& service) {
    return service && service->MilitaryDischargeType == MILITARY_DISCHARGE_TYPE::_DISHONORABLE;
  });
}

int PalimorSimPast::MilitaryYearsServed() const {
  int years = 0;
  for (const auto& service : MilitaryHistoryArray) {
    if (service) years += service->YearsCompleted;
  }
  if (const auto service = CurrentOccupation<PalimorSimOccupationMilitary>())
    years += service->YearsCompleted;
  return years;
}

bool PalimorSimPast::HasCriminalRecordInPlace(std::shared_ptr<PalimorSimPlace> place) const {
  if (!place || !place->Country) return false;
  const std::string& country = place->Country->Name;
  // A term being served counts without a look at its discharge type, which matters only for the
  // finished terms below.
  if (const auto term = CurrentOccupation<PalimorSimOccupationPrisoner>()) {
    const std::string* name = FirstCrimeCountryName(*term);
    if (name && *name == country) return true;
  }
  for (const auto& term : PrisonerHistoryArray) {
    // Only an overturned sentence clears the record; an escaped term still counts, even after its
    // remaining years were handed on.
    if (!term || term->PrisonerDischargeType == PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED) continue;
    const std::string* name = FirstCrimeCountryName(*term);
    if (name && *name == country) return true;
  }
  return false;
}

bool PalimorSimPast::HasCriminalRecordInPlaceOfResidence() const {
  return HasCriminalRecordInPlace(HeroResidence());
}

// Needs no crime or country, so a term with an empty crime list counts here although
// HasCriminalRecordInPlace cannot assign it to a country.
bool PalimorSimPast::HasCriminalRecordInAnyCountry() const {
  if (CurrentOccupation<PalimorSimOccupationPrisoner>()) return true;
  return std::any_of(PrisonerHistoryArray.begin(), PrisonerHistoryArray.end(), [](const auto& term) {
    return term && term->PrisonerDischargeType != PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED;
  });
}

std::vector<std::shared_ptr<PalimorSimCrime>> PalimorSimPast::GetOpenCrimesInPlace(
    std::shared_ptr<PalimorSimPlace> place) const {
  std::vector<std::shared_ptr<PalimorSimCrime>> crimes;
  if (!place || !place->Country) return crimes;
  for (const auto& crime : OpenCrimeArray) {
    // The new list shares the crime objects with OpenCrimeArray, so they stay usable after that
    // list is cleared, but changes to a crime show in both.
    if (CrimeIsInCountry(crime, place->Country->Name)) crimes.push_back(crime);
  }
  return crimes;
}

std::vector<std::shared_ptr<PalimorSimCrime>> PalimorSimPast::GetOpenCrimesInPlaceOfResidence() const {
  return GetOpenCrimesInPlace(HeroResidence());
}

// Fetch the crimes with GetOpenCrimesInPlaceOfResidence before calling this if they are still
// needed, since afterwards that query finds none for the country.
void PalimorSimPast::CloseAnyOpenCrimesInPlaceOfResidence() {
  const auto residence = HeroResidence();
  if (!residence || !residence->Country) return;
  const std::string country = residence->Country->Name;
  // remove_if moves the kept crimes forward in their old order and erase cuts off the rest; null
  // entries match no country and stay.
  OpenCrimeArray.erase(std::remove_if(OpenCrimeArray.begin(), OpenCrimeArray.end(),
                                      [&](const auto& crime) { return CrimeIsInCountry(crime, country); }),
                       OpenCrimeArray.end());
}

int PalimorSimPast::PrisonYearsServed() const {
  int years = 0;
  for (const auto& term : PrisonerHistoryArray) {
    if (term) years += term->YearsCompleted;
  }
  if (const auto term = CurrentOccupation<PalimorSimOccupationPrisoner>()) years += term->YearsCompleted;
  return years;
}

PalimorSimPast::EscapedRemainder PalimorSimPast::TakeOverEscapedTerms() {
  EscapedRemainder remainder;
  for (const auto& term : PrisonerHistoryArray) {
    // The test on YearsLeft also passes over terms already taken, which is what makes a second
    // call return nothing from them.
    if (!term || term->PrisonerDischargeType != PRISONER_DISCHARGE_TYPE::_ESCAPED || term->YearsLeft <= 0) continue;
    remainder.Crimes.insert(remainder.Crimes.end(), term->CrimeArray.begin(), term->CrimeArray.end());
    // Two escaped terms with 5 and 3 years left give Years 8 and Terms 2; calling again at once
    // gives 0 and 0.
    remainder.Years += term->YearsLeft;
    remainder.Terms += 1;
    // Cleared only after its value was added. YearsCompleted is left alone, so PrisonYearsServed
    // gives the same total before and after.
    term->YearsLeft = 0;
  }
  return remainder;
}

bool PalimorSimPast::HasAchievedCorporateManagement() const {
  if (IsCorporateManagement(CurrentOccupation<PalimorSimOccupationEmployee>())) return true;
  return std::any_of(EmployeeHistoryArray.begin(), EmployeeHistoryArray.end(), IsCorporateManagement);
}

bool PalimorSimPast::HasPreviouslySufferedFromDiseaseType(
    std::shared_ptr<PalimorDataDiseaseType> diseaseType) const {
  // Must come before the scan, because the predicate reads diseaseType->Name for each usable
  // record.
  if (!diseaseType) return false;
  // By name, so a loaded life (which holds its own copies of the types) still remembers.
  return std::any_of(DiseaseHistoryArray.begin(), DiseaseHistoryArray.end(), [&](const auto& disease) {
    return disease && disease->DiseaseType && disease->DiseaseType->Name == diseaseType->Name;
  });
}

bool PalimorSimPast::HasSufferedFromAddiction() const {
  const auto hero = CurrentLife::Hero();
  // Without a hero the answer rests on the overcome addictions alone.
  return (hero && !hero->AddictionArray.empty()) || !AddictionHistoryArray.empty();
}

bool PalimorSimPast::IsImmigrationLegalInPlace(std::shared_ptr<PalimorSimPlace> place) const {
  if (!place) return true;
  for (auto it = EmigrationHistoryArray.rbegin(); it != EmigrationHistoryArray.rend(); ++it) {
    const auto& move = *it;
    // The first match from the end settles it: an illegal move to a place followed by a later
    // legal one to the same place gives true, the reverse order false.
    if (move && place->IsTheSamePlaceAs(move->ToPlace)) return move->Type != EMIGRATION_TYPE::_ILLEGAL;
  }
  return true;
}

std::shared_ptr<PalimorSimPlace> PalimorSimPast::LastLegalPlaceOfResidence() const {
  for (auto it = EmigrationHistoryArray.rbegin(); it != EmigrationHistoryArray.rend(); ++it) {
    // Illegal moves are stepped over: born in A, moved legally to B, then illegally to C, the
    // hero's last legal place is B.
    if (*it && (*it)->Type != EMIGRATION_TYPE::_ILLEGAL) return (*it)->ToPlace;
  }
  const auto hero = CurrentLife::Hero();
  return hero ? hero->PlaceOfBirth : nullptr;
}

int PalimorSimPast::NumMarriages() const {
  int marriages = 0;
  if (const auto life = CurrentLife::Life();
      life && life->Lover && life->Lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED) {
    marriages += 1;
  }
  for (const auto& lover : ExLoverArray) {
    // Former partners with any status other than divorced add nothing: a married current partner,
    // two divorced ones and one unmarried ex give 3.
    if (lover && lover->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_DIVORCED) marriages += 1;
  }
  return marriages;
}
