// Codes stored in the plain int members of persons and relatives: gender, sexuality, pregnancy,
// and the relationship states of children and partners.
#pragma once

namespace GENDER {
// _BOTH only appears in catalogue records, where it means "either".
enum : int { _MALE = 0, _FEMALE = 1, _BOTH = 2 };
}  // namespace GENDER

namespace SEXUALITY {
enum : int { _UNDECIDED = 0, _HETERO = 1, _HOMO = 2, _BI = 3 };
}  // namespace SEXUALITY

namespace PREGNANT {
// 0, or how the current pregnancy came about.
enum : int { _NO = 0, _FROM_RELATIONSHIP = 1, _FROM_FLING = 2, _FROM_THREESOME = 3 };
}  // namespace PREGNANT

namespace CHILD_RELATIONSHIP_STATUS {
enum : int { _NORMAL = 0, _FULL_CUSTODY = 1, _JOINT_CUSTODY = 2, _ABANDONED = 3, _ADOPTED_OUT = 4 };
}  // namespace CHILD_RELATIONSHIP_STATUS

namespace CHILD_TYPE {
enum : int { _NATURAL = 0, _ADOPTED = 1 };
}  // namespace CHILD_TYPE

namespace LOVER_RELATIONSHIP_STATUS {
enum : int { _NONE = 0, _DATING = 1, _ENGAGED = 2, _MARRIED = 3, _DIVORCED = 4 };
}  // namespace LOVER_RELATIONSHIP_STATUS
