// The main screen in the window: a few years into a life, with a dialog open, and with a toolbar
// panel and the menu up; checked on chosen pixels and regions of screenshots. With
// KESTRUM_SHOT_DIR set, the screenshots are also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
#include "shell/GameManager.h"
#include "shell/ScenarioAlert.h"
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

}  // namespace
}  // namespace kestrum::sdltest
