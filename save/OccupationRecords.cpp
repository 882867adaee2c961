// The save tables of the occupation kinds (own properties, then the base's two, then the prison
// term's crimes), the occupation union, jobs and companies.
#include "save/OccupationRecords.h"

#include "data/PalimorDataCareer.h"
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
using kestrum::UnionTable;

namespace {

const RecordTable<PalimorSimOccupation>& OccupationBaseProperties() {
  using T = PalimorSimOccupation;
  static const RecordTable<T> table{
      {"OccupationType", &T::OccupationType},
      {"Salary", &T::Salary},
  };
  return table;
}

}  // namespace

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
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"AgeAtLastPromotion", &T::AgeAtLastPromotion},
      {"AgeAtLastRaise", &T::AgeAtLastRaise},
      {"LastRaisePercentage", &T::LastRaisePercentage},
      {"RequestsForRaiseOrPromotion", &T::RequestsForRaiseOrPromotion},
      {"RequestsToAttendRehab", &T::RequestsToAttendRehab},
      {"TeamBuildingOffered", &T::TeamBuildingOffered},
      {"AgeLastImpressedSupervisor", &T::AgeLastImpressedSupervisor},
      {"AgeLastDisappointedSupervisor", &T::AgeLastDisappointedSupervisor},
      {"Job", &T::Job},
      {"TerminationType", &T::TerminationType},
      OccupationBaseProperties(),
  };
  return table;
}

const RecordTable<PalimorSimOccupationMilitary>& SaveTable(SaveTag<PalimorSimOccupationMilitary>) {
  using T = PalimorSimOccupationMilitary;
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"Promotions", &T::Promotions},
      {"MilitaryBranch", &T::MilitaryBranch},
      {"MilitaryStatus", &T::MilitaryStatus},
      {"MilitaryDischargeType", &T::MilitaryDischargeType},
      {"Rank", &T::Rank},
      {"RankString", &T::RankString},
      {"LastRaisePercentage", &T::LastRaisePercentage},
      {"RehabsAttended", &T::RehabsAttended},
      OccupationBaseProperties(),
  };
  return table;
}

const RecordTable<PalimorSimOccupationPrisoner>& SaveTable(SaveTag<PalimorSimOccupationPrisoner>) {
  using T = PalimorSimOccupationPrisoner;
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"YearsLeft", &T::YearsLeft},
      {"PrisonerDischargeType", &T::PrisonerDischargeType},
      {"Appealed", &T::Appealed},
      {"AppealCost", &T::AppealCost},
      {"AgeAtLastEscapeAttempt", &T::AgeAtLastEscapeAttempt},
      {"AgeAtLastRiotAttempt", &T::AgeAtLastRiotAttempt},
      OccupationBaseProperties(),
      {"CrimeArray", &T::CrimeArray},
  };
  return table;
}

const RecordTable<PalimorSimOccupationStudent>& SaveTable(SaveTag<PalimorSimOccupationStudent>) {
  using T = PalimorSimOccupationStudent;
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"YearsLeft", &T::YearsLeft},
      {"SchoolType", &T::SchoolType},
      {"SchoolMajor", &T::SchoolMajor},
      {"SchoolStatus", &T::SchoolStatus},
      {"SchoolFundSource", &T::SchoolFundSource},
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
  static const RecordTable<T> table{
      {"CompanyType", &T::CompanyType},
      {"CompanyName", &T::CompanyName},
      {"CompensationCoef", &T::CompensationCoef},
      {"ProfitMarginCoef", &T::ProfitMarginCoef},
  };
  return table;
}
