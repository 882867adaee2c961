// The scene as the screen shows it: every active object in drawing order (parents before children,
// earlier siblings beneath later ones) with its canvas rectangle, opacity, clip rectangle and the look
// of the buttons that hold it. The
// back end draws from this list and the event dispatcher hit-tests against it.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Button.h"

namespace kestrum {

class Scene;
class SceneObject;

struct VisualItem {
  SceneObject* object = nullptr;
  ObjectFrame frame;
  ScreenRect rect;         // visible rectangle in canvas units
  float groupAlpha = 1;    // product of the canvas groups from the root down to this object; the drawn
                           // opacity is this times the image's or label's own colour alpha
  bool clipped = false;    // inside a scroll list
  ScreenRect clip;         // when clipped: the intersection of the enclosing scroll lists' viewports
  ControlLook look = ControlLook::Normal;  // of the buttons from the root down to this object: disabled
                                          // when any is, else pressed when any is
  size_t subtreeEnd = 0;   // index one past this object's last descendant in the list
  int depth = 0;

  bool Shows(Vec2 p) const { return rect.Contains(p) && (!clipped || clip.Contains(p)); }
};

class VisualTree {
public:
  // Pointers in the list are valid until the tree next changes; use the list within one call.
  static std::vector<VisualItem> Collect(Scene& scene);
  // One object's item as Collect would give it, from its ancestors alone (subtreeEnd is left 0);
  // nothing when it or an ancestor is inactive or queued, or it is not in a scene.
  static std::optional<VisualItem> ItemOf(SceneObject& object);
};

}  // namespace kestrum
