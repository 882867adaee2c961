// The terms of one loan, a plain value copied into each loan.
#pragma once

struct loanTerms {
  float InterestRate = 0.0f;  // yearly, as a fraction
  int Years = 0;
  float DownPaymentPercent = 0.0f;  // share of the price paid up front, as a fraction
};
