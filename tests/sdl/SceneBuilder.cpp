/*
 * Builds small scenes from canvas rectangles. PlaceAt sets the transform, and the other object
 * builders go through it before adding their components. Pictures are shared between images and
 * chosen by index, so the list and its index constants must agree.
 */
#include "tests/sdl/SceneBuilder.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace kestrum::sdltest {

SceneObject& PlaceAt(SceneObject& parent, const std::string& name, float x, float y, float w, float h) {
  SceneObject& object = parent.AddChild(name);
  RectTransform& rect = object.Rect();
  // Coinciding anchors make sizeDelta the full size, and the zero pivot makes anchoredPosition the
  // bottom-left corner.
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {x, y};
  rect.sizeDelta = {w, h};
  return object;
}

std::shared_ptr<PictureList> TestPictures(const std::string& emoji) {
  auto list = std::make_shared<PictureList>("TestPictures");
  // The order of the Add calls fixes the indices kWhiteRect, kRoundedRect and kEmoji.
  list->Add(Picture::SolidShape("White", Color::White()));
  list->Add(Picture::SolidShape("Rounded", Color::White(), 30));
  list->Add(Picture::EmojiText("Emoji", emoji));
  return list;
}

SceneObject& ScrollList(SceneObject& parent, const std::string& name, float x, float y, float w, float h,
                        float contentHeight) {
  SceneObject& list = PlaceAt(parent, name, x, y, w, h);
  auto& scroll = list.AddComponent<ScrollRect>();
  SceneObject& content = list.AddChild("Content");
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().pivot = {0.5f, 1};
  // With anchors across the list's full width, a zero x keeps the content as wide as the list.
  content.Rect().sizeDelta = {0, contentHeight};
  scroll.SetContent(&content);
  return content;
}

SceneObject& ColorRect(SceneObject& parent, const std::string& name, float x, float y, float w, float h, Color color,
                       const std::shared_ptr<PictureList>& pictures) {
  SceneObject& object = PlaceAt(parent, name, x, y, w, h);
  auto& image = object.AddComponent<Image>();
  image.SetPicture(pictures, kWhiteRect);
  image.SetColor(color);
  return object;
}

}  // namespace kestrum::sdltest
