// The career codes of the catalogue: the kinds of seniority track and the hero attribute that earns
// promotions and raises.
#pragma once

namespace SENIORITY_TRACK {
enum : int {
  _NONE = 0,
  _CORPORATE = 1,
  _CORPORATE_MANAGEMENT = 2,
  _WORKING_CLASS = 3,
  _ABBREVIATED = 4,
  _CUSTOM = 5,
};
}  // namespace SENIORITY_TRACK

namespace SUCCESS_DEFINING_ATTRIBUTE {
enum : int {
  _DISCIPLINE = 0,
  _INTELLIGENCE = 1,
  _APPEARANCE = 2,
  _KARMA = 3,
  _HEALTH = 4,
};
}  // namespace SUCCESS_DEFINING_ATTRIBUTE
