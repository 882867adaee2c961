// The texts of the loan application outcomes.
#include "scenarios/career/LoanRejectionTexts.h"

#include "model/FinanceTypes.h"

// Maps a loan rejection code to fixed texts, one for a dialog row and one for the end of a log
// entry. Both switches fall back to an empty string, so an unlisted code adds nothing.
std::string LoanRejectionTexts::ReasonText(int code) {
  switch (code) {
    case LOAN_REJECTION_REASON::_FINANCES:
      return "Insufficient Finances";
    case LOAN_REJECTION_REASON::_NO_JOB:
      return "No Employment";
    case LOAN_REJECTION_REASON::_NUMBER_OF_LOANS:
      return "Too Many Loans";
    default:
      return "";
  }
}

// Unlike ReasonText, this has a text for _NONE. The leading blank lets callers append it straight
// after a full stop.
std::string LoanRejectionTexts::LogSuffix(int code) {
  switch (code) {
    case LOAN_REJECTION_REASON::_NONE:
      return " My application was accepted.";
    case LOAN_REJECTION_REASON::_FINANCES:
      return " I was rejected on account of insufficient finances.";
    case LOAN_REJECTION_REASON::_NO_JOB:
      return " I was rejected on account of not having a job.";
    case LOAN_REJECTION_REASON::_NUMBER_OF_LOANS:
      return " I was rejected on account of having too many open loans.";
    default:
      return "";
  }
}
