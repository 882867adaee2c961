// An opacity for a whole subtree: what a panel fades with.
#pragma once

#include "platform/scene/Component.h"

namespace kestrum {

class SceneObject;

class CanvasGroup final : public ClonableComponent<CanvasGroup> {
public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }

private:
  float m_alpha = 1;
};

// The product of the canvas-group alphas of `object` and all its ancestors.
float EffectiveGroupAlpha(const SceneObject& object);

}  // namespace kestrum
