// A prefab: a detached tree built once and copied into the scene with Scene::Instantiate.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace kestrum {

class Template {
public:
  explicit Template(std::string rootName) : m_root(std::make_unique<SceneObject>(std::move(rootName))) {}
  // Takes a detached tree (e.g. one made with SceneObject::CloneTree).
  explicit Template(std::unique_ptr<SceneObject> root) : m_root(std::move(root)) {}

  SceneObject& Root() { return *m_root; }
  const SceneObject& Root() const { return *m_root; }

  // A detached deep copy (SceneObject::CloneTree), carved from one block sized by the copy before.
  std::unique_ptr<SceneObject> Copy() const { return m_root->CloneTree(m_copySize); }

private:
  std::unique_ptr<SceneObject> m_root;
  // What the last copy took; nothing before the first, which measures.
  mutable SceneObject::CopySize m_copySize;
};

}  // namespace kestrum
