// Small operations on the scroll lists of the panels.
#pragma once

namespace kestrum {
class SceneObject;
class ScrollRect;
}  // namespace kestrum

class ScrollRectExtensions {
public:
  ScrollRectExtensions() = delete;

  // Normalised position (0, 1): the top of the content.
  static void ScrollToTop(kestrum::ScrollRect& scrollRect);
  // The scroll list of a panel list ("ItemListScroll..."): the list's own, or that of its child
  // "ItemScroll", which sits under the list's title. Null when it has none.
  static kestrum::ScrollRect* ListScroll(kestrum::SceneObject& list);
};
