#include "platform/time/Runtime.h"

#include "platform/ui/LayoutPass.h"

namespace kestrum {

Runtime::Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<TextMeasurer> measurer)
    : m_clock(std::move(clock)), m_measurer(std::move(measurer)), m_events(m_scene) {
  m_scene.SetRuntime(this);
  m_lastFrameTime = m_clock->Now();
}

Runtime::~Runtime() {
  // Queued work may hold handles into the scene; run nothing more, just drop it with the rest.
  m_scene.SetRuntime(nullptr);
}

void Runtime::Tick(double seconds) {
  if (seconds < 0) seconds = 0;
  {
    Scene::FlushScope flushLast(m_scene);
    m_scheduler.AdvanceTime(seconds);
    m_queue.Drain();
    m_scheduler.RunDueTimers();
    m_tweens.Step(seconds);
    m_scheduler.RunFrameHooks(seconds);
  }  // the deferred destroys of this frame happen here, after everything else
  m_scheduler.DropOrphans();
}

void Runtime::Frame() {
  const double now = m_clock->Now();
  const double seconds = now - m_lastFrameTime;
  m_lastFrameTime = now;
  Tick(seconds);
}

void Runtime::ForceLayout() { LayoutPass::Run(m_scene.Root(), *m_measurer); }

void Runtime::ForceLayout(SceneObject& subtree) { LayoutPass::Run(subtree, *m_measurer); }

}  // namespace kestrum
