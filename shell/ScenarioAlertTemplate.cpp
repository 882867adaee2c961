// The dialog template's scene tree. Every part is anchored to the top of the panel except the
// buttons and the footer, which keep to its bottom, so the panel height alone lays the dialog out.
// The input, drop-down and bar row templates sit in a tree of their own that every dialog shares.
#include "shell/ScenarioAlertTemplate.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/PictureList.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ScenarioAlert.h"

using kestrum::Color;
using kestrum::FontWeight;
using kestrum::HorizontalAlign;
using kestrum::LabelFit;
using kestrum::SceneObject;
using kestrum::TextLabel;
using kestrum::Vec2;
using kestrum::VerticalAlign;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};

enum Shape { kBackdrop, kBarShadow, kFieldBox, kDismissCircle, kBarFill };

SceneObject& Node(SceneObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  SceneObject& object = parent.AddChild(name);
  kestrum::RectTransform& rect = object.Rect();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

void Stretch(SceneObject& object) {
  kestrum::RectTransform& rect = object.Rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = kCenter;
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
}

TextLabel& Label(SceneObject& object, float fontSize, FontWeight weight, HorizontalAlign align, const Color& color,
                 LabelFit fit) {
  auto& label = object.AddComponent<TextLabel>();
  label.SetWeight(weight);
  label.SetFontSize(fontSize);
  label.SetHorizontalAlign(align);
  label.SetColor(color);
  label.SetFit(fit);
  return label;
}

void AddButtonCaption(SceneObject& button, float fontSize, const Color& color, const char* text) {
  SceneObject& caption = button.AddChild(ScenarioAlert::kButtonTextName);
  Stretch(caption);
  caption.Rect().sizeDelta = {-60, 0};
  TextLabel& label = Label(caption, fontSize, FontWeight::Bold, HorizontalAlign::Center, color, LabelFit::None);
  label.SetVerticalAlign(VerticalAlign::Middle);
  label.SetText(text);
}

}  // namespace

std::shared_ptr<kestrum::Template> ScenarioAlertTemplate::Build(
    const std::shared_ptr<const kestrum::PictureList>& buttonImages) {
  auto shapes = std::make_shared<kestrum::PictureList>("ScenarioAlertShapes");
  shapes->Add(kestrum::Picture::SolidShape("Backdrop", Color::Rgba8(12, 18, 28)));
  shapes->Add(kestrum::Picture::SolidShape("BarShadow", Color::Rgba8(236, 232, 226), 26));
  shapes->Add(kestrum::Picture::SolidShape("FieldBox", Color::Rgba8(243, 241, 238), 28));
  shapes->Add(kestrum::Picture::SolidShape("DismissCircle", Color::Rgba8(236, 232, 226), 55));
  shapes->Add(kestrum::Picture::SolidShape("BarFill", Color::White(), 20));
  auto panelImages = std::make_shared<kestrum::PictureList>("PanelImages");
  panelImages->Add(kestrum::Picture::SolidShape("Panel", Color::Rgba8(255, 253, 249), 64));
  panelImages->Add(kestrum::Picture::SolidShape("MessagePanel", Color::Rgba8(241, 247, 252), 64));

  auto dialogTemplate = std::make_shared<kestrum::Template>("ScenarioAlert");
  SceneObject& root = dialogTemplate->Root();
  Stretch(root);

  SceneObject& backDrop = root.AddChild(ScenarioAlert::kBackDropName);
  Stretch(backDrop);
  backDrop.AddComponent<kestrum::Image>().SetPicture(shapes, kBackdrop);
  backDrop.AddComponent<kestrum::ModalBlocker>();

  SceneObject& panel = Node(backDrop, ScenarioAlert::kPanelName, kCenter, kCenter, {0, 0}, {kPanelWidth, 1180.94f});
  panel.Rect().scale = {kPanelScale, kPanelScale};
  panel.AddComponent<kestrum::Image>().SetPicture(panelImages, 0);
  panel.AddComponent<kestrum::CanvasGroup>();
  auto& alert = panel.AddComponent<ScenarioAlert>();
  alert.SetPanelImages(panelImages);

  // The caption stands above the panel, on the dimmed backdrop, on a plate of its own so that it
  // reads over whatever the log behind it shows.
  SceneObject& title = Node(panel, ScenarioAlert::kTitleName, kTop, kBottom, {0, 28}, {kPanelWidth, 130});
  TextLabel& titleLabel = Label(title, 86, FontWeight::Bold, HorizontalAlign::Center, Color::White(), LabelFit::None);
  titleLabel.SetVerticalAlign(VerticalAlign::Bottom);
  titleLabel.SetBacking({ScenarioAlert::m_ColorMaroon, {40, 6}, 34});

  // A badge in the top-left corner, beside the header.
  SceneObject& icon = Node(panel, ScenarioAlert::kIconName, kTopLeft, kTopLeft, {72, -52}, {110, 110});
  icon.AddComponent<kestrum::Image>().SetRaycastTarget(kestrum::RaycastTarget::No);

  // Anchored at its bottom edge, 363 below the panel's top, where the plain-message look puts it too.
  SceneObject& headerContainer =
      Node(panel, ScenarioAlert::kHeaderContainerName, kTop, kBottom, {0, -363}, {kContentWidth, 363});
  SceneObject& header =
      Node(headerContainer, ScenarioAlert::kHeaderName, kTop, kTop, {57, -66}, {kContentWidth - 114, 0});
  Label(header, 64, FontWeight::Bold, HorizontalAlign::Center, ScenarioAlert::m_ColorMaroon, LabelFit::Height);
  // Far enough below the header that a table moved up into an empty body's place stays clear of it.
  SceneObject& body = Node(headerContainer, ScenarioAlert::kTextName, kTop, kTop, {0, -200}, {kContentWidth, 0});
  Label(body, 54, FontWeight::Regular, HorizontalAlign::Center, ScenarioAlert::m_ColorMaroon, LabelFit::Height);
  // Hangs below the body: the refresh moves it from here by -20 (under a body) or +50 (no body).
  SceneObject& table = Node(body, ScenarioAlert::kTableName, kBottom, kTop, {0, 0}, {kContentWidth, 0});
  Label(table, 50, FontWeight::Regular, HorizontalAlign::Center, ScenarioAlert::m_ColorMaroon, LabelFit::Height);

  // Bars: labels right-aligned before x = 157 of the area, bars from there; the rows are centred 100
  // below the area's top, so a single bar (whose area is raised) sits just below the text and
  // several bars stay clear of the buttons.
  SceneObject& bars = Node(panel, ScenarioAlert::kBarGraphsName, kTopLeft, kTopLeft, {0, -380}, {kContentWidth, 300});
  // The shadow's anchor sits 68.5 above the rows' centre, so its own place (-18.5, also where five
  // or more bars put it) centres it on the rows.
  SceneObject& shadow = Node(bars, ScenarioAlert::kBarShadowName, Vec2{0, 0.5f + (50 + 18.5f) / 300}, kLeftMiddle,
                             {157 - 20, -18.5f}, {kBarFullWidth + 40, 60});
  shadow.AddComponent<kestrum::Image>().SetPicture(shapes, kBarShadow);
  shadow.SetActive(false);
  SceneObject& barContainer =
      Node(bars, ScenarioAlert::kBarContainerName, kLeftMiddle, kLeftMiddle, {157, 50}, {kBarFullWidth, 0});
  barContainer.AddComponent<kestrum::VerticalLayoutGroup>();

  SceneObject& footer = Node(panel, ScenarioAlert::kFooterName, kBottom, kBottom, {0, 46}, {kContentWidth, 60});
  Label(footer, 42, FontWeight::Regular, HorizontalAlign::Center, ScenarioAlert::m_ColorMaroon, LabelFit::None)
      .SetText("Tap anywhere to continue");
  footer.SetActive(false);

  // Stacked from the top and grown upwards from the panel's bottom edge: hiding the last buttons
  // keeps the rest at the bottom.
  SceneObject& buttons =
      Node(panel, ScenarioAlert::kButtonContainerName, kBottom, kBottom, {0, 44}, {kContentWidth, 0});
  auto& stack = buttons.AddComponent<kestrum::VerticalLayoutGroup>();
  stack.SetSpacing(190.9f - 160);
  for (const char* name : ScenarioAlert::kButtonNames) {
    SceneObject& button = Node(buttons, name, kTop, kTop, {0, 0}, {kContentWidth, 160});
    button.AddComponent<kestrum::Image>().SetPicture(buttonImages, 0);
    button.AddComponent<kestrum::Button>();
    AddButtonCaption(button, 58, Color::White(), "");
  }

  SceneObject& dismiss =
      Node(panel, ScenarioAlert::kDismissButtonName, Vec2{1, 1}, Vec2{1, 1}, {-30, -30}, {110, 110});
  dismiss.AddComponent<kestrum::Image>().SetPicture(shapes, kDismissCircle);
  dismiss.AddComponent<kestrum::Button>().SetBackKey(kestrum::BackKey::Presses);
  AddButtonCaption(dismiss, 64, Color::Rgba8(110, 104, 98), "\xC3\x97");
  dismiss.SetActive(false);

  // --- templates the dialog copies into its body and bar area (kept inactive) ------------------
  // One set for every dialog, beside the dialog's own tree: they are only ever copied from, so a
  // dialog need not carry copies of its own.
  auto rowTemplates = std::make_shared<kestrum::Template>("ScenarioAlertRows");
  SceneObject& rows = rowTemplates->Root();
  // The placement point lies above the box; the box starts 58 lower, with its title in between.
  constexpr float kBoxHeight = 92;
  constexpr Vec2 kBoxPivot{0.5f, 1 + 58.0f / kBoxHeight};
  SceneObject& input =
      Node(rows, ScenarioAlert::kInputTemplateName, kTop, kBoxPivot, {0, 0}, {1000, kBoxHeight});
  input.AddComponent<kestrum::Image>().SetPicture(shapes, kFieldBox);
  auto& field = input.AddComponent<kestrum::InputField>();
  field.SetFontSize(50);
  field.SetTextColor(ScenarioAlert::m_ColorMaroon);
  SceneObject& inputHeader = Node(input, ScenarioAlert::kInputHeaderName, kTop, kBottom, {0, 6}, {1000, 48});
  Label(inputHeader, 40, FontWeight::Bold, HorizontalAlign::Center, ScenarioAlert::m_ColorMaroon, LabelFit::None);
  input.SetActive(false);

  SceneObject& dropdownObject =
      Node(rows, ScenarioAlert::kDropdownTemplateName, kTop, kBoxPivot, {0, 0}, {1000, kBoxHeight});
  dropdownObject.AddComponent<kestrum::Image>().SetPicture(shapes, kFieldBox);
  auto& dropdown = dropdownObject.AddComponent<kestrum::Dropdown>();
  SceneObject& caption = dropdownObject.AddChild(ScenarioAlert::kDropdownCaptionName);
  Stretch(caption);
  caption.Rect().sizeDelta = {-48, 0};
  Label(caption, 50, FontWeight::Regular, HorizontalAlign::Left, ScenarioAlert::m_ColorMaroon, LabelFit::None)
      .SetVerticalAlign(VerticalAlign::Middle);
  dropdown.SetCaptionLabel(caption.GetComponent<TextLabel>());
  SceneObject& dropdownHeader =
      Node(dropdownObject, ScenarioAlert::kDropdownHeaderName, kTop, kBottom, {0, 6}, {1000, 48});
  Label(dropdownHeader, 40, FontWeight::Bold, HorizontalAlign::Center, ScenarioAlert::m_ColorMaroon, LabelFit::None);
  dropdownObject.SetActive(false);

  SceneObject& barRow =
      Node(rows, ScenarioAlert::kBarTemplateName, kTopLeft, kTopLeft, {0, 0}, {kBarFullWidth, 46});
  SceneObject& barLabel = Node(barRow, ScenarioAlert::kBarLabelName, kLeftMiddle, Vec2{1, 0.5f}, {-24, 0}, {0, 0});
  Label(barLabel, 40, FontWeight::Bold, HorizontalAlign::Right, ScenarioAlert::m_ColorMaroon, LabelFit::WidthAndHeight);
  SceneObject& bar = Node(barRow, ScenarioAlert::kBarName, kLeftMiddle, kLeftMiddle, {0, 0}, {kBarFullWidth, 26});
  bar.AddComponent<kestrum::Image>().SetPicture(shapes, kBarFill);
  barRow.SetActive(false);

  alert.SetRowTemplates(std::move(rowTemplates));
  alert.BindParts();
  return dialogTemplate;
}
