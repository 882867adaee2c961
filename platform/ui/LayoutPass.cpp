/*
 * Walks a scene subtree depth first, carrying frames down and fitting sizes on the way back up.
 * Each visited object's frame is worked out from its parent's before its children are visited;
 * afterwards its own label is fitted and its group arranged. Inactive objects, those queued for
 * destruction and subtrees without layout are skipped, and an enabled virtual list ends the
 * descent. Both Run overloads share this walk and differ in where the parent's frame comes from.
 */
#include "platform/ui/LayoutPass.h"

#include <limits>
#include <optional>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/VirtualList.h"

namespace kestrum {
namespace {

void FitLabel(SceneObject& object, TextLabel& label, const ObjectFrame& parentFrame, const ObjectFrame& frame,
              const TextMeasurer& measurer) {
  RectTransform& rect = object.Rect();
  if (label.Fit() == LabelFit::WidthAndHeight) {
    const TextExtent extent = label.Measure(measurer, std::numeric_limits<float>::max());
    // sizeDelta adds to the span the anchors already give, so that span is taken off first. With
    // anchors 0 to 1 in a parent 800 wide, a text 300 wide gives 300 - 800 = -500.
    rect.sizeDelta.x = extent.width - (rect.anchorMax.x - rect.anchorMin.x) * parentFrame.size.x;
    rect.sizeDelta.y = extent.height - (rect.anchorMax.y - rect.anchorMin.y) * parentFrame.size.y;
  } else if (label.Fit() == LabelFit::Height) {
    const TextExtent extent = label.Measure(measurer, frame.size.x);
    rect.sizeDelta.y = extent.height - (rect.anchorMax.y - rect.anchorMin.y) * parentFrame.size.y;
  }
}

void Visit(SceneObject& object, const ObjectFrame& parentFrame, const TextMeasurer& measurer) {
  if (!object.ActiveSelf() || object.IsQueuedForDestroy()) return;
  // Nothing beneath has layout: no label to fit, no group to stack.
  if (!object.SubtreeTakesPartInLayout()) return;
  // A virtual list lays out the few rows it shows itself; its idle objects need nothing.
  if (auto* list = object.GetComponent<VirtualList>(); list && list->IsEnabled()) {
    list->Arrange(parentFrame, measurer);
    return;
  }
  const ObjectFrame frame = ChildFrame(parentFrame, object.Rect());
  for (const auto& child : object.Children()) Visit(*child, frame, measurer);
  if (auto* label = object.GetComponent<TextLabel>(); label && label->IsEnabled())
    FitLabel(object, *label, parentFrame, frame, measurer);
  if (auto* group = object.GetComponent<VerticalLayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

}  // namespace

void LayoutPass::Run(SceneObject& root, const TextMeasurer& measurer) {
  Run(root, root.Parent() ? FrameOf(*root.Parent()) : CanvasFrame(), measurer);
}

void LayoutPass::Run(SceneObject& root, const ObjectFrame& parentFrame, const TextMeasurer& measurer) {
  // Held until the walk returns; a root that belongs to no scene is laid out without a guard.
  std::optional<Scene::TraversalGuard> guard;
  if (Scene* scene = root.GetScene()) guard.emplace(*scene);
  Visit(root, parentFrame, measurer);
}

}  // namespace kestrum
