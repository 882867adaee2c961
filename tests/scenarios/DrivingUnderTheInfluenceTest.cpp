// Pulled over under the influence: the drug driven under, each answer with its draw, what it costs
// the hero's karma and discipline, the result message and the sentence for driving under the
// influence that an arrest brings after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CrimeTypes.h"
#include "scenarios/career/PalimorScenarioCarDUI.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Lines = std::vector<std::string>;

// The fixture's own driver serves the test of the drug choice; the test of the answers makes a new
// driver for each case. The game stands before the life because the life's reference is obtained
// from it during construction.
class DrivingUnderTheInfluenceTest : public ::testing::Test {
 protected:
  DrivingUnderTheInfluenceTest() : life(NewDriver(game, GENDER::_MALE)) {}
  ~DrivingUnderTheInfluenceTest() override { RandomGenerator::SetScript(nullptr); }

  TestGame game;
  PalimorLife& life;
};

// Each case chooses an answer, then inspects the chain of follow-up scenarios before letting the
// game show them: first the result message, then a sentence if the hero was arrested. The second
// half closes the message and checks that the game plays the same chain.
TEST_F(DrivingUnderTheInfluenceTest, PulledOverUnderTheInfluenceEachAnswerEndsItsOwnWay) {
  struct Case {
    const char* what;
    int gender;
    float karma;
    const char* drug;
    std::string button;
    // The range runs from min up to but not including max. A max of 0 marks an answer without a
    // draw, for which nothing is scripted or counted.
    int min, max, draw;  // the answer's draw, when it has one
    std::string title;
    std::string body;
    std::string logged;
    bool arrested;
    float karmaAfter, disciplineAfter;
  };
  // This excuse belongs to alcohol; for another drug the hero claims not to know what it is, as
  // the cocaine case shows.
  const std::string wine = "You told the police officer you only had one glass of wine with dinner.";
  const std::string crying = "You started crying in front of the police officer.";
  // A lie costs 16 karma, 50 to 34 or 95 to 79. At karma 50 it is drawn from 0 to 7, where 7 is
  // believed and 6 is not; at 95 the range grows to 0 to 8 and 8 is believed. A crying man is
  // arrested without a draw, while a woman draws from 0 to 9, with 6 caught and 7 pitied.
  // Confessing raises karma and discipline to 100 but still brings the arrest.
  const Case cases[] = {
      {"a lie believed", GENDER::_MALE, 50, "alcohol", "Lie to the officer", 0, 8, 7, "There is a god",
       wine + "\n\nThe officer let you go.", " I lied to the police officer and he let me go.", false, 34,
       42},
      {"a lie not believed", GENDER::_MALE, 50, "alcohol", "Lie to the officer", 0, 8, 6, "No, seriously",
       wine + "\n\nThe officer is not buying your story.",
       " I lied to the police officer but he didn't believe me.", true, 34, 42},
      {"a lie of high karma", GENDER::_MALE, 95, "alcohol", "Lie to the officer", 0, 9, 8, "There is a god",
       wine + "\n\nThe officer let you go.", " I lied to the police officer and he let me go.", false, 79,
       42},
      {"a lie about another drug", GENDER::_MALE, 50, "cocaine", "Lie to the officer", 0, 8, 0,
       "No, seriously",
       "You told the police officer you have no idea what cocaine is.\n\nThe officer is not buying your "
       "story.",
       " I lied to the police officer but he didn't believe me.", true, 34, 42},
      {"a confession", GENDER::_FEMALE, 50, "alcohol", "Admit that I'm intoxicated", 0, 0, 0, "It's all true",
       "You admitted to the police officer that you have been struggling with alcohol addiction.",
       " I admitted that I was intoxicated.", true, 100, 100},
      {"a man crying", GENDER::_MALE, 50, "alcohol", "Start crying", 0, 0, 0, "Shameless",
       crying + "\n\nThe officer laughed in your face.", " I started crying in front of the police officer.",
       true, 34, 20},
      {"a woman crying, caught", GENDER::_FEMALE, 50, "alcohol", "Start crying", 0, 10, 6, "Shameless",
       crying + "\n\nThe officer laughed in your face.", " I started crying in front of the police officer.",
       true, 34, 20},
      {"a woman crying, pitied", GENDER::_FEMALE, 50, "alcohol", "Start crying", 0, 10, 7, "Shameless",
       crying + "\n\nThe officer took pity on you and gave you a ride home.",
       " I started crying in front of the police officer and he let me go.", false, 34, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An arrest leaves the hero in prison with changed attributes, so each case needs a game of
    // its own.
    TestGame game;
    PalimorLife& life = NewDriver(game, c.gender);
    PalimorSimHero& hero = game.Hero();
    hero.Att_karma = c.karma;
    OwnCar(life);
    // The addiction decides the drug named in the dialog, so it must be on the hero before the
    // scenario is opened.
    AddAddiction(hero, c.drug, true);
    DrawsByRange draws;
    if (c.max > 0) draws.Answer(c.min, c.max, c.draw);

    auto dui = std::make_shared<PalimorScenarioCarDUI>();
    game.Open(dui);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Driver");
    EXPECT_EQ(view.header, "DUI");
    EXPECT_EQ(view.body,
              "You consumed a large amount of " + std::string(c.drug) +
                  " before driving and have just been pulled over by the police.\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (Lines{"Lie to the officer", "Admit that I'm intoxicated", "Start crying"}));
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose(c.button);
    if (c.max > 0) {
      // The answer must roll exactly once and in this range, which also confirms how karma or
      // gender set its size.
      EXPECT_EQ(draws.Count(c.min, c.max), 1);
    }

    // The result comes first; an arrest is followed by the sentence for driving under the influence.
    const auto card = dui->NextScenario();
    // This must stop the test on null, since the lines below read the card's members.
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Title, c.title);
    EXPECT_EQ(card->Body, c.body);
    // The cast gives null both when nothing follows and when something other than a sentence does,
    // so one comparison covers both kinds of ending.
    const auto sentence = std::dynamic_pointer_cast<PalimorScenarioCrimeSentence>(card->NextScenario());
    EXPECT_EQ(sentence != nullptr, c.arrested);
    if (sentence) {
      EXPECT_EQ(sentence->_crimeType, CRIME_TYPE::_DUI);
    }
    // The stop and the answer form a single log entry, which is why each logged text in the table
    // begins with a space.
    EXPECT_EQ(LoggedEntries(game), Lines{"I was pulled over on suspicion of driving under the influence of " +
                                         std::string(c.drug) + "." + c.logged});
    EXPECT_FLOAT_EQ(hero.Att_karma, c.karmaAfter);
    EXPECT_FLOAT_EQ(hero.Att_discipline, c.disciplineAfter);
    game.Settle();
    EXPECT_EQ(game.ReadDialog().header, c.title);
    // The result must be closed first; only then can the sentence come up and open its own dialog.
    game.TapBeside();
    game.Settle();
    // The sentence, shown after the result, starts a prison term.
    EXPECT_EQ(game.HasOpenDialog(), c.arrested);
    EXPECT_EQ(hero.CurrentlyInPrison(), c.arrested);
  }
}

// Addictions are added one at a time to show the order of choice. Caffeine, which tests don't
// find, gives no drug. Cocaine is taken over heroin because it was added first. Alcohol then wins
// although it comes last and is also not marked as found by tests.
TEST_F(DrivingUnderTheInfluenceTest, TheDrugDrivenUnderIsTheFirstAlcoholAddictionElseTheFirstThatTestsFind) {
  PalimorSimHero& hero = game.Hero();
  EXPECT_EQ(PalimorScenarioCarDUI::DuiDrug(), nullptr);
  AddAddiction(hero, "caffeine", false);
  EXPECT_EQ(PalimorScenarioCarDUI::DuiDrug(), nullptr);
  AddAddiction(hero, "cocaine", true);
  AddAddiction(hero, "heroin", true);
  // The null check comes first because the next line reads the drug's name.
  ASSERT_TRUE(PalimorScenarioCarDUI::DuiDrug());
  EXPECT_EQ(PalimorScenarioCarDUI::DuiDrug()->Name, "cocaine");
  AddAddiction(hero, "alcohol", false);
  EXPECT_EQ(PalimorScenarioCarDUI::DuiDrug()->Name, "alcohol");
}

}  // namespace
}  // namespace kestrum::test
