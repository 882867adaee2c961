// The save tables of the world around the hero: places, the world and its war, emigration records
// and the social-media account.
#pragma once

#include <memory>

#include "save/RecordTable.h"
#include "save/SaveCodec.h"

class PalimorSimEmigration;
class PalimorSimPlace;
class PalimorSimSocialMedia;
class PalimorSimWar;
class PalimorSimWorld;

const kestrum::RecordTable<PalimorSimPlace>& SaveTable(kestrum::SaveTag<PalimorSimPlace>);
const kestrum::RecordTable<PalimorSimWorld>& SaveTable(kestrum::SaveTag<PalimorSimWorld>);
const kestrum::RecordTable<PalimorSimWar>& SaveTable(kestrum::SaveTag<PalimorSimWar>);
const kestrum::RecordTable<PalimorSimEmigration>& SaveTable(kestrum::SaveTag<PalimorSimEmigration>);
const kestrum::RecordTable<PalimorSimSocialMedia>& SaveTable(kestrum::SaveTag<PalimorSimSocialMedia>);

namespace kestrum {

// A place is written in full wherever it is held. Its escorts are the one way back to a place
// already being written (an escort living in the place that lists it); such a place is written
// again without its escorts, so the file stays a tree and the writer always ends. A place met again
// elsewhere in the same save is a copy of the bytes it was written with, where they are provably
// the same (MessagePackWriter::CopyRepeat).
template <>
struct SaveCodec<std::shared_ptr<PalimorSimPlace>> {
  static void Write(MessagePackWriter& w, const std::shared_ptr<PalimorSimPlace>& place);
  static std::shared_ptr<PalimorSimPlace> Read(MessagePackReader& r);
};

}  // namespace kestrum

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimPlace> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimWorld> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimWar> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimEmigration> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimSocialMedia> = true;
}  // namespace kestrum
