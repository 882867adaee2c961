// What a car-loan or mortgage application shows and logs for each LOAN_REJECTION_REASON.
#pragma once

#include <string>

class LoanRejectionTexts {
 public:
  LoanRejectionTexts() = delete;

  // The "Reason" row of a refusal: "Insufficient Finances", "No Employment", "Too Many Loans";
  // empty for an accepted application or an unknown code.
  static std::string ReasonText(int code);
  // What the application's log entry ends with, starting with a blank: " My application was
  // accepted." for 0, the reason of a refusal otherwise; empty for an unknown code.
  static std::string LogSuffix(int code);
};
