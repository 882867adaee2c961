// The whole game in the window for the SDL tests: the controller on the front end with fake
// services and a temp data folder, started and past its launch splash.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/DataFolder.h"
#include "platform/testing/FakeServices.h"
#include "shell/GameManager.h"
#include "tests/sdl/SdlTestKit.h"

namespace kestrum::sdltest {

class GameWindowTest : public FrontEndTest {
protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    m_folder = std::make_unique<FileDataFolder>(m_temp.Path());
    PlatformServices services{m_fakes.preferences, *m_folder, m_fakes.sound, m_fakes.alerts, m_fakes.urls,
                              m_fakes.http,        m_fakes.ads, m_fakes.system, m_fakes.resources};
    m_game = std::make_unique<GameManager>(GetRuntime(), services);
    m_game->Start();
    // Past the launch splash.
    for (int i = 0; i < 70; ++i) Frame(0.1);
  }

  void TearDown() override {
    m_game.reset();
    FrontEndTest::TearDown();
  }

  // With KESTRUM_SHOT_DIR set, the window as it is now is written there to look at.
  void Save(const char* name) {
    if (const char* dir = std::getenv("KESTRUM_SHOT_DIR")) FrontEnd().SaveScreenshot(std::string(dir) + "/" + name);
  }

  // Pixels of the rectangle of a scene object, inset by a few pixels.
  int CountIn(const Pixels& shot, SceneObject& object, const Color& color, float tolerance = 12 / 255.0f) {
    const ScreenRect r = CanvasRect(object);
    const Vec2 a = PixelOf({r.x, r.Top()});
    const Vec2 b = PixelOf({r.Right(), r.y});
    return shot.Count(static_cast<int>(a.x) + 3, static_cast<int>(a.y) + 3, static_cast<int>(b.x) - 3,
                      static_cast<int>(b.y) - 3, [&](const Color& c) { return Near(c, color, tolerance); });
  }
  int AreaOf(SceneObject& object) {
    const ScreenRect r = CanvasRect(object);
    const Vec2 a = PixelOf({r.x, r.Top()});
    const Vec2 b = PixelOf({r.Right(), r.y});
    return std::max(0, static_cast<int>(b.x - a.x) - 6) * std::max(0, static_cast<int>(b.y - a.y) - 6);
  }

  FakeServices m_fakes;
  std::unique_ptr<FileDataFolder> m_folder;
  std::unique_ptr<GameManager> m_game;
};

}  // namespace kestrum::sdltest
