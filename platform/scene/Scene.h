// One retained scene: the root object (the 1080 x 1920 canvas), the deferred-destroy queue, the
// traversal guard and instantiation of templates.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kestrum {

class Runtime;

class Scene {
public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Stretches over the whole reference canvas.
  SceneObject& Root() { return *m_root; }

  // A deep copy of `original` (a template's root or any object) as the last child of `parent`, or of
  // the root when no parent is given.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);

  // Whole-scene lookups, from the root.
  SceneObject* FindByName(std::string_view name) { return m_root->FindByName(name); }
  SceneObject* FindByTag(std::string_view tag) { return m_root->FindByTag(tag); }
  SceneObject* FindPath(std::string_view path) { return m_root->FindPath(path); }

  // Removes every queued object now. Called last in the frame tick and at the end of each event
  // dispatch (through FlushScope); refused during a traversal.
  void FlushDestroyed();
  size_t QueuedForDestroyCount() const { return m_destroyQueue.size(); }

  // While a flush scope is open, flushing waits until the outermost scope closes. The frame tick and
  // the event dispatcher each hold one, so a destroy inside either lands at its end.
  class FlushScope {
  public:
    explicit FlushScope(Scene& scene) : m_scene(scene) { ++m_scene.m_flushHolds; }
    ~FlushScope() {
      if (--m_scene.m_flushHolds == 0) m_scene.FlushDestroyed();
    }
    FlushScope(const FlushScope&) = delete;
    FlushScope& operator=(const FlushScope&) = delete;

  private:
    Scene& m_scene;
  };

  // Marks a pass over the tree (layout, hit testing, drawing). The tree refuses structural changes
  // while one is open: code run from inside a pass must queue, not restructure.
  class TraversalGuard {
  public:
    explicit TraversalGuard(Scene& scene) : m_scene(scene) { ++m_scene.m_traversals; }
    ~TraversalGuard() { --m_scene.m_traversals; }
    TraversalGuard(const TraversalGuard&) = delete;
    TraversalGuard& operator=(const TraversalGuard&) = delete;

  private:
    Scene& m_scene;
  };
  bool InTraversal() const { return m_traversals > 0; }

  // The runtime that owns this scene, when there is one (services for components).
  Runtime* GetRuntime() const { return m_runtime; }
  void SetRuntime(Runtime* runtime) { m_runtime = runtime; }

private:
  friend class SceneObject;
  void Enqueue(SceneObject& object) { m_destroyQueue.push_back(&object); }

  std::unique_ptr<SceneObject> m_root;
  std::vector<SceneObject*> m_destroyQueue;
  int m_flushHolds = 0;
  int m_traversals = 0;
  Runtime* m_runtime = nullptr;
};

}  // namespace kestrum
