// One car, on a dealer's lot or owned by the hero: its depreciating value, running cost, car-loan test,
// yearly ageing and the yearly breakdown and scrapyard check.
#pragma once

#include <memory>

#include "model/FinanceTypes.h"

namespace kestrum {
class RandomGenerator;
}

class PalimorDataCarModel;
class PalimorSimCarRepair;
class PalimorSimCompany;
class PalimorSimLoan;

class PalimorSimCar {
 public:
  int Age = 0;
  float Condition = 0.0f;  // 0..100; never rises
  std::shared_ptr<PalimorDataCarModel> Model;
  int Color = 0;             // CAR_COLOR
  float DealerPrice = 0.0f;  // set once when put on a lot
  std::shared_ptr<PalimorSimCompany> Dealer;
  std::shared_ptr<PalimorSimLoan> CarLoan;  // null without one
  int AgeAtLastRepair = 0;                  // the car's age at its last breakdown
  int AgeAtLastSellAttempt = 0;             // hero age
  bool RepossessionWarningInEffect = false;
  // While one is pending it lowers the value, no breakdown can come, and the car is no vehicle for
  // jobs that need one.
  std::shared_ptr<PalimorSimCarRepair> ActiveRepair;
  bool NeedsToBeScrapped = false;

  // Both leave every member empty.
  PalimorSimCar();
  explicit PalimorSimCar(bool initFromSaved);
  // A new or used car of the model; the market sets DealerPrice and Dealer.
  PalimorSimCar(std::shared_ptr<PalimorDataCarModel> theModel, bool initAsUsedCar);

  void IncrementAge();  // ages the car along the model's lifespan curve
  // What a sale brings and what the assets count: depreciated by age and condition, less a pending
  // repair, never below 250 times the life's cost factor.
  float CarValue() const;
  float MonthlyExpense() const;
  // LOAN_REJECTION_REASON, measured on CarValue; the number of loans is tested only when the balance
  // covers the value.
  int CarLoanRejectionReason() const;
  // A 5-year loan on DealerPrice; the down payment leaves the bank at once.
  void OriginateLoanForCar();
  // At most one breakdown in four years; marks a worn-out car for the scrapyard instead.
  void CheckForAnnualCarRepair();
  float RepairCostForAccidentSeriousness(int accidentSeriousnessScore) const;  // 0 outside 1..5
  // The natural order: negative when this car sorts first (the higher dealer price), 0 for equal prices.
  int CompareTo(const PalimorSimCar& other) const;

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
