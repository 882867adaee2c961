// A custom life made in the window: the panel opened from the menu by clicks, a name typed into the
// real input field through SDL's text input, a country picked from the far end of the long list
// with the wheel, and the life started. With KESTRUM_SHOT_DIR set, the screenshots are also
// written there to look at.
#include <SDL.h>
#include <gtest/gtest.h>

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
  for (int i = 0; i < 40 && countries->OptionRect(last).Bottom() < 0; ++i) Wheel({540, 960}, -1);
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

}  // namespace
}  // namespace kestrum::sdltest
