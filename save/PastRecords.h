// The save table of the hero's past: former partners and children, the four history lists, open
// crimes, cured diseases and addictions, and the moves between countries.
#pragma once

#include <memory>

#include "save/RecordTable.h"
#include "save/SaveCodec.h"

class PalimorSimPast;

const kestrum::RecordTable<PalimorSimPast>& SaveTable(kestrum::SaveTag<PalimorSimPast>);

namespace kestrum {

// A past read from a file becomes the controller's current past as soon as it is made (when a
// controller exists); nil leaves the current past as it was.
template <>
struct SaveCodec<std::shared_ptr<PalimorSimPast>> {
  static void Write(MessagePackWriter& w, const std::shared_ptr<PalimorSimPast>& past);
  static std::shared_ptr<PalimorSimPast> Read(MessagePackReader& r);
};

}  // namespace kestrum

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimPast> = true;
}  // namespace kestrum
