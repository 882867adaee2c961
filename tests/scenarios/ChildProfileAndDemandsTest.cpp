// A child's profile (a living child's facts and actions, the abandoned child who can only be asked to
// reconnect, a dead child mourned once a year, the child given up for adoption) and the child who asks
// for money: paying, refusing, or not having it, and no wish for an age the catalogue does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioChildDemands.h"
#include "scenarios/family/PalimorScenarioProfileChild.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/CatalogueWithSet.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// Drives the child profile and the money demand through a TestGame: a test adds children to one
// life, opens a scenario, presses a button, and then checks the card, the last log line and the
// changed stats. The fixture starts the hero's happiness, karma and discipline at 50, so the
// expected numbers below are steps from there. Dialogs stay open until closed, so a test dismisses
// a profile or taps away a card before it opens the next one. Stats carry over between the steps
// of a test, which makes the order of its blocks matter.
class ChildTest : public ::testing::Test {
 protected:
  // The hero is a man of 40 with 1000 in the bank; the wording "father" and the balances checked
  // later depend on this.
  ChildTest() : life(game.NewLife(40, GENDER::_MALE, 1000)) {
    Settle(life);
    // The game's past is set from the life's, where the adoption test later looks for the former
    // children.
    game.Game()._past_ = life.Past;
    PalimorSimHero& hero = game.Hero();
    // The name matters beyond display: the profile compares it with a child's recorded parents to
    // decide which parent rows to show.
    hero.Name = std::make_shared<PalimorSimPersonName>("Sam", "Ash", false);
    hero.Att_happiness = hero.Att_karma = hero.Att_discipline = 50;
  }

  // Gender and name are set after AddChild, so they replace whatever the shared fixture chose. The
  // gender decides son or daughter and the pronouns in the expected texts, and strength is the
  // relationship the thresholds are tested against.
  std::shared_ptr<PalimorSimChild> Child(const std::string& first, int gender, int age, float strength = 50) {
    auto child = AddChild(life, age, strength);
    child->Gender = gender;
    child->Name = std::make_shared<PalimorSimPersonName>(first, "Ash", false);
    child->Att_health = 70;
    child->Att_appearance = 30;
    return child;
  }

  // Leaves the profile open. A caller that only looks at it has to press the dismiss button and
  // settle before it opens another.
  DialogView Profile(const std::shared_ptr<PalimorSimChild>& child) {
    game.Open(std::make_shared<PalimorScenarioProfileChild>(child));
    return game.ReadDialog();
  }

  // Presses the button of the profile, confirms when asked, and reads the card it leaves.
  DialogView Answer(const std::shared_ptr<PalimorSimChild>& child, const std::string& button) {
    Profile(child);
    game.Choose(button);
    // Abandoning and adoption ask for confirmation, while spending time, mourning and reconnecting
    // go straight to their card, so the alert is confirmed only if one is open.
    if (!game.OpenAlertTexts().empty()) game.ConfirmYes();
    game.Settle();
    return game.ReadDialog();
  }

  // The result cards are closed by a tap beside them, unlike the profile, which the tests close by
  // its dismiss button.
  void CloseCard() {
    game.TapBeside();
    game.Settle();
  }

  // An empty history gives an empty string, so a missing log line fails as a text mismatch instead
  // of reading past the end.
  std::string LastLog() { return game.LogHistory().empty() ? "" : game.LogHistory().back(); }

  // Must stay declared before life: members are initialised in this order, and life is bound to
  // what game.NewLife returns.
  TestGame game;
  PalimorLife& life;
};

// A natural child's profile leaves out the parent who is the hero, matched by name, whereas an
// adopted child's profile lists both recorded parents. Tom's father is "Sam Ash", the hero, so
// only the mother gets a row.
TEST_F(ChildTest, TheRowsOfANaturalAndAnAdoptedChildAndTheActionsByAge) {
  auto tom = Child("Tom", GENDER::_MALE, 17);
  tom->FatherNameString = "Sam Ash";
  tom->MotherNameString = "Ann Lee";
  DialogView view = Profile(tom);
  EXPECT_EQ(view.caption, "Son");
  EXPECT_EQ(view.header, "Tom Ash");
  EXPECT_EQ(view.table, (Rows{{"Relationship", "Son"}, {"Age", "17"}, {"Mother", "Ann Lee"}}));
  Lines bars;
  for (const DialogBar& bar : view.bars)
    bars.push_back(bar.label);
  EXPECT_EQ(bars, (Lines{"Relationship", "Health", "Smarts", "Looks"}));
  EXPECT_EQ(view.buttons, (Lines{"Abandon him", "Put him up for adoption", "Spend time with him"}));
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();

  // At 18 only abandoning is left of the two.
  tom->Age = 18;
  // The same child is reused with only his age changed from 17 to 18, so the lost adoption button
  // can come only from the age.
  EXPECT_EQ(Profile(tom).buttons, (Lines{"Abandon him", "Spend time with him"}));
  game.PressDismissButton();
  game.Settle();

  auto mia = Child("Mia", GENDER::_FEMALE, 9);
  mia->ChildType = CHILD_TYPE::_ADOPTED;
  mia->FatherNameString = "Joe Roe";
  mia->MotherNameString = "Eve Roe";
  view = Profile(mia);
  EXPECT_EQ(view.caption, "Daughter");
  EXPECT_EQ(
      view.table,
      (Rows{
          {"Relationship", "Adopted Daughter"}, {"Age", "9"}, {"Father", "Joe Roe"}, {"Mother", "Eve Roe"}}));
  EXPECT_EQ(view.buttons, (Lines{"Abandon her", "Put her up for adoption", "Spend time with her"}));
  game.PressDismissButton();
  game.Settle();

  // The hero as the recorded mother names the father; a hero under another name names no one.
  const struct {
    const char* father;
    const char* mother;
    Rows parentRows;
  } parents[] = {
      {"Joe Roe", "Sam Ash", {{"Father", "Joe Roe"}}}, {"Joe Roe", "Eve Roe", {}}, {"Sam Ash", "", {}}};
  // With "Joe Roe" and "Sam Ash" the hero fills the mother's place and the father is listed; with
  // "Joe Roe" and "Eve Roe" the hero is neither, and no parent row appears for a natural child.
  for (const auto& p : parents) {
    SCOPED_TRACE(std::string(p.father) + " and " + p.mother);
    auto natural = Child("Kim", GENDER::_FEMALE, 4);
    natural->FatherNameString = p.father;
    natural->MotherNameString = p.mother;
    Rows expected = {{"Relationship", "Daughter"}, {"Age", "4"}};
    expected.insert(expected.end(), p.parentRows.begin(), p.parentRows.end());
    EXPECT_EQ(Profile(natural).table, expected);
    game.PressDismissButton();
    game.Settle();
  }
}

// Follows one son through abandonment, an accepted reconnection and a refused one. Each stage
// starts from the numbers the stage before it left: happiness goes 50, 20, 36, 32.
TEST_F(ChildTest, AnAbandonedChildCanOnlyBeAskedToReconnectAndStaysAbandoned) {
  // The partner starts at 80 so that the loss of her relationship is visible when the son is
  // abandoned.
  auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, 80);
  auto tom = Child("Tom", GENDER::_MALE, 8, 60);
  tom->MotherNameString = "Robin Vale";
  game.Open(std::make_shared<PalimorScenarioProfileChild>(tom));
  game.Choose("Abandon him");
  const Lines alert = game.OpenAlertTexts();
  // The question is read at index 1, so the test stops here if the alert has fewer than two texts.
  ASSERT_GE(alert.size(), 2u);
  EXPECT_EQ(alert[1], "Are you sure you want to abandon your son, Tom?");
  game.ConfirmYes();
  game.Settle();
  DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Adios");
  EXPECT_EQ(card.body, "You abandoned your son, Tom.");
  EXPECT_EQ(LastLog(), "I abandoned my son, Tom.");
  EXPECT_EQ(tom->RelationshipStatus, CHILD_RELATIONSHIP_STATUS::_ABANDONED);
  EXPECT_EQ(tom->RelationshipStrength, 0);
  EXPECT_TRUE(tom->MovedOut);
  EXPECT_EQ(game.Hero().Att_karma, 0);          // -6 is 100 points
  EXPECT_EQ(game.Hero().Att_happiness, 20);     // -4 is 30 points
  EXPECT_EQ(partner->RelationshipStrength, 0);  // it was her son too
  CloseCard();

  // Both helpers live to the end of the test; the one created later, for the refusal, decides the
  // draws from then on.
  DrawsByRange draws;  // the reconnection draw of 0 to 500 at 0: any happiness above it agrees
  const DialogView view = Profile(tom);
  EXPECT_EQ(view.table, (Rows{{"Relationship", "Son"}, {"Age", "8"}, {"Status", "Abandoned"}}));
  EXPECT_EQ(view.buttons, Lines{"Reconnect with him"});
  game.Choose("Reconnect with him");
  game.Settle();
  card = game.ReadDialog();
  EXPECT_EQ(card.header, "Welcome back");
  EXPECT_EQ(card.body, "Your son, Tom, agreed to reconnect with you.");
  EXPECT_EQ(LastLog(), "My son, Tom, has agreed to reconnect with me.");
  // Agreement adds 16 points to the 20 left by the abandonment, and 8 to the relationship, which
  // had dropped to 0.
  EXPECT_EQ(game.Hero().Att_happiness, 36);
  EXPECT_EQ(tom->RelationshipStrength, 8);
  // Reconnecting mends the strength but not the status, which is why the reopened profile still
  // offers nothing except reconnecting.
  EXPECT_EQ(tom->RelationshipStatus, CHILD_RELATIONSHIP_STATUS::_ABANDONED);
  CloseCard();
  EXPECT_EQ(Profile(tom).buttons, Lines{"Reconnect with him"});
  game.PressDismissButton();
  game.Settle();

  // A year later the hero's happiness of 36 does not beat a draw of 499.
  game.Hero().Age = 41;
  DrawsByRange refused;
  refused.Always(0, 500, 499);
  card = Answer(tom, "Reconnect with him");
  EXPECT_EQ(card.header, "Denied");
  EXPECT_EQ(card.body, "Your son, Tom, does not want to reconnect with you.");
  EXPECT_EQ(LastLog(), "My son, Tom, does not want to reconnect with me.");
  // The refusal takes 4 points from 36.
  EXPECT_EQ(game.Hero().Att_happiness, 32);
}

// Adoption takes the child out of the life's children and files her under the past, and the test
// also checks that a profile made beforehand notices this.
TEST_F(ChildTest, AChildGivenUpForAdoptionMovesToTheFormerChildren) {
  auto mia = Child("Mia", GENDER::_FEMALE, 6);
  // The scenario is kept in a variable so that it can be asked again after the child has gone.
  auto profile = std::make_shared<PalimorScenarioProfileChild>(mia);
  game.Open(profile);
  game.Choose("Put her up for adoption");
  const Lines alert = game.OpenAlertTexts();
  ASSERT_GE(alert.size(), 2u);
  EXPECT_EQ(alert[1], "Are you sure you want to put your daughter, Mia, up for adoption?");
  game.ConfirmYes();
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Have a good life");
  EXPECT_EQ(card.body, "You gave away your daughter, Mia, for adoption.");
  EXPECT_EQ(LastLog(), "I gave my daughter, Mia, away for adoption.");
  EXPECT_TRUE(life.ChildArray.empty());
  // The pointers are compared, so this proves that the very same child object was moved and not a
  // lookalike.
  EXPECT_EQ(life.Past->ExChildArray, std::vector<std::shared_ptr<PalimorSimChild>>{mia});
  EXPECT_EQ(mia->RelationshipStatus, CHILD_RELATIONSHIP_STATUS::_ADOPTED_OUT);
  EXPECT_TRUE(mia->MovedOut);
  // The loss is larger than the 50 karma the hero had, so it stops at 0.
  EXPECT_EQ(game.Hero().Att_karma, 0);
  // A profile of her that was still to come is not shown.
  EXPECT_FALSE(profile->ScenarioStillApplies());
}

// The four outcomes of one button: a good time, a place too far away, a child who declines, and an
// adult who will not meet the hero. Happiness goes from 50 to 54 on the first and back to 50 on
// Mia's refusal.
TEST_F(ChildTest, TimeTogetherAtHomeOnceAYearAbroadOrRefused) {
  auto tom = Child("Tom", GENDER::_MALE, 12, 30);
  DialogView card = Answer(tom, "Spend time with him");
  EXPECT_EQ(card.header, "Time well spent");
  // The pastime is drawn, so it is cut out of the card and then expected in the log, which proves
  // that both name the same one.
  const std::string pastime = TextBetween(card.body, "You took your son, Tom, ", ".");
  EXPECT_EQ(LastLog(), "I took my son, Tom, " + pastime + ".");
  // From 30 the relationship gains 8; happiness and karma gain 4 each from 50.
  EXPECT_EQ(tom->RelationshipStrength, 38);
  EXPECT_EQ(game.Hero().Att_happiness, 54);
  EXPECT_EQ(game.Hero().Att_karma, 54);
  CloseCard();
  // The card may be opened again at the same hero age, but the gains of the first time are not
  // given twice.
  Answer(tom, "Spend time with him");
  EXPECT_EQ(tom->RelationshipStrength, 38);  // once a hero age
  EXPECT_EQ(game.Hero().Att_happiness, 54);
  CloseCard();

  tom->PlaceOfResidence = PlaceIn("Abroad");
  // The count is taken before the attempt, because an impossible outing must add no log line.
  const size_t lines = game.LogHistory().size();
  card = Answer(tom, "Spend time with him");
  EXPECT_EQ(card.header, "Impossible");
  EXPECT_EQ(card.body, "You can't spend time with your son, Tom, because he lives in Abroad.");
  EXPECT_EQ(game.LogHistory().size(), lines);
  CloseCard();

  // Below 10 a child refuses; an adult below 5 will not even see the hero.
  tom->PlaceOfResidence = game.Hero().PlaceOfResidence;
  // Mia's strength of 8 is under the limit of 10, so she declines the outing; Ben at 25 has 4,
  // under the adult limit of 5, and his text names no pastime at all.
  auto mia = Child("Mia", GENDER::_FEMALE, 15, 8);
  card = Answer(mia, "Spend time with her");
  EXPECT_EQ(card.header, "Denied");
  const std::string refused =
      TextBetween(card.body, "You tried to take your daughter, Mia, ", " but she refused to go.");
  EXPECT_EQ(LastLog(), "My daughter, Mia, refused to go " + refused + " with me.");
  EXPECT_EQ(game.Hero().Att_happiness, 50);
  CloseCard();
  auto ben = Child("Ben", GENDER::_MALE, 25, 4);
  card = Answer(ben, "Spend time with him");
  EXPECT_EQ(card.body, "Your son, Ben, refused to see you.");
  EXPECT_EQ(LastLog(), "My son, Ben, refused to see me.");
}

// A dead child's profile has a text and one button, with neither table nor bars.
TEST_F(ChildTest, ADeadChildIsMournedOnceAYear) {
  auto mia = Child("Mia", GENDER::_FEMALE, 7);
  mia->Alive = false;
  mia->Death = std::make_shared<PalimorSimDeath>();
  mia->Death->AgeAtDeath = 7;
  // The placeholder is filled in from the child's gender, so the dialog reads "She drowned in a
  // lake."
  mia->Death->DescriptiveSentence = "<pronoun> drowned in a lake.";
  const DialogView view = Profile(mia);
  EXPECT_EQ(view.body, "Your daughter, Mia, passed away at the age of 7.\n\nShe drowned in a lake.");
  EXPECT_TRUE(view.table.empty());
  EXPECT_TRUE(view.bars.empty());
  EXPECT_EQ(view.buttons, Lines{"Mourn her death"});
  game.PressDismissButton();
  game.Settle();
  // Both passes expect the same stats: the first mourning adds 4 karma and takes 4 happiness, and
  // the second repeats the card and the log line but changes nothing.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    const DialogView card = Answer(mia, "Mourn her death");
    EXPECT_EQ(card.header, "Mourning");
    EXPECT_EQ(card.body, "You mourned the loss of your dear daughter, Mia.");
    EXPECT_EQ(LastLog(), "I mourned my late daughter, Mia.");
    EXPECT_EQ(game.Hero().Att_karma, 54);
    EXPECT_EQ(game.Hero().Att_happiness, 46);
    CloseCard();
  }
}

// --- the child's demands ---------------------------------------------------------------------------

class ChildDemandsTest : public ChildTest {
 protected:
  // Mia is the life's only child here, so the demand can pick no one else. The price factor of
  // 0.93 turns the catalogue's 50 into 46.50, which the texts show as $46.
  ChildDemandsTest() {
    life.DeterministicCostAdjustmentPercent = 0.93f;
    mia = Child("Mia", GENDER::_FEMALE, 10, 60);
  }

  // Opens the demand and reads the wish out of its body.
  std::string OpenTheDemand() {
    // The dialog is left open for the caller to answer. The wish itself is drawn, so tests compare
    // later texts with the returned one instead of a fixed wish.
    game.Open(std::make_shared<PalimorScenarioChildDemands>());
    return TextBetween(game.ReadDialog().body, "Your daughter, Mia, is asking you for $46 to ",
                       ".\n\nWill you give it to her?");
  }

  std::shared_ptr<PalimorSimChild> mia;
};

// The full 46.50 leaves the account although the button says $46, so 1000 becomes 953.50. The
// relationship rises by 16 from 60, happiness by 4, and discipline and karma by 8 each from 50.
TEST_F(ChildDemandsTest, PayingTheWishOfTheAgeAtTheLifesPrices) {
  // The catalogue asks 50 at 10: 46.50 here.
  const std::string wish = OpenTheDemand();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Daughter");
  EXPECT_EQ(view.header, "Mia Ash");
  EXPECT_EQ(view.buttons, (Lines{"Yes, give her $46", "No, she has enough"}));
  EXPECT_FALSE(view.dismissButtonShown);
  game.Choose("Yes, give her $46");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 953.5f);
  EXPECT_EQ(LastLog(), "I gave my daughter, Mia, $46 to " + wish + ".");
  EXPECT_EQ(mia->RelationshipStrength, 76);
  EXPECT_EQ(game.Hero().Att_happiness, 54);
  EXPECT_EQ(game.Hero().Att_discipline, 58);
  EXPECT_EQ(game.Hero().Att_karma, 58);
}

// Three demands in a row on the same child: refused, paid with barely enough, and promised without
// the money. The bank balance is set before the last two so that they sit on either side of the
// limit.
TEST_F(ChildDemandsTest, RefusingCostsAndIsRememberedNotHavingTheMoneyCostsTheSame) {
  std::string wish = OpenTheDemand();
  game.Choose("No, she has enough");
  game.Settle();
  EXPECT_EQ(LastLog(), "I refused to give my daughter, Mia, $46 to " + wish + ".");
  // Only the refusal is kept for the obituary; the last block checks that lacking the money adds
  // no sentence.
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "A stern father, he once refused to give his daughter money to " + wish + ".");
  // Refusing takes 30 from the relationship of 60 and 16 each from discipline and karma, and
  // leaves happiness alone.
  EXPECT_EQ(mia->RelationshipStrength, 30);
  EXPECT_EQ(game.Hero().Att_discipline, 34);
  EXPECT_EQ(game.Hero().Att_karma, 34);
  EXPECT_EQ(game.Hero().Att_happiness, 50);

  life.Finances->BankBalance = 46.9f;  // whole dollars: 46 against 46 is enough, 45 is not
  // Undoes the loss from the refusal, so the gift that follows lifts 60 to 76.
  mia->RelationshipStrength = 60;
  wish = OpenTheDemand();
  game.Choose("Yes, give her $46");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  // The comparison uses whole dollars but the payment does not: 46.90 less 46.50 leaves 0.40. The
  // tolerance absorbs float rounding.
  EXPECT_NEAR(life.Finances->BankBalance, 0.4f, 0.001f);

  life.Finances->BankBalance = 45.9f;
  const size_t sentences = life.ObituaryColorArray.size();
  wish = OpenTheDemand();
  game.Choose("Yes, give her $46");
  game.Settle();
  const DialogView card = game.ReadDialog();
  // Searching from position 0 for a match at 0 checks only the beginning, because the card's text
  // may go on after this sentence.
  EXPECT_EQ(card.body.rfind("You don't have enough money to give your daughter, Mia, to " + wish + ".", 0),
            0u)
      << card.body;
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 45.9f);
  EXPECT_EQ(LastLog(), "I didn't have $46 to give my daughter, Mia, to " + wish + ".");
  EXPECT_EQ(mia->RelationshipStrength, 46);  // the gift before made 76, now -4 is 30 points
  EXPECT_EQ(life.ObituaryColorArray.size(), sentences);
}

// The replaced catalogue stays in force until the test ends. Mia is 10, an age it lacks, so she
// cannot be chosen.
TEST_F(ChildDemandsTest, NoDemandForAnAgeTheCatalogueHasNoWishFor) {
  // Only ages 4 and 12 have wishes here.
  CatalogueWithSet demands("ENC_child-demands",
                           "Age,Amount,BoyDemandArray,GirlDemandArray\n"
                           "4,10,\"buy a kite\",\"buy a kite\"\n"
                           "12,75,\"buy a phone\",\"buy a phone\"\n");
  auto demand = std::make_shared<PalimorScenarioChildDemands>();
  // The child is picked while the scenario is constructed, so a null child already shows here,
  // before anything is opened.
  EXPECT_EQ(demand->_child, nullptr);
  EXPECT_FALSE(demand->ScenarioIsEligibleForRandomPush());
  ExpectSkipped(game, {demand});

  // Beside a child of an age with a wish, the draw only ever finds that one.
  auto ben = Child("Ben", GENDER::_MALE, 12, 60);
  DrawsByRange atTop(DrawsByRange::Others::AtTop);
  EXPECT_EQ(PalimorScenarioChildDemands::GetChildToDemand(), ben);
  EXPECT_EQ(PalimorScenarioChildDemands::GetChildToDemand(), ben);
  // Both children now have a wish, so the draw runs over two candidates, and answer 0 takes Mia,
  // who was added first.
  mia->Age = 4;
  atTop.Always(0, 2, 0);
  EXPECT_EQ(PalimorScenarioChildDemands::GetChildToDemand(), mia);
}

}  // namespace
}  // namespace kestrum::test
