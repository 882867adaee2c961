// The profile of a parent: the facts and bars of a living one, asking for money and spending time
// together from the hero's sixth year, and the death and mourning of a dead one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimDeath.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioProfileParent.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Each test builds a life with a hero of a given age, adds a parent with known bars, opens that
// parent's profile and compares the dialog, the log and the bars with worked numbers. The life has
// to exist before the parent, who is added to it and takes the hero's place of residence. A card
// left by an answer stays open until it is closed, so tests that ask again close it first. Bars
// move in steps that are not one point each: from the middle a step of 1 is 4 points, 2 is 8 and 4
// is 30.
class ParentProfileTest : public ::testing::Test {
 protected:
  PalimorLife& Life(int heroAge) {
    PalimorLife& life = game.NewLife(heroAge, GENDER::_MALE, 0);
    Settle(life);
    // Set after the new life has settled, so whatever its start did to the two bars does not reach
    // the expected numbers: +1 from here reads 54 and -1 reads 46.
    game.Hero().Att_happiness = 50;
    game.Hero().Att_karma = 50;
    return life;
  }

  // Needs a call of Life before it, since it reads the current life and hero. The returned parent
  // is the one the game works on, so a test may change a field between two answers.
  std::shared_ptr<PalimorSimParent> Parent(int gender, float strength, float generosity, float money) {
    auto parent = AddParent(game.Life(), gender);
    parent->Name =
        std::make_shared<PalimorSimPersonName>(gender == GENDER::_FEMALE ? "Mary" : "Sam", "Ash", false);
    parent->Age = 60;
    parent->CareerString = "Teacher";
    // The same place as the hero's, which lets the two spend time together until a test moves the
    // parent.
    parent->PlaceOfResidence = game.Hero().PlaceOfResidence;
    parent->RelationshipStrength = strength;
    parent->Att_generosity = generosity;
    parent->Att_money = money;
    parent->Att_religiousness = 40;
    return parent;
  }

  // Opens the profile, presses the button and reads the card it leaves.
  DialogView Answer(const std::shared_ptr<PalimorSimParent>& parent, const std::string& button) {
    game.Open(std::make_shared<PalimorScenarioProfileParent>(parent));
    game.Choose(button);
    // The answer has to run its course first, or the dialog read next would not yet be the card.
    game.Settle();
    return game.ReadDialog();
  }

  void CloseCard() {
    game.TapBeside();
    game.Settle();
  }

  // The framework builds a new fixture for each test, so nothing carries over between tests;
  // within one test a further call of Life starts again in this same game.
  TestGame game;
};

TEST_F(ParentProfileTest, ALivingParentsFactsAndTheRequestsFromTheSixthYear) {
  Life(5);
  auto mother = Parent(GENDER::_FEMALE, 70, 60, 55);
  game.Open(std::make_shared<PalimorScenarioProfileParent>(mother));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Mother");
  EXPECT_EQ(view.header, "Mary Ash");
  // The whole vector is compared, so an extra row or another order fails as well.
  EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Relationship", "Mother"},
                                                                          {"Age", "60"},
                                                                          {"Career", "Teacher"},
                                                                          {"Location", "Home City, Home"}}));
  std::vector<std::string> bars;
  for (const DialogBar& bar : view.bars)
    bars.push_back(bar.label);
  EXPECT_EQ(bars, (std::vector<std::string>{"Relationship", "Religiousness", "Generosity", "Money"}));
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();

  // The age is set directly instead of letting a year pass, so the limit between 5 and 6 is the
  // one thing that changes. The profile is opened anew to get its buttons for the new age.
  game.Hero().Age = 6;
  game.Open(std::make_shared<PalimorScenarioProfileParent>(mother));
  EXPECT_EQ(game.ReadDialog().buttons,
            (std::vector<std::string>{"Ask her for money", "Spend time with her"}));
}

TEST_F(ParentProfileTest, AGiftCostsRelationshipByTheParentsGenerosity) {
  // From a strength of 70, a generosity of 60 costs 4 points, 15 costs 8 and 90 costs nothing.
  const struct { float generosity, strengthAfter; } cases[] = {{60, 66}, {15, 62}, {90, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.generosity);
    DrawsByRange draws;
    // The same sum of $200 shrinks to $180 in the next test, where this draw is left at its
    // default.
    draws.Always(0, 21, 10);  // the gift at 100 %
    PalimorLife& life = Life(25);
    auto father = Parent(GENDER::_MALE, 70, c.generosity, 55);
    // 20 at 25, times 10 for money from 50.
    const DialogView card = Answer(father, "Ask him for money");
    EXPECT_EQ(card.header, "Cha-ching");
    EXPECT_EQ(card.body, "Your father gave you $200.");
    EXPECT_EQ(game.LogHistory().back(), "I asked my father for money and he gave me $200.");
    // The life is new for each case, so the balance is this one gift and not a running total.
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, 200);
    EXPECT_EQ(father->RelationshipStrength, c.strengthAfter);
    EXPECT_EQ(father->TimesAskedForMoney, 1);
    CloseCard();
  }
}

// One father is asked four times at the same hero age: a gift, two refusals, then the scolding.
// The gift counts as an asking too, which is why the second request already brings the count to 2.
TEST_F(ParentProfileTest, RefusalsAreCountedForTheWholeLifeAndTheFourthScolds) {
  DrawsByRange draws;  // the gift at 90 %, the first title of each list
  PalimorLife& life = Life(25);
  auto father = Parent(GENDER::_MALE, 100, 60, 55);
  // The gift, then a refusal within three years of it, which still counts.
  EXPECT_EQ(Answer(father, "Ask him for money").body, "Your father gave you $180.");
  CloseCard();
  DialogView card = Answer(father, "Ask him for money");
  EXPECT_EQ(card.body, "Your father refused to give you any money.");
  EXPECT_EQ(card.header, "Denied");
  EXPECT_EQ(game.LogHistory().back(), "I asked my father for money and he refused.");
  EXPECT_EQ(father->TimesAskedForMoney, 2);
  CloseCard();
  father->Att_generosity = 5;
  // Starts the sums below from a known number, whatever the first two requests did: 90 - 8 = 82,
  // then 82 - 30 = 52.
  father->RelationshipStrength = 90;
  EXPECT_EQ(Answer(father, "Ask him for money").body, "Your father refused to give you any money.");
  CloseCard();
  EXPECT_EQ(father->RelationshipStrength, 82);  // -2 is 8 points
  card = Answer(father, "Ask him for money");
  EXPECT_EQ(card.body, "Your father told you to stop asking for money.");
  EXPECT_EQ(game.LogHistory().back(), "I asked my father for money and he told me to stop asking for money.");
  EXPECT_EQ(father->RelationshipStrength, 52);  // -4 is 30 points
  // Still the first gift, so none of the three later requests moved money.
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 180);
}

TEST_F(ParentProfileTest, TimeTogetherAtHomeAbroadOrRefused) {
  Life(30);
  auto mother = Parent(GENDER::_FEMALE, 30, 50, 50);
  DialogView card = Answer(mother, "Spend time with her");
  EXPECT_EQ(card.header, "Time well spent");
  const std::string went = "You and your mother went ";
  // Searching backwards from position 0 can match only at the start, so this asks whether the body
  // begins with the phrase. It is an assertion because the cut below relies on that length.
  ASSERT_EQ(card.body.rfind(went, 0), 0u) << card.body;
  // The pastime is drawn, so it is taken from the card and then looked for in the log. The final 1
  // drops the full stop.
  const std::string pastime = card.body.substr(went.size(), card.body.size() - went.size() - 1);
  EXPECT_EQ(game.LogHistory().back(), "I went " + pastime + " with my mother.");
  // Once per hero age: +2 for her, +1 happiness and karma.
  EXPECT_EQ(mother->RelationshipStrength, 38);
  EXPECT_EQ(game.Hero().Att_happiness, 54);
  EXPECT_EQ(game.Hero().Att_karma, 54);
  CloseCard();
  // The second outing at the same age still shows a card, but the strength stays at 30 + 8 = 38.
  Answer(mother, "Spend time with her");
  EXPECT_EQ(mother->RelationshipStrength, 38);
  CloseCard();

  // Abroad: nothing but the card.
  mother->PlaceOfResidence = PlaceIn("France");
  const size_t lines = game.LogHistory().size();
  card = Answer(mother, "Spend time with her");
  EXPECT_EQ(card.header, "Impossible");
  EXPECT_EQ(card.body, "You can't spend time with your mother because she lives in France.");
  EXPECT_EQ(game.LogHistory().size(), lines);
  CloseCard();

  // A parent who will not see the hero.
  Life(31);
  auto father = Parent(GENDER::_MALE, 3, 50, 50);
  card = Answer(father, "Spend time with him");
  EXPECT_EQ(card.header, "Denied");
  EXPECT_EQ(card.body, "Your father refused to see you.");
  EXPECT_EQ(game.LogHistory().back(), "My father refused to see me.");
  EXPECT_EQ(game.Hero().Att_happiness, 46);
  CloseCard();
  // At 3 the father would not see the hero at all; at 7 he hears the proposal and then declines
  // it.
  father->RelationshipStrength = 7;
  card = Answer(father, "Spend time with him");
  ASSERT_EQ(card.body.rfind("You asked your father to go ", 0), 0u) << card.body;
  // The ending is 22 characters long. The opening asserted above has 28, so the subtraction cannot
  // run below zero.
  EXPECT_EQ(card.body.substr(card.body.size() - 22), " but he refused to go.");
}

TEST_F(ParentProfileTest, ADeadParentIsMournedOncePerYear) {
  PalimorLife& life = Life(40);
  auto mother = Parent(GENDER::_FEMALE, 50, 50, 50);
  mother->Alive = false;
  mother->Death = std::make_shared<PalimorSimDeath>();
  mother->Death->AgeAtDeath = 78;
  // The placeholder is filled in from the parent's gender, giving "She died of old age." in the
  // body.
  mother->Death->DescriptiveSentence = "<pronoun> died of old age.";
  game.Open(std::make_shared<PalimorScenarioProfileParent>(mother));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "Your mother passed away at the age of 78.\n\nShe died of old age.");
  EXPECT_TRUE(view.table.empty());
  EXPECT_TRUE(view.bars.empty());
  EXPECT_EQ(view.buttons, std::vector<std::string>{"Mourn her death"});
  // Both rounds happen at the same hero age. The card is the same each time, while karma stays at
  // 54 and happiness at 46 in the second round, so the effects are applied once.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    game.Choose("Mourn her death");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Mourning");
    EXPECT_EQ(card.body, "You mourned the loss of your dear mother.");
    EXPECT_EQ(game.LogHistory().back(), "I mourned my late mother.");
    EXPECT_EQ(game.Hero().Att_karma, 54);
    EXPECT_EQ(game.Hero().Att_happiness, 46);
    CloseCard();
    game.Open(std::make_shared<PalimorScenarioProfileParent>(mother));
  }
  // Built without being opened, to ask the question directly. A dead mother still has a profile;
  // it stops applying once the life no longer holds her.
  auto profile = std::make_shared<PalimorScenarioProfileParent>(mother);
  EXPECT_TRUE(profile->ScenarioStillApplies());
  life.Mother = nullptr;
  EXPECT_FALSE(profile->ScenarioStillApplies());
  profile->Destroy();
}

}  // namespace
}  // namespace kestrum::test
