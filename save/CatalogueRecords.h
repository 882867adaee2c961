// The save tables of the catalogue records a life holds: each is written out in full wherever it is
// held and read back as a copy of its own, never looked up in the catalogue again.
#pragma once

#include "save/RecordTable.h"
#include "save/SaveCodec.h"

// Declares, for thirteen catalogue record types, the table that describes their saved fields and
// two compile-time switches that tell the save code how to treat them. Forward declarations are
// enough, because the tables appear only as references and the tags only name the type; the source
// file that builds the tables includes the full classes. A new catalogue type needs its
// declaration, its table and a decision on each switch. Since every holder reads back a copy of
// its own, two holders that shared one object before a save no longer do after a load, so compare
// such records by content and not by address.
class PalimorDataAnimal;
class PalimorDataCareer;
class PalimorDataCarModel;
class PalimorDataCarPart;
class PalimorDataCountry;
class PalimorDataCruise;
class PalimorDataDiseaseType;
class PalimorDataDrug;
class PalimorDataHouseType;
class PalimorDataMovie;
class PalimorDataPlasticSurgery;
class PalimorDataWeddingVenue;
class PalimorDataWitchRemedy;

// The overloads sit in the global namespace, yet an unqualified call with a SaveTag from inside
// kestrum can still find them: argument-dependent lookup also searches the namespace of the tag's
// template argument, which is the global one.
const kestrum::RecordTable<PalimorDataCareer>& SaveTable(kestrum::SaveTag<PalimorDataCareer>);
const kestrum::RecordTable<PalimorDataCountry>& SaveTable(kestrum::SaveTag<PalimorDataCountry>);
const kestrum::RecordTable<PalimorDataDiseaseType>& SaveTable(kestrum::SaveTag<PalimorDataDiseaseType>);
const kestrum::RecordTable<PalimorDataDrug>& SaveTable(kestrum::SaveTag<PalimorDataDrug>);
const kestrum::RecordTable<PalimorDataPlasticSurgery>& SaveTable(kestrum::SaveTag<PalimorDataPlasticSurgery>);
const kestrum::RecordTable<PalimorDataHouseType>& SaveTable(kestrum::SaveTag<PalimorDataHouseType>);
const kestrum::RecordTable<PalimorDataCarModel>& SaveTable(kestrum::SaveTag<PalimorDataCarModel>);
const kestrum::RecordTable<PalimorDataCarPart>& SaveTable(kestrum::SaveTag<PalimorDataCarPart>);
const kestrum::RecordTable<PalimorDataAnimal>& SaveTable(kestrum::SaveTag<PalimorDataAnimal>);
const kestrum::RecordTable<PalimorDataCruise>& SaveTable(kestrum::SaveTag<PalimorDataCruise>);
const kestrum::RecordTable<PalimorDataMovie>& SaveTable(kestrum::SaveTag<PalimorDataMovie>);
const kestrum::RecordTable<PalimorDataWeddingVenue>& SaveTable(kestrum::SaveTag<PalimorDataWeddingVenue>);
const kestrum::RecordTable<PalimorDataWitchRemedy>& SaveTable(kestrum::SaveTag<PalimorDataWitchRemedy>);

// A catalogue record is shared by every model record that holds it (a country by each of its
// places): written once per save, then copied.
namespace kestrum {
// Since repeats within one save are copied from the first writing, a record must not change while
// a save is being written. If two places share a country, its fields are encoded once and the
// result appears twice.
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataAnimal> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataCareer> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataCarModel> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataCarPart> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataCountry> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataCruise> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataDiseaseType> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataDrug> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataHouseType> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataMovie> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataPlasticSurgery> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataWeddingVenue> = true;
template <> inline constexpr bool kSaveCopiesRepeats<PalimorDataWitchRemedy> = true;
}  // namespace kestrum

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
// This holds only as long as the constructor has no effect outside its object. One that registered
// itself somewhere, for example, would have to lose its line here. The specialization must also be
// visible wherever the switch is used for the type, so include this header there.
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataCareer> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataCountry> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataDiseaseType> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataDrug> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataPlasticSurgery> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataHouseType> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataCarModel> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataCarPart> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataAnimal> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataCruise> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataMovie> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataWeddingVenue> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorDataWitchRemedy> = true;
}  // namespace kestrum
