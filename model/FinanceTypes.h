// Codes of the money model: the three kinds of loan and why a loan is refused.
#pragma once

namespace LOAN_TYPE {
enum : int { _STUDENT_LOAN = 1, _CAR_LOAN = 2, _MORTGAGE = 3 };
}  // namespace LOAN_TYPE

namespace LOAN_REJECTION_REASON {
// The answer of the mortgage and car-loan tests; _NONE means the loan is granted.
enum : int { _NONE = 0, _FINANCES = 1, _NO_JOB = 2, _NUMBER_OF_LOANS = 3 };
}  // namespace LOAN_REJECTION_REASON
