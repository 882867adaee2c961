/*
 * Flattens the scene's object tree into drawing order, or works out one object's entry from its
 * chain of ancestors. Both routes alternate ItemUnder, which applies what the parent hands down to
 * an object, and ForChildren, which turns that item into what its children receive. State flows
 * only from the root downwards, so a parent's item has to be built before its children's.
 */
#include "platform/ui/VisualTree.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

namespace kestrum {
namespace {

ControlLook Combined(ControlLook outer, const Button* button) {
  // An outer Disabled sticks. Otherwise the button's own look wins unless it is Normal, so a
  // Normal button inside a Pressed one shows Pressed.
  if (!button || !button->IsEnabled() || outer == ControlLook::Disabled) return outer;
  const ControlLook own = button->Look();
  return own == ControlLook::Normal ? outer : own;
}

// What a parent hands its children: frame, opacity, look and clip.
struct Inherited {
  ObjectFrame frame = CanvasFrame();
  float alpha = 1;
  ControlLook look = ControlLook::Normal;
  bool clipped = false;
  ScreenRect clip;
};

VisualItem ItemUnder(SceneObject& object, const Inherited& parent, int depth) {
  VisualItem item;
  item.object = &object;
  item.frame = ChildFrame(parent.frame, object.Rect());
  item.rect = item.frame.CanvasRect();
  item.groupAlpha = parent.alpha;
  if (const auto* group = object.GetComponent<CanvasGroup>()) item.groupAlpha *= group->Alpha();
  item.look = Combined(parent.look, object.GetComponent<Button>());
  item.clipped = parent.clipped;
  item.clip = parent.clip;
  item.depth = depth;
  return item;
}

Inherited ForChildren(SceneObject& object, const VisualItem& item) {
  Inherited next{item.frame, item.groupAlpha, item.look, item.clipped, item.clip};
  if (const auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->IsEnabled()) {
    // The scroll list's own item keeps the outer clip; only its descendants are cut to its
    // rectangle.
    next.clip = item.clipped ? item.clip.Intersect(item.rect) : item.rect;
    next.clipped = true;
  }
  return next;
}

struct Collector {
  std::vector<VisualItem>& items;

  void Visit(SceneObject& object, const Inherited& parent, int depth) {
    if (!object.ActiveSelf() || object.IsQueuedForDestroy()) return;
    // The item is reached by index because visiting children appends to the same vector, which may
    // move its storage.
    const size_t index = items.size();
    items.push_back(ItemUnder(object, parent, depth));
    const Inherited next = ForChildren(object, items[index]);
    for (const auto& child : object.Children()) Visit(*child, next, depth + 1);
    items[index].subtreeEnd = items.size();
  }
};

}  // namespace

std::vector<VisualItem> VisualTree::Collect(Scene& scene) {
  Scene::TraversalGuard guard(scene);
  std::vector<VisualItem> items;
  Collector{items}.Visit(scene.Root(), Inherited{}, 0);
  return items;
}

std::optional<VisualItem> VisualTree::ItemOf(SceneObject& object) {
  Scene* scene = object.GetScene();
  if (!scene) return std::nullopt;
  std::vector<SceneObject*> chain;
  for (SceneObject* o = &object; o; o = o->Parent()) {
    if (!o->ActiveSelf() || o->IsQueuedForDestroy()) return std::nullopt;
    chain.push_back(o);
  }
  if (chain.back() != &scene->Root()) return std::nullopt;
  Inherited parent;
  VisualItem item;
  // The chain runs from the object up to the root, so it is walked backwards: with three links, i
  // = 2 is the root at depth 0 and i = 0 the object at depth 2.
  for (size_t i = chain.size(); i-- > 0;) {
    item = ItemUnder(*chain[i], parent, static_cast<int>(chain.size() - 1 - i));
    parent = ForChildren(*chain[i], item);
  }
  return item;
}

}  // namespace kestrum
