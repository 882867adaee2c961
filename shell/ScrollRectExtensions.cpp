// Scrolling a panel list to its top.
#include "shell/ScrollRectExtensions.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"

void ScrollRectExtensions::ScrollToTop(kestrum::ScrollRect& scrollRect) { scrollRect.SetNormalizedVerticalPosition(1); }

// The list's own scroll component wins, and the child is looked up only without one. A child that
// lacks the component gives null just like a missing child.
kestrum::ScrollRect* ScrollRectExtensions::ListScroll(kestrum::SceneObject& list) {
  if (auto* own = list.GetComponent<kestrum::ScrollRect>()) return own;
  kestrum::SceneObject* child = list.FindChild("ItemScroll");
  return child ? child->GetComponent<kestrum::ScrollRect>() : nullptr;
}
