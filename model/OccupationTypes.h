// Codes stored in the plain int members of the occupation records: what kind of occupation, and the
// school, job, military and prison values each kind carries.
#pragma once

namespace OCCUPATION_TYPE {
// _RETIREE is never stored in a record.
enum : int { _STUDENT = 1, _EMPLOYEE = 2, _MILITARY = 3, _PRISONER = 4, _RETIREE = 5 };
}  // namespace OCCUPATION_TYPE

namespace SCHOOL_TYPE {
// Every type above _UNDERGRADUATE is a school after university.
enum : int {
  _NONE = 0,
  _ELEMENTARY = 1,
  _HIGH = 2,
  _GED = 3,
  _COMMUNITY_COLLEGE = 11,
  _UNDERGRADUATE = 12,
  _PHARMACY = 21,
  _LAW = 22,
  _VETERINARY = 23,
  _DENTAL = 24,
  _MEDICAL = 25,
  _GRADUATE = 26,
  _NURSING = 27,
  _BUSINESS = 28,
};
}  // namespace SCHOOL_TYPE

namespace SCHOOL_MAJOR {
enum : int {
  _NONE = 0,
  _ENGLISH = 1,
  _MATH = 2,
  _PSYCHOLOGY = 3,
  _ENGINEERING = 4,
  _INFORMATION_SYSTEMS = 5,
  _COMPUTER_SCIENCE = 6,
  _ARTS = 7,
  _DANCE = 8,
  _EDUCATION = 9,
  _NURSING = 10,
  _BIOLOGY = 11,
  _CHEMISTRY = 12,
  _MUSIC = 13,
  _HISTORY = 14,
  _POLITICAL_SCIENCE = 15,
  _FINANCE = 16,
};
}  // namespace SCHOOL_MAJOR

namespace SCHOOL_STATUS {
enum : int { _NONE = 0, _IN_PROGRESS = 1, _COMPLETED = 2, _DROPPED_OUT = 3, _EXPELLED = 4 };
}  // namespace SCHOOL_STATUS

namespace SCHOOL_FUND_SOURCE {
// A new enrolment starts at _FREE (0).
enum : int { _NONE = -1, _FREE = 0, _LOAN = 1, _PARENTS = 2, _SCHOLARSHIP = 3, _CASH = 4 };
}  // namespace SCHOOL_FUND_SOURCE

namespace JOB_PROMOTION_OUTCOME {
enum : int { _NONE = 1, _PROMOTION = 2, _RAISE = 3 };
}  // namespace JOB_PROMOTION_OUTCOME

namespace JOB_TERMINATION_TYPE {
enum : int { _RESIGNED = 1, _FIRED = 2, _RETIRED = 3 };
}  // namespace JOB_TERMINATION_TYPE

namespace MILITARY_BRANCH {
enum : int { _ARMY = 1, _AIR_FORCE = 2, _NAVY = 3, _MARINES = 4, _COAST_GUARD = 5 };
}  // namespace MILITARY_BRANCH

namespace MILITARY_STATUS {
// A service record holds _ENLISTED or _OFFICER, the status of its rank table.
enum : int {
  _ENLISTED = 1,
  _OFFICER = 2,
  _DISCHARGED_HONORABLE = 3,
  _DISCHARGED_DISHONORABLE = 4,
  _DESERTED = 5,
  _RETIRED = 6,
};
}  // namespace MILITARY_STATUS

namespace MILITARY_DISCHARGE_TYPE {
enum : int { _HONORABLE = 1, _DISHONORABLE = 2, _DESERTED = 3, _RETIRED = 4 };
}  // namespace MILITARY_DISCHARGE_TYPE

namespace PRISONER_DISCHARGE_TYPE {
// A term ended by _SENTENCE_OVERTURNED counts as no criminal record.
enum : int { _COMPLETED = 1, _ESCAPED = 2, _SENTENCE_OVERTURNED = 3 };
}  // namespace PRISONER_DISCHARGE_TYPE
