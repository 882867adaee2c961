// The player's custom persons as the player keeps them: read from the preference store at start,
// listed in the main menu, added, edited and deleted in their panels, and drawn by the name
// generators with odds that follow the stored list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "model/PalimorSimPersonName.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "shell/PalimorCustomPersonInterface.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

// Used both to fill the store before a launch and to read it back, so it must equal the key the
// game itself uses.
constexpr const char* kKey = "CustomPersons";

// The callback fills the fake preferences before the game reads them at launch. No value leaves
// the key absent, which differs from storing an empty string. The game is returned by pointer so
// that a test can end it and start another.
std::unique_ptr<TestGame> GameWithStored(const std::optional<std::string>& stored) {
  return std::make_unique<TestGame>(TestGame::Launch::PastSplash, [stored](FakeServices& fakes) {
    if (!stored) return;
    fakes.preferences.SetString(kKey, *stored);
    fakes.preferences.Save();
  });
}

// A row of the custom-people list as it shows: its kind (the template's name), text and picture.
struct Row {
  std::string kind;
  std::string text;
  // Stays -1 for a row without a gender picture.
  int picture = -1;

  friend bool operator==(const Row&, const Row&) = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print rows when a
// comparison fails.
void PrintTo(const Row& row, std::ostream* out) {
  *out << "{" << row.kind << ", \"" << row.text << "\", " << row.picture << "}";
}

std::vector<Row> ShownRows(TestGame& game) {
  std::vector<Row> rows;
  SceneObject* list = game.Game().CustomPersonsList.Get();
  // Without a list object there are no rows to show, so the result is empty and not an error.
  if (!list) return rows;
  for (const auto& child : list->Children()) {
    // When the list is rebuilt, old rows can remain as children until they are destroyed. Counting
    // them would show persons twice.
    if (child->IsQueuedForDestroy()) continue;
    Row row{child->Name(), "", -1};
    // Both lookups may find nothing: a spacer has neither part and keeps "" and -1, and the add
    // row has a text but no picture.
    if (SceneObject* text = child->FindChild("ItemText")) row.text = text->GetComponent<TextLabel>()->DisplayedText();
    if (SceneObject* icon = child->FindChild("GenderImage")) row.picture = icon->GetComponent<Image>()->PictureIndex();
    rows.push_back(row);
  }
  return rows;
}

// Takes its own copy of the expected persons and appends the three rows that close the list, so a
// test spells out just the persons.
std::vector<Row> WithAddRowAndSpacers(std::vector<Row> persons) {
  persons.push_back({"ItemAddCustomPerson", "Add Custom Person", -1});
  persons.push_back({"ItemSpace", "", -1});
  persons.push_back({"ItemSpace", "", -1});
  return persons;
}

// A stored record by value. The game holds records by shared pointer, whose comparison would tell
// identity and not content.
struct Person {
  std::string first;
  std::string last;
  int gender = 0;

  friend bool operator==(const Person&, const Person&) = default;
};

void PrintTo(const Person& p, std::ostream* out) { *out << "{" << p.first << "|" << p.last << "|" << p.gender << "}"; }

std::vector<Person> Persons(const std::vector<std::shared_ptr<CustomPerson>>& records) {
  std::vector<Person> persons;
  for (const auto& r : records) persons.push_back({r->FirstName, r->LastName, r->Gender});
  return persons;
}

// Menu, then Custom People, as the player taps them.
void OpenCustomPeople(TestGame& game) {
  game.Harness().Click("MenuButton");
  game.AdvanceSeconds(1);
  game.Harness().Click("CustomPeopleButton");
  game.AdvanceSeconds(1);
}

// Returns the first live row with exactly this text, so of two equal rows the upper one. A missing
// row throws, which ends the test with the text it looked for. Use the reference at once: a
// rebuild of the list replaces the rows.
SceneObject& RowShowing(TestGame& game, const std::string& text) {
  for (const auto& child : game.Game().CustomPersonsList->Children()) {
    SceneObject* label = child->FindChild("ItemText");
    if (!child->IsQueuedForDestroy() && label && label->GetComponent<TextLabel>()->DisplayedText() == text)
      return *child;
  }
  throw HarnessError("no row shows \"" + text + "\"");
}

bool PanelShown(TestGame& game, const char* name) { return game.Harness().Find(name).ActiveSelf(); }

std::string InputText(TestGame& game, const char* name) {
  return game.Harness().Find(name).GetComponent<InputField>()->Text();
}

bool Holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

std::shared_ptr<PalimorDataCountry> UsCountry() { return PalimorDataHub::GetCountryForCountryCode("us"); }

// Saves a new person typed into the new-person panel, opened from the add row.
void SaveNewPerson(TestGame& game, const std::string& first, const std::string& last, const char* gender) {
  game.Harness().Click(RowShowing(game, "Add Custom Person"));
  game.Settle();
  // The gender goes first because picking one can propose new names; the names typed afterwards
  // replace any proposal, even when the typed text is empty.
  game.Harness().PickDropdownEntry("ScenarioDropdownNewGender", gender);
  game.Harness().RetypeInto("ScenarioInputNewFirstName", first);
  game.Harness().RetypeInto("ScenarioInputNewLastName", last);
  game.Harness().Click("SaveCustomPersonButton");
  // Whether the panel has closed is left to the caller, since a refused save leaves it open.
  game.Settle();
}

// Reads the saved value, so a change the game made but did not save would not show here.
std::optional<std::string> Stored(TestGame& game) { return game.Fakes().preferences.SavedString(kKey); }

TEST(CustomPersonsListTest, AnEmptyStoreListsOnlyTheAddRowAndTwoSpacers) {
  // No key at all, an empty value and blanks alone all have to read as no persons.
  for (const std::optional<std::string>& stored : {std::optional<std::string>(), std::optional<std::string>(""),
                                                   std::optional<std::string>("   ")}) {
    SCOPED_TRACE(stored ? "\"" + *stored + "\"" : "no key");
    auto game = GameWithStored(stored);
    EXPECT_TRUE(game->Game().CustomPersonArray.empty());
    OpenCustomPeople(*game);
    EXPECT_EQ(ShownRows(*game), WithAddRowAndSpacers({}));
  }
}

TEST(CustomPersonsListTest, StoredPersonsAreReadInOrderAndListedWithTheirGenderPicture) {
  auto game = GameWithStored("Ann|Lee|1,Tom|Ray|0");
  // A record is first name, last name and gender joined by bars, and commas part the records. The
  // gender number is also the index of the row's picture: 1 for Ann, 0 for Tom.
  EXPECT_EQ(Persons(game->Game().CustomPersonArray), (std::vector<Person>{{"Ann", "Lee", 1}, {"Tom", "Ray", 0}}));
  // The rows are built on the first opening of the list.
  EXPECT_TRUE(ShownRows(*game).empty());
  OpenCustomPeople(*game);
  EXPECT_EQ(ShownRows(*game),
            WithAddRowAndSpacers({{"ItemCustomPerson", "Ann Lee", 1}, {"ItemCustomPerson", "Tom Ray", 0}}));
  // The list has slid in over the menu's first list, and the back button steps back to it.
  EXPECT_FLOAT_EQ(game->PositionX("ItemListScrollCustomPeople"), 0);
  // The menu's first list has moved off to the left; after the step back it is the custom people
  // list that waits on the right at 800.
  EXPECT_FLOAT_EQ(game->PositionX("ItemListScrollMainMenu"), -800);
  game->Harness().Click("MainMenuPanel/NavBar/BackButton");
  game->AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(game->PositionX("ItemListScrollMainMenu"), 0);
  EXPECT_FLOAT_EQ(game->PositionX("ItemListScrollCustomPeople"), 800);
}

TEST(CustomPersonsListTest, ASecondTapDuringTheSlideIsIgnored) {
  auto game = GameWithStored("Ann|Lee|1");
  game->Harness().Click("MenuButton");
  game->AdvanceSeconds(1);
  game->Harness().Click("CustomPeopleButton");
  // Long enough for the slide to begin and far too short for it to end, so the next tap lands in
  // the middle of it.
  game->AdvanceSeconds(0.05);
  game->Harness().Click("CustomPeopleButton");
  game->AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(game->PositionX("ItemListScrollCustomPeople"), 0);
  // One step back is the menu's first list again.
  game->Harness().Click("MainMenuPanel/NavBar/BackButton");
  game->AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(game->PositionX("ItemListScrollMainMenu"), 0);
  // Had the second tap counted, the level would have risen twice and one step back would not reach
  // 0.
  EXPECT_EQ(game->Game().m_menuListLevel, 0);
}

TEST(CustomPersonsListTest, MalformedRecordsAreSkippedAndTheOthersKept) {
  struct Case {
    const char* stored;
    std::vector<Person> read;
  };
  // A record needs exactly three fields and a plain decimal gender. Dropped are "x|y" with two
  // fields, "Tom|Ray|0|1" with four, "a|b|c" and "0x1" as no decimal number, "Bo|Kim|" with an
  // empty gender, and 99999999999, which is beyond a 32-bit int. Empty pieces between or after
  // commas are passed over, and one bad record does not stop the reading of the next.
  const std::vector<Case> cases = {
      {"x|y,Ann|Lee|1,a|b|c", {{"Ann", "Lee", 1}}},
      {"Ann|Lee|1,,Tom|Ray|0|1,Bo|Kim|", {{"Ann", "Lee", 1}}},
      {"Ann|Lee|99999999999,Tom|Ray|0x1,Eve|Poe|0", {{"Eve", "Poe", 0}}},
      {"Ann|Lee|1,", {{"Ann", "Lee", 1}}},
      {"|||", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    auto game = GameWithStored(c.stored);
    EXPECT_EQ(Persons(game->Game().CustomPersonArray), c.read);
  }
}

TEST(CustomPersonsPanelTest, TheNewPersonPanelProposesAManOfTheUsCountryAndAWomanWhenFemaleIsPicked) {
  auto game = GameWithStored(std::nullopt);
  OpenCustomPeople(*game);
  game->Harness().Click(RowShowing(*game, "Add Custom Person"));
  game->Settle();
  ASSERT_TRUE(PanelShown(*game, "NewCustomPersonPanel"));
  const auto* gender = game->Harness().Find("ScenarioDropdownNewGender").GetComponent<Dropdown>();
  EXPECT_EQ(gender->Options(), (std::vector<std::string>{"Male", "Female"}));
  EXPECT_EQ(game->Harness().LabelText("ScenarioDropdownNewGender/Label"), "Male");
  const auto us = UsCountry();
  ASSERT_TRUE(us);
  // Any name of the country's list may be proposed, so the test asks for membership and not for a
  // particular name.
  EXPECT_TRUE(Holds(us->MaleNames, InputText(*game, "ScenarioInputNewFirstName")));
  EXPECT_TRUE(Holds(us->LastNames, InputText(*game, "ScenarioInputNewLastName")));

  game->Harness().PickDropdownEntry("ScenarioDropdownNewGender", "Female");
  EXPECT_EQ(game->Harness().LabelText("ScenarioDropdownNewGender/Label"), "Female");
  // Picking the gender changes the proposed first name to one from the women's list; the last name
  // comes from the same list as before.
  EXPECT_TRUE(Holds(us->FemaleNames, InputText(*game, "ScenarioInputNewFirstName")));
  EXPECT_TRUE(Holds(us->LastNames, InputText(*game, "ScenarioInputNewLastName")));
}

// Commas and bars part the stored records and fields, so they are taken out of typed names:
// "An,n|" becomes "Ann" and "L|ee" becomes "Lee". Acute vowels lose their accent but the tilde
// stays, so "Ñúñez" becomes "Ñuñez". Blanks at the ends go too, and "  Bo " without a last name is
// stored as "Bo||0" and listed as "Bo ", with the joining blank.
TEST(CustomPersonsPanelTest, TypedNamesAreStoredTrimmedWithPlainVowelsAndNoSeparators) {
  auto game = GameWithStored(std::nullopt);
  OpenCustomPeople(*game);
  SaveNewPerson(*game, "Jos\xC3\xA9", "\xC3\x91\xC3\xBA\xC3\xB1" "ez", "Male");  // José Ñúñez
  EXPECT_FALSE(PanelShown(*game, "NewCustomPersonPanel"));
  SaveNewPerson(*game, "An,n|", "L|ee", "Female");
  SaveNewPerson(*game, "  Bo ", "", "Male");  // one name is enough
  EXPECT_EQ(Stored(*game), "Jose|\xC3\x91u\xC3\xB1" "ez|0,Ann|Lee|1,Bo||0");
  // The list and the catalogue's persons follow every save.
  EXPECT_EQ(ShownRows(*game), WithAddRowAndSpacers({{"ItemCustomPerson", "Jose \xC3\x91u\xC3\xB1" "ez", 0},
                                                    {"ItemCustomPerson", "Ann Lee", 1},
                                                    {"ItemCustomPerson", "Bo ", 0}}));
  EXPECT_EQ(game->Game().CustomPersonArray.size(), 3u);

  // Names of separators and blanks only are no names: nothing is stored and the panel stays open.
  SaveNewPerson(*game, " , ", "|", "Male");
  EXPECT_TRUE(PanelShown(*game, "NewCustomPersonPanel"));
  EXPECT_EQ(Stored(*game), "Jose|\xC3\x91u\xC3\xB1" "ez|0,Ann|Lee|1,Bo||0");

  // The next start reads what was stored.
  const std::optional<std::string> kept = Stored(*game);
  // The first game ends before the second starts, so the kept string is all that carries the
  // persons over.
  game.reset();
  auto restarted = GameWithStored(kept);
  EXPECT_EQ(Persons(restarted->Game().CustomPersonArray),
            (std::vector<Person>{{"Jose", "\xC3\x91u\xC3\xB1" "ez", 0}, {"Ann", "Lee", 1}, {"Bo", "", 0}}));
}

// Names are compared without regard to case, and the gender counts. "Ann Lee" as a woman matches
// the stored "ann|lee|1", so the old spelling stays and the panel closes as after a save; as a man
// she is a new record at the end.
TEST(CustomPersonsPanelTest, AStoredNameOfTheSameGenderIsNotAddedAgain) {
  auto game = GameWithStored("ann|lee|1");
  OpenCustomPeople(*game);
  SaveNewPerson(*game, "Ann", "Lee", "Female");
  EXPECT_FALSE(PanelShown(*game, "NewCustomPersonPanel"));
  EXPECT_EQ(Stored(*game), "ann|lee|1");
  SaveNewPerson(*game, "Ann", "Lee", "Male");
  EXPECT_EQ(Stored(*game), "ann|lee|1,Ann|Lee|0");
}

TEST(CustomPersonsPanelTest, AnEditedPersonKeepsItsPlace) {
  auto game = GameWithStored("Ann|Lee|1,Tom|Ray|0,Eve|Poe|1");
  OpenCustomPeople(*game);
  game->Harness().Click(RowShowing(*game, "Tom Ray"));
  game->Settle();
  ASSERT_TRUE(PanelShown(*game, "EditCustomPersonPanel"));
  EXPECT_EQ(InputText(*game, "ScenarioInputEditFirstName"), "Tom");
  EXPECT_EQ(InputText(*game, "ScenarioInputEditLastName"), "Ray");
  EXPECT_EQ(game->Harness().LabelText("ScenarioDropdownEditGender/Label"), "Male");

  // The edit panel writes names by the same rule as the new-person panel, so "Ríos" is stored as
  // "Rios".
  game->Harness().RetypeInto("ScenarioInputEditLastName", "R\xC3\xADos");  // Ríos
  game->Harness().PickDropdownEntry("ScenarioDropdownEditGender", "Female");
  game->Harness().Click("SaveEditedPersonButton");
  game->Settle();
  EXPECT_FALSE(PanelShown(*game, "EditCustomPersonPanel"));
  EXPECT_EQ(Stored(*game), "Ann|Lee|1,Tom|Rios|1,Eve|Poe|1");
  // Index 1 is Tom's old place between Ann and Eve; a delete followed by an append would have put
  // him last.
  EXPECT_EQ(ShownRows(*game)[1], (Row{"ItemCustomPerson", "Tom Rios", 1}));

  // The panel opens on the person tapped last, with that person's gender.
  game->Harness().Click(RowShowing(*game, "Eve Poe"));
  game->Settle();
  EXPECT_EQ(InputText(*game, "ScenarioInputEditFirstName"), "Eve");
  EXPECT_EQ(game->Harness().LabelText("ScenarioDropdownEditGender/Label"), "Female");
}

// Identical means the same names apart from case and the same gender, so "ann|LEE|1" goes together
// with "Ann|Lee|1". The tap itself needs the exact text and so opens the first record.
TEST(CustomPersonsPanelTest, DeletingOneOfTwoIdenticalRecordsDeletesBoth) {
  auto game = GameWithStored("Ann|Lee|1,Tom|Ray|0,ann|LEE|1");
  OpenCustomPeople(*game);
  game->Harness().Click(RowShowing(*game, "Ann Lee"));
  game->Settle();
  game->Harness().Click("DeleteCustomPersonButton");
  game->Settle();
  EXPECT_FALSE(PanelShown(*game, "EditCustomPersonPanel"));
  EXPECT_EQ(Stored(*game), "Tom|Ray|0");
  EXPECT_EQ(ShownRows(*game), WithAddRowAndSpacers({{"ItemCustomPerson", "Tom Ray", 0}}));
}

TEST(CustomPersonsPanelTest, WithBothNamesEmptyNeitherSaveNorDeleteDoesAnything) {
  auto game = GameWithStored("Ann|Lee|1");
  OpenCustomPeople(*game);
  game->Harness().Click(RowShowing(*game, "Ann Lee"));
  game->Settle();
  // A blank alone counts as empty, just like the empty last name below.
  game->Harness().RetypeInto("ScenarioInputEditFirstName", " ");
  game->Harness().RetypeInto("ScenarioInputEditLastName", "");
  // Both buttons are tried in the same open panel, which works because the refused save leaves it
  // open. Delete has to refuse as well, although the panel was opened on a stored person.
  for (const char* button : {"SaveEditedPersonButton", "DeleteCustomPersonButton"}) {
    SCOPED_TRACE(button);
    game->Harness().Click(button);
    game->Settle();
    EXPECT_TRUE(PanelShown(*game, "EditCustomPersonPanel"));
    EXPECT_EQ(Stored(*game), "Ann|Lee|1");
  }
}

// The k of the "1 in k" draw a question makes through the service's generator; 0 when it draws nothing.
int OddsOf(bool (*question)()) {
  int k = 0;
  RandomGenerator::SetScript([&](int, int max) {
    k = max;
    // Any draw other than 0 is a miss, so the question ends after this one draw and k holds its
    // upper bound.
    return 1;
  });
  question();
  // The script writes to the local k, so it must be removed before k goes out of scope.
  RandomGenerator::SetScript(nullptr);
  return k;
}

// Builds the store's own format: a count of 2 gives "P0|Q0|0,P1|Q1|0", and 0 gives an empty
// string. Names differ by number, so no two records are the same person.
std::string StoredPersons(int count) {
  std::vector<std::string> records;
  for (int i = 0; i < count; ++i) records.push_back("P" + std::to_string(i) + "|Q" + std::to_string(i) + "|0");
  std::string joined;
  for (const auto& r : records) joined += (joined.empty() ? "" : ",") + r;
  return joined;
}

TEST(CustomPersonsOddsTest, TheOddsFollowTheStoredList) {
  struct Case {
    int stored;
    int fullName;
    int lastName;
  };
  // No persons, the first step and the last step. The persons come from the store through a
  // launched game, so this shows that the service reads the list the game has loaded.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 6, 8}, Case{25, 3, 4}}) {
    SCOPED_TRACE(c.stored);
    auto game = GameWithStored(StoredPersons(c.stored));
    EXPECT_EQ(OddsOf(&PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson), c.fullName);
    EXPECT_EQ(OddsOf(&PalimorCustomPersonInterface::ShouldTryToUsePartialCustomPerson), c.lastName);
  }
}

TEST(CustomPersonsOddsTest, APersonWithoutALastNameCountsForTheOddsButIsNeverHandedOut) {
  auto game = GameWithStored("Eve||1");
  // One stored record gives 1 in 6 even though it has no last name: the odds count records, while
  // the draw takes persons with both names.
  EXPECT_EQ(OddsOf(&PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson), 6);
  RandomGenerator::SetScript([](int min, int) { return min; });  // every custom try is made
  EXPECT_TRUE(PalimorCustomPersonInterface::ShouldTryToUseFullCustomPerson());
  EXPECT_EQ(PalimorCustomPersonInterface::GetRandomCustomPerson(), nullptr);
  const auto us = UsCountry();
  ASSERT_TRUE(us);
  // The arguments ask for a woman, allow custom persons and block the name from later use. The
  // custom try is made, finds nobody to hand out, and the name must then come from the country's
  // own lists.
  const auto name = us->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, true);
  EXPECT_FALSE(name->IsCustom);
  EXPECT_NE(name->FirstName, "Eve");
  // The last name has the same way out: with no usable custom person it must still return a name
  // and not an empty string.
  EXPECT_FALSE(us->GetRandomLastNameAndCanBeCustom(true).empty());
  RandomGenerator::SetScript(nullptr);
}

TEST(CustomPersonsOddsTest, ASavedPersonCanNameTheNextGeneratedPerson) {
  auto game = GameWithStored(std::nullopt);
  OpenCustomPeople(*game);
  SaveNewPerson(*game, "Ann", "Lee", "Female");
  // The lowest draw is a hit for the odds and also picks the first candidate, here the one person
  // just saved. There was no restart, so the save must have reached the list in memory as well as
  // the store.
  RandomGenerator::SetScript([](int min, int) { return min; });
  const auto name = UsCountry()->GetRandomFullPersonNameOfGenderAndCanBeCustomAndBlockFromFutureUse(1, true, false);
  // Removed before the checks, so that later draws are not scripted.
  RandomGenerator::SetScript(nullptr);
  EXPECT_TRUE(name->IsCustom);
  EXPECT_EQ(name->FullName(), "Ann Lee");
}

}  // namespace
}  // namespace kestrum::test
