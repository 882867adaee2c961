// The small building blocks the main scene is made of: placing a node in its parent, labels,
// the shared palette and shape pictures, buttons with captions, list rows and text boxes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextLabel.h"

namespace kestrum {
class Button;
class PictureList;
class SceneObject;
}  // namespace kestrum

class SceneParts {
public:
  SceneParts() = delete;

  // --- palette ------------------------------------------------------------------------------------
  static constexpr kestrum::Color kInk = kestrum::Color::Rgba8(46, 42, 38);
  static constexpr kestrum::Color kMutedInk = kestrum::Color::Rgba8(110, 102, 94);
  static constexpr kestrum::Color kPaper = kestrum::Color::Rgba8(250, 246, 240);
  static constexpr kestrum::Color kCard = kestrum::Color::Rgba8(255, 255, 255);
  static constexpr kestrum::Color kTrack = kestrum::Color::Rgba8(232, 227, 220);
  static constexpr kestrum::Color kAccent = kestrum::Color::Rgba8(52, 116, 178);
  static constexpr kestrum::Color kBackdrop = kestrum::Color::Rgba8(12, 18, 28, 150);

  // Shapes of the main scene, by index into Shapes().
  enum Shape {
    kBackgroundShape,
    kCardShape,
    kTrackShape,
    kBarShape,
    kSheetShape,     // the toolbar panels and the main menu
    kRowShape,       // a list row
    kFieldShape,     // an input or drop-down box
    kButtonShape,    // a wide action button
    kCircleShape,    // round close buttons
    kBackdropShape,  // the dimmed backdrop of modal panels
    kClearShape,     // invisible, only catches the pointer
    kDividerShape,
    kPillShape,  // white, fully rounded ends at heights up to 160
  };
  static std::shared_ptr<kestrum::PictureList> Shapes();

  // Anchored at the parent's top-left with its own top-left corner; x right, y down from the top.
  static kestrum::SceneObject& TopLeft(kestrum::SceneObject& parent, const char* name, kestrum::Vec2 position,
                                       kestrum::Vec2 size);
  // Anchor and pivot given; the position is the anchored position (y up).
  static kestrum::SceneObject& Node(kestrum::SceneObject& parent, const char* name, kestrum::Vec2 anchor,
                                    kestrum::Vec2 pivot, kestrum::Vec2 position, kestrum::Vec2 size);
  static void Stretch(kestrum::SceneObject& object);

  static kestrum::TextLabel& Label(kestrum::SceneObject& object, float fontSize, kestrum::FontWeight weight,
                                   const kestrum::Color& color,
                                   kestrum::HorizontalAlign align = kestrum::HorizontalAlign::Left);
  // A child label filling its parent, centred both ways.
  static kestrum::TextLabel& Caption(kestrum::SceneObject& parent, const char* name, float fontSize,
                                     const kestrum::Color& color, const std::string& text);
  // A shape picture and a button on the object; `onClick` may be empty.
  static kestrum::Button& MakeButton(kestrum::SceneObject& object, Shape shape, const kestrum::Color& tint,
                                     std::function<void()> onClick);
  // A row of a panel list: "ItemIcon" (an emoji), "ItemText" and "itemNextArrow".
  static kestrum::SceneObject& ListRow(kestrum::SceneObject& content, const char* name, const char* emoji,
                                       const std::string& text, std::function<void()> onClick);
  // An emoji picture on the object, not catching the pointer.
  static void Emoji(kestrum::SceneObject& object, const char* sequence);
};
