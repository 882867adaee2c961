// The save tables of houses, cars, car repairs, loans and loan terms.
#include "save/BelongingRecords.h"

#include "data/CarTypes.h"
#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataHouseType.h"
#include "model/CarRepairTypes.h"
#include "model/FinanceTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimPlace.h"
#include "model/loanTerms.h"
#include "save/CatalogueRecords.h"
#include "save/OccupationRecords.h"
#include "save/PlaceRecords.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;

// The unnamed tag parameter carries no data: its type picks the overload, so a caller selects a
// table by naming the class. The returned reference stays usable after the call because it refers
// to a static.
const RecordTable<PalimorSimHouse>& SaveTable(SaveTag<PalimorSimHouse>) {
  using T = PalimorSimHouse;
  // Built on the first call and shared by later ones; the language makes that first initialisation
  // thread-safe. Each row pairs a text name with a pointer to member, so the table holds no house
  // and one table serves them all. The text does not follow the member: renaming a field in the
  // class leaves its string here unchanged.
  static const RecordTable<T> table{
      {"Age", &T::Age, R::Age()},
      {"YearsOwnedByHero", &T::YearsOwnedByHero},
      {"Condition", &T::Condition, R::Percent()},
      {"Place", &T::Place},
      {"Type", &T::Type},
      {"ChosenTypeName", &T::ChosenTypeName, R::Name()},
      {"ChosenDescriptor", &T::ChosenDescriptor, R::Name()},
      {"Bedrooms", &T::Bedrooms},
      {"Bathrooms", &T::Bathrooms},
      {"ValueAdj", &T::ValueAdj},
      {"Mortgage", &T::Mortgage},
      {"PartiesThrown", &T::PartiesThrown},
      {"AgeAtLastHouseParty", &T::AgeAtLastHouseParty, R::Age()},
      {"AgeAtLastSellAttempt", &T::AgeAtLastSellAttempt, R::Age()},
      {"RepossessionWarningInEffect", &T::RepossessionWarningInEffect},
  };
  return table;
}

const RecordTable<PalimorSimCar>& SaveTable(SaveTag<PalimorSimCar>) {
  using T = PalimorSimCar;
  // The range for Color ends at _YELLOW, so a colour numbered above it falls outside the rule
  // until this bound is moved.
  static const RecordTable<T> table{
      {"Age", &T::Age, R::Age()},
      {"Condition", &T::Condition, R::Percent()},
      {"Model", &T::Model},
      {"Color", &T::Color, kestrum::SaveValueRule::Range(0, CAR_COLOR::_YELLOW)},
      {"DealerPrice", &T::DealerPrice},
      {"Dealer", &T::Dealer},
      {"CarLoan", &T::CarLoan},
      {"AgeAtLastRepair", &T::AgeAtLastRepair, R::Age()},
      {"AgeAtLastSellAttempt", &T::AgeAtLastSellAttempt, R::Age()},
      {"RepossessionWarningInEffect", &T::RepossessionWarningInEffect},
      {"ActiveRepair", &T::ActiveRepair},
      {"NeedsToBeScrapped", &T::NeedsToBeScrapped},
  };
  return table;
}

const RecordTable<PalimorSimCarRepair>& SaveTable(SaveTag<PalimorSimCarRepair>) {
  using T = PalimorSimCarRepair;
  // Both ends of the range for Type come from the enum, so renumbering these two moves the rule
  // with them, while a new type numbered beyond either end needs the bound changed.
  static const RecordTable<T> table{
      {"Type", &T::Type, kestrum::SaveValueRule::Range(CAR_REPAIR_TYPE::_ACCIDENT, CAR_REPAIR_TYPE::_PART)},
      {"Cost", &T::Cost},
      {"Part", &T::Part},
      {"BrokenPartTerm", &T::BrokenPartTerm},
  };
  return table;
}

// The range for LoanType starts at a literal 0 and ends at _MORTGAGE, so a loan type numbered
// above that needs a new upper bound.
const RecordTable<PalimorSimLoan>& SaveTable(SaveTag<PalimorSimLoan>) {
  using T = PalimorSimLoan;
  // Terms is declared first but, being the one field, is written after the properties.
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"YearsLeft", &T::YearsLeft},
      {"LoanType", &T::LoanType, kestrum::SaveValueRule::Range(0, LOAN_TYPE::_MORTGAGE)},
      {"Active", &T::Active},
      {"DownPayment", &T::DownPayment},
      {"FinancedAmount", &T::FinancedAmount},
      {"Balance", &T::Balance},
      {"Terms", &T::Terms},
  };
  return table;
}

const RecordTable<loanTerms>& SaveTable(SaveTag<loanTerms>) {
  using T = loanTerms;
  // No row here passes a value rule; a limit on a term would go in as the third entry of its row,
  // as in the tables above.
  static const RecordTable<T> table{
      {"InterestRate", &T::InterestRate},
      {"Years", &T::Years},
      {"DownPaymentPercent", &T::DownPaymentPercent},
  };
  return table;
}
