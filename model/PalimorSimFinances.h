// The money of one life: the bank balance, the only stored amount, and the sums computed from the
// life's belongings, loans and children.
#pragma once

#include <memory>

class PalimorSimLover;

// Nothing here refuses a payment: the balance simply goes negative.
class PalimorSimFinances {
 public:
  float BankBalance = 0.0f;

  // Both start at a balance of 0.
  PalimorSimFinances();
  explicit PalimorSimFinances(bool initFromSaved);

  float Assets() const;       // a positive balance plus the cars' and houses' values
  float Liabilities() const;  // zero or negative: the loans' balances and a negative bank balance
  float NetWorth() const;
  void EarnIncome(float income);            // taxed by the residence country
  void InheritedAmount(float inheritence);  // untaxed
  // The hero's and (once the hero is an adult) the living children's costs, and the belongings' upkeep.
  float AnnualLivingExpenses() const;
  void IncurAnnualLivingExpenses();
  float MonthlyOutflow() const;
  // The standard payments of every student loan, car loan and mortgage, active or not.
  float MonthlyLoanPayments() const;
  // Positive: the ex-spouse pays the hero; negative: the hero pays. Draws the lover's net worth anew.
  float DivorceSettlementAmountWithLover(std::shared_ptr<PalimorSimLover> lover) const;
};
