// A node of the retained scene: name, tag, active flag, rect transform, components and owned children.
//
// Lifetime rules of the scene:
// - The tree owns its objects; a parent frees its children. Anything else refers to an object or a
//   component through a Handle and tests it before every use. Keep no raw pointer across frames.
// - Destroy() only queues. The object (and its subtree) leaves the tree at the end of the frame
//   tick or of the current event dispatch; from the moment it is queued its handles are null, it
//   is skipped by lookups, takes no input, and its tweens and timers never run again.
// - Closures: a closure stored on a child may capture the parent (the child dies first); anywhere
//   else a closure captures a Handle and returns early when it is null.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneAllocator.h"

namespace kestrum {

class Scene;

// How SetParent treats the object's placement.
enum class Placement {
  KeepLocal,  // the rect transform stays as it is; the object moves with its new parent
  KeepWorld,  // position and scale are recomputed so the object stays where it is on screen
};

class SceneObject {
public:
  using ChildList = std::vector<std::unique_ptr<SceneObject>, SceneAllocator<std::unique_ptr<SceneObject>>>;
  using ComponentList = std::vector<std::unique_ptr<Component>, SceneAllocator<std::unique_ptr<Component>>>;

  explicit SceneObject(std::string name = "GameObject");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  // A copied template's objects share one block of storage (SceneBlock).
  static void* operator new(size_t bytes) { return SceneBlock::Allocate(bytes); }
  static void operator delete(void* object) noexcept { SceneBlock::Free(object); }

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // Empty when untagged.
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  // Unique for the run; never reused.
  uint64_t Id() const { return m_id; }

  bool ActiveSelf() const { return m_active; }
  void SetActive(bool active) { m_active = active; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const;
  bool IsQueuedForDestroy() const { return m_queuedForDestroy; }

  RectTransform& Rect() { return m_rect; }
  const RectTransform& Rect() const { return m_rect; }

  // --- tree ------------------------------------------------------------------------------------
  SceneObject* Parent() const { return m_parent; }
  const ChildList& Children() const { return m_children; }
  size_t ChildCount() const { return m_children.size(); }
  SceneObject& Child(size_t index) const { return *m_children.at(index); }
  // The scene this object belongs to; null for a detached tree (a template).
  Scene* GetScene() const { return m_scene; }

  // A new last child.
  SceneObject& AddChild(std::string name);
  // Takes ownership of a detached tree as the new last child.
  SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
  // Moves this object to the end of `parent`'s children. Refused (std::logic_error) for the scene
  // root, for a move under the object's own subtree, during a traversal, or for a queued object.
  void SetParent(SceneObject& parent, Placement placement);

  // Queues this object and its subtree for removal (see the lifetime rules above). Queuing twice is
  // harmless. The scene root cannot be destroyed; an object of a detached tree is removed at once.
  void Destroy();

  // --- lookups (queued objects are skipped; inactive ones are found) ---------------------------
  // A direct child by name, the first one in order.
  SceneObject* FindChild(std::string_view name) const;
  // A descendant by child path, e.g. "ModalBackDrop/ScenarioPanel"; each step is a direct child.
  SceneObject* FindPath(std::string_view path) const;
  // The first object of this subtree (this one included) with that name, depth first.
  SceneObject* FindByName(std::string_view name);
  // The first object of this subtree (this one included) with that tag, depth first.
  SceneObject* FindByTag(std::string_view tag);

  // --- components ------------------------------------------------------------------------------
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }
  // The first component that is a T, or null. Components are only ever added, so each answer is
  // remembered per type until the next AddComponent: the layout pass, the renderer and the event
  // dispatcher ask every object for the same few types on every frame.
  template <class T>
  T* GetComponent() const {
    const void* key = ComponentTypeKey<T>();
    for (const ComponentLookup& lookup : m_lookups)
      if (lookup.type == key) return static_cast<T*>(lookup.found);
    T* typed = nullptr;
    uint32_t index = 0;
    for (; index < m_components.size(); ++index) {
      Component* c = m_components[index].get();
      if constexpr (std::is_final_v<T>) {
        // Only a T itself is a T: its type decides, without a cast's search of the hierarchy.
        if (typeid(*c) == typeid(T)) {
          typed = static_cast<T*>(c);
          break;
        }
      } else if ((typed = dynamic_cast<T*>(c))) {
        break;
      }
    }
    m_lookups.push_back({key, typed, index});
    return typed;
  }
  const ComponentList& Components() const { return m_components; }

  // --- handles ---------------------------------------------------------------------------------
  Handle<SceneObject> GetHandle() { return Handle<SceneObject>(this); }
  // Null once the object is queued for destroy.
  const std::shared_ptr<kestrum::LifeToken>& LifeToken() const { return m_life; }

  // What a copy of a tree took: the size of the next copy of the same tree.
  struct CopySize {
    size_t blockBytes = 0;
    size_t objects = 0;
    size_t components = 0;
  };
  // A deep copy of this subtree as a detached tree: names, tags, flags, transforms, and every
  // component cloned and then told about the copy (Component::OnCloned). The copy starts with
  // what the original has found out about itself (its component lookups, layout interest,
  // pointer roles and blockers). With a size, the copy is carved from one block of that many
  // bytes (SceneBlock; none: measure), and the size becomes what this copy took.
  std::unique_ptr<SceneObject> CloneTree() const;
  std::unique_ptr<SceneObject> CloneTree(CopySize& size) const;

  // --- layout ----------------------------------------------------------------------------------
  // Whether a component of this subtree, active or not, takes part in layout. Remembered until
  // a component is added, a child arrives or a component's answer changes anywhere beneath.
  bool SubtreeTakesPartInLayout() const;
  // Forgets the answer here and above.
  void LayoutInterestChanged();

  // --- pointer dispatch ------------------------------------------------------------------------
  // Components that block the pointer (Component::BlocksPointer) in this subtree, this object
  // included, active or not and queued or not: none means no search for a blocker need enter it.
  uint32_t PointerBlockersInSubtree() const { return m_blockersInSubtree; }
  bool CarriesPointerBlocker() const { return m_ownBlockers > 0; }
  // A cache the event dispatcher keeps here: the roles this object's components play for the
  // pointer, in the dispatcher's own bits, or 0 before it has looked. Forgotten when a component is
  // added, so a cached answer always describes the components the object has.
  uint8_t CachedPointerRoles() const { return m_pointerRoles; }
  void CachePointerRoles(uint8_t roles) const { m_pointerRoles = roles; }

private:
  friend class Scene;

  // One address per component type, the same in every translation unit.
  template <class T>
  static const void* ComponentTypeKey() {
    static const char key = 0;
    return &key;
  }
  struct ComponentLookup {
    const void* type;
    void* found;     // already a T*, or null
    uint32_t index;  // of the component found, in m_components
  };

  void AttachComponent(std::unique_ptr<Component> component);
  void SetSceneRecursive(Scene* scene);
  void MarkQueuedRecursive();
  void CheckTreeChangeAllowed() const;
  // Adds `delta` to the blocker counts of this object and every ancestor.
  void AddPointerBlockers(int64_t delta);
  std::unique_ptr<SceneObject> CloneInto(class CloneMap& map) const;
  std::unique_ptr<SceneObject> CloneWith(class CloneMap& map) const;
  void TellCopiedComponents(const class CloneMap& map);
  std::unique_ptr<SceneObject> DetachChild(SceneObject& child);

  std::string m_name;
  std::string m_tag;
  uint64_t m_id;
  bool m_active = true;
  bool m_queuedForDestroy = false;
  RectTransform m_rect;
  SceneObject* m_parent = nullptr;
  Scene* m_scene = nullptr;
  ChildList m_children;
  ComponentList m_components;
  mutable std::vector<ComponentLookup, SceneAllocator<ComponentLookup>> m_lookups;
  enum class LayoutInterest : uint8_t { Unknown, None, Some };
  // Unknown here means unknown on every ancestor too, so forgetting can stop at the first Unknown.
  mutable LayoutInterest m_layoutInterest = LayoutInterest::Unknown;
  mutable uint8_t m_pointerRoles = 0;
  uint16_t m_ownBlockers = 0;
  uint32_t m_blockersInSubtree = 0;
  std::shared_ptr<kestrum::LifeToken> m_life;
};

}  // namespace kestrum
