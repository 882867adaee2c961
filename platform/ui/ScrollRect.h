// A vertical scroll list: its own rectangle is the viewport (and the clip rectangle of what it
// shows), its content object moves inside it. Wheel and drag scroll it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {

class SceneObject;

class ScrollRect final : public ClonableComponent<ScrollRect> {
public:
  // The content should be a child of the scroll list, anchored and pivoted at its top.
  void SetContent(SceneObject* content);
  SceneObject* Content() const { return m_content.Get(); }

  // 1 shows the top of the content, 0 its bottom; 1 while the content fits the viewport.
  float NormalizedVerticalPosition() const;
  void SetNormalizedVerticalPosition(float position);
  // Moves the content up by `distance` canvas units (showing what lies further down), clamped.
  void ScrollBy(float distance);

  // Canvas units per wheel notch.
  float WheelStep() const { return m_wheelStep; }
  void SetWheelStep(float step) { m_wheelStep = step; }

  void OnCloned(const CloneMap& map) override;

private:
  // How far the content's top lies above the viewport's top, and the most it can.
  struct Offsets {
    float offset = 0;
    float range = 0;
  };
  Offsets Measure() const;
  void MoveContent(float canvasDelta);

  Handle<SceneObject> m_content;
  float m_wheelStep = 120;
};

}  // namespace kestrum
