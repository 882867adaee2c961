// A child's college tuition (the degree priced at the life's cost, paying, refusing or not having the
// money, and the four-year block) and a two-year-old's immunisation; both skipped when their child
// or the college they price has gone by the time the chain reaches them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioChildImmunization.h"
#include "scenarios/family/PalimorScenarioChildTuition.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnsweredDilemma.h"
#include "tests/scenarios/CatalogueWithSet.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// Opens the tuition and immunisation questions for a parent of 45, answers them and compares
// money, attributes, log, obituary and the child's affection with worked-out values. A case starts
// a new life, then adds the child to it, then creates the scenario; that order matters because the
// child joins the current life and the scenario needs a child to ask about. Prices come from a
// college catalogue that a test replaces with a single row under this header. The last tests
// change the child or the catalogue so that a request no longer applies, and expect it to pass
// without any effect.
constexpr const char* kCollegeHeader = "SchoolType,Prerequisites,Years,Tuition,DifficultyScore\n";

class FamilyYearTest : public ::testing::Test {
 protected:
  // Replaces the game's current life, so children and refusals of an earlier case are gone. The
  // attributes are set after settling, which lets the expected values be read as differences from
  // 50.
  PalimorLife& Life(int gender, float balance) {
    PalimorLife& life = game.NewLife(45, gender, balance);
    Settle(life);
    // Pins the life's cost factor, which turns the catalogue's 30,000 a year into 30,000 x 1.02 =
    // 30,600.
    life.DeterministicCostAdjustmentPercent = 1.02f;
    PalimorSimHero& hero = game.Hero();
    hero.Att_happiness = hero.Att_karma = hero.Att_discipline = 50;
    return life;
  }

  // Joins the game's current life, so a life has to be started first. Gender and name are fixed
  // because the captions, pronouns and log lines are compared word for word.
  std::shared_ptr<PalimorSimChild> Child(const std::string& first, int gender, int age) {
    auto child = AddChild(game.Life(), age, 60, 60);
    child->Gender = gender;
    child->Name = std::make_shared<PalimorSimPersonName>(first, "Ash", false);
    return child;
  }

  // Note the order, happiness, discipline, karma: the expected lists in the tests follow it.
  std::vector<float> HappinessDisciplineKarma() {
    const PalimorSimHero& hero = game.Hero();
    return {hero.Att_happiness, hero.Att_discipline, hero.Att_karma};
  }

  // An undergraduate degree of four years at 30,000 a year.
  CatalogueWithSet colleges{"ENC_colleges", std::string(kCollegeHeader) + "Undergraduate,,4,30000,2\n"};
  // Declared after the catalogue on purpose: members are built in order of declaration and
  // destroyed in reverse, so the game lives entirely within the catalogue's lifetime.
  TestGame game;
};

// The sums behind the table: 30,600 a year for 4 years is 122,400, and 200,000 - 122,400 leaves
// 77,600 in the bank.
TEST_F(FamilyYearTest, TheDegreeIsPricedAtTheLifesCostAndPayingItWinsTheChild) {
  PalimorLife& life = Life(GENDER::_MALE, 200000);
  auto mia = Child("Mia", GENDER::_FEMALE, 18);
  DrawsByRange draws;
  draws.Answer(0, 16, 10).Answer(0, 4, 1).Answer(0, 101, 73);  // biology, the second title, 73
  game.Open(std::make_shared<PalimorScenarioChildTuition>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Daughter");
  EXPECT_EQ(view.header, "Mia Ash");
  EXPECT_EQ(view.body,
            "Your daughter, Mia, is asking you to pay for her college education. She wants to major in "
            "biology.\n\nWill you pay for her tuition?");
  EXPECT_EQ(
      view.table,
      (Rows{
          {"Major", "Biology"}, {"Annual Tuition", "$30,600"}, {"Years", "4"}, {"Total Cost", "$122,400"}}));
  EXPECT_EQ(view.buttons, (Lines{"Yes, pay her tuition", "That's not my responsibility"}));
  EXPECT_FALSE(view.dismissButtonShown);

  game.Choose("Yes, pay her tuition");
  game.Settle();
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 77600);
  EXPECT_EQ(game.LogHistory().back(), "I paid for my daughter, Mia's, college education.");
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "You better graduate");
  EXPECT_EQ(view.body, "You paid for your daughter, Mia's, college education.");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Her Appreciation");
  // The ratio is compared, not the width itself, so the check holds at any bar size: the drawn 73
  // should fill about 73 percent.
  EXPECT_NEAR(view.bars[0].width / view.bars[0].fullWidth, 0.73, 0.01);
  EXPECT_FLOAT_EQ(game.Game()._currentVisibleScenario_->CustomWidth, 1173.1f);
  EXPECT_EQ(life.ObituaryColorArray.back(), "Friends say he was a generous soul and a loving father.");
  EXPECT_EQ(mia->RelationshipStrength, 100);
  // Happiness and discipline rise by 30 from 50, and karma reaches 100.
  EXPECT_EQ(HappinessDisciplineKarma(), (std::vector<float>{80, 80, 100}));
  // Paying must not be recorded as a refusal, or it would block the requests of the following
  // years.
  EXPECT_EQ(life.AgeAtLastTurnDownChildCollegeTuition, 0);
}

// The parent who refuses has a million; the one who cannot pay is 0.1 short of the 122,400. Both
// lose the same, and only the second gets a message card, since the refusal is merely logged.
TEST_F(FamilyYearTest, RefusingOrNotHavingTheMoneyCostsTheSameAndBlocksTheNextFourYears) {
  const struct {
    const char* what;
    float balance;
    const char* button;
    const char* line;
    const char* cardStart;  // "" for no card
  } cases[] = {
      {"refused", 1e6f, "That's not my responsibility",
       "I refused to pay for my son, Tom's, college education.", ""},
      {"not affordable", 122399.9f, "Yes, pay his tuition",
       "I couldn't afford to pay for my son, Tom's college education.",
       "You don't have enough money to pay for your son, Tom's, college education."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new life per case matters here: the refusal recorded in the first would otherwise still
    // stand in the second.
    PalimorLife& life = Life(GENDER::_FEMALE, c.balance);
    auto tom = Child("Tom", GENDER::_MALE, 18);
    game.Open(std::make_shared<PalimorScenarioChildTuition>());
    game.Choose(c.button);
    game.Settle();
    EXPECT_EQ(game.LogHistory().back(), c.line);
    EXPECT_EQ(game.HasOpenDialog(), *c.cardStart != '\0');
    if (game.HasOpenDialog()) {
      const std::string body = game.ReadDialog().body;
      EXPECT_EQ(body.rfind(c.cardStart, 0), 0u) << body;
      // The card has to go before the next case starts a new life.
      game.TapBeside();
      game.Settle();
    }
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balance);
    EXPECT_EQ(tom->RelationshipStrength, 30);
    // Happiness falls by 8 to 42, discipline and karma by 16 to 34.
    EXPECT_EQ(HappinessDisciplineKarma(), (std::vector<float>{42, 34, 34}));
    EXPECT_EQ(life.AgeAtLastTurnDownChildCollegeTuition, 45);
    EXPECT_TRUE(life.ObituaryColorArray.empty());
    // A refusal at 45 blocks the requests up to 49 and allows one at 50.
    game.Hero().Age = 49;
    // The child is kept at 18, so only the parent's age decides: 49 is 4 years after the refusal
    // at 45 and still blocked, 50 is 5 years after it.
    tom->Age = 18;
    EXPECT_FALSE(PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush());
    game.Hero().Age = 50;
    EXPECT_TRUE(PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush());
  }
}

// Immunizing adds 4 to karma and discipline (54), refusing takes 8 from both (42). Neither answer
// opens a message, so the log line is the only text that follows.
TEST_F(FamilyYearTest, ImmunizingOrRefusingTheLaterOfTwoTwoYearOlds) {
  const struct {
    int heroGender;
    const char* button;
    float karmaAndDiscipline;
    const char* line;
    const char* sentence;  // "" for none
  } cases[] = {
      {GENDER::_MALE, "Immunize him", 54, "I chose to immunize my son, Tom.", ""},
      {GENDER::_FEMALE, "I'm against immunization", 42, "I said no to immunization.",
       "Friends say she was a woman of principles and strong beliefs."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    PalimorLife& life = Life(c.heroGender, 0);
    // The order of these two lines is what is tested: with two children of the right age, the one
    // added last is asked about.
    Child("Mia", GENDER::_FEMALE, 2);
    Child("Tom", GENDER::_MALE, 2);
    ASSERT_TRUE(PalimorScenarioChildImmunization::ScenarioIsAgeAppropriateForPush());
    game.Open(std::make_shared<PalimorScenarioChildImmunization>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Son");
    EXPECT_EQ(view.header, "Immunization");
    EXPECT_EQ(view.body, "It's time to immunize your son, Tom.\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (Lines{"Immunize him", "I'm against immunization"}));
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose(c.button);
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(game.LogHistory().back(), c.line);
    EXPECT_EQ(game.Hero().Att_karma, c.karmaAndDiscipline);
    EXPECT_EQ(game.Hero().Att_discipline, c.karmaAndDiscipline);
    // Immunizing adds no sentence, and reading the last entry of an empty list is undefined, hence
    // the check for empty first.
    EXPECT_EQ(life.ObituaryColorArray.empty() ? "" : life.ObituaryColorArray.back(), c.sentence);
    // Once a life: the other two-year-old is never asked about.
    EXPECT_FALSE(PalimorScenarioChildImmunization::ScenarioIsAgeAppropriateForPush());
  }
}

// The scenario is created while its child still qualifies and the change comes afterwards, so the
// request has to look at the child again when its turn comes.
TEST_F(FamilyYearTest, AQueuedRequestWhoseChildOrCollegeIsGoneIsSkipped) {
  using Make = std::function<std::shared_ptr<PalimorScenario>()>;
  // Kept as functions so that the scenario is built inside the loop, once the life and the child
  // it asks about exist.
  const Make tuition = [] { return std::make_shared<PalimorScenarioChildTuition>(); };
  const Make immunization = [] { return std::make_shared<PalimorScenarioChildImmunization>(); };
  const struct {
    const char* what;
    Make make;
    int age;
    std::function<void(PalimorSimChild&)> since;
  } cases[] = {
      {"tuition of a child who died", tuition, 18, [](PalimorSimChild& c) { c.Alive = false; }},
      {"tuition of a child who moved out", tuition, 18, [](PalimorSimChild& c) { c.MovedOut = true; }},
      {"immunisation of a child who died", immunization, 2, [](PalimorSimChild& c) { c.Alive = false; }},
      {"immunisation of a child abandoned", immunization, 2,
       [](PalimorSimChild& c) { c.RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_ABANDONED; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PalimorLife& life = Life(GENDER::_MALE, 1e6f);
    auto child = Child("Tom", GENDER::_MALE, c.age);
    const std::shared_ptr<PalimorScenario> queued = c.make();
    c.since(*child);
    ExpectSkipped(game, {queued});
    // The million would have covered the tuition, so an untouched balance shows that nothing was
    // charged.
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1e6f);
    EXPECT_EQ(game.Hero().Att_karma, 50);
  }
}

// Stands outside the fixture because the fixture's catalogue offers an undergraduate degree. Here
// the only row is a school with prerequisites, which gives the request no degree to price.
TEST(TuitionWithoutACollegeTest, ARequestTheCatalogueCannotPriceIsSkipped) {
  CatalogueWithSet colleges("ENC_colleges",
                            std::string(kCollegeHeader) + "Pharmacy,Chemistry|Biology,4,25000,4\n");
  TestGame game;
  PalimorLife& life = game.NewLife(45, GENDER::_MALE, 1e6f);
  Settle(life);
  AddChild(life, 18, 60, 60);
  // The age check passes without a price, so the skip below comes from the catalogue and not from
  // the ages.
  ASSERT_TRUE(PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush());
  ExpectSkipped(game, {std::make_shared<PalimorScenarioChildTuition>()});
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 1e6f);
}

}  // namespace
}  // namespace kestrum::test
