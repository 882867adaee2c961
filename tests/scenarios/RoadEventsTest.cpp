// Two events on the road: an accident's severity, injuries, damage and repair; and road rage, its
// situations, company and the three answers, two of which may end in an accident.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/career/PalimorScenarioCarAccident.h"
#include "scenarios/career/PalimorScenarioRoadRage.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Lines = std::vector<std::string>;

// The two steps belong together: the game has to settle after an answer before the log or the next
// dialog is read.
void ChooseAndSettle(TestGame& game, const std::string& button) {
  game.Choose(button);
  game.Settle();
}

// Taps the open message away; gives its title and body.
std::pair<std::string, std::string> TapAwayMessage(TestGame& game) {
  // The view is read before the tap, because afterwards the message is gone and another dialog may
  // be open.
  const DialogView view = game.ReadDialog();
  // A fatal assertion needs a function that returns void, so a dialog of the wrong style is
  // reported here and the helper goes on.
  EXPECT_TRUE(view.messageStyle) << view.header;
  game.TapBeside();
  game.Settle();
  return {view.header, view.body};
}

class RoadEventsTest : public ::testing::Test {
 protected:
  RoadEventsTest() : life(NewDriver(game, GENDER::_MALE)) {}
  // The script is set through a static call and so does not belong to one game. Clearing it here
  // keeps scripted draws out of the next test, even when a fatal assertion ended this one early.
  ~RoadEventsTest() override { RandomGenerator::SetScript(nullptr); }

  // The constructor passes game to NewDriver to obtain life, so game must be declared, and thereby
  // built, first.
  TestGame game;
  PalimorLife& life;
};

// --- the accident -----------------------------------------------------------------------------------

TEST_F(RoadEventsTest, TheAccidentsSeverityFollowsTheCarsPronenessAndDoesItsHarmWhenShown) {
  struct Case {
    int carType;
    int reliability;  // with the type, the proneness: wagon 20, sedan 40, coupe 70, convertible 93.75
    // The number of outcomes the severity is drawn from, which grows with the proneness: 2 at 20,
    // 3 at 40, 4 at 70 and 5 at 93.75. A more prone car can therefore have graver accidents.
    int bound;
    // The severity itself, from 0 for a fender bender to 4 for a major accident. Apart from the
    // fender bender, each case draws the gravest one its bound allows.
    int draw;
    std::string kind;
    std::string damage;
    std::string repair;
    // Counted from 80: one injury sentence leaves 64, two leave 50, and the 100 points of three
    // stop at 0.
    float healthAndHappiness;
    // Also from 80, and untouched by the three lighter accidents. The bad one takes 16 and the
    // major one 50.
    float appearance;
  };
  // The car is worth 20000: 2.5 %, 7.5 %, 15 %, 30 % or 60 % of it. Three injury sentences take
  // health and happiness 6 (100 points), two 4 (30) and one 3 (16).
  const Case cases[] = {
      {CAR_TYPE::_WAGON, 4, 2, 1, "a small accident", "some small damages", "$1,500", 80, 80},
      {CAR_TYPE::_SEDAN, 4, 3, 0, "a fender bender", "minor damages", "$500", 80, 80},
      {CAR_TYPE::_SEDAN, 4, 3, 2, "an accident", "damages", "$3,000", 64, 80},
      {CAR_TYPE::_COUPE, 4, 4, 3, "a bad accident", "major damages", "$6,000", 50, 64},
      {CAR_TYPE::_CONVERTIBLE, 3, 5, 4, "a major accident", "serious damages", "$12,000", 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TestGame game;
    PalimorLife& life = NewDriver(game, GENDER::_FEMALE);
    PalimorSimHero& hero = game.Hero();
    auto car = OwnCar(life, MakeCar(CarModel(c.carType, c.reliability)));
    DrawsByRange draws;
    // Has to be set before the scenario opens, because the severity is drawn on opening.
    draws.Answer(0, c.bound, c.draw);

    game.Open(std::make_shared<PalimorScenarioCarAccident>());
    // This is what checks the proneness: a car rated differently would ask for a draw with another
    // bound, and the count for this one would be 0.
    EXPECT_EQ(draws.Count(0, c.bound), 1);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Car");
    EXPECT_EQ(view.header, "Car Accident");
    EXPECT_FALSE(view.dismissButtonShown);
    // The injuries in the middle of the body vary, so the text is checked from both ends.
    // Searching backwards from position 0 can match just there, which makes this a test for the
    // prefix.
    EXPECT_EQ(view.body.rfind("You got into " + c.kind + " while driving.", 0), 0u) << view.body;
    const std::string end = "\n\nYour Testa Roadster sustained " + c.damage + ".";
    // With a body shorter than the ending, the subtraction below would wrap around and substr
    // would throw.
    ASSERT_GE(view.body.size(), end.size());
    EXPECT_EQ(view.body.substr(view.body.size() - end.size()), end);
    EXPECT_EQ(view.body.find("<pronoun>"), std::string::npos);
    EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Repair", c.repair}}));
    EXPECT_EQ(view.buttons, (Lines{"Repair it", "I might fix it later"}));
    // No answer has been given yet, so the harm comes from the accident being shown and does not
    // depend on the choice about the repair.
    EXPECT_FLOAT_EQ(hero.Att_health, c.healthAndHappiness);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.healthAndHappiness);
    EXPECT_FLOAT_EQ(hero.Att_appearance, c.appearance);
    // The damage waits for a repair, which keeps the car off the road.
    ASSERT_TRUE(car->ActiveRepair);
    EXPECT_EQ(car->ActiveRepair->Type, CAR_REPAIR_TYPE::_ACCIDENT);
    EXPECT_EQ(ScenarioKit::MoneyText(car->ActiveRepair->Cost), c.repair);
    // The hero's one car now has a pending repair and is passed over, which leaves no candidate
    // for another accident.
    EXPECT_EQ(PalimorScenarioCarAccident::GetMostAccidentProneCar(), nullptr);
  }
}

TEST_F(RoadEventsTest, InjuriesAreToldToThePlayerAndLoggedInTheFirstPerson) {
  OwnCar(life);
  DrawsByRange draws;
  // Severity 2 of 3 is an accident with one injury sentence, the simplest body that has an injury
  // to compare.
  draws.Answer(0, 3, 2);
  game.Open(std::make_shared<PalimorScenarioCarAccident>());
  const std::string body = game.ReadDialog().body;
  const std::string opening = "You got into an accident while driving.\n\nYour ";
  ASSERT_EQ(body.rfind(opening, 0), 0u) << body;
  const size_t injuryEnd = body.find("\n\nYour Testa Roadster");
  ASSERT_NE(injuryEnd, std::string::npos);
  // The injury is cut out of the dialog, from behind the opening \"Your \" up to the blank line
  // before the car. The expected log entry is then built from it with \"My \" in front, so the
  // test holds for whichever injury was drawn. The log separates its sentences with one line break
  // where the dialog has two.
  const std::string injury = body.substr(opening.size(), injuryEnd - opening.size());

  ChooseAndSettle(game, "I might fix it later");
  EXPECT_EQ(LoggedEntries(game), (Lines{"I got into an accident while driving.\nMy " + injury +
                                            "\nMy Testa Roadster sustained damages.",
                                        "I decided not to repair it."}));
}

TEST_F(RoadEventsTest, AnAccidentRepairedAtOnceIsPaidAndPutsTheCarBackInService) {
  auto car = OwnCar(life);
  // No answer is set, yet the object is needed: while it is alive the severity comes out as 0, the
  // fender bender that the figures below rely on.
  const DrawsByRange draws;
  // 600 covers the repair of 500 and leaves the 100 expected below.
  life.Finances->BankBalance = 600;
  game.Open(std::make_shared<PalimorScenarioCarAccident>());  // a fender bender: $500
  ChooseAndSettle(game, "Repair it");
  EXPECT_EQ(TapAwayMessage(game).second, "Your car is back in service.");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FALSE(car->ActiveRepair);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 100);
  // Repairing at once brings discipline to 58; putting it off, in the next test, brings it to 42.
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 58);
  EXPECT_EQ(LoggedEntries(game),
            (Lines{"I got into a fender bender while driving.\nMy Testa Roadster sustained minor damages.",
                   "I repaired the accident damage on my Testa Roadster."}));
}

TEST_F(RoadEventsTest, AnAccidentPutOffOrUnaffordableLeavesTheRepairPending) {
  auto car = OwnCar(life);
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioCarAccident>());
  ChooseAndSettle(game, "I might fix it later");
  EXPECT_EQ(TapAwayMessage(game).second, "Your car is out of commission until you fix it.");
  EXPECT_TRUE(car->ActiveRepair);
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 42);

  // Without the money the injuries and the damage stay, and only the account is logged.
  auto second = OwnCar(life, MakeCar(CarModel(), 0));
  life.Finances->BankBalance = 499;
  // The last argument picks which draw of this range gets the answer, counted from 0. The first
  // accident used draw 0, so this makes the second one an accident of severity 2 with a repair of
  // $3,000; the account of 499 is then $2,501 short.
  draws.Answer(0, 3, 2, 1);
  game.Open(std::make_shared<PalimorScenarioCarAccident>());
  ASSERT_TRUE(second->ActiveRepair);
  // Taken after the accident was shown, so it already includes the injury. The later comparison
  // proves that the failed payment neither heals the hero nor hurts him again.
  const float health = game.Hero().Att_health;
  EXPECT_LT(health, 80);
  ChooseAndSettle(game, "Repair it");
  EXPECT_EQ(TapAwayMessage(game).second,
            "You don't have enough money to repair your Roadster.\n\nYou are $2,501 short.");
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(second->ActiveRepair);
  EXPECT_FLOAT_EQ(game.Hero().Att_health, health);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 499);
  // Still the 42 from putting off the first repair: trying to pay without the money does not count
  // as a decision either way.
  EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 42);
  const Lines logged = LoggedEntries(game);
  // The first accident left two entries, its account and the decision not to repair. The second
  // adds its account alone.
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged.back().rfind("I got into an accident while driving.", 0), 0u);
}

// --- road rage ------------------------------------------------------------------------------------------

struct RageCase {
  const char* what;
  int genderDraw;  // above 1 for a woman, unless the situation names the driver
  int situation;
  std::function<void(PalimorLife&)> family;
  // The answers are used one after another, as a choice that finds nobody leads to a new draw.
  // Empty for the situations that mention no company.
  std::vector<int> companyDraws;  // who rides along: 0 the partner, 1 a child
  std::string body;
  std::string button;  // the first choice, naming the driver
  // The start of the log entry; the sentence about ignoring the driver is added when it is
  // compared.
  std::string account;
};

TEST_F(RoadEventsTest, RoadRageTellsTheSituationTheDriverAndWhoRidesAlong) {
  const std::string ask = "\n\nWhat will you do?";
  const auto nobody = [](PalimorLife&) {};
  const auto girlfriend = [](PalimorLife& l) {
    AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
  };
  const auto daughter = [](PalimorLife& l) {
    auto child = AddChild(l, 12);
    child->Gender = GENDER::_FEMALE;
    child->Name = std::make_shared<PalimorSimPersonName>("Anna", "Vale", false);
  };
  // A child abroad does not ride along.
  const auto childAbroad = [](PalimorLife& l) { AddChild(l, 12)->PlaceOfResidence = PlaceIn("Abroad"); };
  // A gender draw of 2 gives a woman, 0 and 1 a man. Situations 6 and 9 name the driver
  // themselves, so their cases draw the opposite gender to show that it is overruled. For company,
  // the daughter's case first draws a partner the hero does not have and then the child; with the
  // one child abroad, the sentence ends up naming nobody.
  const RageCase cases[] = {
      {"a texting woman",
       2,
       1,
       nobody,
       {},
       "A driver who is texting on her phone has swerved into your lane, narrowly missing you.",
       "Try to ignore her",
       "A driver who was texting while driving almost crashed into me."},
      {"a texting man",
       1,
       1,
       nobody,
       {},
       "A driver who is texting on his phone has swerved into your lane, narrowly missing you.",
       "Try to ignore him",
       "A driver who was texting while driving almost crashed into me."},
      {"always a man",
       2,
       6,
       nobody,
       {},
       "The man in the car next to you is masturbating while driving.",
       "Try to ignore him",
       "Another driver made me angry."},
      {"always a woman",
       0,
       9,
       nobody,
       {},
       "You see a woman in the car next to you throwing trash out of her window at a red light.",
       "Try to ignore her",
       "Another driver made me angry."},
      {"with the partner",
       0,
       0,
       girlfriend,
       {0},
       "A crazy driver is endangering you while you are out driving with your girlfriend, Robin.",
       "Try to ignore him",
       "A crazy driver endangered me while I was out driving with Robin."},
      {"with a daughter after a try for the partner",
       0,
       7,
       daughter,
       {0, 1},
       "A big truck cuts you off while you are out driving with your daughter, Anna.",
       "Try to ignore him",
       "A crazy driver endangered me while I was out driving with my daughter, Anna."},
      {"nobody to name",
       0,
       3,
       childAbroad,
       {1, 1, 1},
       "Another driver is making lewd gestures at you while you are out driving.",
       "Try to ignore him",
       "Another driver made lewd gestures at me while I was out driving."},
  };
  for (const RageCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = NewDriver(game, GENDER::_MALE);
    OwnCar(life);
    c.family(life);
    DrawsByRange draws;
    draws.Answer(0, 3, c.genderDraw).Answer(0, 25, c.situation);
    // These draws share one range, so each answer is tied to its turn: {0, 1} makes the first draw
    // 0 and the second 1.
    for (size_t i = 0; i < c.companyDraws.size(); ++i)
      draws.Answer(0, 2, c.companyDraws[i], static_cast<int>(i));

    game.Open(std::make_shared<PalimorScenarioRoadRage>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Driver");
    EXPECT_EQ(view.header, "Road Rage");
    EXPECT_FALSE(view.dismissButtonShown);
    EXPECT_EQ(view.body, c.body + ask);
    ASSERT_EQ(view.buttons.size(), 3u);
    EXPECT_EQ(view.buttons[0], c.button);
    // The last word of the first button, \"her\" or \"him\", is reused for the other two buttons
    // and the log entry, so all of them have to agree on the driver.
    const std::string driver = c.button.substr(c.button.rfind(' ') + 1);
    EXPECT_EQ(view.buttons[1], "Make an angry gesture at " + driver);
    EXPECT_EQ(view.buttons[2], "Run " + driver + " off the road");
    ChooseAndSettle(game, c.button);
    EXPECT_EQ(LoggedEntries(game), Lines{c.account + " I ignored " + driver + "."});
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(RoadEventsTest, RoadRageAnswersAndTheirOutcomes) {
  struct Case {
    const char* what;
    std::string button;
    // Each entry is a range followed by the answer for it: {{0, 5}, 1} answers a draw from 0 to 5
    // with 1.
    std::vector<std::pair<std::pair<int, int>, int>> draws;  // range, answer
    std::string title;                                       // of the result message; "" for none
    bool accident;
    std::string narrative;
    float karma, discipline, happiness;
    // Set for every attempt to run the driver off the road, whether it crashes, fails or succeeds.
    bool obituary;
  };
  const std::string start = "Another driver made me angry.";
  // A gesture makes one draw, and 0 brings a crash. Running him off the road makes up to two: 0 on
  // the first is a crash, and otherwise the second decides, with 7 a failure, 8 the ditch and 9
  // the traffic. Karma and discipline end at 58 for ignoring, 46 for the gesture and 0 for any
  // attempt; happiness changes only in the traffic case, from 80 to 64.
  const Case cases[] = {
      {"ignored", "Try to ignore him", {}, "", false, start + " I ignored him.", 58, 58, 80, false},
      {"a gesture",
       "Make an angry gesture at him",
       {{{0, 5}, 1}},
       "",
       false,
       start + " I made an angry gesture at him.",
       46,
       46,
       80,
       false},
      {"a gesture and a crash",
       "Make an angry gesture at him",
       {{{0, 5}, 0}},
       "",
       true,
       start + " I made an angry gesture at him.",
       46,
       46,
       80,
       false},
      {"a try that crashes",
       "Run him off the road",
       {{{0, 2}, 0}},
       "",
       true,
       start + " I tried to run him off the road.",
       0,
       0,
       80,
       true},
      {"a try that fails",
       "Run him off the road",
       {{{0, 2}, 1}, {{0, 10}, 7}},
       "Maybe next time",
       false,
       start + " I tried to run him off the road.",
       0,
       0,
       80,
       true},
      {"into a ditch",
       "Run him off the road",
       {{{0, 2}, 1}, {{0, 10}, 8}},
       "Take that",
       false,
       start + " I ran him off the road and into a ditch!",
       0,
       0,
       80,
       true},
      {"into traffic",
       "Run him off the road",
       {{{0, 2}, 1}, {{0, 10}, 9}},
       "Gnarly",
       false,
       start + " I ran him off the road and into oncoming traffic! He got into a terrible accident.",
       0,
       0,
       64,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = NewDriver(game, GENDER::_FEMALE);
    PalimorSimHero& hero = game.Hero();
    OwnCar(life);
    DrawsByRange draws;
    draws.Answer(0, 3, 0).Answer(0, 25, 2);  // a man driving way under the speed limit
    for (const auto& [range, answer] : c.draws)
      draws.Answer(range.first, range.second, answer);

    auto rage = std::make_shared<PalimorScenarioRoadRage>();
    game.Open(rage);
    const auto later = std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr);
    // Linked before the answer is given, because the answer is what moves the chain on.
    rage->SetNextScenario(later);
    ChooseAndSettle(game, c.button);
    EXPECT_EQ(LoggedEntries(game), Lines{c.narrative});
    EXPECT_FLOAT_EQ(hero.Att_karma, c.karma);
    EXPECT_FLOAT_EQ(hero.Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    EXPECT_EQ(life.ObituaryColorArray,
              c.obituary ? Lines{"Friends say they were terrified to get in a car with her."} : Lines{});
    // The order is fixed: a result message, if there is one, comes first, then an accident, and
    // the rest of the chain last.
    if (!c.title.empty()) {
      EXPECT_EQ(TapAwayMessage(game).first, c.title);
    }
    if (c.accident) {
      EXPECT_EQ(game.ReadDialog().header, "Car Accident");
      // The accident is closed with its cheapest answer, which brings one more message to tap away
      // before the chain goes on.
      ChooseAndSettle(game, "I might fix it later");
      TapAwayMessage(game);
    }
    // Reached in every case, so an accident is put in front of the rest of the chain and does not
    // replace it.
    EXPECT_EQ(game.ReadDialog().header, "Later");
  }
}

TEST_F(RoadEventsTest, AnAccidentRoadRageBringsWithoutACarThatCanCrashIsDroppedAndTheChainGoesOn) {
  // A car of an unknown body type can never crash, though it is good for road rage.
  OwnCar(life, MakeCar(CarModel(0)));
  auto rage = std::make_shared<PalimorScenarioRoadRage>();
  // Establishes that the car itself is good enough for road rage, so what is dropped further down
  // is the accident and not the whole event.
  ASSERT_TRUE(rage->ScenarioIsEligibleForRandomPush());
  DrawsByRange draws;
  // 0 on the second range is the attempt that crashes, so road rage really does ask for an
  // accident here. The gender is left unset and comes out as a man, as the button below shows.
  draws.Answer(0, 25, 2).Answer(0, 2, 0);
  game.Open(rage);
  rage->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr));
  ChooseAndSettle(game, "Run him off the road");
  EXPECT_EQ(game.ReadDialog().header, "Later");
  // The accident leaves no presentation behind, and health stays at 80 because the harm is done
  // when an accident is shown.
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioCarAccident::kClassName), 0);
  EXPECT_FLOAT_EQ(game.Hero().Att_health, 80);
}

}  // namespace
}  // namespace kestrum::test
