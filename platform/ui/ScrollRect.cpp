/*
 * Scrolls by moving the content's anchored position, with no stored scroll value. Reading and
 * setting the position both start from Measure, which compares the canvas rectangles of viewport
 * and content, so movement from elsewhere is taken into account.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"

namespace kestrum {

void ScrollRect::SetContent(SceneObject* content) { m_content = Handle<SceneObject>(content); }

void ScrollRect::OnCloned(const CloneMap& map) { m_content = map.Remap(m_content); }

ScrollRect::Offsets ScrollRect::Measure() const {
  SceneObject* content = m_content.Get();
  if (!content) return {};
  const ScreenRect viewport = CanvasRect(Owner());
  const ScreenRect rect = CanvasRect(*content);
  return {rect.Top() - viewport.Top(), std::max(0.0f, rect.height - viewport.height)};
}

float ScrollRect::NormalizedVerticalPosition() const {
  const Offsets o = Measure();
  if (o.range <= 0) return 1;
  return 1 - std::clamp(o.offset / o.range, 0.0f, 1.0f);
}

void ScrollRect::MoveContent(float canvasDelta) {
  SceneObject* content = m_content.Get();
  if (!content || !content->Parent() || canvasDelta == 0) return;
  const float parentScale = FrameOf(*content->Parent()).toCanvas.scale.y;
  // The anchored position is in the parent's units: at a scale of 2, 30 canvas units become 15. A
  // scale of zero has no such conversion.
  if (parentScale == 0) return;
  content->Rect().anchoredPosition.y += canvasDelta / parentScale;
}

void ScrollRect::SetNormalizedVerticalPosition(float position) {
  const Offsets o = Measure();
  // Position 1 is the top, hence the reversal: with a range of 600, 0.25 asks for an offset of
  // 0.75 * 600 = 450.
  const float wanted = (1 - std::clamp(position, 0.0f, 1.0f)) * o.range;
  MoveContent(wanted - o.offset);
}

void ScrollRect::ScrollBy(float distance) {
  const Offsets o = Measure();
  const float wanted = std::clamp(o.offset + distance, 0.0f, o.range);
  MoveContent(wanted - o.offset);
}

}  // namespace kestrum
