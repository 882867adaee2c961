// The save tables of the hero's belongings and loans: houses, cars, a car's pending repair, loans
// and the loan terms every loan holds by value.
#pragma once

#include "save/RecordTable.h"

class PalimorSimCar;
class PalimorSimCarRepair;
class PalimorSimHouse;
class PalimorSimLoan;
struct loanTerms;

const kestrum::RecordTable<PalimorSimHouse>& SaveTable(kestrum::SaveTag<PalimorSimHouse>);
const kestrum::RecordTable<PalimorSimCar>& SaveTable(kestrum::SaveTag<PalimorSimCar>);
const kestrum::RecordTable<PalimorSimCarRepair>& SaveTable(kestrum::SaveTag<PalimorSimCarRepair>);
const kestrum::RecordTable<PalimorSimLoan>& SaveTable(kestrum::SaveTag<PalimorSimLoan>);
// Held by value: always a map; nil fails the read.
const kestrum::RecordTable<loanTerms>& SaveTable(kestrum::SaveTag<loanTerms>);

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimHouse> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimCar> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimCarRepair> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimLoan> = true;
}  // namespace kestrum
