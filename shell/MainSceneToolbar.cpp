// The bottom panel: the age button with its face, animator and cool-down cover, above the toolbar
// with its four panel buttons and the menu button.
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/AgeButtonAnimator.h"
#include "shell/GameManager.h"
#include "shell/MainSceneBuilder.h"
#include "shell/SceneParts.h"

using kestrum::Color;
using kestrum::SceneObject;
using kestrum::Vec2;

namespace {

// Builds the bottom panel and binds its buttons to GameManager, storing the handles through which
// it is controlled later. ToolbarButton makes the five equal slots, and the age button is
// assembled by hand from a pill, a separate face and a cover. Sizes and offsets are tied together
// by hand, so changing one usually means moving its neighbours. The handlers refer to the
// GameManager by reference, and its picture lists and runtime are used during the build.
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kCenter{0.5f, 0.5f};

// A toolbar slot: a round face with its picture and a caption under it.
SceneObject& ToolbarButton(SceneObject& toolbar, const char* name, float x, const char* emoji, const char* caption,
                           std::function<void()> onClick, std::function<void()> onDown, std::function<void()> onUp) {
  // The slot is the touch area and is larger than its picture. From the top, the face takes 10 to
  // 114 and the caption 122 to 166 of the 176 units, which leaves 8 between them.
  SceneObject& button = SceneParts::Node(toolbar, name, {0, 0.5f}, kCenter, {x, 0}, {190, 176});
  kestrum::Button& control = SceneParts::MakeButton(button, SceneParts::kClearShape, Color::White(), std::move(onClick));
  control.on_pointer_down = std::move(onDown);
  control.on_pointer_up = std::move(onUp);
  SceneObject& face = SceneParts::Node(button, "ButtonFace", {0.5f, 1}, {0.5f, 1}, {0, -10}, {104, 104});
  auto& faceImage = face.AddComponent<kestrum::Image>();
  faceImage.SetPicture(SceneParts::Shapes(), SceneParts::kCircleShape);
  faceImage.SetColor(Color::Rgba8(240, 235, 227));
  // The face must not take the touch itself, because the handlers sit on the slot behind it.
  faceImage.SetRaycastTarget(kestrum::RaycastTarget::No);
  SceneObject& icon = SceneParts::Node(face, "ButtonIcon", kCenter, kCenter, {0, 0}, {66, 66});
  SceneParts::Emoji(icon, emoji);
  SceneObject& label = SceneParts::Node(button, "ButtonCaption", {0.5f, 0}, {0.5f, 0}, {0, 10}, {190, 44});
  SceneParts::Label(label, 28, kestrum::FontWeight::Bold, SceneParts::kMutedInk, kestrum::HorizontalAlign::Center)
      .SetText(caption);
  return button;
}

}  // namespace

void MainSceneBuilder::BuildBottomPanel(GameManager& game, SceneObject& canvas) {
  // Its top edge sits at y = 400 above the canvas bottom while shown.
  SceneObject& bottom = SceneParts::Node(canvas, "BottomPanel", kBottom, {0.5f, 1}, {0, GameManager::kBottomPanelShownY},
                                         {1080, 400});
  game.BottomPanel = bottom.GetHandle();

  // Measured from the panel's bottom edge, the toolbar covers 18 to 214 and the age button 225 to
  // 375 of the 400 units. A taller toolbar would run into the age button after 11.
  SceneObject& toolbar = SceneParts::Node(bottom, "Toolbar", kBottom, kBottom, {0, 18}, {1040, 196});
  toolbar.AddComponent<kestrum::Image>().SetPicture(game.ToolbarImages, 2);
  game.Toolbar = toolbar.GetHandle();
  // The four panel buttons share these two handlers, each keeping its own copy. The menu button
  // has a press handler of its own and none for release.
  auto down = [&game] { game.ToolbarButtonMouseDown(); };
  auto up = [&game] { game.ToolbarButtonMouseUp(); };
  // T1's picture follows the hero's situation (T1ButtonImages, set by the screen refresh).
  SceneObject& t1 = ToolbarButton(toolbar, "T1Button", 112, "\xF0\x9F\xA7\x91", "Occupation",
                                  [&game] { game.ShowOccupationPanelOnClick(); }, down, up);
  // Replaces the emoji given above. The icon sits inside ButtonFace, so it is looked up by name
  // and not as a direct child of the slot.
  t1.FindByName("ButtonIcon")->GetComponent<kestrum::Image>()->SetPicture(game.T1ButtonImages, 3);
  game.T1Button = t1.GetHandle();
  // Slot centres are 204 apart, from 112 to 928, with the third at 520, the middle of the 1040
  // wide toolbar. Slots 190 wide leave gaps of 14 and a margin of 17 at both ends.
  game.T2Button = ToolbarButton(toolbar, "T2Button", 316, "\xF0\x9F\x8F\xA0", "Assets",
                                [&game] { game.ShowAssetsPanelOnClick(); }, down, up)
                      .GetHandle();
  game.T3Button = ToolbarButton(toolbar, "T3Button", 520, "\xE2\x9D\xA4\xEF\xB8\x8F", "Relationships",
                                [&game] { game.ShowRelationshipsPanelOnClick(); }, down, up)
                      .GetHandle();
  game.T4Button = ToolbarButton(toolbar, "T4Button", 724, "\xF0\x9F\x8E\xAF", "Activities",
                                [&game] { game.ShowActivitiesPanelOnClick(); }, down, up)
                      .GetHandle();
  SceneObject& menu = ToolbarButton(toolbar, "MenuButton", 928, "\xE2\x9A\x99\xEF\xB8\x8F", "Menu",
                                    [&game] { game.MenuButtonClick(); }, [&game] { game.MenuButtonMouseDown(); }, {});
  game.MenuButton = menu.GetHandle();

  // The age button: a wide pill above the toolbar whose face swims while a new life waits.
  SceneObject& age = SceneParts::Node(bottom, "AgeButton", kBottom, kCenter, {0, 300}, {560, 150});
  auto& ageImage = age.AddComponent<kestrum::Image>();
  ageImage.SetPicture(game.ToolbarImages, 4);
  auto& ageControl = age.AddComponent<kestrum::Button>();
  ageControl.on_click = [&game] { game.AgeButtonClick(); };
  ageControl.on_pointer_down = [&game] { game.AgeButtonMouseDown(); };
  age.AddComponent<AgeButtonAnimator>().Attach(game.GetRuntime());
  // Icon and text hang on this face and not on the button, so they move together when it moves
  // while the pill and its touch area stay still.
  SceneObject& face = SceneParts::Node(age, "AgeButtonFace", kCenter, kCenter, {0, 0}, {520, 130});
  SceneObject& icon = SceneParts::Node(face, "AgeButtonIcon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {96, 96});
  // The order of adding sets the indices: 0 is the age picture and 1 the new life picture. The
  // button starts with 1, which matches its starting text.
  auto faces = std::make_shared<kestrum::PictureList>("AgeButtonIcons");
  faces->Add(kestrum::Picture::EmojiText("age", "\xF0\x9F\x8E\x82"));
  faces->Add(kestrum::Picture::EmojiText("newLife", "\xF0\x9F\x91\xB6"));
  auto& iconImage = icon.AddComponent<kestrum::Image>();
  iconImage.SetPicture(faces, 1);
  iconImage.SetRaycastTarget(kestrum::RaycastTarget::No);
  SceneObject& text = SceneParts::Node(face, "AgeButtonText", {0, 0.5f}, {0, 0.5f}, {156, 0}, {340, 120});
  SceneParts::Label(text, 62, kestrum::FontWeight::Bold, Color::White(), kestrum::HorizontalAlign::Center)
      .SetText("New Life");

  // Dims the button while its cool-down runs; presses still reach the button underneath.
  SceneObject& blocker = SceneParts::Node(bottom, "AgeButtonBlocker", kBottom, kCenter, {0, 300}, {560, 150});
  auto& cover = blocker.AddComponent<kestrum::Image>();
  cover.SetPicture(SceneParts::Shapes(), SceneParts::kPillShape);
  cover.SetColor(Color::White().WithAlpha(0.35f));
  cover.SetRaycastTarget(kestrum::RaycastTarget::No);
  // Starts inactive, so the button is not dimmed before a cool-down has begun.
  blocker.SetActive(false);
  game.AgeButton = age.GetHandle();
  game.AgeButtonBlocker = blocker.GetHandle();
}
