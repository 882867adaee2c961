// The save tables of the occupation kinds (own properties, then the base's two, then the prison
// term's crimes), the occupation union, jobs and companies.
#include "save/OccupationRecords.h"

#include "data/PalimorDataCareer.h"
#include "model/JobTypes.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupation.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "save/BelongingRecords.h"
#include "save/CatalogueRecords.h"
#include "save/HealthRecords.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;
using kestrum::UnionTable;

namespace {

// Maps occupations, jobs and companies to MessagePack: each entry pairs a key with a member and,
// for some, a rule on its values. The argument's SaveTag type picks a SaveTable overload at
// compile time, and that function builds its table on the first call and returns the same object
// from then on. The four kinds take in the two base members through one shared table, so the first
// kind asked for also builds that one. The union puts a number in front of a kind's map, while the
// past's history lists use the maps without it.
const RecordTable<PalimorSimOccupation>& OccupationBaseProperties() {
  using T = PalimorSimOccupation;
  // Typed on the base class, so one table serves all four kinds and a key added here appears in
  // each of their maps. The range ends at _RETIREE, so a type numbered above it needs a new upper
  // bound.
  static const RecordTable<T> table{
      {"OccupationType", &T::OccupationType, kestrum::SaveValueRule::Range(0, OCCUPATION_TYPE::_RETIREE)},
      {"Salary", &T::Salary},
  };
  return table;
}

}  // namespace

// The numbers are part of the save format: giving a kind another one would make existing saves
// read as the wrong kind. A prisoner is stored under key 2, which in the fixed form for union keys
// is the five bytes D2 00 00 00 02, followed by the map from the prisoner table below.
const UnionTable<PalimorSimOccupation>& SaveTable(SaveTag<PalimorSimOccupation>) {
  static const UnionTable<PalimorSimOccupation> table{"global::PalimorSimOccupation",
                                                      {{0, SaveTag<PalimorSimOccupationEmployee>{}},
                                                       {1, SaveTag<PalimorSimOccupationMilitary>{}},
                                                       {2, SaveTag<PalimorSimOccupationPrisoner>{}},
                                                       {3, SaveTag<PalimorSimOccupationStudent>{}}}};
  return table;
}

const RecordTable<PalimorSimOccupationEmployee>& SaveTable(SaveTag<PalimorSimOccupationEmployee>) {
  using T = PalimorSimOccupationEmployee;
  // Eleven own entries and the two base ones give a map of 13, which still fits a one-byte map
  // header (8D). Three more entries would pass the limit of 15 and lengthen the header.
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"AgeAtLastPromotion", &T::AgeAtLastPromotion, R::Age()},
      {"AgeAtLastRaise", &T::AgeAtLastRaise, R::Age()},
      {"LastRaisePercentage", &T::LastRaisePercentage},
      {"RequestsForRaiseOrPromotion", &T::RequestsForRaiseOrPromotion},
      {"RequestsToAttendRehab", &T::RequestsToAttendRehab},
      {"TeamBuildingOffered", &T::TeamBuildingOffered},
      {"AgeLastImpressedSupervisor", &T::AgeLastImpressedSupervisor, R::Age()},
      {"AgeLastDisappointedSupervisor", &T::AgeLastDisappointedSupervisor, R::Age()},
      {"Job", &T::Job},
      {"TerminationType", &T::TerminationType, kestrum::SaveValueRule::Range(0, JOB_TERMINATION_TYPE::_RETIRED)},
      OccupationBaseProperties(),
  };
  return table;
}

const RecordTable<PalimorSimOccupationMilitary>& SaveTable(SaveTag<PalimorSimOccupationMilitary>) {
  using T = PalimorSimOccupationMilitary;
  // _RETIRED of the status and _RETIRED of the discharge type belong to different enumerations, so
  // the two upper bounds have to be kept up separately.
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"Promotions", &T::Promotions},
      {"MilitaryBranch", &T::MilitaryBranch, kestrum::SaveValueRule::Range(0, MILITARY_BRANCH::_COAST_GUARD)},
      {"MilitaryStatus", &T::MilitaryStatus, kestrum::SaveValueRule::Range(0, MILITARY_STATUS::_RETIRED)},
      {"MilitaryDischargeType", &T::MilitaryDischargeType, kestrum::SaveValueRule::Range(0, MILITARY_DISCHARGE_TYPE::_RETIRED)},
      {"Rank", &T::Rank},
      {"RankString", &T::RankString, R::Name()},
      {"LastRaisePercentage", &T::LastRaisePercentage},
      {"RehabsAttended", &T::RehabsAttended},
      OccupationBaseProperties(),
  };
  return table;
}

const RecordTable<PalimorSimOccupationPrisoner>& SaveTable(SaveTag<PalimorSimOccupationPrisoner>) {
  using T = PalimorSimOccupationPrisoner;
  // The base entries stand before CrimeArray here, unlike in the other three kinds, where they
  // come last. Moving the call to the end would change the order in which the keys are written.
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"YearsLeft", &T::YearsLeft},
      {"PrisonerDischargeType", &T::PrisonerDischargeType, kestrum::SaveValueRule::Range(0, PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED)},
      {"Appealed", &T::Appealed},
      {"AppealCost", &T::AppealCost},
      {"AgeAtLastEscapeAttempt", &T::AgeAtLastEscapeAttempt, R::Age()},
      {"AgeAtLastRiotAttempt", &T::AgeAtLastRiotAttempt, R::Age()},
      OccupationBaseProperties(),
      {"CrimeArray", &T::CrimeArray},
  };
  return table;
}

const RecordTable<PalimorSimOccupationStudent>& SaveTable(SaveTag<PalimorSimOccupationStudent>) {
  using T = PalimorSimOccupationStudent;
  // SchoolType is checked against a list and not a range, so a new school type must be added to it
  // by name, wherever its number falls. The three ranges below start at each enumeration's own
  // _NONE instead of a literal 0.
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"YearsLeft", &T::YearsLeft},
      {"SchoolType", &T::SchoolType, kestrum::SaveValueRule::OneOf({SCHOOL_TYPE::_NONE, SCHOOL_TYPE::_ELEMENTARY, SCHOOL_TYPE::_HIGH, SCHOOL_TYPE::_GED, SCHOOL_TYPE::_COMMUNITY_COLLEGE, SCHOOL_TYPE::_UNDERGRADUATE, SCHOOL_TYPE::_PHARMACY, SCHOOL_TYPE::_LAW, SCHOOL_TYPE::_VETERINARY, SCHOOL_TYPE::_DENTAL, SCHOOL_TYPE::_MEDICAL, SCHOOL_TYPE::_GRADUATE, SCHOOL_TYPE::_NURSING, SCHOOL_TYPE::_BUSINESS})},
      {"SchoolMajor", &T::SchoolMajor, kestrum::SaveValueRule::Range(SCHOOL_MAJOR::_NONE, SCHOOL_MAJOR::_FINANCE)},
      {"SchoolStatus", &T::SchoolStatus, kestrum::SaveValueRule::Range(SCHOOL_STATUS::_NONE, SCHOOL_STATUS::_EXPELLED)},
      {"SchoolFundSource", &T::SchoolFundSource, kestrum::SaveValueRule::Range(SCHOOL_FUND_SOURCE::_NONE, SCHOOL_FUND_SOURCE::_CASH)},
      {"AnnualTuition", &T::AnnualTuition},
      {"StudentLoan", &T::StudentLoan},
      OccupationBaseProperties(),
  };
  return table;
}

const RecordTable<PalimorSimJob>& SaveTable(SaveTag<PalimorSimJob>) {
  using T = PalimorSimJob;
  static const RecordTable<T> table{
      {"Career", &T::Career},
      {"SeniorityTrackPositionZI", &T::SeniorityTrackPositionZI},
      {"Company", &T::Company},
  };
  return table;
}

const RecordTable<PalimorSimCompany>& SaveTable(SaveTag<PalimorSimCompany>) {
  using T = PalimorSimCompany;
  // COMPANY_TYPE::_HALLOWEEN is the upper bound, so a company type numbered above it needs this
  // range widened. The two coefficients carry no rule.
  static const RecordTable<T> table{
      {"CompanyType", &T::CompanyType, kestrum::SaveValueRule::Range(0, COMPANY_TYPE::_HALLOWEEN)},
      {"CompanyName", &T::CompanyName, R::Name()},
      {"CompensationCoef", &T::CompensationCoef},
      {"ProfitMarginCoef", &T::ProfitMarginCoef},
  };
  return table;
}
