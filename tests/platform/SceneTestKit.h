// Small builders shared by the platform tests: place objects on the canvas and add controls.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace kestrum::test {

// Centre-anchored at `center` (canvas units, (540, 960) is the middle of the canvas when the parent
// is the root) with the given size.
inline SceneObject& Place(SceneObject& object, Vec2 center, Vec2 size) {
  RectTransform& rect = object.Rect();
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = center - Vec2{540, 960};
  rect.sizeDelta = size;
  return object;
}

// Fills its parent.
inline SceneObject& Stretch(SceneObject& object) {
  RectTransform& rect = object.Rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
  return object;
}

// A button with a picture behind it that counts its clicks.
inline Button& AddButton(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size, int* clicks) {
  SceneObject& object = Place(parent.AddChild(name), center, size);
  object.AddComponent<Image>();
  auto& button = object.AddComponent<Button>();
  if (clicks) button.on_click = [clicks] { ++*clicks; };
  return button;
}

}  // namespace kestrum::test
