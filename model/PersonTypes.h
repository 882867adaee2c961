// Small enumerations of persons, stored in plain int members.
#pragma once

namespace GENDER {
enum : int {
  _MALE = 0,
  _FEMALE = 1,
  _BOTH = 2,  // only in data records: either gender
};
}  // namespace GENDER

namespace SEXUALITY {
enum : int {
  _UNDECIDED = 0,
  _HETERO = 1,
  _HOMO = 2,
  _BI = 3,
};
}  // namespace SEXUALITY

namespace PREGNANT {
enum : int {
  _NO = 0,
  _FROM_RELATIONSHIP = 1,
  _FROM_FLING = 2,
  _FROM_THREESOME = 3,
};
}  // namespace PREGNANT
