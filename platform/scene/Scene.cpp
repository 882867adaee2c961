#include "platform/scene/Scene.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/services/PlatformLog.h"

namespace kestrum {

Scene::Scene() : m_root(std::make_unique<SceneObject>("Root")) {
  RectTransform& rect = m_root->Rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  m_root->SetSceneRecursive(this);
}

Scene::~Scene() {
  // Objects queued but never flushed go with the tree.
  m_destroyQueue.clear();
  m_root.reset();
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
  SceneObject& target = parent ? *parent : *m_root;
  if (target.GetScene() != this) throw std::logic_error("Instantiate under an object of another scene");
  return target.AdoptChild(original.CloneTree());
}

SceneObject& Scene::Instantiate(const Template& original, SceneObject* parent) {
  SceneObject& target = parent ? *parent : *m_root;
  if (target.GetScene() != this) throw std::logic_error("Instantiate under an object of another scene");
  return target.AdoptChild(original.Copy());
}

void Scene::FlushDestroyed() {
  if (m_destroyQueue.empty()) return;
  if (InTraversal()) {
    // Runs from a scope's destructor: report and leave the queue for the next flush.
    PlatformLog::Error("destroy flush refused during a traversal");
    return;
  }
  std::vector<SceneObject*> queued;
  queued.swap(m_destroyQueue);

  // Only the topmost queued object of each subtree is detached; its queued descendants go with it.
  std::vector<SceneObject*> parents;
  std::vector<SceneObject*> roots;
  for (SceneObject* o : queued) {
    bool underQueued = false;
    for (SceneObject* p = o->Parent(); p; p = p->Parent())
      if (p->IsQueuedForDestroy()) {
        underQueued = true;
        break;
      }
    if (!underQueued) {
      roots.push_back(o);
      parents.push_back(o->Parent());
    }
  }
  std::sort(parents.begin(), parents.end(), std::less<SceneObject*>());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());

  // One compaction per parent, so clearing a list of thousands of rows stays linear.
  std::vector<std::unique_ptr<SceneObject>> graveyard;
  graveyard.reserve(roots.size());
  for (SceneObject* parent : parents) {
    auto& children = parent->m_children;
    size_t kept = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i]->IsQueuedForDestroy()) {
        if (const uint32_t blockers = children[i]->m_blockersInSubtree; blockers > 0)
          parent->AddPointerBlockers(-static_cast<int64_t>(blockers));
        children[i]->m_parent = nullptr;
        graveyard.push_back(std::move(children[i]));
      } else {
        if (kept != i) children[kept] = std::move(children[i]);
        ++kept;
      }
    }
    children.resize(kept);
  }
  // The tree is consistent again before any destructor runs.
  graveyard.clear();
}

}  // namespace kestrum
