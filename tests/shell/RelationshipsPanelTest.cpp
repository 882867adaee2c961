// The relationships panel through its toolbar button: the relatives in their order with their status
// texts and pictures, the two action rows by age and partner, what each row opens, and the list
// rebuilt at every opening.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PersonTypes.h"
#include "platform/ui/Image.h"
#include "scenarios/family/PalimorScenarioProfileChild.h"
#include "scenarios/family/PalimorScenarioProfileLover.h"
#include "scenarios/family/PalimorScenarioProfileParent.h"
#include "shell/ListItemGeneral.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// The new life brings no relatives to the panel: the rows in these tests come from the people a
// test adds, besides the action rows.
PalimorLife& HeroOnScreen(TestGame& game, int age) {
  PalimorLife& life = game.NewLife(age);
  Settle(life);
  life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ada", "Quist", false);
  game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  game.Game().RefreshScreen();
  return life;
}

// Gives the person a new name object. The list shows first and last name as the title, so tests
// find a row by them.
void Named(PalimorSimPerson& person, const char* first, const char* last) {
  person.Name = std::make_shared<PalimorSimPersonName>(first, last, false);
}

// Gender and child type are overwritten after the child has joined the life. The status text is
// made from both: an adopted girl reads "(Adopted Daughter)", a natural boy "(Son)".
std::shared_ptr<PalimorSimChild> Child(PalimorLife& life, const char* first, int gender, bool adopted) {
  auto child = AddChild(life, 4);
  child->Gender = gender;
  child->ChildType = adopted ? CHILD_TYPE::_ADOPTED : CHILD_TYPE::_NATURAL;
  Named(*child, first, "Quist");
  return child;
}

// Reads what the list holds now, from top to bottom, so the panel must have been opened first. The
// spacer at the end does not appear in the result.
std::vector<std::pair<std::string, std::string>> TitlesAndSubTexts(TestGame& game) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const PanelRow& row : ReadPanelRows(game.Game().RelationshipsItemList))
    rows.emplace_back(row.title, row.subText);
  return rows;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// The cases mark the limits of the action rows. At 17 there are none, with or without a partner;
// from 18 there is "Adopt a Child", and "Find a Date" as long as there is no partner. A status
// without a text of its own leaves empty brackets, "()".
TEST(RelationshipsPanelTest, RelativesComeInOrderWithTheActionRowsByAgeAndPartner) {
  const struct Case {
    const char* what;
    int age;
    std::function<void(PalimorLife&)> setup;
    Rows rows;
  } cases[] = {
      {"no known father, 17", 17, [](PalimorLife&) {}, {{"Mona Quist", "(Mother)"}}},
      {"no known father, 18", 18, [](PalimorLife&) {},
       {{"Mona Quist", "(Mother)"}, {"Find a Date", ""}, {"Adopt a Child", ""}}},
      {"a 17-year-old with a partner", 17,
       [](PalimorLife& life) { AddLover(life, GENDER::_MALE); },
       {{"Mona Quist", "(Mother)"}, {"Robin Vale", "(Boyfriend)"}}},
      {"a whole family", 40,
       [](PalimorLife& life) {
         Named(*AddParent(life, GENDER::_MALE), "Olaf", "Quist");
         AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
         Child(life, "Ines", GENDER::_FEMALE, true);
         Child(life, "Tom", GENDER::_MALE, false);
       },
       {{"Olaf Quist", "(Father)"},
        {"Mona Quist", "(Mother)"},
        {"Robin Vale", "(Wife)"},
        {"Ines Quist", "(Adopted Daughter)"},
        {"Tom Quist", "(Son)"},
        {"Adopt a Child", ""}}},
      {"an engaged partner", 30,
       [](PalimorLife& life) { AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED); },
       {{"Mona Quist", "(Mother)"}, {"Robin Vale", "(Fiance)"}, {"Adopt a Child", ""}}},
      {"a partner of no known status", 30,
       [](PalimorLife& life) { AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_NONE); },
       {{"Mona Quist", "(Mother)"}, {"Robin Vale", "()"}, {"Adopt a Child", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, c.age);
    // The mother is added before the setup, yet the father added by "a whole family" comes above
    // her. The order belongs to the list and does not follow the order in which people were added.
    Named(*AddParent(life, GENDER::_FEMALE), "Mona", "Quist");
    c.setup(life);
    OpenToolbarPanel(game, "T3Button");
    EXPECT_FLOAT_EQ(game.PositionY("T3Panel"), GameManager::kToolbarPanelShownY);
    EXPECT_EQ(game.Game().m_CurrentSelectedPanel, GameManager::ToolbarPanel::Relationships);
    // Titles and status texts are compared as one whole, so a row too many fails just as a missing
    // or misplaced one does.
    EXPECT_EQ(TitlesAndSubTexts(game), c.rows);
  }
}

TEST(RelationshipsPanelTest, EachRelativeShowsTheirOwnPictureDeadOrAlive) {
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 50);
  // The last argument makes the mother dead, which is why her row is expected to show the dead
  // person's picture at index 0.
  auto mother = AddParent(life, GENDER::_FEMALE, false);
  Named(*mother, "Mona", "Quist");
  mother->Age = 80;
  auto son = Child(life, "Tom", GENDER::_MALE, false);
  OpenToolbarPanel(game, "T3Button");
  const auto& rows = game.Game().RelationshipsItemList->Children();
  // Both rows are indexed below. With no father in this life the mother is row 0 and the son row
  // 1.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetComponent<ListItemGeneral>()->Icon->PictureIndex(), PalimorEmojiHub::kDeadPersonIndex);
  EXPECT_EQ(rows[1]->GetComponent<ListItemGeneral>()->Icon->PictureIndex(), son->Emoji());
  // Guards the check above: if the living son's picture were the dead one too, the two rows could
  // not be told apart.
  EXPECT_NE(son->Emoji(), PalimorEmojiHub::kDeadPersonIndex);
}

// The class name tells which dialog opened, and for a relative a second check asks whom it is
// about.
TEST(RelationshipsPanelTest, EachRowOpensItsDialogOnTheLifesOwnPerson) {
  const struct Case {
    const char* title;
    const char* className;
    bool withPartner;
    // Whether the dialog holds the life's own relative; null where it holds none.
    std::function<bool(PalimorScenario&, PalimorLife&)> onOwnPerson;
  } cases[] = {
      {"Olaf Quist", "PalimorScenarioProfileParent", false,
       [](PalimorScenario& s, PalimorLife& life) {
         // Compares identity, not the name: the dialog must work on the father held by the life,
         // or what it changes would be lost on a copy. A dialog of another class makes the cast
         // throw, which also fails the test.
         return dynamic_cast<PalimorScenarioProfileParent&>(s)._parent == life.Father;
       }},
      {"Ines Quist", "PalimorScenarioProfileChild", false,
       [](PalimorScenario& s, PalimorLife& life) {
         // Ines is the only child here, so the front of the array is she.
         return dynamic_cast<PalimorScenarioProfileChild&>(s)._child == life.ChildArray.front();
       }},
      {"Robin Vale", "PalimorScenarioProfileLover", true,
       [](PalimorScenario& s, PalimorLife& life) {
         return dynamic_cast<PalimorScenarioProfileLover&>(s)._lover == life.Lover;
       }},
      {"Find a Date", "PalimorScenarioLoveDate", false, nullptr},
      {"Adopt a Child", "PalimorScenarioChildAdopt", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TestGame game;
    PalimorLife& life = HeroOnScreen(game, 30);
    Named(*AddParent(life, GENDER::_FEMALE), "Mona", "Quist");
    Named(*AddParent(life, GENDER::_MALE), "Olaf", "Quist");
    Child(life, "Ines", GENDER::_FEMALE, false);
    // The partner is added for one case alone, since with a partner the "Find a Date" row would be
    // gone and its case would have nothing to tap.
    if (c.withPartner) AddLover(life, GENDER::_MALE);
    OpenToolbarPanel(game, "T3Button");
    TapPanelRow(game, game.Game().RelationshipsItemList, c.title);
    game.Settle();
    const std::shared_ptr<PalimorScenario> shown = game.Game()._currentVisibleScenario_;
    // The dialog is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(shown && game.HasOpenDialog());
    EXPECT_EQ(shown->ClassName(), c.className);
    if (c.onOwnPerson) {
      EXPECT_TRUE(c.onOwnPerson(*shown, life));
    }
  }
}

TEST(RelationshipsPanelTest, TheListIsRebuiltAtEveryOpening) {
  TestGame game;
  PalimorLife& life = HeroOnScreen(game, 30);
  Named(*AddParent(life, GENDER::_FEMALE), "Mona", "Quist");
  OpenToolbarPanel(game, "T3Button");
  EXPECT_EQ(PanelRowTitles(game.Game().RelationshipsItemList),
            (std::vector<std::string>{"Mona Quist", "Find a Date", "Adopt a Child"}));
  // The panel is closed by its own button and given a second to slide out, so what follows is a
  // real second opening.
  game.Harness().Click(*game.Game().T3PanelBackButton.Get());
  game.AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(game.PositionY("T3Panel"), GameManager::kToolbarPanelHiddenY);

  // The model changed while the panel was closed: the rows show it once it opens again, once each.
  AddLover(life, GENDER::_FEMALE);
  // Two relatives join while the panel is closed, which changes the rows in both directions: Robin
  // and Tom come in, and "Find a Date" must go because there is now a partner.
  Child(life, "Tom", GENDER::_MALE, false);
  OpenToolbarPanel(game, "T3Button");
  // Mona must stand here once. Rows added to those of the first opening, without clearing them,
  // would list her twice.
  EXPECT_EQ(PanelRowTitles(game.Game().RelationshipsItemList),
            (std::vector<std::string>{"Mona Quist", "Robin Vale", "Tom Quist", "Adopt a Child"}));
  // The list still ends with its spacer.
  const auto& rows = game.Game().RelationshipsItemList->Children();
  ASSERT_FALSE(rows.empty());
  // The spacer is recognised by what it lacks: a row carries a ListItemGeneral component and the
  // spacer does not.
  EXPECT_EQ(rows.back()->GetComponent<ListItemGeneral>(), nullptr);
}

}  // namespace
}  // namespace kestrum::test
