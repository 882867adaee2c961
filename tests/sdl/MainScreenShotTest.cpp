// The main screen in the window: a few years into a life, with a dialog open, and with a toolbar
// panel and the menu up; checked on chosen pixels and regions of screenshots. The bar values and the
// dialog's caption read over whatever lies beneath, and Escape does what the topmost panel's or
// dialog's back or close control does. With KESTRUM_SHOT_DIR set, the screenshots are also written
// there to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioChoice.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/random/RandomGenerator.h"
#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "shell/Extensions.h"
#include "shell/GameManager.h"
#include "shell/MCDPanel.h"
#include "shell/ScenarioAlert.h"
#include "shell/SceneParts.h"
#include "shell/TestAdScreen.h"
#include "tests/sdl/GameWindowTest.h"

namespace kestrum::sdltest {
namespace {

using Attr = GameManager::HeroLogEventType;

class MainScreenShotTest : public GameWindowTest {
protected:
  // A four-year-old's life as the screen shows it after its years were stepped.
  void LiveAFewYears() {
    auto life = std::make_shared<PalimorLife>();
    auto hero = std::make_shared<PalimorSimHero>();
    hero->Alive = true;
    hero->Name = std::make_shared<PalimorSimPersonName>("Mira", "Okafor", false);
    life->Hero = hero;
    life->Finances = std::make_shared<PalimorSimFinances>();
    m_game->_currentLife_ = life;
    m_game->_hero_ = hero;
    m_game->SetHeroBarState(true);
    m_game->SetToolBarState(GameManager::ToolbarState::GameStarted);
    m_game->HeroNameLabel->SetText("Mira Okafor");
    m_game->HeroOccupationLabel->SetText("Infant");
    m_game->HeroNationalityEmoji->SetPicture(m_game->Emojis, 30);
    m_game->HeroOccupationEmoji->SetPicture(m_game->Emojis, 0);
    m_game->SetBankBalance(GameManager::BankBalanceTransactionType::SetBalance, 12500);
    m_game->SetHeroHappiness(84);
    m_game->SetHeroHealth(10);
    m_game->SetHeroSmarts(26);
    m_game->SetHeroLooks(62);
    PalimorLifeLog& log = *life->LifeLog;
    log.IncrementAge();
    log.Log("I was born a girl in Lagos, Nigeria.");
    log.Log("My name is Mira Okafor.");
    for (int age = 0; age < 4; ++age) {
      log.IncrementAgeWithOneOffset();
      hero->Age = age + 1;
      log.Log(age % 2 ? "I learned to ride a tricycle." : "I said my first word: \"no\".");
    }
    Frame(0.5);
  }

  // A small dialog with a caption; with a dismiss button when asked.
  void OpenDialog(bool dismissButton) {
    auto scenario = std::make_shared<PalimorScenario>();
    scenario->ExteriorTitle = "Preschool";
    scenario->Title = "Show and Tell";
    scenario->Body = "Your class has show and tell today. What will you bring?";
    scenario->ChoiceArray.emplace_back("My pet frog", false, false);
    scenario->HasDismissButton = dismissButton;
    PalimorScenario::ShowScenarioOfAnyClass(scenario);
    for (int i = 0; i < 10; ++i) Frame(0.1);
  }

  void Settle() {
    for (int i = 0; i < 12; ++i) Frame(0.1);
  }

  // The pixel box of a canvas rectangle, shrunk by `inset` pixels.
  struct Box {
    int x0, y0, x1, y1;
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
  };
  Box PixelBox(float left, float bottom, float right, float top, int inset = 0) const {
    const Vec2 a = PixelOf({left, top});
    const Vec2 b = PixelOf({right, bottom});
    return {static_cast<int>(std::ceil(a.x)) + inset, static_cast<int>(std::ceil(a.y)) + inset,
            static_cast<int>(std::floor(b.x)) - inset, static_cast<int>(std::floor(b.y)) - inset};
  }
};

TEST_F(MainScreenShotTest, AFewYearsIntoALife) {
  LiveAFewYears();
  const Pixels shot = Screenshot();
  Save("main-screen.png");
  ASSERT_GT(shot.width, 0);

  // The bars in their colours: happiness green, health red with its alert, smarts orange.
  SceneObject& happiness = *m_game->HeroHappinessBarGraph.Get();
  SceneObject& health = *m_game->HeroHealthBarGraph.Get();
  SceneObject& smarts = *m_game->HeroSmartsBarGraph.Get();
  EXPECT_GT(CountIn(shot, happiness, m_game->m_ColorBarGreen), AreaOf(happiness) / 2);
  EXPECT_GT(CountIn(shot, health, m_game->m_ColorBarRed), AreaOf(health) / 3);
  EXPECT_GT(CountIn(shot, smarts, m_game->m_ColorBarOrange), AreaOf(smarts) / 3);
  // The bank balance is written in green.
  EXPECT_GT(CountIn(shot, m_game->HeroBankBalanceLabel->Owner(), m_game->m_ColorGreen, 40 / 255.0f), 20);
  // The age button shows its green face, and the toolbar its four buttons and the menu.
  SceneObject& age = *m_game->AgeButton.Get();
  EXPECT_GT(CountIn(shot, age, Color::Rgba8(38, 155, 57)), AreaOf(age) / 3);
  // The log's newest line is on screen: ink inside the log card's lower half.
  SceneObject& logCard = *m_game->LogScroll->Owner().Parent();
  const ScreenRect card = CanvasRect(logCard);
  const Vec2 cardTop = PixelOf({card.x, card.y + card.height / 2});
  const Vec2 cardBottom = PixelOf({card.Right(), card.y});
  const int ink = shot.Count(static_cast<int>(cardTop.x), static_cast<int>(cardTop.y), static_cast<int>(cardBottom.x),
                             static_cast<int>(cardBottom.y),
                             [](const Color& c) { return c.r < 0.4f && c.g < 0.4f && c.b < 0.4f; });
  EXPECT_GT(ink, 100);
}

TEST_F(MainScreenShotTest, ADialogOpenDimsTheScreenBehindIt) {
  LiveAFewYears();
  auto scenario = std::make_shared<PalimorScenario>();
  scenario->ExteriorTitle = "Preschool";
  scenario->Title = "Show and Tell";
  scenario->Body = "Your class has show and tell today. What will you bring?";
  scenario->ChoiceArray.emplace_back("My pet frog", false, false);
  scenario->ChoiceArray.emplace_back("A drawing", true, false);
  PalimorScenario::ShowScenarioOfAnyClass(scenario);
  for (int i = 0; i < 10; ++i) Frame(0.1);
  const Pixels shot = Screenshot();
  Save("main-screen-dialog.png");
  ASSERT_GT(shot.width, 0);

  // The backdrop darkens the paper of the log beside the panel.
  const Vec2 beside = PixelOf({20, 900});
  const Color dimmed = shot.At(static_cast<int>(beside.x), static_cast<int>(beside.y));
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 1.2f);
  // The default-style choice is green, the other blue.
  SceneObject* frog = GetRuntime().GetScene().FindByName("ScenarioButton1");
  SceneObject* drawing = GetRuntime().GetScene().FindByName("ScenarioButton2");
  ASSERT_TRUE(frog && drawing);
  EXPECT_GT(CountIn(shot, *frog, Color::Rgba8(52, 116, 178)), AreaOf(*frog) / 3);
  EXPECT_GT(CountIn(shot, *drawing, Color::Rgba8(38, 155, 57)), AreaOf(*drawing) / 3);
}

TEST_F(MainScreenShotTest, ThePanelsAndTheMenuSlideUpOverTheLowerScreen) {
  LiveAFewYears();
  m_game->ShowAssetsPanelOnClick();
  for (int i = 0; i < 15; ++i) Frame(0.1);
  Pixels shot = Screenshot();
  Save("main-screen-assets.png");
  // The hero bar stays in view above the sheet; the sheet covers where the age button was.
  SceneObject& happiness = *m_game->HeroHappinessBarGraph.Get();
  EXPECT_GT(CountIn(shot, happiness, m_game->m_ColorBarGreen), AreaOf(happiness) / 2);
  const Vec2 ageSpot = PixelOf({540, 300});
  EXPECT_TRUE(Near(shot.At(static_cast<int>(ageSpot.x), static_cast<int>(ageSpot.y)), Color::Rgba8(255, 255, 255),
                   20 / 255.0f));

  m_game->T2BackButtonClick();
  for (int i = 0; i < 10; ++i) Frame(0.1);
  m_game->MenuButtonClick();
  for (int i = 0; i < 10; ++i) Frame(0.1);
  shot = Screenshot();
  Save("main-screen-menu.png");
  m_game->ShowSettingsPanel();
  for (int i = 0; i < 10; ++i) Frame(0.1);
  Save("main-screen-settings.png");
  m_game->ShowNewLifePanel();
  for (int i = 0; i < 10; ++i) Frame(0.1);
  Save("main-screen-newlife.png");
}

// Real years from the age button, every dialog answered with its first choice or closed by a tap
// beside it, until the hero is a child with a log of its own.
TEST_F(MainScreenShotTest, ARealLifeFromTheAgeButtonInTheWindow) {
  RandomGenerator::SeedAll(20261227);
  auto answerDialogs = [&] {
    for (int i = 0; i < 30; ++i) {
      for (int f = 0; f < 8; ++f) Frame(0.1);
      ScenarioAlert* alert = ScenarioAlert::TopmostOpen(GetRuntime().GetScene());
      if (!alert) return;
      SceneObject* first = alert->Owner().FindByName(ScenarioAlert::kButtonNames[0]);
      if (first && first->ActiveInHierarchy())
        Click(CanvasRect(*first).Center());
      else
        Click({CanvasRect(alert->Owner()).Left() / 2, CanvasRect(alert->Owner()).Center().y});
    }
  };
  for (int year = 0; year < 30; ++year) {
    Click(CanvasRect(*m_game->AgeButton.Get()).Center());
    answerDialogs();
  }
  for (int f = 0; f < 10; ++f) Frame(0.1);
  const Pixels shot = Screenshot();
  Save("main-screen-real-life.png");
  ASSERT_GT(shot.width, 0);

  const auto& life = m_game->_currentLife_;
  ASSERT_TRUE(life && life->Hero && life->Hero->Name);
  EXPECT_EQ(m_game->HeroNameLabel->Text(), life->Hero->Name->FullName());
  EXPECT_GE(life->Hero->Age, 1);
  // The hero's name is written in the hero bar.
  const ScreenRect name = CanvasRect(m_game->HeroNameLabel->Owner());
  const Vec2 a = PixelOf({name.x, name.Top()});
  const Vec2 b = PixelOf({name.Right(), name.y});
  const int ink = shot.Count(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
                             [](const Color& c) { return c.r < 0.5f && c.g < 0.5f && c.b < 0.5f; });
  EXPECT_GT(ink, 30);
}

// Each part of the shown value label, over the bar's colour and over the light track, draws ink that
// stands out from what lies beneath it (bold text: 2.5 to 1 at least; white on the orange bar is 2.9),
// and the whole label is in one colour: white while it fits on the bar with its margin, else ink.
TEST_F(MainScreenShotTest, BarValuesReadAtEveryValue) {
  LiveAFewYears();
  SceneObject& bar = *m_game->HeroHealthBarGraph.Get();
  SceneObject& track = *bar.Parent();
  auto surface = [](SceneObject& object) {
    const auto* image = object.GetComponent<Image>();
    const Color fill = image->CurrentPicture()->fill;
    const Color tint = image->GetColor();
    return Color{fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, 1};
  };
  const Color ink = SceneParts::kInk;
  bool wasWhite = false;
  for (int value : {0, 5, 14, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 30, 31, 50, 100}) {
    SCOPED_TRACE("health " + std::to_string(value));
    m_game->SetHeroHealth(value);
    Frame();
    const Pixels shot = Screenshot();
    if (value == 18) Save("main-screen-bar-18.png");
    SceneObject* shown = Extensions::Search(&bar, value >= 15 ? "InnerPercent" : "OuterPercent");
    ASSERT_TRUE(shown && shown->ActiveInHierarchy());
    auto* label = shown->GetComponent<TextLabel>();
    ASSERT_EQ(label->Text(), std::to_string(value) + "%");
    const ScreenRect rect = CanvasRect(*shown);
    const float textRight = rect.x + label->Measure(GetRuntime().GetMeasurer(), rect.width).width;
    const float fillRight = CanvasRect(bar).Right();
    struct Part {
      const char* name;
      float left, right;
      Color beneath;
    };
    const Part parts[2] = {{"over the bar", rect.x, std::min(textRight, fillRight), surface(bar)},
                           {"over the track", std::max(rect.x, fillRight), textRight, surface(track)}};
    for (const Part& part : parts) {
      const Box box = PixelBox(part.left, rect.y, part.right, rect.Top());
      if (box.x1 - box.x0 < 4) continue;  // the label does not reach here
      SCOPED_TRACE(part.name);
      const int ink = shot.Count(box.x0, box.y0, box.x1, box.y1,
                                 [&](const Color& c) { return ContrastRatio(c, part.beneath) >= 2.5f; });
      EXPECT_GT(ink, box.Area() / 10) << ink << " of " << box.Area();
    }
    // One colour: the glyphs' cores are white or ink, never some of each.
    const Box whole = PixelBox(rect.x, rect.y, textRight, rect.Top());
    const int white = shot.Count(whole.x0, whole.y0, whole.x1, whole.y1,
                                 [](const Color& c) { return Near(c, Color::White(), 8 / 255.0f); });
    const int dark = shot.Count(whole.x0, whole.y0, whole.x1, whole.y1,
                                [&](const Color& c) { return Near(c, ink, 30 / 255.0f); });
    EXPECT_NE(white > 0, dark > 0) << white << " white and " << dark << " ink pixels";
    const bool whiteLabel = white > dark;
    // Below 15 % the label stands beside the bar; up to 22 % the bar is too short for it with its
    // margin; from 30 % every value fits. Once white it stays white for longer bars.
    if (value <= 22) {
      EXPECT_FALSE(whiteLabel);
    }
    if (value >= 30) {
      EXPECT_TRUE(whiteLabel);
    }
    if (wasWhite) {
      EXPECT_TRUE(whiteLabel) << "ink again on a longer bar";
    }
    if (whiteLabel) {
      EXPECT_LE(textRight, fillRight) << "white reaches the track";
    }
    wasWhite = whiteLabel;
  }
}

// The caption above a dialog sits on a plate of its own: over a full, busy log or an empty one it
// shows the same pixels, white text clearly set off.
TEST_F(MainScreenShotTest, TheDialogCaptionReadsOverAnyLog) {
  LiveAFewYears();
  PalimorLifeLog& log = *m_game->_currentLife_->LifeLog;
  for (int i = 0; i < 40; ++i) log.Log("WWWW Mmmm HHHH bbbb ##### @@@@ 8888 WWWW Mmmm HHHH");
  Frame(0.5);
  OpenDialog(false);
  const Pixels busy = Screenshot();
  Save("main-screen-dialog-busy-log.png");

  for (const auto& line : m_game->LogContent->Children()) line->Destroy();
  Frame();
  const Pixels empty = Screenshot();

  SceneObject* title = GetRuntime().GetScene().FindByName(ScenarioAlert::kTitleName);
  ASSERT_TRUE(title);
  auto* caption = title->GetComponent<TextLabel>();
  ASSERT_EQ(caption->Text(), "Preschool");
  const ObjectFrame frame = FrameOf(*title);
  const TextExtent text = caption->Measure(GetRuntime().GetMeasurer(), frame.size.x);
  const ScreenRect rect = CanvasRect(*title);
  const float halfWidth = text.width * frame.toCanvas.scale.x / 2;
  const Box box = PixelBox(rect.Center().x - halfWidth, rect.y, rect.Center().x + halfWidth,
                           rect.y + text.height * frame.toCanvas.scale.y, 2);
  ASSERT_GT(box.Area(), 500);

  int differing = 0;
  int legible = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      if (!Near(busy.At(x, y), empty.At(x, y), 3 / 255.0f)) ++differing;
      if (ContrastRatio(busy.At(x, y), ScenarioAlert::m_ColorMaroon) >= 7) ++legible;
    }
  EXPECT_EQ(differing, 0) << "the log shows through the caption";
  EXPECT_GT(legible, box.Area() / 10);
}

// A modal panel or a dialog over an open toolbar panel or the menu: beside it, the panel beneath
// shows only its dimmed sheet, with no sliver of its back or close button at the edge.
TEST_F(MainScreenShotTest, NothingOfThePanelBeneathPeeksOutBesideAModal) {
  LiveAFewYears();
  const struct {
    const char* name;
    std::function<void()> openPanel;
    std::function<SceneObject*()> openModal;  // the modal's visible panel
  } cases[] = {
      {"dialog over the relationships panel", [&] { m_game->ShowRelationshipsPanelOnClick(); },
       [&] {
         OpenDialog(true);
         return &ScenarioAlert::TopmostOpen(GetRuntime().GetScene())->Owner();
       }},
      {"dialog over the activities panel", [&] { m_game->ShowActivitiesPanelOnClick(); },
       [&] {
         OpenDialog(false);
         return &ScenarioAlert::TopmostOpen(GetRuntime().GetScene())->Owner();
       }},
      {"settings over the menu", [&] { m_game->MenuButtonClick(); },
       [&] {
         m_game->ShowSettingsPanel();
         return m_game->SettingsPanel->PanelObj.Get();
       }},
      {"new life over the menu", [&] { m_game->MenuButtonClick(); },
       [&] {
         m_game->ShowNewLifePanel();
         return m_game->NewLifePanel->PanelObj.Get();
       }},
      {"custom life over the menu", [&] { m_game->MenuButtonClick(); },
       [&] {
         m_game->ShowNewCustomLifePanel();
         return m_game->NewCustomLifePanel->PanelObj.Get();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.openPanel();
    Settle();
    SceneObject* modal = c.openModal();
    Settle();
    ASSERT_TRUE(modal);
    const Pixels shot = Screenshot();
    Save((std::string("beside-modal-") + std::to_string(&c - cases) + ".png").c_str());

    // The strip left of the modal, over the rows where it and the open sheet overlap.
    const ScreenRect panel = CanvasRect(*modal);
    SceneObject* sheet = nullptr;
    for (const Handle<SceneObject>& candidate :
         {m_game->T3Panel, m_game->T4Panel, m_game->MainMenuPanel})
      if (candidate.Get() && candidate.Get()->Rect().anchoredPosition.y > -1000) sheet = candidate.Get();
    ASSERT_TRUE(sheet);
    const ScreenRect under = CanvasRect(*sheet);
    const Box strip = PixelBox(0, std::max(panel.y, under.y), panel.x, std::min(panel.Top(), under.Top()), 1);
    ASSERT_GT(strip.Area(), 100);
    const Color dimmedSheet = shot.At(strip.x0, (strip.y0 + strip.y1) / 2);
    const int odd = shot.Count(strip.x0, strip.y0, strip.x1, strip.y1,
                               [&](const Color& c) { return !Near(c, dimmedSheet, 10 / 255.0f); });
    EXPECT_EQ(odd, 0) << "of " << strip.Area() << " pixels beside the modal";

    m_game->CollapseAllLists();
    for (const Handle<MCDPanel>& open : {m_game->SettingsPanel, m_game->NewLifePanel, m_game->NewCustomLifePanel})
      if (open.Get() && open.Get()->Owner().ActiveSelf()) open.Get()->Dismiss();
    if (ScenarioAlert* alert = ScenarioAlert::TopmostOpen(GetRuntime().GetScene())) alert->OnScenarioButtonClick(1);
    Settle();
  }
}

// Escape does what the topmost panel's or dialog's own back or close control does, through its
// handler, and nothing where there is none.
TEST_F(MainScreenShotTest, EscapeIsTheBackOrCloseControlOfTheTopmostPanelOrDialog) {
  LiveAFewYears();
  auto panelY = [](const Handle<SceneObject>& panel) { return panel.Get()->Rect().anchoredPosition.y; };

  m_game->ShowAssetsPanelOnClick();
  Settle();
  ASSERT_FLOAT_EQ(panelY(m_game->T2Panel), GameManager::kToolbarPanelShownY);
  PressKey(SDLK_ESCAPE);
  Settle();
  EXPECT_FLOAT_EQ(panelY(m_game->T2Panel), GameManager::kToolbarPanelHiddenY) << "its back button closed it";
  EXPECT_FLOAT_EQ(panelY(m_game->BottomPanel), GameManager::kBottomPanelShownY);

  // A nested list: the first Escape steps back one level, the second closes the menu.
  m_game->MenuButtonClick();
  Settle();
  m_game->ShowHestrelCommunity();
  Settle();
  ASSERT_EQ(m_game->m_menuListLevel, 1);
  PressKey(SDLK_ESCAPE);
  Settle();
  EXPECT_EQ(m_game->m_menuListLevel, 0);
  EXPECT_EQ(m_game->MainMenuPanelBackButton->GetComponent<Image>()->PictureIndex(), 0);
  EXPECT_FLOAT_EQ(panelY(m_game->MainMenuPanel), GameManager::kMainMenuShownY) << "the menu stays up";
  PressKey(SDLK_ESCAPE);
  Settle();
  EXPECT_FLOAT_EQ(panelY(m_game->MainMenuPanel), GameManager::kMainMenuHiddenY);

  // A dialog without a dismiss button stays; one with a dismiss button is dismissed.
  OpenDialog(false);
  PressKey(SDLK_ESCAPE);
  Settle();
  EXPECT_TRUE(ScenarioAlert::TopmostOpen(GetRuntime().GetScene())) << "no close control, no effect";
  ScenarioAlert::TopmostOpen(GetRuntime().GetScene())->OnScenarioButtonClick(1);
  Settle();
  ASSERT_FALSE(ScenarioAlert::TopmostOpen(GetRuntime().GetScene()));
  OpenDialog(true);
  const size_t soundsBefore = m_fakes.sound.PlayedClips().size();
  PressKey(SDLK_ESCAPE);
  Settle();
  EXPECT_FALSE(ScenarioAlert::TopmostOpen(GetRuntime().GetScene()));
  EXPECT_GT(m_fakes.sound.PlayedClips().size(), soundsBefore) << "the dismiss button's press sound, as a tap";

  // A test ad's overlay closes as its Close button closes it.
  int closed = 0;
  TestAdScreen::PresentOverlay(GetRuntime(), "Interstitial", [&closed] { ++closed; });
  Frame();
  PressKey(SDLK_ESCAPE);
  Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(GetRuntime().GetScene().FindByName(TestAdScreen::kOverlayName));
}

}  // namespace
}  // namespace kestrum::sdltest
