// Built in code, laid out on the 1080 x 1920 canvas from the top down.
#include "app/WidgetDemoScene.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/services/AlertService.h"
#include "platform/services/SoundPlayer.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/PictureList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kestrum {
namespace {

// Builds a screen of sample widgets under the runtime's root as soon as a WidgetDemoScene is
// constructed: the constructor fills two picture lists, then Build places the objects and ties
// their callbacks to sounds, the alert and the dialog. Place, Stretch and Label do the repeated
// layout work. OpenDialog and CloseDialog share m_dialog, the handle that keeps a second dialog
// from opening over the first. The enumerators are indexes into m_pictures, so their order must
// match the Add calls in the constructor. The callbacks capture this, so the scene must stay alive
// as long as they can fire.
enum Pictures { kWhite, kPanel, kButton, kField, kBlack };

constexpr Color kMaroon = Color::Rgba8(70, 20, 24);
constexpr Color kBlue = Color::Rgba8(57, 90, 115);
constexpr Color kGreen = Color::Rgba8(38, 155, 57);
constexpr Color kOrange = Color::Rgba8(233, 120, 46);
constexpr Color kRed = Color::Rgba8(156, 48, 34);

// Placed by its top-left corner, measured from the canvas's (or parent's) top-left.
SceneObject& Place(SceneObject& parent, const std::string& name, float x, float y, float w, float h) {
  SceneObject& object = parent.AddChild(name);
  RectTransform& r = object.Rect();
  r.anchorMin = r.anchorMax = {0, 1};
  r.pivot = {0, 1};
  // Callers count y downwards while the rect's y grows upwards, hence the sign: the note at y 1600
  // gets -1600.
  r.anchoredPosition = {x, -y};
  r.sizeDelta = {w, h};
  return object;
}

// With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
// zero fills the parent exactly.
void Stretch(SceneObject& object) {
  RectTransform& r = object.Rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  r.anchoredPosition = {0, 0};
}

// Returns the new label so that a caller can chain what is not a parameter here, such as the
// vertical alignment.
TextLabel& Label(SceneObject& object, const std::string& text, float size, Color color,
                 HorizontalAlign align = HorizontalAlign::Left) {
  auto& label = object.AddComponent<TextLabel>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetHorizontalAlign(align);
  return label;
}

}  // namespace

WidgetDemoScene::WidgetDemoScene(Runtime& runtime, SoundPlayer& sound, AlertService& alerts)
    : m_runtime(runtime),
      m_sound(sound),
      m_alerts(alerts),
      m_pictures(std::make_shared<PictureList>("DemoPictures")),
      m_emojis(std::make_shared<PictureList>("Emojis")) {
  m_pictures->Add(Picture::SolidShape("White", Color::White()));
  m_pictures->Add(Picture::SolidShape("Panel", Color::White(), 40));
  m_pictures->Add(Picture::SolidShape("Button", kBlue, 30));
  m_pictures->Add(Picture::SolidShape("Field", Color::Rgba8(240, 240, 240), 16));
  m_pictures->Add(Picture::SolidShape("Black", Color::Black()));
  // The order here is the order on screen, since Build lays the icons out by index.
  for (const char* e : {"\xF0\x9F\x98\x80", "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5",
                        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
                        "\xE2\x9D\xA4\xEF\xB8\x8F", "\xF0\x9F\x8E\x93", "\xF0\x9F\x9A\x97", "\xF0\x9F\x8F\xA0"})
    m_emojis->Add(Picture::EmojiText(e, e));
  // Must come last: Build reads both lists, by index and by size.
  Build();
}

void WidgetDemoScene::Build() {
  SceneObject& root = m_runtime.Root();
  SceneObject& background = root.AddChild("Background");
  Stretch(background);
  background.AddComponent<Image>().SetPicture(m_pictures, kWhite);
  background.GetComponent<Image>()->SetColor(Color::Rgba8(250, 246, 238));

  SceneObject& header = Place(root, "Header", 0, 0, 1080, 170);
  header.AddComponent<Image>().SetPicture(m_pictures, kWhite);
  header.GetComponent<Image>()->SetColor(kBlue);
  SceneObject& title = header.AddChild("Title");
  Stretch(title);
  Label(title, "<b>Kestrum</b> widgets \xF0\x9F\x8E\x89", 64, Color::White(), HorizontalAlign::Center)
      .SetVerticalAlign(VerticalAlign::Middle);

  // Pictures by index from the emoji list.
  for (int i = 0; i < m_emojis->Size(); ++i) {
    // Seven icons run from x 60 to 900 and end at 1020, which leaves the same 60 margin on the
    // right. An eighth would start at 1040 and cross the canvas edge at 1080.
    SceneObject& icon = Place(root, "Emoji" + std::to_string(i), 60 + 140.0f * i, 200, 120, 120);
    icon.AddComponent<Image>().SetPicture(m_emojis, i);
  }

  // Labelled bars coloured by value.
  const struct {
    const char* label;
    int percent;
    Color color;
  } bars[] = {{"Happiness", 82, kGreen}, {"Health", 25, kOrange}, {"Smarts", 9, kRed}};
  for (int i = 0; i < 3; ++i) {
    const float y = 360 + 70.0f * i;
    Label(Place(root, std::string("BarLabel") + bars[i].label, 60, y, 260, 60), bars[i].label, 40, kMaroon)
        .SetVerticalAlign(VerticalAlign::Middle);
    // The 44 high track sits 8 below the top of its 60 high label, so both share a centre line.
    SceneObject& track = Place(root, std::string("BarTrack") + bars[i].label, 330, y + 8, 690, 44);
    track.AddComponent<Image>().SetPicture(m_pictures, kField);
    // The bar is a child of its track, so its position starts from 0. Dividing by a float keeps
    // the fraction: 82 percent of 690 gives 565.8, and 9 percent gives 62.1.
    SceneObject& bar = Place(track, "ColorBar", 0, 0, 690 * bars[i].percent / 100.0f, 44);
    bar.AddComponent<Image>().SetPicture(m_pictures, kField);
    bar.GetComponent<Image>()->SetColor(bars[i].color);
  }

  SceneObject& rich = Place(root, "RichText", 60, 580, 960, 150);
  Label(rich, "<b>Bank balance:</b> $12,000<br><b>Age:</b> 23 \xF0\x9F\x8E\x82 and a long line that wraps onto the next",
        40, kMaroon);

  // Input and drop-down.
  SceneObject& input = Place(root, "NameInput", 60, 740, 460, 100);
  input.AddComponent<Image>().SetPicture(m_pictures, kField);
  auto& field = input.AddComponent<InputField>();
  field.SetPlaceholder("Type a name");

  SceneObject& dropdown = Place(root, "GenderDropdown", 560, 740, 460, 100);
  dropdown.AddComponent<Image>().SetPicture(m_pictures, kField);
  auto& menu = dropdown.AddComponent<Dropdown>();
  SceneObject& caption = Place(dropdown, "Label", 24, 0, 420, 100);
  Label(caption, "", 40, Color::Black()).SetVerticalAlign(VerticalAlign::Middle);
  // The caption needs its TextLabel before this call, because the component itself is what the
  // menu is given.
  menu.SetCaptionLabel(caption.GetComponent<TextLabel>());
  menu.SetOptions({"Male", "Female", "Random"});
  menu.on_value_changed = [this](int) { m_sound.PlayClip(7); };

  // A scroll list of rows.
  SceneObject& list = Place(root, "ScrollList", 60, 880, 960, 520);
  list.AddComponent<Image>().SetPicture(m_pictures, kField);
  auto& scroll = list.AddComponent<ScrollRect>();
  SceneObject& content = Place(list, "Content", 0, 0, 960, 0);
  // Replaces the fixed width from Place with anchors along the list's top edge, so the content is
  // as wide as the list. The pivot stays at the top left, so added height extends downwards.
  content.Rect().anchorMin = {0, 1};
  content.Rect().anchorMax = {1, 1};
  content.Rect().sizeDelta = {0, 0};
  auto& layout = content.AddComponent<VerticalLayoutGroup>();
  layout.SetSpacing(6);
  layout.SetPadding({10, 10, 0, 0});
  for (int i = 0; i < 30; ++i) {
    // Every row is placed at y 0, and the layout group does the stacking. Thirty rows of 90 with
    // 29 gaps of 6 need 2874, far more than the 520 high list, so there is something to scroll.
    SceneObject& row = Place(content, "Row" + std::to_string(i), 10, 0, 940, 90);
    row.AddComponent<Image>().SetPicture(m_pictures, kWhite);
    row.GetComponent<Image>()->SetColor(i % 2 ? Color::Rgba8(235, 242, 248) : Color::White());
    SceneObject& text = row.AddChild("Text");
    Stretch(text);
    // Under stretched anchors a negative width insets the text: 940 - 40 leaves 900.
    text.Rect().sizeDelta = {-40, 0};
    Label(text, "List row " + std::to_string(i + 1), 40, kBlue).SetVerticalAlign(VerticalAlign::Middle);
  }
  scroll.SetContent(&content);

  // Buttons.
  auto addButton = [&](const std::string& name, const std::string& text, float x, float y,
                       std::function<void()> onClick) -> Button& {
    SceneObject& object = Place(root, name, x, y, 300, 120);
    object.AddComponent<Image>().SetPicture(m_pictures, kButton);
    auto& button = object.AddComponent<Button>();
    button.on_click = std::move(onClick);
    // Played on press, separately from the click action, so a completed click on the Sound button
    // plays clip 14 and then its own clip.
    button.on_pointer_down = [this] { m_sound.PlayClip(14); };
    SceneObject& label = object.AddChild("ButtonText");
    Stretch(label);
    Label(label, text, 42, Color::White(), HorizontalAlign::Center).SetVerticalAlign(VerticalAlign::Middle);
    return button;
  };
  addButton("DialogButton", "Dialog", 60, 1440, [this] { OpenDialog(); });
  addButton("AlertButton", "Alert", 390, 1440, [this] {
    m_sound.PlayClip(15);
    m_alerts.ShowAlert({"Start a new life?", "Your current life will be lost.", "Yes", "Cancel",
                        [this] { m_sound.PlayClip(1); }, [this] { m_sound.PlayClip(6); }});
  });
  addButton("SoundButton", "Sound", 720, 1440, [this] {
    // Plays before advancing, so the first click gives clip 0. The remainder keeps the index
    // within 0 to 20, and clip 20 is followed by 0 again.
    m_sound.PlayClip(m_nextClip);
    m_nextClip = (m_nextClip + 1) % 21;
  });
  addButton("DisabledButton", "Disabled", 60, 1600, [] {}).SetInteractable(false);
  SceneObject& note = Place(root, "Note", 390, 1600, 630, 200);
  Label(note, "Wheel or drag the list; Escape closes a drop-down, Enter ends typing.", 34, kBlue);
}

// Does nothing while a dialog exists. The panel is a child of the backdrop, and both hang under
// one root object, so destroying that object removes the whole dialog.
void WidgetDemoScene::OpenDialog() {
  if (DialogOpen()) return;
  SceneObject& dialog = m_runtime.Root().AddChild("DemoDialog");
  Stretch(dialog);
  m_dialog = dialog.GetHandle();

  SceneObject& backdrop = dialog.AddChild("ModalBackDrop");
  Stretch(backdrop);
  auto& shade = backdrop.AddComponent<Image>();
  shade.SetPicture(m_pictures, kBlack);
  // Starts fully transparent so that the fade below has a visible range to cover, up to 0.79.
  shade.SetAlpha(0);
  backdrop.AddComponent<ModalBlocker>();

  SceneObject& panel = backdrop.AddChild("ScenarioPanel");
  panel.Rect().sizeDelta = {900, 900};
  panel.AddComponent<Image>().SetPicture(m_pictures, kPanel);
  panel.AddComponent<CanvasGroup>();
  SceneObject& text = Place(panel, "ScenarioText", 60, 60, 780, 500);
  Label(text, "<b>A letter arrives</b><br>Your aunt sends you a birthday card with $20 in it. \xF0\x9F\x92\x8C", 44,
        kMaroon);
  SceneObject& close = Place(panel, "DismissButton", 300, 720, 300, 120);
  close.AddComponent<Image>().SetPicture(m_pictures, kButton);
  close.AddComponent<Button>().on_click = [this] { CloseDialog(); };
  SceneObject& closeText = close.AddChild("ButtonText");
  Stretch(closeText);
  Label(closeText, "Close", 42, Color::White(), HorizontalAlign::Center).SetVerticalAlign(VerticalAlign::Middle);

  TweenService& tweens = m_runtime.GetTweens();
  tweens.Fade(Handle<Image>(&shade), 0.79f, 0.4, Easing::OutCubic);
  // The panel starts 1204 above its resting place, drops past it to -30 in 0.15, then rises back
  // to 0 in 0.17. The second move starts from the first one's completion, so the two never compete
  // for the same position.
  panel.Rect().anchoredPosition = {0, 1204};
  Handle<SceneObject> panelHandle = panel.GetHandle();
  tweens.MoveY(panelHandle, -30, 0.15,
               TweenOptions().OnComplete([this, panelHandle] { m_runtime.GetTweens().MoveY(panelHandle, 0, 0.17); },
                                         panelHandle));
  m_sound.PlayClip(15);
}

// Fades the panel through its CanvasGroup, then destroys the whole dialog when the fade completes.
// m_dialog is not reset here, so opening again depends on the handle becoming null once the object
// is gone.
void WidgetDemoScene::CloseDialog() {
  SceneObject* dialog = m_dialog.Get();
  if (!dialog) return;
  m_sound.PlayClip(9);
  SceneObject* panel = dialog->FindByName("ScenarioPanel");
  auto* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
  Handle<SceneObject> handle = m_dialog;
  m_runtime.GetTweens().Fade(Handle<CanvasGroup>(group), 0, 0.12, TweenOptions().OnComplete([handle] {
    // The dialog may already be gone when the fade ends, so the handle is resolved again instead
    // of keeping a raw pointer.
    if (SceneObject* d = handle.Get()) d->Destroy();
  }, handle));
}

}  // namespace kestrum
