/*
 * Keeps a tree of owned objects and the facts derived from it in step: the scene pointer, pointer
 * blocker counts and remembered layout and component answers. Children enter through AdoptChild,
 * which updates these for the new ancestors, while DetachChild takes the blocker counts back out.
 * Destroy in a scene only marks the subtree and queues its top, and the searches pass over marked
 * objects until the scene frees them. Copying runs in two passes, first building the whole tree
 * with its known answers, then telling the copied components about it.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/services/PlatformLog.h"

namespace kestrum {
namespace {

uint64_t NextObjectId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

const std::shared_ptr<kestrum::LifeToken>& Component::LifeToken() const {
  // The function returns a reference, so a component without an owner needs a lasting empty token
  // to refer to; a Handle made from it is null.
  static const std::shared_ptr<kestrum::LifeToken> none;
  return m_owner ? m_owner->LifeToken() : none;
}

SceneObject::SceneObject(std::string name)
    : m_name(std::move(name)),
      m_id(NextObjectId()),
      m_life(std::allocate_shared<kestrum::LifeToken>(SceneAllocator<kestrum::LifeToken>())) {}

SceneObject::~SceneObject() {
  // Handles expire before anything below is torn down.
  m_life.reset();
  // Children go before this object's components, so a closure stored on a child can rely on its
  // parent's components to the end. Default member destruction would run the other way round, as
  // m_children is declared first.
  m_children.clear();
  m_lookups.clear();
  m_components.clear();
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->m_parent)
    if (!o->m_active) return false;
  return true;
}

void SceneObject::CheckTreeChangeAllowed() const {
  // A detached tree has no scene and so no traversal to respect; it can be changed at any time.
  if (m_scene && m_scene->InTraversal()) throw std::logic_error("scene tree changed during a traversal: " + m_name);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  m_scene = scene;
  for (auto& child : m_children) child->SetSceneRecursive(scene);
}

SceneObject& SceneObject::AddChild(std::string name) { return AdoptChild(std::make_unique<SceneObject>(std::move(name))); }

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  CheckTreeChangeAllowed();
  if (!child) throw std::logic_error("AdoptChild of nothing under " + m_name);
  if (child->m_parent) throw std::logic_error("AdoptChild of an attached object: " + child->m_name);
  SceneObject& ref = *child;
  ref.m_parent = this;
  // The walk over the whole subtree is skipped when the scene is already right, as in a move
  // within one scene or while building a detached tree.
  if (ref.m_scene != m_scene) ref.SetSceneRecursive(m_scene);
  m_children.push_back(std::move(child));
  // Only this object and its ancestors forget their answer; what the new child knows about its own
  // subtree still holds.
  LayoutInterestChanged();
  if (ref.m_blockersInSubtree > 0) AddPointerBlockers(ref.m_blockersInSubtree);
  return ref;
}

void SceneObject::AddPointerBlockers(int64_t delta) {
  // The delta is signed so that counts can also fall: detaching a subtree with 3 blockers passes
  // -3, and a count of 5 becomes 2 here and drops by 3 on each ancestor.
  for (SceneObject* o = this; o; o = o->m_parent)
    o->m_blockersInSubtree = static_cast<uint32_t>(static_cast<int64_t>(o->m_blockersInSubtree) + delta);
}

bool SceneObject::SubtreeTakesPartInLayout() const {
  if (m_layoutInterest == LayoutInterest::Unknown) {
    bool some = false;
    for (const auto& c : m_components) some = some || c->TakesPartInLayout();
    // Every child's answer is found (and kept), so that each stays known below a known parent.
    for (const auto& child : m_children) some = child->SubtreeTakesPartInLayout() || some;
    m_layoutInterest = some ? LayoutInterest::Some : LayoutInterest::None;
  }
  return m_layoutInterest == LayoutInterest::Some;
}

void SceneObject::LayoutInterestChanged() {
  for (SceneObject* o = this; o && o->m_layoutInterest != LayoutInterest::Unknown; o = o->m_parent)
    o->m_layoutInterest = LayoutInterest::Unknown;
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
  auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == m_children.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  m_children.erase(it);
  // Must be cleared before the object is handed on, since AdoptChild refuses one that still has a
  // parent.
  owned->m_parent = nullptr;
  if (owned->m_blockersInSubtree > 0) AddPointerBlockers(-static_cast<int64_t>(owned->m_blockersInSubtree));
  return owned;
}

void SceneObject::SetParent(SceneObject& parent, Placement placement) {
  CheckTreeChangeAllowed();
  parent.CheckTreeChangeAllowed();
  if (!m_parent) throw std::logic_error("SetParent of a root object: " + m_name);
  if (m_queuedForDestroy || parent.m_queuedForDestroy)
    throw std::logic_error("SetParent of an object queued for destroy: " + m_name);
  // Starting at the new parent itself also catches an object being put under itself. All refusals
  // come before the detach, so a refused move leaves the tree as it was.
  for (const SceneObject* o = &parent; o; o = o->m_parent)
    if (o == this) throw std::logic_error("SetParent under its own subtree: " + m_name);

  ObjectFrame before;
  // Measured before the detach, because FrameOf walks the old parents.
  if (placement == Placement::KeepWorld) before = FrameOf(*this);
  std::unique_ptr<SceneObject> self = m_parent->DetachChild(*this);
  SceneObject& me = parent.AdoptChild(std::move(self));
  if (placement == Placement::KeepWorld) KeepCanvasPlacement(before, FrameOf(parent), me.m_rect);
}

void SceneObject::MarkQueuedRecursive() {
  m_queuedForDestroy = true;
  // Handles turn null here, although the object stays in the tree until the flush.
  m_life.reset();
  for (auto& child : m_children) child->MarkQueuedRecursive();
}

void SceneObject::Destroy() {
  if (m_queuedForDestroy) return;
  if (!m_scene) {
    // A detached tree (a template) has no frame to wait for.
    if (m_parent) {
      m_parent->DetachChild(*this);  // frees this object: nothing below may touch `this`
    } else {
      PlatformLog::Error("Destroy of a detached root object is ignored: " + m_name);
    }
    return;
  }
  if (!m_parent) {
    PlatformLog::Error("the scene root cannot be destroyed");
    return;
  }
  // Marking the whole subtree makes a later Destroy on a descendant return early. A descendant
  // destroyed before its ancestor is queued as well, and the flush sorts that out by detaching
  // only the topmost one.
  MarkQueuedRecursive();
  m_scene->Enqueue(*this);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : m_children)
    if (!child->m_queuedForDestroy && child->m_name == name) return child.get();
  return nullptr;
}

SceneObject* SceneObject::FindPath(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Empty steps are passed over, so "/A//B/" finds the same object as "A/B". A path with no real
    // step ends where it started and gives null.
    if (!step.empty()) {
      current = current->FindChild(step);
      if (!current) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

namespace {

// Iterative depth-first search: a long list (thousands of log lines) must not deepen the stack.
template <class Match>
SceneObject* FindDepthFirst(SceneObject& start, Match match) {
  if (start.IsQueuedForDestroy()) return nullptr;
  std::vector<SceneObject*> stack{&start};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (match(*o)) return o;
    const auto& children = o->Children();
    // Pushed in reverse so that the first child is popped first: for children A and B, A's whole
    // subtree is searched before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (!(*it)->IsQueuedForDestroy()) stack.push_back(it->get());
  }
  return nullptr;
}

}  // namespace

SceneObject* SceneObject::FindByName(std::string_view name) {
  return FindDepthFirst(*this, [&](const SceneObject& o) { return o.Name() == name; });
}

SceneObject* SceneObject::FindByTag(std::string_view tag) {
  // Untagged objects have an empty tag, so an empty search would match the first of them.
  if (tag.empty()) return nullptr;
  return FindDepthFirst(*this, [&](const SceneObject& o) { return o.Tag() == tag; });
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  component->m_owner = this;
  // Asked once, when the component is attached; the counts do not follow a later change of the
  // answer.
  const bool blocks = component->BlocksPointer();
  m_components.push_back(std::move(component));
  // Remembered nulls may be wrong now that there is one more component, so all lookups go, along
  // with the cached pointer roles.
  m_lookups.clear();
  m_pointerRoles = 0;
  LayoutInterestChanged();
  if (blocks) {
    ++m_ownBlockers;
    AddPointerBlockers(1);
  }
}

std::unique_ptr<SceneObject> SceneObject::CloneInto(CloneMap& map) const {
  auto copy = std::make_unique<SceneObject>(m_name);
  copy->m_tag = m_tag;
  copy->m_active = m_active;
  copy->m_rect = m_rect;
  map.Add(this, copy.get());

  // Attached directly, so the lookups, roles and blocker counts found here carry over.
  copy->m_components.reserve(m_components.size());
  for (const auto& component : m_components) {
    std::unique_ptr<Component> c = component->Clone();
    map.Add(component.get(), c.get());
    c->m_owner = copy.get();
    copy->m_components.push_back(std::move(c));
  }
  // Room for a lookup of each component the copy is asked for later, without growing.
  copy->m_lookups.reserve(m_lookups.size() + m_components.size() + 1);
  for (const ComponentLookup& lookup : m_lookups) {
    void* found = nullptr;
    // A remembered null is copied as null. Its index is the component count at the time of the
    // search, one past the last component, and must not be used to reach into the list.
    if (lookup.found) {
      // The same class at the same index, so the T part sits at the same offset in the copy.
      const auto* from = reinterpret_cast<const unsigned char*>(m_components[lookup.index].get());
      auto* to = reinterpret_cast<unsigned char*>(copy->m_components[lookup.index].get());
      found = to + (static_cast<const unsigned char*>(lookup.found) - from);
    }
    copy->m_lookups.push_back({lookup.type, found, lookup.index});
  }
  copy->m_pointerRoles = m_pointerRoles;
  copy->m_ownBlockers = m_ownBlockers;
  // Starts from the own count rather than the original's subtree total, because queued children
  // are left out of the copy; each copied child adds its share below.
  copy->m_blockersInSubtree = m_ownBlockers;

  copy->m_children.reserve(m_children.size());
  bool subtreeKnown = m_layoutInterest != LayoutInterest::Unknown;
  for (const auto& child : m_children) {
    if (child->m_queuedForDestroy) {
      // The original's answer may rest on the child left out here, so the copy has to work out its
      // own.
      subtreeKnown = false;
      continue;
    }
    std::unique_ptr<SceneObject> childCopy = child->CloneInto(map);
    childCopy->m_parent = copy.get();
    copy->m_blockersInSubtree += childCopy->m_blockersInSubtree;
    subtreeKnown = subtreeKnown && childCopy->m_layoutInterest != LayoutInterest::Unknown;
    copy->m_children.push_back(std::move(childCopy));
  }
  // Known only where the copied subtree is the original's, and then known all the way down.
  if (subtreeKnown) copy->m_layoutInterest = m_layoutInterest;
  return copy;
}

void SceneObject::TellCopiedComponents(const CloneMap& map) {
  // Runs only after CloneInto has finished the whole tree, so the map already holds copies that
  // come later in the order.
  for (auto& c : m_components) c->OnCloned(map);
  for (auto& child : m_children) child->TellCopiedComponents(map);
}

std::unique_ptr<SceneObject> SceneObject::CloneTree() const {
  CloneMap map;
  return CloneWith(map);
}

std::unique_ptr<SceneObject> SceneObject::CloneTree(CopySize& size) const {
  // Opened before anything is copied, so the pieces come from this block. With blockBytes at 0
  // nothing fits and each piece comes from the heap, but the requests are still added up for the
  // next copy.
  SceneBlock::Scope block(size.blockBytes);
  CloneMap map;
  map.Reserve(size.objects, size.components);
  std::unique_ptr<SceneObject> copy = CloneWith(map);
  // Read while the scope is still open. Inside an outer scope this one opened no block and reports
  // 0 bytes.
  size = {block.RequestedBytes(), map.ObjectCount(), map.ComponentCount()};
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CloneWith(CloneMap& map) const {
  std::unique_ptr<SceneObject> copy = CloneInto(map);
  // Every copy exists now, so components can re-point handles at their new neighbours.
  copy->TellCopiedComponents(map);
  return copy;
}

}  // namespace kestrum
