// The achievements list opened from the main menu in the window, by clicks: its rows are drawn,
// a complete achievement in blue with its check mark, an open one in grey without. With
// KESTRUM_SHOT_DIR set, the screenshot is also written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "platform/ui/TextLabel.h"
#include "shell/AchieveListItem.h"
#include "shell/GameManager.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {
namespace {

class AchievementsWindowTest : public FrontEndTest {
protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    m_folder = std::make_unique<FileDataFolder>(m_temp.Path());
    m_fakes.preferences.SetInt("acLiveTo80", 1);
    m_game = std::make_unique<GameManager>(GetRuntime(), m_fakes.Bundle());
    m_game->Start();
    for (int i = 0; i < 70; ++i) Frame(0.1);  // past the launch splash
  }
  void TearDown() override {
    m_game.reset();
    FrontEndTest::TearDown();
  }

  void ClickOn(SceneObject& object) {
    Click(CanvasRect(object).Center());
    for (int i = 0; i < 10; ++i) Frame(0.1);
  }
  // Pixels of the object's rectangle within `tolerance` of `color`.
  int CountIn(const Pixels& shot, SceneObject& object, const Color& color, float tolerance) {
    const ScreenRect r = CanvasRect(object);
    const Vec2 a = PixelOf({r.x, r.Top()});
    const Vec2 b = PixelOf({r.Right(), r.y});
    return shot.Count(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
                      [&](const Color& c) { return Near(c, color, tolerance); });
  }

  FakeServices m_fakes;
  std::unique_ptr<FileDataFolder> m_folder;
  std::unique_ptr<GameManager> m_game;
};

TEST_F(AchievementsWindowTest, TheMenusAchievementsEntryShowsTheListWithEachRowsState) {
  ClickOn(*m_game->MenuButton.Get());
  SceneObject* entry = GetRuntime().GetScene().FindByName("AchievementsButton");
  ASSERT_NE(entry, nullptr);
  ClickOn(*entry);
  const Pixels shot = Screenshot();
  if (const char* dir = std::getenv("KESTRUM_SHOT_DIR"))
    FrontEnd().SaveScreenshot(std::string(dir) + "/achievements.png");
  ASSERT_GT(shot.width, 0);

  SceneObject* list = GetRuntime().GetScene().FindByName("ItemListScrollAchievements");
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->Rect().anchoredPosition.x, 0);
  SceneObject& rows = *m_game->AchievementsItemList.Get();
  ASSERT_EQ(rows.Children().size(), 63u);
  AchieveListItem& open = *rows.Children()[0]->GetComponent<AchieveListItem>();
  AchieveListItem& complete = *rows.Children()[1]->GetComponent<AchieveListItem>();

  // The titles are written in their colours; the check mark (green) shows on the complete row only.
  constexpr float kInk = 30 / 255.0f;
  EXPECT_GT(CountIn(shot, open.Title->Owner(), open.m_ColorGrey, kInk), 40);
  EXPECT_EQ(CountIn(shot, open.Title->Owner(), complete.m_ColorBlue, kInk), 0);
  EXPECT_GT(CountIn(shot, complete.Title->Owner(), complete.m_ColorBlue, kInk), 40);
  SceneObject& check = *complete.CompleteCheck.Get();
  const int green = CountIn(shot, check, Color::Rgba8(100, 190, 70), 70 / 255.0f);
  EXPECT_GT(green, 100);
  const ScreenRect openCheck = CanvasRect(*open.CompleteCheck.Get());
  const Vec2 a = PixelOf({openCheck.x, openCheck.Top()});
  const Vec2 b = PixelOf({openCheck.Right(), openCheck.y});
  EXPECT_LT(shot.Count(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
                       [](const Color& c) { return Near(c, Color::Rgba8(100, 190, 70), 70 / 255.0f); }),
            green / 10);
}

}  // namespace
}  // namespace kestrum::sdltest
