/*
 * Turns the rect transforms along a parent chain into frames on the reference canvas, and back
 * again. FrameOf collects the chain up to the root, then folds it down through ChildFrame from
 * CanvasFrame; size and visible rectangle are read off the result. KeepCanvasPlacement runs the
 * same anchor arithmetic backwards, so a change to ChildFrame must be mirrored there.
 */
#include "platform/scene/SceneGeometry.h"

#include <cmath>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace kestrum {

ScreenRect ObjectFrame::CanvasRect() const {
  const Vec2 a = toCanvas.Apply(Vec2{-pivot.x * size.x, -pivot.y * size.y});
  const Vec2 b = toCanvas.Apply(Vec2{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
  // A negative scale swaps the corners, hence min and fabs: width 100, pivot 0.5, scale -2 and
  // offset 540 give a.x 640 and b.x 440, so x is 440 and the width 200.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

ObjectFrame CanvasFrame() { return ObjectFrame{Affine2{}, kReferenceCanvasSize, Vec2{0, 0}}; }

namespace {

struct AnchorSpan {
  Vec2 min;
  Vec2 max;
};

AnchorSpan AnchorsInParent(const ObjectFrame& parent, const RectTransform& rect) {
  const Vec2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
  return {parentMin + rect.anchorMin * parent.size, parentMin + rect.anchorMax * parent.size};
}

}  // namespace

ObjectFrame ChildFrame(const ObjectFrame& parent, const RectTransform& rect) {
  const AnchorSpan anchors = AnchorsInParent(parent, rect);
  const Vec2 span = anchors.max - anchors.min;
  const Vec2 pivotInParent = anchors.min + span * rect.pivot + rect.anchoredPosition;
  ObjectFrame frame;
  frame.size = span + rect.sizeDelta;
  frame.pivot = rect.pivot;
  frame.toCanvas.offset = parent.toCanvas.Apply(pivotInParent);
  frame.toCanvas.scale = parent.toCanvas.scale * rect.scale;
  return frame;
}

ObjectFrame FrameOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
  ObjectFrame frame = CanvasFrame();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = ChildFrame(frame, (*it)->Rect());
  return frame;
}

Vec2 RectSize(const SceneObject& object) { return FrameOf(object).size; }

ScreenRect CanvasRect(const SceneObject& object) { return FrameOf(object).CanvasRect(); }

void KeepCanvasPlacement(const ObjectFrame& currentFrame, const ObjectFrame& parentFrame, RectTransform& rect) {
  const Affine2& parent = parentFrame.toCanvas;
  // A parent scale of 0 has no inverse: the local scale then keeps its old value and the pivot
  // lands at 0 in the parent.
  auto divide = [](float a, float b, float fallback) { return b == 0 ? fallback : a / b; };
  rect.scale = {divide(currentFrame.toCanvas.scale.x, parent.scale.x, rect.scale.x),
                divide(currentFrame.toCanvas.scale.y, parent.scale.y, rect.scale.y)};
  const Vec2 pivotCanvas = currentFrame.toCanvas.offset;
  const Vec2 pivotInParent{divide(pivotCanvas.x - parent.offset.x, parent.scale.x, 0),
                           divide(pivotCanvas.y - parent.offset.y, parent.scale.y, 0)};
  const AnchorSpan anchors = AnchorsInParent(parentFrame, rect);
  // Solves ChildFrame's pivotInParent for the position. sizeDelta is left alone, so an object with
  // anchors apart may still change size.
  rect.anchoredPosition = pivotInParent - (anchors.min + (anchors.max - anchors.min) * rect.pivot);
}

}  // namespace kestrum
