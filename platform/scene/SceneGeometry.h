// Where scene objects land on the reference canvas: each object's frame (local-to-canvas mapping
// and size) worked out from anchors, pivot, position and scale down the parent chain.
#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/scene/Vec2.h"

namespace kestrum {

class SceneObject;

// Scale-then-translate; the scene has no rotation.
struct Affine2 {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};

  Vec2 Apply(Vec2 p) const { return offset + scale * p; }
};

// An object's own coordinate frame: its pivot is the origin, its rectangle spans
// [-pivot * size, (1 - pivot) * size], and `toCanvas` maps that frame onto the canvas.
struct ObjectFrame {
  Affine2 toCanvas;
  Vec2 size{0, 0};
  Vec2 pivot{0, 0};

  // The visible rectangle in canvas units, after anchors, pivot and every scale on the way.
  ScreenRect CanvasRect() const;
};

// The frame of the whole canvas, the virtual parent of a scene root or a template root.
ObjectFrame CanvasFrame();
// A child's frame from its parent's frame and its own rect transform.
ObjectFrame ChildFrame(const ObjectFrame& parent, const RectTransform& rect);
// The frame of `object`, walking up its parents (O(depth)).
ObjectFrame FrameOf(const SceneObject& object);

// The object's size after anchors (before scale).
Vec2 RectSize(const SceneObject& object);
// The object's visible rectangle on the canvas.
ScreenRect CanvasRect(const SceneObject& object);

// Rewrites `rect` so that, placed in `parentFrame`, the object keeps the canvas position of its
// pivot and its canvas scale that it has in `currentFrame`.
void KeepCanvasPlacement(const ObjectFrame& currentFrame, const ObjectFrame& parentFrame, RectTransform& rect);

}  // namespace kestrum
