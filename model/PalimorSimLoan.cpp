// The loan: its terms by type, the annuity payment, and the monthly and yearly payments that take the
// money from the life's bank balance.
#include "model/PalimorSimLoan.h"

#include <cmath>

#include "engine/PalimorLife.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimFinances.h"

namespace {

// A damaged save can hold anything in a loan; an amount that is not a number never reaches the bank.
float FiniteOrZero(float amount) {
  return std::isfinite(amount) ? amount : 0.0f;
}

}  // namespace

PalimorSimLoan::PalimorSimLoan() = default;

PalimorSimLoan::PalimorSimLoan(int theType, float amount)
    : Terms(TermsForLoanType(theType)), YearsLeft(Terms.Years), LoanType(theType), Active(true) {
  DownPayment = Terms.DownPaymentPercent * amount;
  FinancedAmount = amount - DownPayment;
  Balance = FinancedAmount;
}

PalimorSimLoan::PalimorSimLoan(bool initFromSaved, bool initAsStudentLoan) {
  if (initFromSaved || !initAsStudentLoan) return;
  Terms = TermsForLoanType(LOAN_TYPE::_STUDENT_LOAN);
  YearsCompleted = 0;
  YearsLeft = Terms.Years;
  LoanType = LOAN_TYPE::_STUDENT_LOAN;
  Active = false;  // payback starts at graduation
}

loanTerms PalimorSimLoan::TermsForLoanType(int loanType) {
  switch (loanType) {
    case LOAN_TYPE::_MORTGAGE:
      return {0.04f, 30, 0.10f};
    case LOAN_TYPE::_CAR_LOAN:
      return {0.03f, 5, 0.10f};
    default:
      return {0.05f, 10, 0.0f};
  }
}

float PalimorSimLoan::GetMonthlyPaymentForFinancedAmountWithLoanTerms(float amount, loanTerms terms) {
  // No term (a loan read back without its terms) means nothing is due.
  if (terms.Years <= 0) return 0.0f;
  const int n = 12 * terms.Years;
  const float r = terms.InterestRate / 12.0f;
  const double q = std::pow(1.0 + static_cast<double>(r), n);
  const float numerator = static_cast<float>(static_cast<double>(r) * q);
  const float denominator = static_cast<float>(q - 1.0);
  // Without interest the annuity falls apart (0 / 0); its limit is the amount spread evenly over the
  // months.
  if (denominator == 0.0f || !std::isfinite(denominator) || !std::isfinite(numerator))
    return amount / static_cast<float>(n);
  return numerator / denominator * amount;
}

float PalimorSimLoan::StandardMonthlyPaymentAmount() const {
  return GetMonthlyPaymentForFinancedAmountWithLoanTerms(FinancedAmount, Terms);
}

float PalimorSimLoan::GetEstimatedMonthlyPaymentForFullAmountWithLoanType(float amount, int loanType) {
  const loanTerms terms = TermsForLoanType(loanType);
  return GetMonthlyPaymentForFinancedAmountWithLoanTerms((1.0f - terms.DownPaymentPercent) * amount, terms);
}

void PalimorSimLoan::MakeMonthlyPayment() {
  float payment = StandardMonthlyPaymentAmount();
  // Written so that a balance that is not a number is paid nothing.
  if (!(Balance > payment)) payment = Balance;
  payment = FiniteOrZero(payment);
  if (const auto life = CurrentLife::Life(); life && life->Finances) life->Finances->BankBalance -= payment;
  // The month's interest is on the balance before this payment.
  Balance = Balance - payment + Balance * Terms.InterestRate / 12.0f;
}

void PalimorSimLoan::MakeAnnualPayment() {
  // A loan whose term is over is never charged again, whoever forgot to drop it.
  if (YearsLeft <= 0) return;
  for (int month = 0; month < 12; ++month)
    MakeMonthlyPayment();
  YearsCompleted += 1;
  YearsLeft -= 1;
  if (YearsLeft == 0) Active = false;
}
