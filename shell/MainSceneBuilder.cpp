// The main scene's root and picture lists, the hero bar, the log view and its line templates.
#include "shell/MainSceneBuilder.h"

#include <array>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VirtualList.h"
#include "shell/EmojiPictures.h"
#include "shell/GameManager.h"
#include "shell/ScenarioAlertTemplate.h"
#include "shell/SceneParts.h"

using kestrum::Color;
using kestrum::FontWeight;
using kestrum::HorizontalAlign;
using kestrum::LabelFit;
using kestrum::SceneObject;
using kestrum::TextLabel;
using kestrum::Vec2;
using kestrum::VerticalAlign;

namespace {

// Assembles the main scene in a single pass: Build makes the picture lists, then the canvas, and
// then adds the areas to it one after another. The builders write handles, pointers and templates
// into the controller, and later steps read some of them, so the order of the calls matters.
// Widget callbacks capture the controller by reference, which means it must outlive the widgets.
// Here the hero bar, the log and its lines are laid out in detail, with positions counted from the
// top left of the parent.
constexpr Color kInk = SceneParts::kInk;

SceneObject& TopLeft(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
  return SceneParts::TopLeft(parent, name, position, size);
}

TextLabel& Label(SceneObject& object, float fontSize, FontWeight weight, const Color& color,
                 HorizontalAlign align = HorizontalAlign::Left) {
  return SceneParts::Label(object, fontSize, weight, color, align);
}

std::shared_ptr<kestrum::PictureList> Shapes() { return SceneParts::Shapes(); }

constexpr int kBackground = SceneParts::kBackgroundShape;
constexpr int kCardShape = SceneParts::kCardShape;
constexpr int kTrackShape = SceneParts::kTrackShape;
constexpr int kBarShape = SceneParts::kBarShape;

// A line template: a full-width label that fits its height to its text.
std::shared_ptr<kestrum::Template> LineTemplate(const char* name, float fontSize, FontWeight weight, const Color& color,
                                                float minHeight) {
  auto lineTemplate = std::make_shared<kestrum::Template>(name);
  SceneObject& line = lineTemplate->Root();
  kestrum::RectTransform& rect = line.Rect();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {-80, minHeight};
  TextLabel& label = Label(line, fontSize, weight, color);
  label.SetVerticalAlign(VerticalAlign::Top);
  // A height of 0 asks for a label that grows with its text. The blank line passes 22 instead and
  // keeps that as a fixed height, since it has no text to take a height from.
  if (minHeight == 0) label.SetFit(LabelFit::Height);
  return lineTemplate;
}

}  // namespace

void MainSceneBuilder::Build(GameManager& game) {
  // Comes first because the lists are used further on: the scenario alert at the end of this
  // method is built from ScenarioButtonImages.
  BuildPictureLists(game);
  // Adds a new canvas under the runtime's root and doesn't look for an existing one, so this
  // method is meant to run once per scene.
  SceneObject& canvas = game.GetRuntime().Root().AddChild("Canvas");
  canvas.SetTag("Canvas");
  SceneParts::Stretch(canvas);
  SceneObject& background = canvas.AddChild("Background");
  SceneParts::Stretch(background);
  background.AddComponent<kestrum::Image>().SetPicture(Shapes(), kBackground);
  SceneObject& controller = canvas.AddChild("GameManager");
  // The controller's object carries components and draws nothing itself, so it takes up no area.
  controller.Rect().sizeDelta = {0, 0};
  // Must be set before BuildAdsAndAchievements, which attaches its components to this object and
  // leaves them out when the handle is empty.
  game.ControllerRect = controller.GetHandle();
  BuildHeroBar(game, canvas);
  BuildLogView(game, canvas);
  BuildLogTemplates(game);
  BuildRowTemplates(game);
  BuildBottomPanel(game, canvas);
  BuildToolbarPanels(game, canvas);
  BuildMainMenu(game, canvas);
  BuildModalPanels(game, canvas);
  BuildObituary(game, canvas);
  BuildAdsAndAchievements(game, canvas);
  BuildSplash(canvas);
  game.ScenarioAlertTemplate = ScenarioAlertTemplate::Build(game.ScenarioButtonImages);
}

void MainSceneBuilder::BuildPictureLists(GameManager& game) {
  game.Emojis = std::make_shared<kestrum::PictureList>("Emojis");
  const std::vector<std::string>& pictures = kestrum::EmojiPictures();
  // Pictures are added in the order of EmojiPictures, so an index means the same entry in both
  // lists; ListRowText::ShowEmoji depends on such indices.
  for (size_t i = 0; i < pictures.size(); ++i)
    game.Emojis->Add(kestrum::Picture::EmojiText("emoji" + std::to_string(i), pictures[i]));

  // Dead, infant, job or military, default, prison, school.
  game.T1ButtonImages = std::make_shared<kestrum::PictureList>("T1ButtonImages");
  // A picture is picked by its position, from 0 for dead to 5 for school, so inserting one in the
  // middle would shift those after it.
  for (const char* emoji : {"\xF0\x9F\xAA\xA6", "\xF0\x9F\x8D\xBC", "\xF0\x9F\x92\xBC", "\xF0\x9F\xA7\x91",
                            "\xE2\x9B\x93\xEF\xB8\x8F", "\xF0\x9F\x8E\x92"})
    game.T1ButtonImages->Add(kestrum::Picture::EmojiText("t1", emoji));

  // The toolbar's background while playing, dead or in prison, and before any life; then the age
  // button's face while a life runs and when a new life is next.
  game.ToolbarImages = std::make_shared<kestrum::PictureList>("ToolbarImages");
  // One list serves two widgets: positions 0 to 2 are toolbar backgrounds, and 3 and 4 are faces
  // of the age button.
  game.ToolbarImages->Add(kestrum::Picture::SolidShape("ToolbarPlaying", Color::White(), 48));
  game.ToolbarImages->Add(kestrum::Picture::SolidShape("ToolbarEnded", Color::Rgba8(226, 222, 216), 48));
  game.ToolbarImages->Add(kestrum::Picture::SolidShape("ToolbarEmpty", Color::Rgba8(244, 240, 233), 48));
  game.ToolbarImages->Add(kestrum::Picture::SolidShape("AgeButton", Color::Rgba8(38, 155, 57), 80));
  game.ToolbarImages->Add(kestrum::Picture::SolidShape("NewLifeButton", Color::Rgba8(214, 76, 132), 80));

  // Closes the panel on its first list; steps back one list when a nested list is open.
  game.BackButtonImages = std::make_shared<kestrum::PictureList>("BackButtonImages");
  game.BackButtonImages->Add(kestrum::Picture::EmojiText("close", "\xE2\x9C\x96\xEF\xB8\x8F"));
  game.BackButtonImages->Add(kestrum::Picture::EmojiText("back", "\xE2\xAC\x85\xEF\xB8\x8F"));

  // 0 ticked, 1 not ticked.
  game.CheckboxImages = std::make_shared<kestrum::PictureList>("CheckboxImages");
  game.CheckboxImages->Add(kestrum::Picture::EmojiText("ticked", "\xE2\x9C\x85"));
  game.CheckboxImages->Add(kestrum::Picture::EmojiText("unticked", "\xE2\xAC\x9C"));

  // By gender: 0 male, 1 female.
  game.GenderEmojiImages = std::make_shared<kestrum::PictureList>("GenderEmojiImages");
  game.GenderEmojiImages->Add(kestrum::Picture::EmojiText("male", "\xF0\x9F\x91\xA8"));
  game.GenderEmojiImages->Add(kestrum::Picture::EmojiText("female", "\xF0\x9F\x91\xA9"));

  // 0 an ordinary choice, 1 a default-style choice.
  game.ScenarioButtonImages = std::make_shared<kestrum::PictureList>("ScenarioButtonImages");
  game.ScenarioButtonImages->Add(kestrum::Picture::SolidShape("ChoiceButton", Color::Rgba8(52, 116, 178), 44));
  game.ScenarioButtonImages->Add(kestrum::Picture::SolidShape("DefaultChoiceButton", Color::Rgba8(38, 155, 57), 44));
}

void MainSceneBuilder::BuildHeroBar(GameManager& game, SceneObject& canvas) {
  // The card runs from x = 30 to 1050, which leaves the same margin of 30 on both sides of the
  // canvas, 1080 wide.
  SceneObject& heroBar = TopLeft(canvas, "HeroBarContainer", {30, 24}, {1020, 150});
  heroBar.AddComponent<kestrum::Image>().SetPicture(Shapes(), kCardShape);
  // Gives the bar and all its children one common opacity.
  heroBar.AddComponent<kestrum::CanvasGroup>();
  auto& heroBarButton = heroBar.AddComponent<kestrum::Button>();
  // Press and click go to separate methods, so the controller can answer the touch before the
  // click is complete.
  heroBarButton.on_click = [&game] { game.HeroBarClick(); };
  heroBarButton.on_pointer_down = [&game] { game.HeroBarMouseDown(); };
  game.HeroBar = heroBar.GetHandle();

  SceneObject& flag = TopLeft(heroBar, "HeroNationalityEmoji", {24, 25}, {100, 100});
  game.HeroNationalityEmoji = &flag.AddComponent<kestrum::Image>();
  // The pictures on the bar stay out of raycasts, so that a tap on them still counts as a tap on
  // the bar.
  game.HeroNationalityEmoji->SetRaycastTarget(kestrum::RaycastTarget::No);
  SceneObject& name = TopLeft(heroBar, "HeroNameLabel", {144, 18}, {560, 64});
  game.HeroNameLabel = &Label(name, 46, FontWeight::Bold, kInk);
  SceneObject& occupationIcon = TopLeft(heroBar, "HeroOccupationEmoji", {144, 88}, {46, 46});
  game.HeroOccupationEmoji = &occupationIcon.AddComponent<kestrum::Image>();
  game.HeroOccupationEmoji->SetRaycastTarget(kestrum::RaycastTarget::No);
  SceneObject& occupation = TopLeft(heroBar, "HeroOccupationLabel", {202, 84}, {500, 54});
  game.HeroOccupationLabel = &Label(occupation, 36, FontWeight::Regular, Color::Rgba8(110, 102, 94));
  // Ends at 640 + 356 = 996, which is 24 short of the bar's right edge and matches the flag's
  // margin on the left.
  SceneObject& balance = TopLeft(heroBar, "HeroBankBalanceLabel", {640, 40}, {356, 70});
  game.HeroBankBalanceLabel = &Label(balance, 50, FontWeight::Bold, game.m_ColorNavy, HorizontalAlign::Right);

  // A child of the canvas and not of the hero bar, so it has an opacity of its own and isn't part
  // of the bar's button. It fills y = 190 to 320, between the bar's end at 174 and the log card at
  // 330.
  SceneObject& attributes = TopLeft(canvas, "HeroAttributes", {30, 190}, {1020, 130});
  attributes.AddComponent<kestrum::CanvasGroup>();
  // Points at the controller's handle fields, so that a single loop can build the four bars and
  // store each result where it belongs.
  struct Row {
    const char* caption;
    const char* bar;
    const char* icon;
    kestrum::Handle<SceneObject>* barField;
    kestrum::Handle<SceneObject>* iconField;
  };
  const std::array<Row, 4> rows{{
      {"Happiness", "HeroHappinessBarGraph", "HeroHappinessAlertIcon", &game.HeroHappinessBarGraph,
       &game.HeroHappinessAlertIcon},
      {"Health", "HeroHealthBarGraph", "HeroHealthAlertIcon", &game.HeroHealthBarGraph, &game.HeroHealthAlertIcon},
      {"Smarts", "HeroSmartsBarGraph", "HeroSmartsAlertIcon", &game.HeroSmartsBarGraph, &game.HeroSmartsAlertIcon},
      {"Looks", "HeroLooksBarGraph", "HeroLooksAlertIcon", &game.HeroLooksBarGraph, &game.HeroLooksAlertIcon},
  }};
  auto alertIcons = std::make_shared<kestrum::PictureList>("HeroAlertIcons");
  alertIcons->Add(kestrum::Picture::EmojiText("alert", "\xE2\x9D\x97"));
  constexpr float kBarWidth = 280;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Two columns of two bars.
    const float x = (i % 2) * 510.0f;
    // The remainder gives the column and the integer division the row: Looks, at i = 3, lands at x
    // = 510, y = 64. The order of the table therefore decides the places on screen.
    const float y = (i / 2) * 64.0f;
    SceneObject& caption = TopLeft(attributes, rows[i].caption, {x + 10, y}, {170, 56});
    Label(caption, 28, FontWeight::Bold, Color::Rgba8(110, 102, 94)).SetText(rows[i].caption);
    SceneObject& track = TopLeft(attributes, "BarTrack", {x + 180, y + 10}, {kBarWidth, 36});
    track.AddComponent<kestrum::Image>().SetPicture(Shapes(), kTrackShape);
    // A child of the track that starts at the track's full width. The two percent labels are
    // children of the bar in turn, so they can follow its size.
    SceneObject& bar = TopLeft(track, rows[i].bar, {0, 0}, {kBarWidth, 36});
    bar.AddComponent<kestrum::Image>().SetPicture(Shapes(), kBarShape);
    SceneObject& inner = TopLeft(bar, "InnerPercent", {10, 0}, {120, 36});
    // White on the bar; a bar too short to hold its value has it written in ink, all of it.
    Label(inner, 26, FontWeight::Bold, Color::White()).SetOverflowColor(kInk);
    SceneObject& outer = TopLeft(bar, "OuterPercent", {0, 0}, {120, 36});
    // Anchored to the bar's right end instead of its left, the label begins 10 past that end and
    // moves along when the bar's width changes.
    outer.Rect().anchorMin = outer.Rect().anchorMax = {1, 1};
    outer.Rect().anchoredPosition = {10, 0};
    Label(outer, 26, FontWeight::Bold, kInk);
    // Inner and outer label are alternatives for the same value; the inner one is active at the
    // start.
    outer.SetActive(false);
    *rows[i].barField = bar.GetHandle();
    // The track ends at x + 460, so the icon fits in from x + 465 to x + 505, just before the
    // second column begins at 510.
    SceneObject& icon = TopLeft(attributes, rows[i].icon, {x + 465, y + 8}, {40, 40});
    auto& image = icon.AddComponent<kestrum::Image>();
    image.SetPicture(alertIcons, 0);
    // The icon stays active and is hidden through its opacity, so showing it takes a change of
    // alpha and not of activation.
    image.SetAlpha(0);
    image.SetRaycastTarget(kestrum::RaycastTarget::No);
    *rows[i].iconField = icon.GetHandle();
  }
}

void MainSceneBuilder::BuildLogView(GameManager& game, SceneObject& canvas) {
  // The card starts 330 below the top edge and is 1590 - 420 = 1170 high. It ends at 1500, which
  // leaves the lowest 420 units of the canvas free.
  SceneObject& card = TopLeft(canvas, "LogCard", {30, 1920 - kLogTop + 0}, {1020, kLogTop - kLogBottom});
  card.AddComponent<kestrum::Image>().SetPicture(Shapes(), kCardShape);
  // Inset by 20 at the top and the bottom, so that lines are cut off inside the card and not at
  // its rim.
  SceneObject& scroll = TopLeft(card, "LogScroll", {0, 20}, {1020, kLogTop - kLogBottom - 40});
  auto& scrollRect = scroll.AddComponent<kestrum::ScrollRect>();
  SceneObject& content = scroll.AddChild("LogContent");
  kestrum::RectTransform& rect = content.Rect();
  // Fixed to the top edge with the pivot there too, so the content grows downwards from its first
  // line. Its height starts at 0 because there are no lines yet.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
  auto& lines = content.AddComponent<kestrum::VirtualList>();
  lines.SetPadding({10, 30, 0, 0});
  lines.SetSpacing(6);
  // The scroll view moves this object, while the list on the same object arranges the lines within
  // it.
  scrollRect.SetContent(&content);
  game.LogScroll = &scrollRect;
  game.LogContent = content.GetHandle();
}

void MainSceneBuilder::BuildLogTemplates(GameManager& game) {
  game.AgeLogTemplate = LineTemplate("AgeLog", 40, FontWeight::Bold, game.m_ColorNavy, 0);
  game.EventLogTemplate = LineTemplate("EventLog", 38, FontWeight::Regular, kInk, 0);
  game.BlankLogTemplate = LineTemplate("BlankLog", 38, FontWeight::Regular, kInk, 22);
}
