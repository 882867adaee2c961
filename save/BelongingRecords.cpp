// The save tables of houses, cars, car repairs, loans and loan terms.
#include "save/BelongingRecords.h"

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataHouseType.h"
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

const RecordTable<PalimorSimHouse>& SaveTable(SaveTag<PalimorSimHouse>) {
  using T = PalimorSimHouse;
  static const RecordTable<T> table{
      {"Age", &T::Age},
      {"YearsOwnedByHero", &T::YearsOwnedByHero},
      {"Condition", &T::Condition},
      {"Place", &T::Place},
      {"Type", &T::Type},
      {"ChosenTypeName", &T::ChosenTypeName},
      {"ChosenDescriptor", &T::ChosenDescriptor},
      {"Bedrooms", &T::Bedrooms},
      {"Bathrooms", &T::Bathrooms},
      {"ValueAdj", &T::ValueAdj},
      {"Mortgage", &T::Mortgage},
      {"PartiesThrown", &T::PartiesThrown},
      {"AgeAtLastHouseParty", &T::AgeAtLastHouseParty},
      {"AgeAtLastSellAttempt", &T::AgeAtLastSellAttempt},
      {"RepossessionWarningInEffect", &T::RepossessionWarningInEffect},
  };
  return table;
}

const RecordTable<PalimorSimCar>& SaveTable(SaveTag<PalimorSimCar>) {
  using T = PalimorSimCar;
  static const RecordTable<T> table{
      {"Age", &T::Age},
      {"Condition", &T::Condition},
      {"Model", &T::Model},
      {"Color", &T::Color},
      {"DealerPrice", &T::DealerPrice},
      {"Dealer", &T::Dealer},
      {"CarLoan", &T::CarLoan},
      {"AgeAtLastRepair", &T::AgeAtLastRepair},
      {"AgeAtLastSellAttempt", &T::AgeAtLastSellAttempt},
      {"RepossessionWarningInEffect", &T::RepossessionWarningInEffect},
      {"ActiveRepair", &T::ActiveRepair},
      {"NeedsToBeScrapped", &T::NeedsToBeScrapped},
  };
  return table;
}

const RecordTable<PalimorSimCarRepair>& SaveTable(SaveTag<PalimorSimCarRepair>) {
  using T = PalimorSimCarRepair;
  static const RecordTable<T> table{
      {"Type", &T::Type},
      {"Cost", &T::Cost},
      {"Part", &T::Part},
      {"BrokenPartTerm", &T::BrokenPartTerm},
  };
  return table;
}

const RecordTable<PalimorSimLoan>& SaveTable(SaveTag<PalimorSimLoan>) {
  using T = PalimorSimLoan;
  // Terms is declared first but, being the one field, is written after the properties.
  static const RecordTable<T> table{
      {"YearsCompleted", &T::YearsCompleted},
      {"YearsLeft", &T::YearsLeft},
      {"LoanType", &T::LoanType},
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
  static const RecordTable<T> table{
      {"InterestRate", &T::InterestRate},
      {"Years", &T::Years},
      {"DownPaymentPercent", &T::DownPaymentPercent},
  };
  return table;
}
