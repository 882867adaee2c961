// The row templates of the panel lists.
#include "shell/ListRowTemplates.h"

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"
#include "shell/ListItemGeneral.h"
#include "shell/ListItemWithPrice.h"
#include "shell/SceneParts.h"

using kestrum::Color;
using kestrum::SceneObject;
using kestrum::TextLabel;

namespace {

// Builds the list rows as templates outside the scene and stores them in three fields of the
// controller. Build chooses the colours, GeneralRow and PricedRow lay out one kind of row apiece,
// and both start from RowRoot, which sets the size and turns the whole row into a button. Small
// helpers hang the picture and the labels under that root, and handles to them go into the row's
// item component, which is how it reaches its widgets. The controller's colours are read during
// Build, so they have to be set before it runs.
constexpr float kRowWidth = 720;
constexpr float kGeneralRowHeight = 118;
constexpr float kPricedRowHeight = 140;
// The picture starts at 26 and is 76 wide, so it ends at 102 and leaves a gap of 24 before the
// texts.
constexpr float kTextX = 126;
constexpr kestrum::Vec2 kLeftMiddle{0, 0.5f};
constexpr kestrum::Vec2 kRightMiddle{1, 0.5f};

SceneObject& RowRoot(kestrum::Template& rowTemplate, float height, const Color& tint) {
  SceneObject& row = rowTemplate.Root();
  // Anchors and pivot sit at the top centre, so a row hangs down from its parent's top edge and
  // its position gives its top, not its middle.
  row.Rect().anchorMin = row.Rect().anchorMax = {0.5f, 1};
  row.Rect().pivot = {0.5f, 1};
  row.Rect().sizeDelta = {kRowWidth, height};
  SceneParts::MakeButton(row, SceneParts::kRowShape, tint, {});
  return row;
}

kestrum::Image& Icon(SceneObject& row) {
  SceneObject& icon = SceneParts::Node(row, "ItemIcon", kLeftMiddle, kLeftMiddle, {26, 0}, {76, 76});
  auto& image = icon.AddComponent<kestrum::Image>();
  // The picture covers part of the row's button; keeping it out of raycasts lets a tap there reach
  // the row.
  image.SetRaycastTarget(kestrum::RaycastTarget::No);
  return image;
}

TextLabel& Text(SceneObject& row, const char* name, kestrum::Vec2 position, kestrum::Vec2 size,
                float fontSize, kestrum::FontWeight weight, const Color& color,
                kestrum::HorizontalAlign align = kestrum::HorizontalAlign::Left) {
  SceneObject& object = SceneParts::Node(row, name, kLeftMiddle, kLeftMiddle, position, size);
  return SceneParts::Label(object, fontSize, weight, color, align);
}

// Shown by the dealer and broker rows, which open a list of their own.
void NextArrow(SceneObject& row, const Color& color) {
  // In a row 720 wide the arrow spans 650 to 694, clear of the general row's texts, which run from
  // 126 to 646.
  SceneObject& arrow = SceneParts::Node(row, "itemNextArrow", kRightMiddle, kRightMiddle, {-26, 0}, {44, 70});
  SceneParts::Label(arrow, 48, kestrum::FontWeight::Bold, color, kestrum::HorizontalAlign::Center)
      .SetText("\xE2\x80\xBA");
  arrow.SetActive(false);
}

std::shared_ptr<kestrum::Template> GeneralRow(const char* name, const Color& tint, const Color& ink,
                                              const Color& subInk) {
  auto rowTemplate = std::make_shared<kestrum::Template>(name);
  SceneObject& row = RowRoot(*rowTemplate, kGeneralRowHeight, tint);
  auto& item = row.AddComponent<ListItemGeneral>();
  item.Icon = kestrum::Handle<kestrum::Image>(&Icon(row));
  item.Text =
      kestrum::Handle<TextLabel>(&Text(row, "ItemText", {kTextX, ListItemGeneral::kTitleYAboveSubText},
                                       {520, 60}, 38, kestrum::FontWeight::Bold, ink));
  item.SubText = kestrum::Handle<TextLabel>(
      &Text(row, "ItemSubText", {kTextX, -28}, {520, 40}, 30, kestrum::FontWeight::Regular, subInk));
  NextArrow(row, subInk);
  return rowTemplate;
}

std::shared_ptr<kestrum::Template> PricedRow(const GameManager& game) {
  auto rowTemplate = std::make_shared<kestrum::Template>("ItemWithMoney");
  SceneObject& row = RowRoot(*rowTemplate, kPricedRowHeight, SceneParts::kCard);
  auto& item = row.AddComponent<ListItemWithPrice>();
  item.Icon = kestrum::Handle<kestrum::Image>(&Icon(row));
  // A title of one line sits right above its sub text; a long one takes two lines.
  TextLabel& title =
      Text(row, "ItemText", {kTextX, 18}, {360, 84}, 34, kestrum::FontWeight::Bold, game.m_ColorNavy);
  // The title's box spans y = -24 to 60 and the sub text's -64 to -24, so they meet at -24; bottom
  // alignment puts a single line right at that edge.
  title.SetVerticalAlign(kestrum::VerticalAlign::Bottom);
  item.Text = kestrum::Handle<TextLabel>(&title);
  item.SubText = kestrum::Handle<TextLabel>(&Text(row, "ItemSubText", {kTextX, -44}, {360, 40}, 28,
                                                  kestrum::FontWeight::Regular, SceneParts::kMutedInk));
  SceneObject& price = SceneParts::Node(row, "ItemPrice", kRightMiddle, kRightMiddle, {-28, 0}, {210, 80});
  item.SecondaryText = kestrum::Handle<TextLabel>(&SceneParts::Label(
      price, 36, kestrum::FontWeight::Bold, game.m_ColorGreen, kestrum::HorizontalAlign::Right));
  return rowTemplate;
}

}  // namespace

void ListRowTemplates::Build(GameManager& game) {
  game.ItemGeneral = GeneralRow("ItemGeneral", SceneParts::kCard, game.m_ColorNavy, SceneParts::kMutedInk);
  game.ItemGeneralBlue = GeneralRow("ItemGeneralBlue", SceneParts::kAccent, Color::White(), Color::White());
  game.ItemWithMoneyTemplate = PricedRow(game);
}
