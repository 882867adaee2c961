// The building blocks of the main scene.
#include "shell/SceneParts.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureList.h"

using kestrum::Color;
using kestrum::SceneObject;
using kestrum::Vec2;

// The list is built on the first call and every later call returns the same one. Its pictures are
// found by index, so the order of the Add calls must match the Shape enum: "Background" is added
// first and is kBackgroundShape, 0, and "Pill" is added last and is kPillShape, 12. A shape added
// in the middle of only one of the two shifts every picture after it.
std::shared_ptr<kestrum::PictureList> SceneParts::Shapes() {
  static const std::shared_ptr<kestrum::PictureList> shapes = [] {
    auto list = std::make_shared<kestrum::PictureList>("MainSceneShapes");
    list->Add(kestrum::Picture::SolidShape("Background", kPaper));
    list->Add(kestrum::Picture::SolidShape("Card", kCard, 36));
    list->Add(kestrum::Picture::SolidShape("Track", kTrack, 16));
    list->Add(kestrum::Picture::SolidShape("Bar", Color::White(), 16));
    list->Add(kestrum::Picture::SolidShape("Sheet", Color::Rgba8(253, 251, 247), 44));
    list->Add(kestrum::Picture::SolidShape("Row", kCard, 28));
    list->Add(kestrum::Picture::SolidShape("Field", Color::Rgba8(243, 241, 238), 28));
    list->Add(kestrum::Picture::SolidShape("Button", Color::White(), 44));
    list->Add(kestrum::Picture::SolidShape("Circle", Color::White(), 60));
    list->Add(kestrum::Picture::SolidShape("Backdrop", Color::White()));
    list->Add(kestrum::Picture::SolidShape("Clear", Color::Rgba8(0, 0, 0, 0)));
    list->Add(kestrum::Picture::SolidShape("Divider", Color::Rgba8(232, 227, 220)));
    list->Add(kestrum::Picture::SolidShape("Pill", Color::White(), 80));
    return list;
  }();
  return shapes;
}

// The caller counts y downwards while an anchored position counts it upwards, hence the minus
// sign: {20, 30} is stored as {20, -30}, 30 units below the parent's top edge.
SceneObject& SceneParts::TopLeft(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
  return Node(parent, name, {0, 1}, {0, 1}, {position.x, -position.y}, size);
}

SceneObject& SceneParts::Node(SceneObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position,
                              Vec2 size) {
  SceneObject& object = parent.AddChild(name);
  kestrum::RectTransform& rect = object.Rect();
  // With both anchors on the same point the sizeDelta is the node's size itself and does not
  // depend on the parent's size.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

// With the anchors on opposite corners of the parent the sizeDelta is what is added to the
// parent's size, so zero makes the object exactly as large as its parent, also when the parent is
// resized later.
void SceneParts::Stretch(SceneObject& object) {
  kestrum::RectTransform& rect = object.Rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
}

// Adds the label without a text; the caller sets it through the returned reference. The vertical
// alignment is fixed to the middle, so only the horizontal one is a choice.
kestrum::TextLabel& SceneParts::Label(SceneObject& object, float fontSize, kestrum::FontWeight weight, const Color& color,
                                      kestrum::HorizontalAlign align) {
  auto& label = object.AddComponent<kestrum::TextLabel>();
  label.SetWeight(weight);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetHorizontalAlign(align);
  label.SetVerticalAlign(kestrum::VerticalAlign::Middle);
  return label;
}

kestrum::TextLabel& SceneParts::Caption(SceneObject& parent, const char* name, float fontSize, const Color& color,
                                        const std::string& text) {
  // The text gets an object of its own, so that the parent can carry the picture and the button
  // while the caption fills it.
  SceneObject& caption = parent.AddChild(name);
  Stretch(caption);
  kestrum::TextLabel& label = Label(caption, fontSize, kestrum::FontWeight::Bold, color, kestrum::HorizontalAlign::Center);
  label.SetText(text);
  return label;
}

// The returned button is there for settings beyond the click, such as the back key of the test
// ad's close button.
kestrum::Button& SceneParts::MakeButton(SceneObject& object, Shape shape, const Color& tint,
                                        std::function<void()> onClick) {
  auto& image = object.AddComponent<kestrum::Image>();
  image.SetPicture(Shapes(), shape);
  image.SetColor(tint);
  auto& button = object.AddComponent<kestrum::Button>();
  button.on_click = std::move(onClick);
  return button;
}

// Each call makes a list of its own holding a single picture, which is why the index is always 0.
// The pointer passes through the picture, so a press on a row's icon still counts for the row.
void SceneParts::Emoji(SceneObject& object, const char* sequence) {
  auto list = std::make_shared<kestrum::PictureList>(std::string("emoji:") + sequence);
  list->Add(kestrum::Picture::EmojiText(sequence, sequence));
  auto& image = object.AddComponent<kestrum::Image>();
  image.SetPicture(list, 0);
  image.SetRaycastTarget(kestrum::RaycastTarget::No);
}

SceneObject& SceneParts::ListRow(SceneObject& content, const char* name, const char* emoji, const std::string& text,
                                 std::function<void()> onClick) {
  // Rows are laid out by the content's vertical layout; 720 wide in a list of 800.
  SceneObject& row = Node(content, name, {0.5f, 1}, {0.5f, 1}, {0, 0}, {720, 118});
  // The whole row is the button; the icon, text and arrow are children placed on top of it.
  MakeButton(row, kRowShape, kCard, std::move(onClick));
  SceneObject& icon = Node(row, "ItemIcon", {0, 0.5f}, {0, 0.5f}, {26, 0}, {76, 76});
  Emoji(icon, emoji);
  // The parts leave gaps of 24 along the row's 720: the icon covers 26 to 102, the text 126 to 626
  // and the arrow 650 to 694. A wider text would run into the arrow.
  SceneObject& label = Node(row, "ItemText", {0, 0.5f}, {0, 0.5f}, {126, 0}, {500, 90});
  Label(label, 42, kestrum::FontWeight::Bold, Color::Rgba8(39, 89, 125)).SetText(text);
  SceneObject& arrow = Node(row, "itemNextArrow", {1, 0.5f}, {1, 0.5f}, {-26, 0}, {44, 70});
  Label(arrow, 48, kestrum::FontWeight::Bold, kMutedInk, kestrum::HorizontalAlign::Center).SetText("\xE2\x80\xBA");
  return row;
}
