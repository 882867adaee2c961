// The modal panels (new life, custom life, settings, new and edited custom person), the obituary
// panel and the splash. A modal panel is laid out at 1500 units wide and settles at scale 0.63.
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"
#include "shell/MCDPanel.h"
#include "shell/MainSceneBuilder.h"
#include "shell/Obituary.h"
#include "shell/SceneParts.h"
#include "shell/Splash.h"
#include "shell/VersionText.h"

using kestrum::Color;
using kestrum::SceneObject;
using kestrum::TextLabel;
using kestrum::Vec2;

namespace {

// Builds the panels that cover the screen, all on the same kind of backdrop. ModalPanel adds the
// sheet, the close button and the MCDPanel that animates them, and BuildModalPanels fills the
// returned sheet and stores the inputs in the controller, whose methods the buttons call. The
// obituary and the splash put components of their own on the backdrop. In the helpers, `top` is a
// distance down from the sheet's top edge; it is negated for the scene, where y grows upwards.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kCenter{0.5f, 0.5f};
// At the settled scale of 0.63 the sheet is 945 wide on screen, which fits the canvas width of
// 1080. The content width of 1300 leaves 100 units free on either side, measured before scaling.
constexpr float kModalWidth = 1500;
constexpr float kContentWidth = 1300;
constexpr Color kTitleInk = Color::Rgba8(39, 89, 125);
constexpr Color kGreen = Color::Rgba8(38, 155, 57);

// A dimmed full-screen backdrop that blocks what lies beneath.
SceneObject& Backdrop(SceneObject& canvas, const char* name) {
  SceneObject& backdrop = canvas.AddChild(name);
  SceneParts::Stretch(backdrop);
  auto& image = backdrop.AddComponent<kestrum::Image>();
  image.SetPicture(SceneParts::Shapes(), SceneParts::kBackdropShape);
  image.SetColor(SceneParts::kBackdrop);
  // MCDPanel::Dismiss fades this group; without it a modal panel would disappear at once instead
  // of fading.
  backdrop.AddComponent<kestrum::CanvasGroup>();
  backdrop.AddComponent<kestrum::ModalBlocker>();
  return backdrop;
}

SceneObject& ActionButton(SceneObject& parent, const char* name, float top, const char* text, const Color& color,
                          std::function<void()> onClick) {
  // A button is 180 high, so one at 250 ends at 430 and the next one at 480 follows after a gap of
  // 50.
  SceneObject& button = SceneParts::Node(parent, name, kTop, kTop, {0, -top}, {kContentWidth, 180});
  SceneParts::MakeButton(button, SceneParts::kButtonShape, color, std::move(onClick));
  SceneParts::Caption(button, "ButtonText", 76, Color::White(), text);
  return button;
}

SceneObject& FieldTitle(SceneObject& parent, float top, const char* text) {
  SceneObject& title = SceneParts::Node(parent, "FieldTitle", kTop, kTop, {0, -top}, {kContentWidth, 70});
  SceneParts::Label(title, 52, kestrum::FontWeight::Bold, SceneParts::kMutedInk).SetText(text);
  return title;
}

kestrum::InputField& InputBox(SceneObject& parent, const char* name, float top, const char* title,
                              const char* placeholder) {
  FieldTitle(parent, top, title);
  // The title is 70 high and the box starts 80 below the title's top. For a field at 220 the title
  // ends at 290 and the box spans 300 to 450, so fields placed 260 apart have 30 between them.
  SceneObject& box = SceneParts::Node(parent, name, kTop, kTop, {0, -(top + 80)}, {kContentWidth, 150});
  box.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kFieldShape);
  auto& field = box.AddComponent<kestrum::InputField>();
  field.SetFontSize(66);
  field.SetTextColor(SceneParts::kInk);
  field.SetPlaceholder(placeholder);
  return field;
}

kestrum::Dropdown& DropdownBox(SceneObject& parent, const char* name, float top, const char* title) {
  FieldTitle(parent, top, title);
  // Uses the same offsets as InputBox, so text fields and dropdowns can be mixed in one column
  // with equal steps.
  SceneObject& box = SceneParts::Node(parent, name, kTop, kTop, {0, -(top + 80)}, {kContentWidth, 150});
  box.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kFieldShape);
  auto& dropdown = box.AddComponent<kestrum::Dropdown>();
  SceneObject& caption = box.AddChild("Label");
  SceneParts::Stretch(caption);
  // 40 in from the left edge, and clear of the arrow the back end draws at the right.
  caption.Rect().sizeDelta = {-150, 0};
  // On a box 1300 wide the label is 1150 wide and its centre moves from 650 to 615, so it runs
  // from 40 to 1190 and leaves 110 for the arrow.
  caption.Rect().anchoredPosition = {-35, 0};
  dropdown.SetCaptionLabel(&SceneParts::Label(caption, 66, kestrum::FontWeight::Regular, SceneParts::kInk));
  return dropdown;
}

// A modal panel of the given height: backdrop, the panel with its title, and the close button.
// Returns the panel to fill; the component is stored in `field`.
SceneObject& ModalPanel(SceneObject& canvas, const char* name, const char* title, float height,
                        kestrum::Handle<MCDPanel>& field) {
  SceneObject& backdrop = Backdrop(canvas, name);
  auto& component = backdrop.AddComponent<MCDPanel>();
  SceneObject& panel = SceneParts::Node(backdrop, "Panel", kCenter, kCenter, {0, 40}, {kModalWidth, height});
  // MCDPanel::Show takes the scale it finds here as the base of its overshoot, so the sheet has to
  // start at its settled scale and not at 1.
  panel.Rect().scale = {MCDPanel::kSettledScale, MCDPanel::kSettledScale};
  panel.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kSheetShape);
  SceneObject& heading = SceneParts::Node(panel, "PanelTitle", kTop, kTop, {0, -60}, {kContentWidth - 200, 130});
  SceneParts::Label(heading, 92, kestrum::FontWeight::Bold, kTitleInk, kestrum::HorizontalAlign::Center).SetText(title);

  SceneObject& close = SceneParts::Node(panel, "CloseButton", {1, 1}, {1, 1}, {-44, -44}, {140, 140});
  // The button's callbacks hold a handle, so a press that arrives after the component is gone does
  // nothing.
  kestrum::Handle<MCDPanel> self(&component);
  kestrum::Button& button = SceneParts::MakeButton(close, SceneParts::kCircleShape, Color::Rgba8(236, 232, 226), [self] {
    if (MCDPanel* p = self.Get()) p->Dismiss();
  });
  // The sound belongs to the press and the closing to the click, so the two are separate handlers.
  button.on_pointer_down = [self] {
    if (MCDPanel* p = self.Get()) p->DismissMouseDown();
  };
  // Ties the back key to this button, so leaving by key takes the same path through Dismiss as a
  // tap.
  button.SetBackKey(kestrum::BackKey::Presses);
  SceneParts::Caption(close, "ButtonText", 90, SceneParts::kMutedInk, "\xC3\x97");
  // Hidden until the pop-up has settled; MCDPanel::OnScaleToNormalComplete switches it on.
  close.SetActive(false);

  component.PanelObj = panel.GetHandle();
  component.CloseButton = close.GetHandle();
  field = &component;
  // The panel is out of sight from the start and is filled by the caller while inactive;
  // MCDPanel::Show activates it.
  backdrop.SetActive(false);
  return panel;
}

// A settings row: its text on the left, the tick box on the right; a tap anywhere toggles it.
kestrum::Image& SettingsRow(SceneObject& panel, const char* name, float top, const char* text, std::function<void()> onTap) {
  // Rows are 170 high, so the ones at 240 and 440 have 30 between them.
  SceneObject& row = SceneParts::Node(panel, name, kTop, kTop, {0, -top}, {kContentWidth, 170});
  SceneParts::MakeButton(row, SceneParts::kFieldShape, Color::White(), std::move(onTap));
  SceneObject& label = SceneParts::Node(row, "ItemText", {0, 0.5f}, {0, 0.5f}, {60, 0}, {900, 140});
  SceneParts::Label(label, 68, kestrum::FontWeight::Bold, SceneParts::kInk).SetText(text);
  SceneObject& check = SceneParts::Node(row, "Check", {1, 0.5f}, {1, 0.5f}, {-50, 0}, {110, 110});
  auto& image = check.AddComponent<kestrum::Image>();
  // Without this the tick box would lie in the way of the row's button beneath it.
  image.SetRaycastTarget(kestrum::RaycastTarget::No);
  // No picture is set here; the caller gets the image so that the controller can show the state of
  // the setting on it.
  return image;
}

}  // namespace

void MainSceneBuilder::BuildModalPanels(GameManager& game, SceneObject& canvas) {
  SceneObject& newLife = ModalPanel(canvas, "NewLifePanel", "New Life", 820, game.NewLifePanel);
  ActionButton(newLife, "RandomLifeButton", 250, "\xF0\x9F\x8E\xB2  Random Life", kGreen,
               [&game] { game.StartNewRandomLife(); });
  ActionButton(newLife, "CustomLifeButton", 480, "\xE2\x9C\x8F\xEF\xB8\x8F  Custom Life", SceneParts::kAccent,
               [&game] { game.ShowNewCustomLifePanel(); });

  // The height has to hold the last control: the button at 1550 ends at 1730, which leaves 70
  // below it. Anything added further down needs a taller panel, and at 0.63 this one is already
  // 1134 high on screen.
  SceneObject& customLife = ModalPanel(canvas, "NewCustomLifePanel", "Custom Life", 1800, game.NewCustomLifePanel);
  game.ScenarioInputFirstName = &InputBox(customLife, "ScenarioInputFirstName", 220, "First Name", "First name");
  game.ScenarioInputLastName = &InputBox(customLife, "ScenarioInputLastName", 480, "Last Name", "Last name");
  game.ScenarioDropdownGender = &DropdownBox(customLife, "ScenarioDropdownGender", 740, "Gender");
  game.ScenarioDropdownCountry = &DropdownBox(customLife, "ScenarioDropdownCountry", 1000, "Country");
  game.ScenarioDropdownCity = &DropdownBox(customLife, "ScenarioDropdownCity", 1260, "City");
  // A new gender or a new country runs the same update of the panel's inputs. The city dropdown
  // gets no handler here.
  game.ScenarioDropdownGender->on_value_changed = [&game](int) { game.UpdateCustomLifeUIInputs(true); };
  game.ScenarioDropdownCountry->on_value_changed = [&game](int) { game.UpdateCustomLifeUIInputs(true); };
  // Set apart from the fields above it, as the other panels' buttons are.
  ActionButton(customLife, "StartCustomLifeButton", 1550, "Start Life", kGreen, [&game] { game.StartNewCustomLife(); });

  SceneObject& settings = ModalPanel(canvas, "SettingsPanel", "Settings", 900, game.SettingsPanel);
  game.SoundsCheck = &SettingsRow(settings, "SoundsRow", 240, "Sounds", [&game] { game.ToggleSoundVolume(); });
  game.HapticsCheck = &SettingsRow(settings, "HapticsRow", 440, "Haptics", [&game] { game.ToggleHaptics(); });
  SceneObject& version = SceneParts::Node(settings, "VersionText", kTop, kTop, {0, -660}, {kContentWidth, 180});
  SceneParts::Label(version, 50, kestrum::FontWeight::Regular, SceneParts::kMutedInk, kestrum::HorizontalAlign::Center);
  // Added after the label, so the label is already on the object when this component joins it. The
  // label itself is given no text here.
  version.AddComponent<VersionText>();

  SceneObject& newPerson =
      ModalPanel(canvas, "NewCustomPersonPanel", "New Custom Person", 1240, game.NewCustomPersonPanel);
  game.ScenarioInputNewFirstName = &InputBox(newPerson, "ScenarioInputNewFirstName", 220, "First Name", "First name");
  game.ScenarioInputNewLastName = &InputBox(newPerson, "ScenarioInputNewLastName", 480, "Last Name", "Last name");
  game.ScenarioDropdownNewGender = &DropdownBox(newPerson, "ScenarioDropdownNewGender", 740, "Gender");
  game.ScenarioDropdownNewGender->on_value_changed = [&game](int) { game.UpdateNewCustomPersonInputs(true); };
  ActionButton(newPerson, "SaveCustomPersonButton", 1020, "Save", kGreen, [&game] { game.SaveNewCustomPerson(); });

  SceneObject& editPerson =
      ModalPanel(canvas, "EditCustomPersonPanel", "Edit Custom Person", 1460, game.EditCustomPersonPanel);
  game.ScenarioInputEditFirstName = &InputBox(editPerson, "ScenarioInputEditFirstName", 220, "First Name", "First name");
  game.ScenarioInputEditLastName = &InputBox(editPerson, "ScenarioInputEditLastName", 480, "Last Name", "Last name");
  game.ScenarioDropdownEditGender = &DropdownBox(editPerson, "ScenarioDropdownEditGender", 740, "Gender");
  // Saving and deleting share one method; its flag is false for a save and true for a delete, so
  // the two buttons differ in that argument alone.
  ActionButton(editPerson, "SaveEditedPersonButton", 1020, "Save", kGreen, [&game] { game.SaveEditCustomPerson(false); });
  ActionButton(editPerson, "DeleteCustomPersonButton", 1240, "Delete", Color::Rgba8(196, 58, 48),
               [&game] { game.SaveEditCustomPerson(true); });
}

void MainSceneBuilder::BuildObituary(GameManager& game, SceneObject& canvas) {
  SceneObject& backdrop = Backdrop(canvas, "ObituaryBackdrop");
  auto& obituary = backdrop.AddComponent<Obituary>();
  // The anchor is the top edge and the pivot the panel's centre, so the position says how far the
  // centre lies from that edge. At a height of 1320 the panel is out of view once its centre is
  // 660 or more above it. The start position comes from the component, which keeps the layout and
  // the component in agreement.
  SceneObject& panel = SceneParts::Node(backdrop, "Obituary", kTop, kCenter, {0, obituary.m_HiddenPOS_ObituaryPanel},
                                        {960, 1320});
  panel.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kSheetShape);
  SceneObject& stone = SceneParts::Node(panel, "ObituaryIcon", kTop, kTop, {0, -50}, {150, 150});
  SceneParts::Emoji(stone, "\xF0\x9F\xAA\xA6");
  SceneObject& header = SceneParts::Node(panel, "ObituaryHeader", kTop, kTop, {0, -215}, {860, 90});
  obituary.ObituaryHeader =
      &SceneParts::Label(header, 64, kestrum::FontWeight::Bold, kTitleInk, kestrum::HorizontalAlign::Center);
  SceneObject& subheader = SceneParts::Node(panel, "ObituarySubHeader", kTop, kTop, {0, -305}, {860, 60});
  obituary.ObituarySubHeader =
      &SceneParts::Label(subheader, 42, kestrum::FontWeight::Bold, SceneParts::kMutedInk, kestrum::HorizontalAlign::Center);
  SceneObject& divider = SceneParts::Node(panel, "Divider", kTop, kTop, {0, -390}, {760, 4});
  divider.AddComponent<kestrum::Image>().SetPicture(SceneParts::Shapes(), SceneParts::kDividerShape);

  // A long obituary scrolls inside the panel.
  SceneObject& scroll = SceneParts::Node(panel, "ObituaryScroll", kTop, kTop, {0, -420}, {860, 700});
  auto& scrollRect = scroll.AddComponent<kestrum::ScrollRect>();
  // Starts with no height and grows downwards from the top as the label fits itself to its text;
  // beyond 700 it becomes taller than the view and can be scrolled.
  SceneObject& content = SceneParts::Node(scroll, "ObituaryText", kTop, kTop, {0, 0}, {860, 0});
  TextLabel& text = SceneParts::Label(content, 40, kestrum::FontWeight::Regular, SceneParts::kInk);
  text.SetVerticalAlign(kestrum::VerticalAlign::Top);
  text.SetFit(kestrum::LabelFit::Height);
  obituary.ObituaryText = &text;
  // The label's own object is the scrolled content, so its fitted height is also the length of the
  // scroll.
  scrollRect.SetContent(&content);

  SceneObject& close = SceneParts::Node(panel, "ObituaryCloseButton", {0.5f, 0}, {0.5f, 0}, {0, 50}, {560, 130});
  kestrum::Handle<Obituary> self(&obituary);
  SceneParts::MakeButton(close, SceneParts::kButtonShape, SceneParts::kAccent, [self] {
    if (Obituary* o = self.Get()) o->Dismiss();
  }).SetBackKey(kestrum::BackKey::Presses);
  SceneParts::Caption(close, "ButtonText", 50, Color::White(), "Close");
  game.Obituary = &obituary;
}

void MainSceneBuilder::BuildSplash(SceneObject& canvas) {
  // Not deactivated here, unlike the modal panels, so it covers the screen as soon as the scene is
  // built. It is also the last child that Build adds to the canvas.
  SceneObject& splash = Backdrop(canvas, "Splash");
  // Replaces the dimming colour that Backdrop has just set. The image was added there as well, so
  // the lookup finds it.
  splash.GetComponent<kestrum::Image>()->SetColor(Color::Rgba8(30, 52, 84));
  auto& component = splash.AddComponent<Splash>();

  SceneObject& logo = SceneParts::Node(splash, "SplashLogo", kCenter, kCenter, {0, 120}, {1000, 220});
  auto& logoLabel = SceneParts::Label(logo, 150, kestrum::FontWeight::Bold, Color::White(), kestrum::HorizontalAlign::Center);
  logoLabel.SetText("Kestrum");
  component.SplashLogo = &logoLabel;

  // Starts outside the screen: the centre is 140 left of the edge and the picture 150 wide, so it
  // spans -215 to -65.
  SceneObject& sperm = SceneParts::Node(splash, "Sperm", {0, 0}, kCenter, {-140, 560}, {150, 150});
  SceneParts::Emoji(sperm, "\xF0\x9F\x92\xAB");
  component.Sperm = sperm.GetHandle();

  SceneObject& disclaimer = SceneParts::Node(splash, "SplashDisclaimer", kCenter, kCenter, {0, 0}, {900, 500});
  auto& disclaimerLabel =
      SceneParts::Label(disclaimer, 46, kestrum::FontWeight::Regular, Color::White(), kestrum::HorizontalAlign::Center);
  disclaimerLabel.SetText(
      "Everything in this game is made up.\nAny likeness to real people or events is coincidental.");
  // Invisible at first because it shares its place with the logo: its box reaches 250 above the
  // centre, and the logo's spans 10 to 230.
  disclaimerLabel.SetAlpha(0);
  component.SplashDisclaimer = &disclaimerLabel;

  // Tied to the bottom edge and not to the centre, so it keeps its distance of 90 from the edge at
  // any canvas height.
  SceneObject& copyright = SceneParts::Node(splash, "Copyright", {0.5f, 0}, {0.5f, 0}, {0, 90}, {1000, 60});
  auto& copyrightLabel =
      SceneParts::Label(copyright, 34, kestrum::FontWeight::Regular, Color::Rgba8(190, 204, 222), kestrum::HorizontalAlign::Center);
  copyrightLabel.SetText("\xC2\xA9 2026 Kestrum");
  component.Copyright = &copyrightLabel;
}
