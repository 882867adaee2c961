#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"

namespace kestrum {

void VerticalLayoutGroup::Arrange() {
  SceneObject& self = Owner();
  std::vector<SceneObject*> rows;
  float total = m_padding.top + m_padding.bottom;
  for (const auto& child : self.Children()) {
    if (!child->ActiveSelf() || child->IsQueuedForDestroy()) continue;
    if (!rows.empty()) total += m_spacing;
    total += child->Rect().sizeDelta.y * child->Rect().scale.y;
    rows.push_back(child.get());
  }

  // Height first: the children's anchors depend on it.
  ObjectFrame parentFrame = self.Parent() ? FrameOf(*self.Parent()) : CanvasFrame();
  const RectTransform& rect = self.Rect();
  const float anchorSpan = (rect.anchorMax.y - rect.anchorMin.y) * parentFrame.size.y;
  self.Rect().sizeDelta.y = total - anchorSpan;

  // In this object's frame its top edge is at (1 - pivot.y) * height.
  const float height = total;
  float top = (1 - rect.pivot.y) * height - m_padding.top;
  const float bottomEdge = -rect.pivot.y * height;
  for (SceneObject* row : rows) {
    RectTransform& r = row->Rect();
    const float rowHeight = r.sizeDelta.y * r.scale.y;
    // The row's pivot sits (1 - pivot.y) of its height below its top edge.
    const float pivotY = top - (1 - r.pivot.y) * rowHeight;
    const float anchorY = bottomEdge + (r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y) * height;
    r.anchoredPosition.y = pivotY - anchorY;
    top -= rowHeight + m_spacing;
  }
}

}  // namespace kestrum
