#include "platform/ui/VisualTree.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

namespace kestrum {
namespace {

ControlLook Combined(ControlLook outer, const Button* button) {
  if (!button || !button->IsEnabled() || outer == ControlLook::Disabled) return outer;
  const ControlLook own = button->Look();
  return own == ControlLook::Normal ? outer : own;
}

struct Collector {
  std::vector<VisualItem>& items;

  void Visit(SceneObject& object, const ObjectFrame& parentFrame, float parentAlpha, ControlLook parentLook,
             bool clipped, const ScreenRect& clip, int depth) {
    if (!object.ActiveSelf() || object.IsQueuedForDestroy()) return;
    VisualItem item;
    item.object = &object;
    item.frame = ChildFrame(parentFrame, object.Rect());
    item.rect = item.frame.CanvasRect();
    item.groupAlpha = parentAlpha;
    if (const auto* group = object.GetComponent<CanvasGroup>()) item.groupAlpha *= group->Alpha();
    item.look = Combined(parentLook, object.GetComponent<Button>());
    item.clipped = clipped;
    item.clip = clip;
    item.depth = depth;
    const size_t index = items.size();
    items.push_back(item);

    bool childClipped = clipped;
    ScreenRect childClip = clip;
    if (const auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->IsEnabled()) {
      childClip = clipped ? clip.Intersect(item.rect) : item.rect;
      childClipped = true;
    }
    const ObjectFrame frame = item.frame;
    const float alpha = item.groupAlpha;
    const ControlLook look = item.look;
    for (const auto& child : object.Children()) Visit(*child, frame, alpha, look, childClipped, childClip, depth + 1);
    items[index].subtreeEnd = items.size();
  }
};

}  // namespace

std::vector<VisualItem> VisualTree::Collect(Scene& scene) {
  Scene::TraversalGuard guard(scene);
  std::vector<VisualItem> items;
  Collector{items}.Visit(scene.Root(), CanvasFrame(), 1, ControlLook::Normal, false, ScreenRect{}, 0);
  return items;
}

}  // namespace kestrum
