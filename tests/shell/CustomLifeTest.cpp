// A custom life as the player makes one: the panel's proposals of the "us" country, following the
// gender and country picked without overwriting typed names, and the life started from the choices
// (after a confirmation while a hero lives).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Key.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using Countries = std::vector<std::shared_ptr<PalimorDataCountry>>;

bool Holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The country the panel opens on: the last one coded "us" in alphabetical order.
std::shared_ptr<PalimorDataCountry> UsCountry() {
  std::shared_ptr<PalimorDataCountry> us;
  for (const auto& country : PalimorDataHub::GetCountriesAlphabetized())
    if (country->Code == "us") us = country;
  return us;
}

std::shared_ptr<PalimorDataCountry> CountryNamed(const std::string& name) {
  for (const auto& country : PalimorDataHub::GetCountriesAlphabetized())
    if (country->Name == name) return country;
  return nullptr;
}

class CustomLifeTest : public testing::Test {
protected:
  void TearDown() override {
    // Tests that reshape the catalogue leave it to be read afresh.
    PalimorDataHub::UnloadAllSets();
  }

  // Menu, New Life, Custom Life: as the player taps them.
  void OpenCustomLifePanel() {
    game.Harness().Click("MenuButton");
    game.AdvanceSeconds(1);
    game.Harness().Click("NewLifeButton");
    game.Settle();
    game.Harness().Click("CustomLifeButton");
    game.Settle();
  }

  const Dropdown& DropdownOf(const char* name) { return *game.Harness().Find(name).GetComponent<Dropdown>(); }
  std::string Caption(const char* dropdown) { return game.Harness().LabelText(std::string(dropdown) + "/Label"); }
  std::string FirstName() { return game.Harness().Find("ScenarioInputFirstName").GetComponent<InputField>()->Text(); }
  std::string LastName() { return game.Harness().Find("ScenarioInputLastName").GetComponent<InputField>()->Text(); }
  bool Shown(const char* name) { return game.Harness().Find(name).ActiveSelf(); }

  // A country of the list other than `than` whose names are none of its names.
  std::shared_ptr<PalimorDataCountry> OtherCountry(const PalimorDataCountry& than) {
    for (const auto& country : PalimorDataHub::GetCountriesAlphabetized()) {
      const bool shares = std::any_of(country->MaleNames.begin(), country->MaleNames.end(),
                                      [&](const std::string& n) { return Holds(than.MaleNames, n); });
      if (country.get() != &than && !shares && country->Cities.size() > 1 && !country->LastNames.empty())
        return country;
    }
    return nullptr;
  }

  void StartLife() {
    game.Harness().Click("StartCustomLifeButton");
    game.Settle();
  }

  TestGame game;
};

TEST_F(CustomLifeTest, ThePanelOpensOnAManOfTheUsCountryInItsFirstCity) {
  OpenCustomLifePanel();
  EXPECT_FALSE(Shown("NewLifePanel"));
  ASSERT_TRUE(Shown("NewCustomLifePanel"));
  const auto us = UsCountry();
  ASSERT_TRUE(us);

  EXPECT_EQ(DropdownOf("ScenarioDropdownGender").Options(), (std::vector<std::string>{"Male", "Female"}));
  EXPECT_EQ(Caption("ScenarioDropdownGender"), "Male");
  std::vector<std::string> names;
  for (const auto& country : PalimorDataHub::GetCountriesAlphabetized()) names.push_back(country->Name);
  EXPECT_EQ(DropdownOf("ScenarioDropdownCountry").Options(), names);
  EXPECT_EQ(Caption("ScenarioDropdownCountry"), us->Name);
  EXPECT_EQ(DropdownOf("ScenarioDropdownCity").Options(), us->Cities);
  EXPECT_EQ(Caption("ScenarioDropdownCity"), us->Cities.front());
  EXPECT_TRUE(Holds(us->MaleNames, FirstName()));
  EXPECT_TRUE(Holds(us->LastNames, LastName()));
}

TEST_F(CustomLifeTest, AChangeOfCountryOrGenderReproposesOnlyNamesThePlayerHasNotTyped) {
  OpenCustomLifePanel();
  const auto us = UsCountry();
  const auto other = OtherCountry(*us);
  ASSERT_TRUE(us && other);
  game.Harness().PickDropdownEntry("ScenarioDropdownCity", 1);
  EXPECT_EQ(Caption("ScenarioDropdownCity"), us->Cities[1]);
  game.ClearSounds();

  // Untouched names follow the country; the city list starts again at its first city.
  game.Harness().PickDropdownEntry("ScenarioDropdownCountry", other->Name);
  EXPECT_EQ(game.PlayedClips(), std::vector<int>{7});
  EXPECT_EQ(DropdownOf("ScenarioDropdownCity").Options(), other->Cities);
  EXPECT_EQ(Caption("ScenarioDropdownCity"), other->Cities.front());
  EXPECT_TRUE(Holds(other->MaleNames, FirstName()));
  EXPECT_TRUE(Holds(other->LastNames, LastName()));

  game.Harness().PickDropdownEntry("ScenarioDropdownGender", "Female");
  EXPECT_TRUE(Holds(other->FemaleNames, FirstName()));
  EXPECT_TRUE(Holds(other->LastNames, LastName()));

  // A typed first name keeps both names; only the cities change.
  game.Harness().RetypeInto("ScenarioInputFirstName", "Zed");
  const std::string last = LastName();
  game.Harness().PickDropdownEntry("ScenarioDropdownCountry", us->Name);
  EXPECT_EQ(FirstName(), "Zed");
  EXPECT_EQ(LastName(), last);
  EXPECT_EQ(DropdownOf("ScenarioDropdownCity").Options(), us->Cities);
}

TEST_F(CustomLifeTest, TheLifeStartsWithTheTypedNamesTheirAcuteVowelsWrittenPlain) {
  struct Case {
    const char* first;
    const char* last;
    const char* startedFirst;
    const char* startedLast;
  };
  const std::vector<Case> cases = {
      {"Jos\xC3\xA9", "N\xC3\xBA\xC3\xB1" "ez", "Jose", "Nu\xC3\xB1" "ez"},  // José Núñez
      {"  \xC3\x81na ", "\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A", "Ana", "EIOU"},  // Ána ÉÍÓÚ
      {"", " ", "", ""},  // empty names are accepted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    OpenCustomLifePanel();
    game.Harness().RetypeInto("ScenarioInputFirstName", c.first);
    game.Harness().RetypeInto("ScenarioInputLastName", c.last);
    StartLife();
    EXPECT_FALSE(game.Fakes().alerts.HasOpenAlert());
    EXPECT_EQ(game.Hero().Name->FirstName, c.startedFirst);
    EXPECT_EQ(game.Hero().Name->LastName, c.startedLast);
    // The next round replaces this life: let it end.
    game.Hero().Alive = false;
  }
}

// The name fields edit as a desktop player expects: after typing "Brian", the keys below, then the
// text typed last; a selection is replaced by what is typed, erased by Backspace or Delete, and a
// plain arrow collapses it to its side. The started life carries the edited name.
TEST_F(CustomLifeTest, TheNameFieldsTakeTheEditingKeysOfADesktop) {
  const struct {
    std::vector<Key> keys;
    const char* typed;
    const char* result;
  } cases[] = {
      {{Key::SelectAll, Key::Backspace}, "Ada", "Ada"},
      {{Key::SelectAll}, "Ada", "Ada"},
      {{Key::SelectAll, Key::Delete}, "", ""},
      {{Key::Home}, "O", "OBrian"},
      {{Key::Home, Key::Delete}, "", "rian"},
      {{Key::End, Key::Delete}, "", "Brian"},
      {{Key::Left, Key::Left, Key::Backspace}, "", "Bran"},
      {{Key::Home, Key::Right, Key::Right}, "y", "Bryian"},
      {{Key::ExtendLeft, Key::ExtendLeft}, "ce", "Brice"},
      {{Key::Home, Key::ExtendEnd, Key::ExtendLeft, Key::Backspace}, "", "n"},  // all but the last letter
      {{Key::Home, Key::ExtendRight, Key::ExtendRight}, "", "Brian"},
      {{Key::ExtendHome, Key::Left}, "X", "XBrian"},
      {{Key::SelectAll, Key::Right}, "!", "Brian!"},
      {{Key::Left, Key::Left, Key::Left, Key::ExtendRight, Key::Delete}, "", "Bran"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " from " + std::to_string(c.keys.size()) + " keys");
    OpenCustomLifePanel();
    game.Harness().RetypeInto("ScenarioInputFirstName", "Brian");
    for (Key key : c.keys) game.Harness().PressKey(key);
    game.Harness().GetRuntime().GetEvents().TextInput(c.typed);
    EXPECT_EQ(FirstName(), c.result);
    StartLife();
    EXPECT_EQ(game.Hero().Name->FirstName, c.result);
    game.Hero().Alive = false;
  }

  // Code points, not bytes: the arrows and Delete step over a two-byte letter whole.
  OpenCustomLifePanel();
  game.Harness().RetypeInto("ScenarioInputFirstName", "Zo\xC3\xAB");  // Zoë
  for (Key key : {Key::Left, Key::Delete, Key::Left, Key::ExtendRight}) game.Harness().PressKey(key);
  const InputField& input = *game.Harness().Find("ScenarioInputFirstName").GetComponent<InputField>();
  EXPECT_EQ(FirstName(), "Zo");
  EXPECT_EQ(input.SelectedText(), "o");
}

TEST_F(CustomLifeTest, WithALivingHeroCancelKeepsEverythingAndYesStartsTheLifeInTheChosenCity) {
  PalimorLife& before = game.NewLife(30);
  before.Hero->Name = std::make_shared<PalimorSimPersonName>("Ada", "Quist", false);
  OpenCustomLifePanel();
  // The last country of the long list: the list scrolls to bring it onto the canvas.
  const std::vector<std::string>& entries = DropdownOf("ScenarioDropdownCountry").Options();
  const auto country = CountryNamed(entries.back());
  ASSERT_TRUE(country && country->Cities.size() > 2);
  game.Harness().PickDropdownEntry("ScenarioDropdownCountry", static_cast<int>(entries.size()) - 1);
  EXPECT_GT(DropdownOf("ScenarioDropdownCountry").ListScroll(), 0);
  game.Harness().PickDropdownEntry("ScenarioDropdownGender", "Female");
  game.Harness().PickDropdownEntry("ScenarioDropdownCity", 2);
  game.Harness().RetypeInto("ScenarioInputFirstName", "Mira");

  StartLife();
  EXPECT_EQ(game.OpenAlertTexts(),
            (std::vector<std::string>{"Confirm", "Are you sure you want to end the life of Ada Quist", "Yes",
                                      "Cancel"}));
  game.ConfirmCancel();
  game.Settle();
  EXPECT_EQ(&game.Life(), &before);
  EXPECT_TRUE(Shown("NewCustomLifePanel"));
  EXPECT_EQ(FirstName(), "Mira");

  StartLife();
  game.ClearSounds();
  game.ConfirmYes();
  game.Settle();
  EXPECT_FALSE(Shown("NewCustomLifePanel"));
  EXPECT_FLOAT_EQ(game.PositionY("MainMenuPanel"), GameManager::kMainMenuHiddenY);
  EXPECT_FLOAT_EQ(game.PositionY("T1Panel"), GameManager::kToolbarPanelHiddenY);
  ASSERT_NE(&game.Life(), &before);
  PalimorSimHero& hero = game.Hero();
  EXPECT_EQ(hero.Name->FirstName, "Mira");
  EXPECT_EQ(hero.Gender, 1);
  EXPECT_EQ(hero.Age, 0);
  ASSERT_TRUE(hero.PlaceOfBirth && hero.PlaceOfBirth->Country);
  EXPECT_EQ(hero.PlaceOfBirth->City, country->Cities[2]);
  EXPECT_EQ(hero.PlaceOfBirth->Country->Name, country->Name);
  // It finishes as every new life does.
  const std::vector<int>& clips = game.PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), 1), clips.end());  // the birth sound
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::GameStarted);
  EXPECT_TRUE(game.HeroBarShown());
}

TEST_F(CustomLifeTest, WithoutAUsCountryBothPanelsProposeNamesOfTheFirstCountryOfTheList) {
  for (const auto& country : PalimorDataHub::GetAllCountries())
    if (country->Code == "us") country->Code = "zz";
  const auto first = PalimorDataHub::GetCountriesAlphabetized().front();

  OpenCustomLifePanel();
  EXPECT_EQ(Caption("ScenarioDropdownCountry"), first->Name);
  EXPECT_EQ(Caption("ScenarioDropdownCity"), first->Cities.front());
  EXPECT_TRUE(Holds(first->MaleNames, FirstName()));
  StartLife();
  EXPECT_EQ(game.Hero().PlaceOfBirth->Country->Name, first->Name);

  game.Game().ShowNewCustomPersonPanel();
  game.Settle();
  const std::string proposed = game.Harness().Find("ScenarioInputNewFirstName").GetComponent<InputField>()->Text();
  EXPECT_TRUE(Holds(first->MaleNames, proposed));
}

TEST_F(CustomLifeTest, ACountryWithoutCitiesOrNamesProposesNothingAndStillStartsALife) {
  const auto us = UsCountry();
  ASSERT_TRUE(us);
  us->Cities.clear();
  us->MaleNames.clear();
  us->FemaleNames.clear();
  us->LastNames.clear();

  OpenCustomLifePanel();
  EXPECT_EQ(Caption("ScenarioDropdownCountry"), us->Name);
  EXPECT_TRUE(DropdownOf("ScenarioDropdownCity").Options().empty());
  EXPECT_EQ(Caption("ScenarioDropdownCity"), "");
  EXPECT_EQ(FirstName(), "");
  EXPECT_EQ(LastName(), "");
  StartLife();
  EXPECT_EQ(game.Hero().PlaceOfBirth->Country->Name, us->Name);

  game.Game().ShowNewCustomPersonPanel();
  game.Settle();
  EXPECT_EQ(game.Harness().Find("ScenarioInputNewFirstName").GetComponent<InputField>()->Text(), "");
  EXPECT_EQ(game.Harness().Find("ScenarioInputNewLastName").GetComponent<InputField>()->Text(), "");
}

}  // namespace
}  // namespace kestrum::test
