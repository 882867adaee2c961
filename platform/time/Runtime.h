// The engine stand-in a back end drives: it owns the scene, the clock, the scheduler, the tweens, the
// main-thread queue, the text measurer and the event dispatcher, and runs the frame tick. Drawing is
// the back end's business; it reads the scene (see ui/VisualTree.h) after each tick.
#pragma once

#include <memory>

#include "platform/anim/TweenService.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/MainThreadQueue.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/TextMeasurer.h"

namespace kestrum {

class Runtime {
public:
  Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<TextMeasurer> measurer);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scene& GetScene() { return m_scene; }
  SceneObject& Root() { return m_scene.Root(); }
  Clock& GetClock() { return *m_clock; }
  Scheduler& GetScheduler() { return m_scheduler; }
  TweenService& GetTweens() { return m_tweens; }
  MainThreadQueue& GetMainThreadQueue() { return m_queue; }
  const TextMeasurer& GetMeasurer() const { return *m_measurer; }
  EventDispatcher& GetEvents() { return m_events; }

  // One frame of `seconds`, in this order: drain the main-thread queue, due timers, tweens,
  // per-frame hooks, and last the deferred-destroy flush. Nothing a step throws ends the run.
  void Tick(double seconds);
  // A frame whose length is the clock's time since the previous Frame (or since construction).
  void Frame();
  // The forced layout pass over the whole scene. Back ends run it before drawing; game code runs it
  // when it needs laid-out sizes at once.
  void ForceLayout();
  // The same pass over one subtree, placed in its parent's present frame: enough when only that
  // subtree changed and the game needs its laid-out sizes now.
  void ForceLayout(SceneObject& subtree);

private:
  std::unique_ptr<Clock> m_clock;
  std::unique_ptr<TextMeasurer> m_measurer;
  Scene m_scene;
  Scheduler m_scheduler;
  TweenService m_tweens;
  MainThreadQueue m_queue;
  EventDispatcher m_events;
  double m_lastFrameTime = 0;
};

}  // namespace kestrum
