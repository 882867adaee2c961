// Small enumerations of schools and military service, stored in plain int members.
#pragma once

namespace SCHOOL_TYPE {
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

namespace SCHOOL_FUND_SOURCE {
enum : int {
  _NONE = -1,
  _FREE = 0,
  _LOAN = 1,
  _PARENTS = 2,
  _SCHOLARSHIP = 3,
  _CASH = 4,
};
}  // namespace SCHOOL_FUND_SOURCE

namespace MILITARY_BRANCH {
enum : int {
  _ARMY = 1,
  _AIR_FORCE = 2,
  _NAVY = 3,
  _MARINES = 4,
  _COAST_GUARD = 5,
};
}  // namespace MILITARY_BRANCH

namespace MILITARY_STATUS {
enum : int {
  _ENLISTED = 1,
  _OFFICER = 2,
  _DISCHARGED_HONORABLE = 3,
  _DISCHARGED_DISHONORABLE = 4,
  _DESERTED = 5,
  _RETIRED = 6,
};
}  // namespace MILITARY_STATUS
