// The save tables of the life record and of the small records only the life holds: the
// screen-refresh object, the life log, the presentation-log entry and the money record.
#pragma once

#include "save/RecordTable.h"
#include "save/SaveCodec.h"
#include "save/SaveValueRule.h"

class LifeLogHistory;
class PalimorLife;
class PalimorLifeInterface;
class PalimorLifeLog;
class PalimorScenarioTimestamp;
class PalimorSimFinances;

const kestrum::RecordTable<PalimorLife>& SaveTable(kestrum::SaveTag<PalimorLife>);
const kestrum::RecordTable<PalimorLifeInterface>& SaveTable(kestrum::SaveTag<PalimorLifeInterface>);
const kestrum::RecordTable<PalimorLifeLog>& SaveTable(kestrum::SaveTag<PalimorLifeLog>);
const kestrum::RecordTable<PalimorScenarioTimestamp>& SaveTable(kestrum::SaveTag<PalimorScenarioTimestamp>);
const kestrum::RecordTable<PalimorSimFinances>& SaveTable(kestrum::SaveTag<PalimorSimFinances>);

// Their parameterless constructors do nothing but set members: read in place.
namespace kestrum {
template <> inline constexpr bool kSaveReadsInPlace<PalimorLifeInterface> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorLifeLog> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorScenarioTimestamp> = true;
template <> inline constexpr bool kSaveReadsInPlace<PalimorSimFinances> = true;
}  // namespace kestrum

namespace kestrum {

// The log's lines: an array of texts, as a list of texts is saved (nil reads as no lines, a nil
// line as an empty one), each line held to the member's text bound as it is read.
template <>
inline constexpr bool kSaveHoldsTexts<LifeLogHistory> = true;
template <>
struct SaveCodec<LifeLogHistory> {
  static void Write(MessagePackWriter& w, const LifeLogHistory& lines);
  static void ReadInto(MessagePackReader& r, LifeLogHistory& lines, const SaveValueRule& rule);
};

}  // namespace kestrum
