// Codes of moving between places: how the hero changed country, and the class of a vacation trip.
#pragma once

namespace EMIGRATION_TYPE {
enum : int { _LEGAL = 0, _ILLEGAL = 1, _DEPORTATION = 2 };
}  // namespace EMIGRATION_TYPE

namespace VACATION_CLASS {
enum : int { _BUDGET = 0, _ECONOMY = 1, _BUSINESS = 2, _FIRST = 3 };
}  // namespace VACATION_CLASS
