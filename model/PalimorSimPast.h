// The hero's history: former partners and children, finished schools, jobs, services and prison
// terms, open crimes, cured diseases and addictions, and moves between countries, with the questions
// the rest of the game asks of them.
#pragma once

#include <memory>
#include <vector>

class PalimorDataCareer;
class PalimorDataDiseaseType;
class PalimorSimAddiction;
class PalimorSimChild;
class PalimorSimCrime;
class PalimorSimDisease;
class PalimorSimEmigration;
class PalimorSimLover;
class PalimorSimOccupationEmployee;
class PalimorSimOccupationMilitary;
class PalimorSimOccupationPrisoner;
class PalimorSimOccupationStudent;
class PalimorSimPlace;

// One per life. Every list keeps the order of appending, oldest first; records are appended and
// never changed again, and only open crimes ever leave their list. The one change: an escaped term
// hands its years left over to the next sentence once (TakeOverEscapedTerms). "The current job" and the like
// mean the current hero's.
//
// The last past made is the controller's current past. A constructor cannot hand out a shared_ptr to
// itself, so a past is made through Make, which makes it and then stores it as
// GameManager::Inst->_past_ when a controller exists. The constructors register nothing.
class PalimorSimPast {
 public:
  // The empty past the save file's reader fills in.
  static std::shared_ptr<PalimorSimPast> Make();
  // With initFromSaved false, the past of a new life (made right after its hero).
  static std::shared_ptr<PalimorSimPast> Make(bool initFromSaved);

  std::vector<std::shared_ptr<PalimorSimLover>> ExLoverArray;
  std::vector<std::shared_ptr<PalimorSimChild>> ExChildArray;
  std::vector<std::shared_ptr<PalimorSimOccupationStudent>> StudentHistoryArray;
  std::vector<std::shared_ptr<PalimorSimOccupationEmployee>> EmployeeHistoryArray;
  std::vector<std::shared_ptr<PalimorSimOccupationMilitary>> MilitaryHistoryArray;
  std::vector<std::shared_ptr<PalimorSimOccupationPrisoner>> PrisonerHistoryArray;
  std::vector<std::shared_ptr<PalimorSimCrime>> OpenCrimeArray;             // not yet punished
  std::vector<std::shared_ptr<PalimorSimDisease>> DiseaseHistoryArray;      // cured
  std::vector<std::shared_ptr<PalimorSimAddiction>> AddictionHistoryArray;  // overcome
  std::vector<std::shared_ptr<PalimorSimEmigration>> EmigrationHistoryArray;
  int IntelligenceAtBirth = 0;
  int AppearanceAtBirth = 0;

  PalimorSimPast();
  // With initFromSaved false also keeps the current hero's smarts and looks, truncated.
  explicit PalimorSimPast(bool initFromSaved);

  // Years of every past employment plus the current job's.
  int WorkingExperienceYears() const;
  // The same over the employments whose career has career's name.
  // Taken by reference: the career's own raise test asks it about itself.
  int WorkingExperienceYearsInCareer(const PalimorDataCareer& career) const;
  bool HasCompletedSchoolType(int schoolType) const;
  bool HasCompletedPostUniversitySchool() const;
  int GetUndergraduateMajor() const;  // of the newest completed university; 0 without one
  // The newest completed school of any type, or null.
  std::shared_ptr<PalimorSimOccupationStudent> HighestSchoolCompleted() const;
  int HighestMilitaryEnlistedRankAchieved() const;  // past services only; 0 without one
  int HighestMilitaryOfficerRankAchieved() const;
  bool HasEverBeenDishonorablyDischarged() const;
  int MilitaryYearsServed() const;  // current service included
  // A term now or in the past (not overturned) whose first crime lies in the place's country (by name).
  bool HasCriminalRecordInPlace(std::shared_ptr<PalimorSimPlace> place) const;
  bool HasCriminalRecordInPlaceOfResidence() const;
  bool HasCriminalRecordInAnyCountry() const;
  // A new list of the open crimes in the place's country (by name), in list order.
  std::vector<std::shared_ptr<PalimorSimCrime>> GetOpenCrimesInPlace(
      std::shared_ptr<PalimorSimPlace> place) const;
  std::vector<std::shared_ptr<PalimorSimCrime>> GetOpenCrimesInPlaceOfResidence() const;
  // Drops the open crimes of the country of residence (by name).
  void CloseAnyOpenCrimesInPlaceOfResidence();
  int PrisonYearsServed() const;  // current term included
  // What escaped terms left to serve, for a new sentence: their crimes and years left, oldest term
  // first, and how many terms gave them. Each escaped term is taken once: its years left become 0,
  // so it stays in the history (it still counts as a record) but no later sentence adds it again.
  struct EscapedRemainder {
    std::vector<std::shared_ptr<PalimorSimCrime>> Crimes;
    int Years = 0;
    int Terms = 0;
  };
  EscapedRemainder TakeOverEscapedTerms();
  bool HasAchievedCorporateManagement() const;
  // A cured disease of the same type (by name).
  bool HasPreviouslySufferedFromDiseaseType(std::shared_ptr<PalimorDataDiseaseType> diseaseType) const;
  bool HasSufferedFromAddiction() const;  // a current or an overcome addiction
  // The newest move to this place (country code and city) decides; true without one.
  bool IsImmigrationLegalInPlace(std::shared_ptr<PalimorSimPlace> place) const;
  // The destination of the newest move that was not illegal; the place of birth without one.
  std::shared_ptr<PalimorSimPlace> LastLegalPlaceOfResidence() const;
  int NumMarriages() const;  // a married partner plus the divorced former partners
};
