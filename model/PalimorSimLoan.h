// A fixed-rate loan repaid in equal monthly instalments: a student loan, a car loan or a mortgage.
#pragma once

#include "model/FinanceTypes.h"
#include "model/loanTerms.h"

class PalimorSimLoan {
 public:
  loanTerms Terms;
  int YearsCompleted = 0;
  int YearsLeft = 0;
  int LoanType = 0;     // LOAN_TYPE
  bool Active = false;  // payments are due
  float DownPayment = 0.0f;
  float FinancedAmount = 0.0f;  // the standard payment is based on it; a student loan's grows yearly
  float Balance = 0.0f;         // still owed

  // Leaves every member zero.
  PalimorSimLoan();
  // An active loan of that type on amount, less the type's down payment.
  PalimorSimLoan(int theType, float amount);
  // With (false, true) an inactive student loan with nothing financed yet; otherwise nothing.
  PalimorSimLoan(bool initFromSaved, bool initAsStudentLoan);

  static loanTerms TermsForLoanType(int loanType);  // student terms for any unknown type
  // The annuity payment; the down-payment share of terms plays no part.
  static float GetMonthlyPaymentForFinancedAmountWithLoanTerms(float amount, loanTerms terms);
  float StandardMonthlyPaymentAmount() const;
  // The payment on amount less the type's down payment, under the type's terms.
  static float GetEstimatedMonthlyPaymentForFullAmountWithLoanType(float amount, int loanType);
  // Takes the payment (at most the balance) from the bank, which may go negative, then charges the
  // month's interest on the balance before the payment.
  void MakeMonthlyPayment();
  // Twelve monthly payments; the loan goes inactive when its last year is paid.
  void MakeAnnualPayment();
};
