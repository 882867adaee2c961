// The finances: the sums over the life's belongings, loans and children, income and inheritance,
// the yearly living expenses and the divorce settlement.
#include "model/PalimorSimFinances.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

namespace {

// A damaged record (a value that is not a number) counts as nothing rather than spoiling a sum
// that reaches the bank balance.
float FiniteOrZero(float amount) {
  return std::isfinite(amount) ? amount : 0.0f;
}

bool PaidByLoan(const std::shared_ptr<PalimorSimOccupationStudent>& student) {
  return student && student->SchoolFundSource == SCHOOL_FUND_SOURCE::_LOAN && student->StudentLoan;
}

// Every loan of the life, active or not, in the order the sums take them: the current school's
// student loan, the past schools' student loans, the car loans, the mortgages.
std::vector<std::shared_ptr<PalimorSimLoan>> AllLoans() {
  std::vector<std::shared_ptr<PalimorSimLoan>> loans;
  const auto hero = CurrentLife::Hero();
  if (hero && hero->CurrentlyInSchool()) {
    const auto student = PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero->Occupation);
    if (PaidByLoan(student)) loans.push_back(student->StudentLoan);
  }
  if (const auto past = CurrentLife::Past()) {
    for (const auto& student : past->StudentHistoryArray)
      if (PaidByLoan(student)) loans.push_back(student->StudentLoan);
  }
  if (const auto life = CurrentLife::Life()) {
    for (const auto& car : life->CarArray)
      if (car && car->CarLoan) loans.push_back(car->CarLoan);
    for (const auto& house : life->HouseArray)
      if (house && house->Mortgage) loans.push_back(house->Mortgage);
  }
  return loans;
}

}  // namespace

PalimorSimFinances::PalimorSimFinances() = default;

PalimorSimFinances::PalimorSimFinances(bool /*initFromSaved*/) {}

float PalimorSimFinances::Assets() const {
  float assets = std::max(BankBalance, 0.0f);
  if (const auto life = CurrentLife::Life()) {
    for (const auto& car : life->CarArray)
      if (car) assets += FiniteOrZero(car->CarValue());
    for (const auto& house : life->HouseArray)
      if (house) assets += FiniteOrZero(house->PropertyValue());
  }
  return assets;
}

float PalimorSimFinances::Liabilities() const {
  float owed = 0.0f;
  for (const auto& loan : AllLoans())
    owed += FiniteOrZero(loan->Balance);
  // An overdrawn account is a debt, never a negative asset.
  return -owed + (BankBalance < 0.0f ? BankBalance : 0.0f);
}

float PalimorSimFinances::NetWorth() const {
  return Assets() + Liabilities();
}

void PalimorSimFinances::EarnIncome(float income) {
  const auto hero = CurrentLife::Hero();
  const auto country = hero && hero->PlaceOfResidence ? hero->PlaceOfResidence->Country : nullptr;
  float tax = PalimorDataHub::GetTaxRateForUnadjustedIncomeInCountry(income, country);
  if (!std::isfinite(tax)) tax = 0.0f;
  BankBalance += FiniteOrZero(income * (1.0f - tax));
}

void PalimorSimFinances::InheritedAmount(float inheritence) {
  BankBalance += FiniteOrZero(inheritence);
}

float PalimorSimFinances::AnnualLivingExpenses() const {
  float expenses = 0.0f;
  const auto hero = CurrentLife::Hero();
  if (hero) expenses += FiniteOrZero(hero->AnnualCostOfLiving());
  const auto life = CurrentLife::Life();
  if (!life) return expenses;
  if (hero && hero->Age > 17) {
    for (const auto& child : life->ChildArray)
      if (child && child->Alive) expenses += FiniteOrZero(child->AnnualCostOfLiving());
  }
  for (const auto& car : life->CarArray)
    if (car) expenses += FiniteOrZero(12.0f * car->MonthlyExpense());
  for (const auto& house : life->HouseArray)
    if (house) expenses += FiniteOrZero(12.0f * house->MonthlyExpense());
  return expenses;
}

void PalimorSimFinances::IncurAnnualLivingExpenses() {
  BankBalance -= FiniteOrZero(AnnualLivingExpenses());
}

float PalimorSimFinances::MonthlyOutflow() const {
  return AnnualLivingExpenses() / 12.0f + MonthlyLoanPayments();
}

float PalimorSimFinances::MonthlyLoanPayments() const {
  float payments = 0.0f;
  for (const auto& loan : AllLoans())
    payments += FiniteOrZero(loan->StandardMonthlyPaymentAmount());
  return payments;
}

float PalimorSimFinances::DivorceSettlementAmountWithLover(std::shared_ptr<PalimorSimLover> lover) const {
  if (!lover) return 0.0f;
  const float loverWorth = lover->NetWorth();
  const float heroWorth = std::max(Assets() + Liabilities(), 0.0f);
  const int years = lover->MarriageYears;
  // A marriage of exactly one year settles nothing, whatever the fortunes.
  if (years == 1) return 0.0f;
  const float difference = loverWorth - heroWorth;
  float factor = 1.0f;
  if (years >= 2 && years <= 3)
    factor = 0.25f;
  else if (years >= 4 && years <= 5)
    factor = 0.5f;
  else if (years >= 6 && years <= 10)
    factor = 0.75f;
  return FiniteOrZero(difference * factor);
}
