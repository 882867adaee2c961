// Insults: who insults the hero and how the dialog tells it, forgiving, insulting back with the
// insulter's possible attack after the "Take that" card, and assaulting; a stranger's insult of a
// relative, with the relative's affection won by defending it, and the relatives there can be.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/ScenarioKit.h"
#include "scenarios/crime/PalimorScenarioAttackInbound.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "scenarios/family/PalimorScenarioInsultHero.h"
#include "scenarios/family/PalimorScenarioInsultRelative.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/CrimeTestSupport.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// What the catalogue gives when every draw takes its minimum, as the tests' draws do unless named.
std::string FirstInsultFor(int gender) {
  // The draws are pinned while this object lives, so the helper leaves nothing pinned for the test
  // that called it.
  DrawsByRange atMinimum;
  return PalimorDataHub::GetRandomInsultForGender(gender);
}

// Has to be called before a test sets up its own draws, as the first test does.
std::string FirstEmotion() {
  DrawsByRange atMinimum;
  return PalimorDataHub::GetRandomEmotion();
}

class InsultsTest : public CrimeScenarioTest {
 protected:
  // The base class is built before these members, so game already has a hero to name when the body
  // runs.
  InsultsTest() : male(FirstInsultFor(GENDER::_MALE)), female(FirstInsultFor(GENDER::_FEMALE)) {
    game.Hero().Name = std::make_shared<PalimorSimPersonName>("Sam", "Ash", false);
  }

  // Answers the dialog and reads what its answer put ahead; then ends the chain there, so that no
  // fight plays out before the next case.
  Chain AnswerAndCut(const std::shared_ptr<PalimorScenario>& scenario, const std::string& choice) {
    game.Open(scenario);
    game.Choose(choice);
    // Read between the choice and the settling: before it there is no chain yet, and after it the
    // chain would have been played. It is kept before the cut below empties it.
    const Chain chain = ChainAfter(scenario);
    ScenarioKit::ReplaceRestOfChain(*scenario, nullptr);
    game.Settle();
    return chain;
  }

  // The name matters because the dialog and the log put it after "your son" and "my son".
  std::shared_ptr<PalimorSimChild> Son(const std::string& name = "Tom") {
    auto son = AddChild(life, 12);
    son->Name = std::make_shared<PalimorSimPersonName>(name, "Ash", false);
    return son;
  }

  // The insults expected in the texts, one for each gender of the person insulted.
  const std::string male;
  const std::string female;
};

// The draw from 0 to 3 picks who speaks: father, mother, partner or stranger. In prison there is
// no such draw, and another prisoner speaks.
TEST_F(InsultsTest, EachInsulterOfTheHeroIsToldInItsOwnWords) {
  const std::string emotion = FirstEmotion();
  const struct {
    const char* who;
    // Gets the draws as well as the life, because an insulter needs both the right person in the
    // hero's life and the draw that picks that person.
    std::function<void(PalimorLife&, PalimorSimHero&, DrawsByRange&)> setup;
    std::string body;
    std::vector<std::string> buttons;
    std::string forgiven;
  } cases[] = {
      {"the father on bad terms",
       [](PalimorLife& l, PalimorSimHero&, DrawsByRange& d) {
         AddParent(l, GENDER::_MALE)->RelationshipStrength = 10;
         d.Answer(0, 4, 0).Answer(0, 50, 30);  // the father, whose 10 is below the draw
       },
       "Your father called you " + male + " in a moment of " + emotion + "!\n\nWhat will you do?",
       {"Forgive him", "Insult him back", "Assault him"},
       "My father called me " + male + "! I forgave him."},
      {"the mother on bad terms",
       [](PalimorLife& l, PalimorSimHero&, DrawsByRange& d) {
         // One below the draw of 21, the narrowest case in which the mother still speaks.
         AddParent(l, GENDER::_FEMALE)->RelationshipStrength = 20;
         d.Answer(0, 4, 1).Answer(0, 50, 21);
       },
       "Your mother called you " + male + " in a moment of " + emotion + "!\n\nWhat will you do?",
       {"Forgive her", "Insult her back", "Assault her"},
       "My mother called me " + male + "! I forgave her."},
      {"a crazy partner",
       [](PalimorLife& l, PalimorSimHero&, DrawsByRange& d) {
         // The last number is the partner's craziness. 51 is just enough, as the next test shows
         // with 50.
         AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 50, 51);
         d.Answer(0, 4, 2);
       },
       "Your girlfriend, Robin, called you " + male + " in a moment of " + emotion + "!\n\nWhat will you do?",
       {"Forgive her", "Insult her back", "Assault her"},
       "Robin called me " + male + "! I forgave her."},
      {"a stranger",
       [](PalimorLife&, PalimorSimHero&, DrawsByRange& d) { d.Answer(0, 4, 3); },
       "Someone called you " + male + "!\n\nWhat will you do?",
       {"Forgive him", "Insult him back", "Assault him"},
       "Someone called me " + male + "! I forgave him."},
      {"another prisoner",
       [](PalimorLife&, PalimorSimHero& h, DrawsByRange&) { PutInPrison(h); },
       "Another prisoner called you " + male + "!\n\nWhat will you do?",
       {"Forgive him", "Insult him back", "Assault him"},
       "Another prisoner called me " + male + "! I forgave him."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    // A new life for each case, or the parents and partners of earlier cases would still be there
    // to be picked.
    PalimorLife& fresh = game.NewLife(30, GENDER::_MALE, 0);
    Settle(fresh);
    // The new hero does not have the values of the one before. From 50, the insult takes happiness
    // to 46 and forgiving takes discipline to 58.
    game.Hero().Att_happiness = game.Hero().Att_discipline = 50;
    DrawsByRange draws;
    c.setup(fresh, game.Hero(), draws);
    game.Open(std::make_shared<PalimorScenarioInsultHero>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Conflict");
    EXPECT_EQ(view.header, "Insulted");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_EQ(game.Hero().Att_happiness, 46);  // every showing costs happiness
    // The first button is the forgiving one in each case.
    game.Choose(c.buttons[0]);
    game.Settle();
    EXPECT_EQ(game.LogHistory().back(), c.forgiven);
    EXPECT_EQ(game.Hero().Att_discipline, 58);
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

// Each candidate is drawn in turn and turned down, so that the stranger is left.
TEST_F(InsultsTest, ParentsOnGoodTermsAndACalmPartnerNeverInsultTheHero) {
  // 49 is the highest draw and lies above both 45 and 25, yet neither parent speaks. A draw above
  // the relationship is therefore not enough by itself: the terms must also be bad, as with the
  // mother's 20 above.
  AddParent(life, GENDER::_MALE)->RelationshipStrength = 45;
  AddParent(life, GENDER::_FEMALE)->RelationshipStrength = 25;
  // A relationship of 0 does not make the partner speak; what counts is the craziness, and 50 is
  // still calm.
  AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 0, 50);
  DrawsByRange draws;
  // The father, the mother and the partner in turn, then the stranger.
  draws.Answer(0, 4, 0, 0).Answer(0, 4, 1, 1).Answer(0, 4, 2, 2).Answer(0, 4, 3, 3).Always(0, 50, 49);
  game.Open(std::make_shared<PalimorScenarioInsultHero>());
  EXPECT_EQ(game.ReadDialog().body, "Someone called you " + male + "!\n\nWhat will you do?");
  // Someone who does not qualify leads to a new draw, not straight to the stranger, hence four
  // draws for four candidates.
  EXPECT_EQ(draws.Count(0, 4), 4);
}

// Unlike most tests here this one lets the chain play out, to show that the attack really opens
// once the card is closed.
TEST_F(InsultsTest, InsultingThePartnerBackBringsTheTakeThatCardAndSometimesHerAttackAfterIt) {
  const struct {
    int strikeBack;
    std::vector<std::string> chain;
  } cases[] = {{1, {"Take that"}}, {0, {"Take that", PalimorScenarioAttackInbound::kClassName}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strikeBack);
    PalimorLife& fresh = game.NewLife(30, GENDER::_MALE, 0);
    Settle(fresh);
    game.Hero().Att_discipline = 50;
    AddLover(fresh, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 50, 90);
    DrawsByRange draws;
    // Both draws come from the same range and are told apart by position: the first picks the
    // partner, the second decides whether she strikes back, which she does at 0 and not at 1.
    draws.Answer(0, 4, 2, 0).Answer(0, 4, c.strikeBack, 1);
    auto insult = std::make_shared<PalimorScenarioInsultHero>();
    game.Open(insult);
    game.Choose("Insult her back");
    game.Settle();
    EXPECT_EQ(game.ReadDialog().header, "Take that");
    EXPECT_EQ(game.ReadDialog().body, "You called her " + female + "!");
    // The card is still open here, so the chain holds the card itself and whatever is to come
    // after it.
    EXPECT_EQ(ChainAfter(insult), c.chain);
    EXPECT_EQ(game.LogHistory().back(), "Robin called me " + male + "! I called her " + female + ".");
    // Down 8 from 50, as much as forgiving would have added.
    EXPECT_EQ(game.Hero().Att_discipline, 42);
    EXPECT_EQ(fresh.ObituaryColorArray.back(), "Friends say he did not suffer fools lightly.");
    game.TapBeside();
    game.Settle();
    // The open dialog is tested first, because without an attack there may be no visible scenario
    // to ask for its class.
    const bool attacked = game.HasOpenDialog() && game.Game()._currentVisibleScenario_->ClassName() ==
                                                      PalimorScenarioAttackInbound::kClassName;
    EXPECT_EQ(attacked, c.strikeBack == 0);
    // The attack has to be answered, or its dialog would still be open when the next case starts.
    if (attacked) game.Choose(1);
    game.Settle();
  }
}

// A prisoner's answer is drawn from two values instead of four, so he is likelier to strike than
// the partner.
TEST_F(InsultsTest, AnotherPrisonerStrikesBackOneTimeInTwo) {
  Imprison({CRIME_TYPE::_ASSAULT}, 3);
  DrawsByRange draws;
  draws.Answer(0, 2, 0);  // the prisoner strikes back
  EXPECT_EQ(AnswerAndCut(std::make_shared<PalimorScenarioInsultHero>(), "Insult him back"),
            (std::vector<std::string>{"Take that", PalimorScenarioAttackInbound::kClassName}));
  // Neither the choice of the insulter nor the answer uses the range that serves outside prison.
  EXPECT_EQ(draws.Count(0, 4), 0);
  EXPECT_EQ(LastLog(), "Another prisoner called me " + male + "! I called him " + male + ".");
}

// The draw from two values picks the wording about the hero's temper, and each case asks for one
// of them.
TEST_F(InsultsTest, AssaultingTheInsulterStartsTheFightAndNamesTheHerosTemper) {
  const struct {
    int draws;
    const char* sentence;
  } cases[] = {{0, "Friends say he struggled with serious anger management issues."},
               {1, "Friends say he was prone to severe anger management problems."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    auto father = AddParent(life, GENDER::_MALE);
    // At 0 the father is below the draw of 20, so he is the one who speaks.
    father->RelationshipStrength = 0;
    DrawsByRange draws;
    draws.Answer(0, 4, 0).Answer(0, 50, 20).Always(0, 2, c.draws);
    auto insult = std::make_shared<PalimorScenarioInsultHero>();
    game.Open(insult);
    // Not settled yet: the fight must still be the next scenario when it is looked at below.
    game.Choose("Assault him");
    const auto assault = std::dynamic_pointer_cast<PalimorScenarioAttackOutbound>(insult->NextScenario());
    ASSERT_NE(assault, nullptr);
    // The fight must be against the father himself and not against some stranger in his place.
    EXPECT_EQ(assault->_attackeeParent, father);
    ScenarioKit::ReplaceRestOfChain(*insult, nullptr);
    game.Settle();
    // The entry stops at the insult and says nothing about the assault, which has been cut off
    // before it could be played.
    EXPECT_EQ(LastLog(), "My father called me " + male + "!");
    EXPECT_EQ(life.ObituaryColorArray.back(), c.sentence);
  }
  // A stranger is assaulted as "him" or "her".
  DrawsByRange stranger;
  // The father is still in this life, but a draw of 3 goes to the stranger.
  stranger.Answer(0, 4, 3);
  EXPECT_EQ(AnswerAndCut(std::make_shared<PalimorScenarioInsultHero>(), "Assault him"),
            std::vector<std::string>{PalimorScenarioAttackOutbound::kClassName});
  EXPECT_EQ(LastLog(), "Someone called me " + male + "!");
}

// --- a relative insulted -------------------------------------------------------------------------

TEST_F(InsultsTest, TheInsultedMotherIsForgivenAndTheStrangerIsAWoman) {
  DrawsByRange draws;
  // The mother is the one relative added, so the lowest draws are enough to pick her.
  auto mother = AddParent(life, GENDER::_FEMALE);
  mother->RelationshipStrength = 40;
  game.Open(std::make_shared<PalimorScenarioInsultRelative>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Conflict");
  EXPECT_EQ(view.header, "Insult");
  EXPECT_EQ(view.body, "You saw someone call your mother " + female + "!\n\nWhat will you do?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Forgive her", "Insult her back", "Assault her"}));
  EXPECT_FALSE(view.dismissButtonShown);
  game.Choose("Forgive her");
  game.Settle();
  EXPECT_EQ(LastLog(), "I saw someone call my mother " + female + "! I forgave her.");
  EXPECT_EQ(Hero().Att_discipline, 58);
  // Letting the insult pass wins nothing from her and costs nothing either: the 40 stays.
  EXPECT_EQ(mother->RelationshipStrength, 40);
  EXPECT_EQ(life.ObituaryColorArray.back(),
            "Friends say he was sometimes passive when he was needed the most.");
  EXPECT_FALSE(game.HasOpenDialog());
}

// Both ways of defending a relative, with the affection each one earns: 4 for an insult, 8 for an
// assault.
TEST_F(InsultsTest, DefendingAChildOrThePartnerWinsTheirAffection) {
  auto son = Son();
  son->RelationshipStrength = 40;
  DrawsByRange draws;
  // No insulter is drawn in this scenario, so the first draw from this range already decides
  // whether the stranger strikes back.
  draws.Answer(0, 4, 1);  // no attack this time
  EXPECT_EQ(AnswerAndCut(std::make_shared<PalimorScenarioInsultRelative>(), "Insult him back"),
            std::vector<std::string>{"Take that"});
  EXPECT_EQ(LastLog(), "I saw someone call my son, Tom, " + male + "! I called him " + male + ".");
  EXPECT_EQ(son->RelationshipStrength, 44);
  EXPECT_EQ(Hero().Att_discipline, 46);
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends describe him as fiercly loyal to friends and family.");

  // With the son gone the girlfriend is the relative who gets insulted.
  life.ChildArray.clear();
  auto girlfriend = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 40);
  DrawsByRange temper;
  // Picks the second wording about the temper, which differs from the one used when the hero was
  // insulted.
  temper.Always(0, 2, 1);
  auto insult = std::make_shared<PalimorScenarioInsultRelative>();
  game.Open(insult);
  EXPECT_EQ(game.ReadDialog().body,
            "You saw someone call your girlfriend, Robin, " + female + "!\n\nWhat will you do?");
  game.Choose("Assault her");
  // Checked before the chain is cut, since afterwards the insult has no next scenario.
  const auto assault = std::dynamic_pointer_cast<PalimorScenarioAttackOutbound>(insult->NextScenario());
  ASSERT_NE(assault, nullptr);
  EXPECT_EQ(assault->_attackeeLover, nullptr);  // the stranger, not the partner
  EXPECT_EQ(assault->_attackeeGender, GENDER::_FEMALE);
  ScenarioKit::ReplaceRestOfChain(*insult, nullptr);
  game.Settle();
  // The log uses just her name, where the dialog introduces her as "your girlfriend, Robin".
  EXPECT_EQ(LastLog(), "I saw someone call Robin " + female + "!");
  EXPECT_EQ(girlfriend->RelationshipStrength, 48);
  EXPECT_EQ(
      life.ObituaryColorArray.back(),
      "Friends say he was prone to a severe temper which often escalated into dangerous confrontations.");
}

TEST_F(InsultsTest, InsultingBackTheStrangerMayBringHerAttackAfterTheCard) {
  AddParent(life, GENDER::_FEMALE);
  DrawsByRange draws;
  // The other side of the draw of 1 in the test above: 0 brings the attack, and the card still
  // comes first.
  draws.Answer(0, 4, 0);
  EXPECT_EQ(AnswerAndCut(std::make_shared<PalimorScenarioInsultRelative>(), "Insult her back"),
            (std::vector<std::string>{"Take that", PalimorScenarioAttackInbound::kClassName}));
}

// First nobody qualifies, then exactly one does, placed among others who do not.
TEST_F(InsultsTest, OnlyARelativeWhoIsThereCanBeInsultedAndWithoutOneTheDialogIsSkipped) {
  // A dead child, an abandoned one and one who moved out are never met with the hero.
  Son("Dead")->Alive = false;
  Son("Left")->RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_ABANDONED;
  Son("Moved")->MovedOut = true;
  AddParent(life, GENDER::_MALE, false);
  auto insult = std::make_shared<PalimorScenarioInsultRelative>();
  // The check for a random push and the scenario itself must agree: even when it is opened anyway,
  // it has to be skipped and not shown without a relative.
  EXPECT_FALSE(insult->ScenarioIsEligibleForRandomPush());
  ExpectSkipped(game, {insult});

  // Every draw at its top, the last child of the list: still the one at home.
  auto home = Son("Home");
  // Added after the one at home, so that the highest draw over the whole list would land on this
  // dead child. The list has to be narrowed before the draw is made.
  Son("Dead too")->Alive = false;
  DrawsByRange atTop(DrawsByRange::Others::AtTop);
  game.Open(std::make_shared<PalimorScenarioInsultRelative>());
  const std::string body = game.ReadDialog().body;
  // A search from position 0 that yields 0 means that the text begins this way. The rest is left
  // open, because draws at their top need not give the insult stored in the fixture.
  EXPECT_EQ(body.rfind("You saw someone call your son, Home, ", 0), 0u) << body;
}

}  // namespace
}  // namespace kestrum::test
