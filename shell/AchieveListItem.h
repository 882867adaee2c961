// A row of the achievements list: the achievement's icon, title and description, and a check mark
// when it is complete. Open achievements are greyed out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace kestrum {
class Image;
class SceneObject;
class TextLabel;
}  // namespace kestrum

class AchieveListItem final : public kestrum::ClonableComponent<AchieveListItem> {
public:
  kestrum::Handle<kestrum::SceneObject> CompleteCheck;
  kestrum::Handle<kestrum::TextLabel> Title;
  kestrum::Handle<kestrum::TextLabel> Description;
  // Its grey-out marks an open achievement.
  kestrum::Handle<kestrum::Image> Icon;
  const kestrum::Color m_ColorBlue = kestrum::Color::Rgba8(51, 94, 128, 255);
  const kestrum::Color m_ColorGrey = kestrum::Color::Rgba8(168, 168, 168, 255);

  // A completed achievement: blue labels, the check mark, the icon in colour.
  void Enable();
  // An open achievement: grey labels, no check mark, the icon greyed out.
  void Disable();

  void OnCloned(const kestrum::CloneMap& map) override;

private:
  void Show(const kestrum::Color& labels, bool complete);
};
