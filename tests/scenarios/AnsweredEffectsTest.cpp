// What answering a queued dialog does to the model, which the following years rely on: births end
// pregnancies, dismissals end the job or the service, repossessions and scraps remove belongings,
// partners leave, the deported hero moves, and the disease notices change the attributes and log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PalimorLifeLog.h"
#include "scenarios/career/PalimorScenarioCarScrap.h"
#include "scenarios/career/PalimorScenarioJobTermination.h"
#include "scenarios/career/PalimorScenarioMilitaryTermination.h"
#include "scenarios/career/PalimorScenarioRepossession.h"
#include "scenarios/career/PalimorScenarioRepossessionWarning.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/family/PalimorScenarioChildBirth.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/health/PalimorScenarioDiseaseCure.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Opens scenarios straight on a settled life of a 30-year-old man and checks what they leave in
// the model more than what they say. A test first puts in the thing the scenario acts on (a job, a
// house, a partner, a disease), opens the scenario, answers it with a button, the dismiss button
// or a tap beside it, lets the game settle, and then reads the hero, the life and its past. Some
// expectations stand between opening and answering, to fix the moment at which the change happens.
class AnsweredEffectsTest : public ::testing::Test {
 protected:
  // The life is settled before a test adds to it. Attributes that a test measures are set by that
  // test, so nothing here depends on the values a new life starts with.
  AnsweredEffectsTest() : life(game.NewLife(30, GENDER::_MALE)) { fixtures::Settle(life); }
  void Continue() {
    game.Choose("Continue");
    game.Settle();
  }
  // Presses and then settles, so that a test reading attributes or the log straight after finds
  // the answer carried out.
  void Dismiss() {
    game.PressDismissButton();
    game.Settle();
  }
  // Must stay above the life: members are initialized in the order they are declared, and the life
  // is a reference obtained from the game.
  TestGame game;
  PalimorLife& life;
};

// The pregnancy ends as the birth dialog opens, not when it is answered: the hero's is gone before
// a name is chosen. With both expecting, one scenario ends one pregnancy, and a second scenario is
// needed for the partner's.
TEST_F(AnsweredEffectsTest, TheBirthEndsTheHerosPregnancyFirstElseThePartners) {
  auto partner = AddLover(life, GENDER::_FEMALE);
  game.Hero().Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  partner->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  game.Open(std::make_shared<PalimorScenarioChildBirth>());
  EXPECT_EQ(game.Hero().Pregnant, PREGNANT::_NO);
  EXPECT_EQ(partner->Pregnant, PREGNANT::_FROM_RELATIONSHIP);  // a second birth comes next year
  game.Choose("Select name");
  game.Settle();
  game.Open(std::make_shared<PalimorScenarioChildBirth>());
  EXPECT_EQ(partner->Pregnant, PREGNANT::_NO);
}

TEST_F(AnsweredEffectsTest, ADismissalEndsTheJobOnlyWhenAnswered) {
  auto employee = GiveJob(game.Hero());
  game.Open(std::make_shared<PalimorScenarioJobTermination>(employee, 2));
  // Still the same job with the dialog on the screen. The button press is what ends it, marks it
  // as fired and files it among the past jobs.
  EXPECT_EQ(game.Hero().Occupation, employee);
  game.Choose("Wish my supervisor well");
  game.Settle();
  EXPECT_EQ(game.Hero().Occupation, nullptr);
  EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_FIRED);
  // Compares the whole list, so a job filed twice would fail as well.
  EXPECT_EQ(life.Past->EmployeeHistoryArray,
            std::vector<std::shared_ptr<PalimorSimOccupationEmployee>>{employee});
}

// The notice is about a job the hero does not hold. It shows no dialog, and neither the current
// job nor the list of past jobs is touched.
TEST_F(AnsweredEffectsTest, ADismissalForAnEarlierJobIsSkippedAndLeavesTheCurrentOne) {
  auto earlier = std::make_shared<PalimorSimOccupationEmployee>();
  auto current = GiveJob(game.Hero());
  game.Open(std::make_shared<PalimorScenarioJobTermination>(earlier, 1));
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(game.Hero().Occupation, current);
  EXPECT_TRUE(life.Past->EmployeeHistoryArray.empty());
}

TEST_F(AnsweredEffectsTest, ADischargeEndsTheServiceAsDishonourable) {
  auto military = PutInMilitary(game.Hero());
  game.Open(std::make_shared<PalimorScenarioMilitaryTermination>(military, 1));
  // As with a job, the service goes on until the button is pressed.
  EXPECT_EQ(game.Hero().Occupation, military);
  game.Choose("Wish my commanding officer well");
  game.Settle();
  EXPECT_EQ(game.Hero().Occupation, nullptr);
  EXPECT_EQ(military->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_DISHONORABLE);
  ASSERT_EQ(life.Past->MilitaryHistoryArray.size(), 1u);
}

TEST_F(AnsweredEffectsTest, RepossessionRemovesOnlyThatHouseOrCar) {
  auto kept = AddHouse(life);
  // The later of two houses is taken, so removing the first in the list, or both, would fail.
  auto taken = AddHouse(life);
  game.Open(std::make_shared<PalimorScenarioRepossession>(taken));
  game.Choose("Cooperate with the bank");
  game.Settle();
  EXPECT_EQ(life.HouseArray, std::vector<std::shared_ptr<PalimorSimHouse>>{kept});

  // The car's notice may be dismissed instead; that removes it too.
  auto car = AddCar(life);
  // The same scenario class takes a car in place of a house.
  game.Open(std::make_shared<PalimorScenarioRepossession>(car));
  ASSERT_TRUE(game.ReadDialog().dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  EXPECT_TRUE(life.CarArray.empty());
}

TEST_F(AnsweredEffectsTest, AScrappedCarLeavesTheLife) {
  auto car = AddCar(life);
  // A second car shows that the scrapped one alone is taken out, rather than the list being
  // cleared.
  auto other = AddCar(life);
  game.Open(std::make_shared<PalimorScenarioCarScrap>(car));
  game.Choose("Scrap it");
  game.Settle();
  EXPECT_EQ(life.CarArray, std::vector<std::shared_ptr<PalimorSimCar>>{other});
}

TEST_F(AnsweredEffectsTest, AWarningIsAPlainNoticeThatCostsHappinessWhenTappedAway) {
  // Impact -3 is 16 points, -2 is 8.
  struct Case {
    bool house;
    // Happiness after the notice from a start of 50: 50 - 16 = 34 for a house, 50 - 8 = 42 for a
    // car.
    float after;
  };
  for (const Case c : {Case{true, 34}, Case{false, 42}}) {
    SCOPED_TRACE(c.house ? "house" : "car");
    // Set again in each pass, or the car's 8 points would come off the house's 34 and leave 26.
    game.Hero().Att_happiness = 50;
    auto warning = c.house ? std::make_shared<PalimorScenarioRepossessionWarning>(AddHouse(life))
                           : std::make_shared<PalimorScenarioRepossessionWarning>(AddCar(life));
    game.Open(warning);
    const DialogView view = game.ReadDialog();
    EXPECT_TRUE(view.messageStyle);
    EXPECT_TRUE(view.buttons.empty());
    // There is no button to press on this notice, so a tap beside it closes it, and happiness is
    // read after that.
    game.TapBeside();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_FLOAT_EQ(game.Hero().Att_happiness, c.after);
  }
}

TEST_F(AnsweredEffectsTest, ThePartnerWhoLeavesJoinsTheFormerPartners) {
  struct Case {
    int status;
    // A marriage ends as a divorce, while an engagement leaves no status behind.
    int after;
  };
  for (const Case c : {Case{LOVER_RELATIONSHIP_STATUS::_MARRIED, LOVER_RELATIONSHIP_STATUS::_DIVORCED},
                       Case{LOVER_RELATIONSHIP_STATUS::_ENGAGED, LOVER_RELATIONSHIP_STATUS::_NONE}}) {
    SCOPED_TRACE(c.status);
    // The partner of the pass before has left by now, so each pass brings a new one.
    auto partner = AddLover(life, GENDER::_FEMALE, c.status);
    game.Open(std::make_shared<PalimorScenarioLoverLeaves>());
    EXPECT_EQ(game.ReadDialog().header,
              c.status == LOVER_RELATIONSHIP_STATUS::_MARRIED ? "Divorce" : "Break Up");
    game.Choose("Wish her well");
    game.Settle();
    EXPECT_EQ(life.Lover, nullptr);
    EXPECT_EQ(partner->RelationshipStatus, c.after);
    // Calling back() on an empty list is undefined, so the test stops here if nobody was filed. In
    // the second pass the list holds the first partner too, which is why the last entry is
    // compared.
    ASSERT_FALSE(life.Past->ExLoverArray.empty());
    EXPECT_EQ(life.Past->ExLoverArray.back(), partner);
  }
}

TEST_F(AnsweredEffectsTest, TheDeportedHeroMovesToTheLastLegalResidence) {
  PalimorSimHero& hero = game.Hero();
  auto home = PlaceIn("Home");
  auto abroad = PlaceIn("Abroad");
  auto legal = std::make_shared<PalimorSimEmigration>();
  legal->Type = EMIGRATION_TYPE::_LEGAL;
  legal->ToPlace = home;
  auto illegal = std::make_shared<PalimorSimEmigration>();
  illegal->Type = EMIGRATION_TYPE::_ILLEGAL;
  illegal->ToPlace = abroad;
  // Oldest first, with the illegal move as the newest. The search for a destination must pass over
  // it: taking the last move's target would deport the hero to the place it already lives in.
  life.Past->EmigrationHistoryArray = {legal, illegal};
  hero.PlaceOfResidence = abroad;
  game.Open(std::make_shared<PalimorScenarioDeportation>());
  game.Choose("Cooperate with authorities");
  game.Settle();
  EXPECT_EQ(hero.PlaceOfResidence, home);
  ASSERT_EQ(life.Past->EmigrationHistoryArray.size(), 3u);
  const auto& move = life.Past->EmigrationHistoryArray.back();
  EXPECT_EQ(move->Type, EMIGRATION_TYPE::_DEPORTATION);
  EXPECT_EQ(move->FromPlace, abroad);
  EXPECT_EQ(move->ToPlace, home);
  // The age the life was started with, as no year passes in the test.
  EXPECT_EQ(move->HeroAgeAtEmigration, 30);
}

// The test puts no move into the history, so the place of birth is the fallback.
TEST_F(AnsweredEffectsTest, WithNoLegalMoveTheDeportedHeroGoesToItsBirthplace) {
  auto birthplace = PlaceIn("Birthland");
  game.Hero().PlaceOfBirth = birthplace;
  game.Open(std::make_shared<PalimorScenarioDeportation>());
  game.Choose("Cooperate with authorities");
  game.Settle();
  EXPECT_EQ(game.Hero().PlaceOfResidence, birthplace);
}

TEST_F(AnsweredEffectsTest, ADiseaseNoticeCostsItsFullScoresWhenDismissed) {
  // Scores 2, 1 and 3 are 8, 4 and 16 points.
  PalimorSimHero& hero = game.Hero();
  hero.Att_health = hero.Att_happiness = hero.Att_appearance = 50;
  // The three scores apply to health, happiness and looks in that order: 50 - 8 = 42, 50 - 4 = 46
  // and 50 - 16 = 34.
  auto disease = MakeDisease("flu", 2, 1, 3, 3);
  hero.DiseaseArray.push_back(disease);
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(disease));
  EXPECT_EQ(game.ReadDialog().caption, "Illness");
  Dismiss();
  EXPECT_FLOAT_EQ(hero.Att_health, 42);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 46);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 34);
  EXPECT_EQ(game.LogHistory().back(), "I have been diagnosed with flu.");
}

TEST_F(AnsweredEffectsTest, ASingleYearDiseaseOnlyLogsThatTheHeroSuffers) {
  PalimorSimHero& hero = game.Hero();
  hero.Att_health = 50;
  // Scores of 5 would show clearly if they were applied, so health staying at 50 means that the
  // notice of a single-year disease leaves it alone.
  auto cold = MakeDisease("cold", 5, 5, 5, 1, true);
  hero.DiseaseArray.push_back(cold);
  game.Open(std::make_shared<PalimorScenarioDiseaseContract>(cold));
  EXPECT_EQ(game.ReadDialog().caption, "Ailment");
  Dismiss();
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
  EXPECT_EQ(game.LogHistory().back(), "I am suffering from cold.");
}

TEST_F(AnsweredEffectsTest, ACureNoticeGivesTheAttributesBackAndLogsTheCure) {
  // Health 2 gives 8 points back, happiness at least an impact of 3 (16), looks 0 nothing.
  PalimorSimHero& hero = game.Hero();
  hero.Att_health = hero.Att_happiness = hero.Att_appearance = 50;
  // The happiness score of 1 would give 4 points by itself, so the 66 below comes from the lower
  // limit of 3: 50 + 16. The disease is not put in the hero's list; the notice works from the one
  // it is given.
  game.Open(std::make_shared<PalimorScenarioDiseaseCure>(MakeDisease("measles", 2, 1, 0, 4)));
  EXPECT_EQ(game.ReadDialog().caption, "Disease");
  Dismiss();
  EXPECT_FLOAT_EQ(hero.Att_health, 58);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 66);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 50);
  EXPECT_EQ(game.LogHistory().back(), "I am cured of measles.");
}

}  // namespace
}  // namespace kestrum::test
