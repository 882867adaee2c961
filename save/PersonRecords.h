// The save tables of the persons: the hero, the generic person, the relatives (child, lover,
// parent) with the person base members every kind writes, the name record, and the person union.
#pragma once

#include <memory>

#include "save/RecordTable.h"
#include "save/SaveCodec.h"
#include "save/UnionTable.h"

class PalimorSimChild;
class PalimorSimGenericPerson;
class PalimorSimHero;
class PalimorSimLover;
class PalimorSimParent;
class PalimorSimPerson;
class PalimorSimPersonName;

const kestrum::RecordTable<PalimorSimPersonName>& SaveTable(kestrum::SaveTag<PalimorSimPersonName>);
const kestrum::RecordTable<PalimorSimHero>& SaveTable(kestrum::SaveTag<PalimorSimHero>);
const kestrum::RecordTable<PalimorSimGenericPerson>& SaveTable(kestrum::SaveTag<PalimorSimGenericPerson>);
const kestrum::RecordTable<PalimorSimChild>& SaveTable(kestrum::SaveTag<PalimorSimChild>);
const kestrum::RecordTable<PalimorSimLover>& SaveTable(kestrum::SaveTag<PalimorSimLover>);
const kestrum::RecordTable<PalimorSimParent>& SaveTable(kestrum::SaveTag<PalimorSimParent>);
// [key, kind's map]: 0 child, 1 lover, 2 parent, 3 hero, 4 generic person. No saved member holds a
// person through it; every person is written by the table of its declared kind.
const kestrum::UnionTable<PalimorSimPerson>& SaveTable(kestrum::SaveTag<PalimorSimPerson>);

namespace kestrum {

// A hero read from a file becomes the controller's current hero as soon as it is made (when a
// controller exists), while the rest of the life is still being read; nil leaves the current hero
// as it was.
template <>
struct SaveCodec<std::shared_ptr<PalimorSimHero>> {
  static void Write(MessagePackWriter& w, const std::shared_ptr<PalimorSimHero>& hero);
  static std::shared_ptr<PalimorSimHero> Read(MessagePackReader& r);
};

// The same for a hero read through the person union.
template <>
struct SaveCodec<std::shared_ptr<PalimorSimPerson>> {
  static void Write(MessagePackWriter& w, const std::shared_ptr<PalimorSimPerson>& person);
  static std::shared_ptr<PalimorSimPerson> Read(MessagePackReader& r);
};

}  // namespace kestrum

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimPersonName> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimHero> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimGenericPerson> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimChild> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimLover> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimParent> = true;
}  // namespace kestrum
