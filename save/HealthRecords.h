// The save tables of the health and crime records: a person's death record, diseases and
// addictions, a place's doctors and the hero's crimes.
#pragma once

#include "save/RecordTable.h"

class PalimorSimAddiction;
class PalimorSimCrime;
class PalimorSimDeath;
class PalimorSimDisease;
class PalimorSimDoctor;

const kestrum::RecordTable<PalimorSimDeath>& SaveTable(kestrum::SaveTag<PalimorSimDeath>);
const kestrum::RecordTable<PalimorSimDisease>& SaveTable(kestrum::SaveTag<PalimorSimDisease>);
const kestrum::RecordTable<PalimorSimDoctor>& SaveTable(kestrum::SaveTag<PalimorSimDoctor>);
const kestrum::RecordTable<PalimorSimAddiction>& SaveTable(kestrum::SaveTag<PalimorSimAddiction>);
const kestrum::RecordTable<PalimorSimCrime>& SaveTable(kestrum::SaveTag<PalimorSimCrime>);

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimDeath> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimDisease> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimDoctor> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimAddiction> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimCrime> = true;
}  // namespace kestrum
