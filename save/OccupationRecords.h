// The save tables of what a person is doing: the four occupation kinds, the occupation union that
// a person's current occupation is saved as, and the job and company an employment holds.
#pragma once

#include "save/RecordTable.h"
#include "save/UnionTable.h"

class PalimorSimCompany;
class PalimorSimJob;
class PalimorSimOccupation;
class PalimorSimOccupationEmployee;
class PalimorSimOccupationMilitary;
class PalimorSimOccupationPrisoner;
class PalimorSimOccupationStudent;

// [key, kind's map]: 0 employee, 1 military, 2 prisoner, 3 student. The kind is told by the
// object's Kind(), never by its saved OccupationType.
const kestrum::UnionTable<PalimorSimOccupation>& SaveTable(kestrum::SaveTag<PalimorSimOccupation>);
// The plain maps, as the past's history lists hold them.
const kestrum::RecordTable<PalimorSimOccupationEmployee>& SaveTable(
    kestrum::SaveTag<PalimorSimOccupationEmployee>);
const kestrum::RecordTable<PalimorSimOccupationMilitary>& SaveTable(
    kestrum::SaveTag<PalimorSimOccupationMilitary>);
const kestrum::RecordTable<PalimorSimOccupationPrisoner>& SaveTable(
    kestrum::SaveTag<PalimorSimOccupationPrisoner>);
const kestrum::RecordTable<PalimorSimOccupationStudent>& SaveTable(
    kestrum::SaveTag<PalimorSimOccupationStudent>);
const kestrum::RecordTable<PalimorSimJob>& SaveTable(kestrum::SaveTag<PalimorSimJob>);
const kestrum::RecordTable<PalimorSimCompany>& SaveTable(kestrum::SaveTag<PalimorSimCompany>);

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimOccupationEmployee> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimOccupationMilitary> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimOccupationPrisoner> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimOccupationStudent> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimJob> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimCompany> = true;
// A place's companies, over a hundred of them, each list in one room.
template <> inline constexpr bool kSaveListsShareRoom<PalimorSimCompany> = true;
}  // namespace kestrum
