// A custom life made in the window: the panel opened from the menu by clicks, a name typed into the
// real input field through SDL's text input, a country picked from the far end of the long list
// with the wheel, and the life started. With KESTRUM_SHOT_DIR set, the screenshots are also
// written there to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/InputField.h"
#include "shell/GameManager.h"
#include "shell/SceneParts.h"
#include "tests/sdl/GameWindowTest.h"

namespace kestrum::sdltest {
namespace {

class CustomLifeWindowTest : public GameWindowTest {
protected:
  SceneObject& Find(const char* name) {
    SceneObject* object = GetRuntime().GetScene().FindByName(name);
    if (!object) throw std::runtime_error(std::string("no object ") + name);
    return *object;
  }

  void ClickOn(const char* name, int settleFrames = 10) {
    Click(CentreOf(Find(name)));
    for (int i = 0; i < settleFrames; ++i) Frame(0.1);
  }
};

TEST_F(CustomLifeWindowTest, ANameTypedIntoTheRealInputStartsTheLifeInACountryFromTheEndOfTheList) {
  ClickOn("MenuButton");
  ClickOn("NewLifeButton");
  ClickOn("CustomLifeButton");
  ASSERT_TRUE(Find("NewCustomLifePanel").ActiveSelf());

  // A click focuses the input and turns SDL's text input on; Backspace erases the proposal.
  SceneObject& firstName = Find("ScenarioInputFirstName");
  auto* input = firstName.GetComponent<InputField>();
  ClickOn("ScenarioInputFirstName", 1);
  ASSERT_EQ(GetRuntime().GetEvents().FocusedInput(), input);
  EXPECT_TRUE(SDL_IsTextInputActive());
  for (int i = 0; i < 40 && !input->Text().empty(); ++i) PressKey(SDLK_BACKSPACE);
  ASSERT_EQ(input->Text(), "");
  Type("Zo\xC3\xAB");  // Zoë
  Type(" ");
  EXPECT_EQ(input->Text(), "Zo\xC3\xAB ");
  EXPECT_EQ(input->Caret(), input->Text().size());

  // The typed name is drawn inside the field.
  const Pixels shot = Screenshot();
  Save("custom-life-typed.png");
  ASSERT_GT(shot.width, 0);
  EXPECT_GT(CountIn(shot, firstName, SceneParts::kInk, 40 / 255.0f), 30);

  // The country list is far taller than the window: the wheel brings its last entry into view.
  auto* countries = Find("ScenarioDropdownCountry").GetComponent<Dropdown>();
  ClickOn("ScenarioDropdownCountry", 1);
  ASSERT_TRUE(countries->IsExpanded());
  const int last = static_cast<int>(countries->Options().size()) - 1;
  ASSERT_GT(countries->OptionRect(0).height * static_cast<float>(last + 1), kReferenceCanvasSize.y);
  for (int i = 0; i < 40 && !countries->ListViewport().Contains(countries->OptionRect(last).Center()); ++i)
    Wheel({540, 960}, -1);
  Save("custom-life-countries.png");
  const ScreenRect row = countries->OptionRect(last);
  ASSERT_GE(row.Bottom(), -0.5f);
  ASSERT_LE(row.Top(), kReferenceCanvasSize.y);
  Click(row.Center());
  Frame(0.1);
  ASSERT_EQ(countries->Value(), last);
  const std::string country = countries->SelectedText();
  const std::string city = Find("ScenarioDropdownCity").GetComponent<Dropdown>()->SelectedText();

  Save("custom-life-country-picked.png");
  ClickOn("StartCustomLifeButton");
  EXPECT_FALSE(Find("NewCustomLifePanel").ActiveSelf());
  EXPECT_FALSE(SDL_IsTextInputActive());
  ASSERT_TRUE(m_game->_currentLife_ && m_game->_currentLife_->Hero);
  const PalimorSimHero& hero = *m_game->_currentLife_->Hero;
  EXPECT_EQ(hero.Name->FirstName, "Zo\xC3\xAB");
  EXPECT_EQ(hero.PlaceOfBirth->Country->Name, country);
  EXPECT_EQ(hero.PlaceOfBirth->City, city);
}

// The panel as a player sees it: the Start Life button set apart from the City field, each
// drop-down marked with its arrow, and the long country list open over the screen with a margin
// above and below it rather than from edge to edge.
TEST_F(CustomLifeWindowTest, ThePanelAndItsListsLeaveRoomAroundThem) {
  ClickOn("MenuButton");
  ClickOn("NewLifeButton");
  ClickOn("CustomLifeButton");
  const Color sheet = Color::Rgba8(253, 251, 247);
  auto pixelBox = [&](const ScreenRect& r) {
    const Vec2 a = PixelOf({r.x, r.Top()});
    const Vec2 b = PixelOf({r.Right(), r.y});
    return std::array<int, 4>{static_cast<int>(std::ceil(a.x)), static_cast<int>(std::ceil(a.y)),
                              static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y))};
  };
  const struct {
    const char* name;
    const char* openList;  // none: the panel as opened
  } cases[] = {{"the panel", nullptr}, {"the country list", "ScenarioDropdownCountry"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.openList) ClickOn(c.openList, 1);
    const Pixels shot = Screenshot();
    Save((std::string("custom-life-room-") + (c.openList ? "list" : "panel") + ".png").c_str());
    if (!c.openList) {
      // Between the City box and the button: a clear band of the panel's own sheet.
      const ScreenRect city = CanvasRect(Find("ScenarioDropdownCity"));
      const ScreenRect start = CanvasRect(Find("StartCustomLifeButton"));
      const auto gap = pixelBox({start.x, start.Top(), start.width, city.y - start.Top()});
      EXPECT_GE(gap[3] - gap[1], 12) << "pixels between the City field and Start Life";
      EXPECT_EQ(shot.Count(gap[0], gap[1], gap[2], gap[3], [&](const Color& p) { return !Near(p, sheet); }), 0);
      // Each drop-down shows its arrow: ink in the right end of its box, none in the middle.
      for (const char* name : {"ScenarioDropdownGender", "ScenarioDropdownCountry", "ScenarioDropdownCity"}) {
        SCOPED_TRACE(name);
        const ScreenRect box = CanvasRect(Find(name));
        const auto end = pixelBox({box.Right() - box.height, box.y, box.height, box.height});
        EXPECT_GT(shot.Count(end[0], end[1], end[2], end[3],
                             [](const Color& p) { return p.r < 0.6f && p.g < 0.6f && p.b < 0.6f; }),
                  10);
      }
      continue;
    }
    auto* list = Find(c.openList).GetComponent<Dropdown>();
    ASSERT_TRUE(list->IsExpanded());
    const ScreenRect shown = list->ListViewport();
    ASSERT_LT(shown.height, kReferenceCanvasSize.y - 2 * Dropdown::kLongListMargin + 1);
    // Rows inside the viewport; none in the margins above and below it.
    const auto inside = pixelBox(shown);
    const auto above = pixelBox({shown.x, shown.Top() + 2, shown.width, kReferenceCanvasSize.y - shown.Top() - 2});
    const auto below = pixelBox({shown.x, 0, shown.width, shown.y - 2});
    auto rowWhite = [](const Color& p) { return Near(p, Color::White(), 4 / 255.0f); };
    EXPECT_GT(shot.Count(inside[0], inside[1], inside[2], inside[3], rowWhite), (inside[2] - inside[0]) * 20);
    EXPECT_GE(above[3] - above[1], 60);
    EXPECT_GE(below[3] - below[1], 60);
    EXPECT_EQ(shot.Count(above[0], above[1], above[2], above[3], rowWhite), 0) << "rows above the list";
    EXPECT_EQ(shot.Count(below[0], below[1], below[2], below[3], rowWhite), 0) << "rows below the list";
    PressKey(SDLK_ESCAPE);
    Frame(0.1);
  }
}

}  // namespace
}  // namespace kestrum::sdltest
