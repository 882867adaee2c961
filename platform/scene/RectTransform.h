// Placement of a scene object inside its parent's rectangle, as anchors, pivot, position and size.
#pragma once

#include "platform/scene/Vec2.h"

namespace kestrum {

// The object's pivot sits at `anchoredPosition` from its anchor reference point (the point between
// `anchorMin` and `anchorMax` picked by the pivot). With both anchors equal `sizeDelta` is the size;
// with anchors apart it is what the object adds to the span between them. `scale` scales the object
// and its children about the pivot.
struct RectTransform {
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 scale{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
};

// The reference canvas every scene is laid out on.
inline constexpr Vec2 kReferenceCanvasSize{1080, 1920};

}  // namespace kestrum
