/*
 * Walks from the object up to the root, so nested groups of 0.5 and 0.5 give 0.25.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/SceneObject.h"

namespace kestrum {

float EffectiveGroupAlpha(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
  return alpha;
}

}  // namespace kestrum
