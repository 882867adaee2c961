/*
 * Builds a runtime on a manual clock and keeps a plain pointer to that clock, so that Frame can
 * move time before it ticks and lays out.
 */
#include "platform/testing/HeadlessBackEnd.h"

#include "platform/testing/FixedTextMeasurer.h"

namespace kestrum {
namespace {

std::unique_ptr<ManualClock> MakeClock(ManualClock*& keep) {
  auto clock = std::make_unique<ManualClock>();
  keep = clock.get();
  return clock;
}

}  // namespace

// m_clock must stay declared before m_runtime: initialised later, its nullptr would overwrite the
// pointer MakeClock stores.
HeadlessBackEnd::HeadlessBackEnd() : m_clock(nullptr), m_runtime(MakeClock(m_clock), std::make_unique<FixedTextMeasurer>()) {}

void HeadlessBackEnd::Frame(double seconds) {
  m_clock->Advance(seconds);
  m_runtime.Frame();
  m_runtime.ForceLayout();
}

}  // namespace kestrum
