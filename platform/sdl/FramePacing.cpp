/*
 * Turns what the recorded passes did into waiting times for the frame loop: Record counts passes
 * in a row without input, tweens or drawing, and the queries compare those counts with
 * kSettlePasses.
 */
#include "platform/sdl/FramePacing.h"

#include <algorithm>

namespace kestrum {

void FramePacing::Record(const Pass& pass) {
  m_passesWithoutInput = pass.input ? 0 : m_passesWithoutInput + 1;
  m_passesWithoutTweens = pass.tweensRunning ? 0 : m_passesWithoutTweens + 1;
  m_passesWithoutDrawing = pass.drew ? 0 : m_passesWithoutDrawing + 1;
  m_lastDrew = pass.drew;
}

int FramePacing::HookWaitMilliseconds() const {
  const bool still = m_passesWithoutDrawing >= kSettlePasses && m_passesWithoutInput >= kSettlePasses;
  return still ? kStillHookWaitMs : kHookWaitMs;
}

bool FramePacing::LoopingAnimation() const {
  return m_lastDrew && m_passesWithoutInput >= kSettlePasses && m_passesWithoutTweens >= kSettlePasses;
}

double FramePacing::MinFrameSeconds(int frameRateCap) const {
  if (frameRateCap <= 0) return 0;
  // The lower rate never raises the cap: 60 becomes 30, but 20 stays 20.
  return 1.0 / (LoopingAnimation() ? std::min(frameRateCap, kLoopingAnimationRate) : frameRateCap);
}

}  // namespace kestrum
