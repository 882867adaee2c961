// The dialogs the toolbar panels open: buying a car or a house with cash, applying for a job and
// enlisting do what a played life needs, and each profile or offer no longer applies once its subject
// has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/PalimorDataCareer.h"
#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/career/PalimorScenarioCarForSale.h"
#include "scenarios/career/PalimorScenarioHouseForSale.h"
#include "scenarios/career/PalimorScenarioJobApply.h"
#include "scenarios/career/PalimorScenarioMilitaryApply.h"
#include "scenarios/career/PalimorScenarioProfileCar.h"
#include "scenarios/career/PalimorScenarioProfileHouse.h"
#include "scenarios/career/PalimorScenarioProfileJob.h"
#include "scenarios/family/PalimorScenarioLoveThreesome.h"
#include "scenarios/family/PalimorScenarioProfileChild.h"
#include "scenarios/family/PalimorScenarioProfileLover.h"
#include "scenarios/family/PalimorScenarioProfileParent.h"
#include "scenarios/leisure/PalimorScenarioProfileHero.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// A hero of `age` living in the first city of the shipped country "us", with `balance` in the bank.
PalimorSimPlace& HeroInRealCity(TestGame& game, int age, float balance) {
  // The life must exist before it can be moved. The place returned belongs to that life's country
  // and holds the dealers' and brokers' stock, so it is used while the game is alive.
  game.NewLife(age, GENDER::_MALE, balance);
  return LiveInRealCity(game);
}

bool Holds(const auto& list, const auto& item) {
  // The items are shared pointers, so this looks for the same object; a different car with equal
  // values would not be found.
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(PanelDialogsTest, ACarBoughtWithCashIsPaidLeavesTheStockAndCannotBeBoughtTwice) {
  TestGame game;
  PalimorSimPlace& home = HeroInRealCity(game, 30, 0);
  // Fills the dealers' lists, from which the car is then taken. The check that follows keeps
  // front() from being called on an empty list.
  home.RefreshAvailableCars();
  ASSERT_FALSE(home.AvailableCarsDealer2Array.empty());
  const auto car = home.AvailableCarsDealer2Array.front();
  // A price with cents shows two things at once: what is really paid and how the log writes the
  // amount.
  car->DealerPrice = 12999.99f;
  game.Life().Finances->BankBalance = 13000.50f;

  game.Open(std::make_shared<PalimorScenarioCarForSale>(car));
  ASSERT_EQ(game.ReadDialog().buttons, (std::vector<std::string>{"Apply for a car loan", "Buy it with cash"}));
  game.Choose("Buy it with cash");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "New ride");
  // The very car from the dealer's list moves to the hero; it is not replaced by a new one.
  EXPECT_TRUE(Holds(game.Life().CarArray, car));
  EXPECT_FALSE(Holds(home.AvailableCarsDealer2Array, car));
  // The full price is paid, cents included: 13000.50 - 12999.99 = 0.51. The tolerance allows for
  // float rounding.
  EXPECT_NEAR(game.Life().Finances->BankBalance, 0.51f, 0.01f);
  const std::string logged = game.LogHistory().back();
  // Tests that the line begins with these words; the car's own name follows and depends on the
  // stock.
  EXPECT_EQ(logged.rfind("I bought a ", 0), 0u) << logged;
  // The cents are cut off, not rounded, or the line would say $13,000.
  EXPECT_NE(logged.find(" for $12,999!"), std::string::npos) << logged;

  // The same offer opened again (a stale row) no longer applies.
  EXPECT_FALSE(std::make_shared<PalimorScenarioCarForSale>(car)->ScenarioStillApplies());
}

TEST(PanelDialogsTest, WithoutTheMoneyTheCarAndTheHouseStayOnOfferAndTheCannotAffordCardShows) {
  TestGame game;
  // With 10 in the bank neither purchase can go through, so both offers end in the same card.
  PalimorSimPlace& home = HeroInRealCity(game, 30, 10);
  home.RefreshAvailableCars();
  home.RefreshAvailableHouses();
  ASSERT_FALSE(home.AvailableCarsDealer1Array.empty());
  ASSERT_FALSE(home.AvailableHousesBroker1Array.empty());
  const auto car = home.AvailableCarsDealer1Array.front();
  const auto house = home.AvailableHousesBroker1Array.front();
  // Held as plain scenarios so that one loop can put the car and the house through the same steps.
  const std::vector<std::shared_ptr<PalimorScenario>> offers = {
      std::make_shared<PalimorScenarioCarForSale>(car), std::make_shared<PalimorScenarioHouseForSale>(house)};
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer->ClassName());
    game.Open(offer);
    game.Choose("Buy it with cash");
    game.Settle();
    EXPECT_NE(game.ReadDialog().body.find("You don't have enough money to buy the "), std::string::npos);
    // Dismisses the card. Nothing may follow it, so the next offer starts from an empty screen.
    game.TapBeside();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    // The same offer object is asked again: a failed purchase has not taken the item out of the
    // stock, so the hero can come back with more money.
    EXPECT_TRUE(offer->ScenarioStillApplies());
  }
  EXPECT_TRUE(game.Life().CarArray.empty());
  EXPECT_TRUE(game.Life().HouseArray.empty());
  // The attempts cost nothing.
  EXPECT_FLOAT_EQ(game.Life().Finances->BankBalance, 10);
}

TEST(PanelDialogsTest, AHouseBoughtWithCashIsPaidAndLeavesTheBrokersStock) {
  TestGame game;
  PalimorSimPlace& home = HeroInRealCity(game, 30, 0);
  home.RefreshAvailableHouses();
  ASSERT_FALSE(home.AvailableHousesBroker2Array.empty());
  const auto house = home.AvailableHousesBroker2Array.back();
  // Taken before the purchase, so that the bank balance can be set from it and exactly 100 should
  // be left over.
  const float price = house->PropertyValue();
  game.Life().Finances->BankBalance = price + 100;

  game.Open(std::make_shared<PalimorScenarioHouseForSale>(house));
  game.Choose("Buy it with cash");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "New pad");
  EXPECT_TRUE(Holds(game.Life().HouseArray, house));
  // Removal has to reach the second broker's list too, and here for its last entry, where the car
  // test took the first.
  EXPECT_FALSE(Holds(home.AvailableHousesBroker2Array, house));
  // House prices are large for a float, so adding 100 and subtracting the price again may not give
  // exactly 100.
  EXPECT_NEAR(game.Life().Finances->BankBalance, 100, 1);
  EXPECT_FALSE(std::make_shared<PalimorScenarioHouseForSale>(house)->ScenarioStillApplies());
}

TEST(PanelDialogsTest, AQualifiedApplicantGetsTheOfferedJobAndAnotherIsTurnedDown) {
  // Both rounds are the same except for the career's gender, so nothing else can explain the
  // different answers.
  for (const bool qualified : {true, false}) {
    SCOPED_TRACE(qualified ? "qualified" : "a career for women only");
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE);
    Settle(life);
    auto career = std::make_shared<PalimorDataCareer>();
    career->Career = "Clerk";
    career->Gender = qualified ? GENDER::_BOTH : GENDER::_FEMALE;
    // The job is made by hand with nothing but a career set, so it needs no city and no list of
    // openings.
    auto job = std::make_shared<PalimorSimJob>();
    job->Career = career;

    game.Open(std::make_shared<PalimorScenarioJobApply>(job));
    game.Choose("Apply for this position");
    game.Settle();
    // A woman's career does not even give a man an interview.
    const std::string body = game.ReadDialog().body;
    // The beginning of the text is enough to tell the outcomes apart; the rest depends on the job.
    EXPECT_EQ(body.rfind(qualified ? "Welcome to " : "You didn't get an interview ", 0), 0u) << body;
    // The conversion gives null when the hero's occupation is not a job as an employee, so null
    // here means that he was not hired.
    const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(game.Hero().Occupation);
    EXPECT_EQ(employee != nullptr, qualified);
    if (employee) {
      // The hero works in the very job that was applied for, not in a copy of it.
      EXPECT_EQ(employee->Job, job);
    }
  }
}

TEST(PanelDialogsTest, EnlistingTakesHeroesFrom18To35IntoTheChosenBranch) {
  // Both limits belong to the accepted range: 18 and 35 pass, while 17 and 36, one year outside,
  // are refused.
  const std::vector<std::pair<int, bool>> cases = {{17, false}, {18, true}, {35, true}, {36, false}};
  for (const auto& [age, accepted] : cases) {
    SCOPED_TRACE(age);
    TestGame game;
    PalimorLife& life = game.NewLife(age, GENDER::_FEMALE);
    Settle(life);
    // Health and schooling are the same at every age tried, so age alone decides the result.
    game.Hero().Att_health = 60;
    auto diploma = std::make_shared<PalimorSimOccupationStudent>();
    diploma->SchoolType = SCHOOL_TYPE::_HIGH;
    diploma->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
    // The finished school goes into the past, not into the current occupation, which is checked
    // below for the military service.
    life.Past->StudentHistoryArray.push_back(diploma);
    game.Open(std::make_shared<PalimorScenarioMilitaryApply>(MILITARY_BRANCH::_NAVY));
    game.Choose("Enlist in the Navy");
    game.Settle();
    EXPECT_EQ(game.ReadDialog().header, accepted ? "Aye aye" : "Rejected");
    const auto service = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(game.Hero().Occupation);
    // Stops here on a wrong result, so that the service is not read when its presence is already
    // in doubt.
    ASSERT_EQ(service != nullptr, accepted);
    if (service) {
      // The branch given to the scenario has to reach the hero's occupation; enlisting also sets
      // the status and a salary.
      EXPECT_EQ(service->MilitaryBranch, MILITARY_BRANCH::_NAVY);
      EXPECT_EQ(service->MilitaryStatus, MILITARY_STATUS::_ENLISTED);
      EXPECT_GT(service->Salary, 0);
    }
  }
}

TEST(PanelDialogsTest, AProfileOrOfferNoLongerAppliesOnceItsSubjectHasGone) {
  // Pairs a label with a function that sets up a life, so that profiles with quite different
  // subjects share the two checks at the end of the test.
  struct Case {
    const char* what;
    // Makes the scenario on the hand-built life and returns what takes its subject away.
    std::function<std::pair<std::shared_ptr<PalimorScenario>, std::function<void()>>(PalimorLife&)> make;
  };
  // The returned actions hold the life by reference, so they must run before the game of their
  // round ends.
  const std::vector<Case> cases = {
      {"a car sold",
       [](PalimorLife& life) {
         // The profile keeps this car, and emptying the life's list later does not destroy it. The
         // scenario therefore has to look in the life to learn that the car has been sold.
         const auto car = AddCar(life);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileCar>(car)),
             std::function<void()>([&life] { life.CarArray.clear(); }));
       }},
      {"a house sold",
       [](PalimorLife& life) {
         const auto house = AddHouse(life);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileHouse>(house)),
             std::function<void()>([&life] { life.HouseArray.clear(); }));
       }},
      {"a child given away",
       [](PalimorLife& life) {
         const auto child = AddChild(life, 5);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileChild>(child)),
             std::function<void()>([&life] { life.ChildArray.clear(); }));
       }},
      {"the partner gone",
       [](PalimorLife& life) {
         // Clearing the life's partner is what ends the profile, even though the scenario still
         // has the lover it was made with.
         const auto lover = AddLover(life, GENDER::_FEMALE);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileLover>(lover)),
             std::function<void()>([&life] { life.Lover = nullptr; }));
       }},
      {"no partner for a threesome",
       [](PalimorLife& life) {
         // This scenario is given no person and finds the partner through the life, so the
         // returned lover is not needed.
         AddLover(life, GENDER::_FEMALE);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioLoveThreesome>()),
             std::function<void()>([&life] { life.Lover = nullptr; }));
       }},
      {"a parent replaced",
       [](PalimorLife& life) {
         // Adding a second mother takes the place of the first. There is still a mother
         // afterwards, but not the one this profile was opened for.
         const auto mother = AddParent(life, GENDER::_FEMALE);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileParent>(mother)),
             std::function<void()>([&life] { AddParent(life, GENDER::_FEMALE); }));
       }},
      {"the job left",
       [](PalimorLife& life) {
         // The profile is about this particular employment, so an empty occupation leaves it
         // without a subject.
         const auto employee = GiveJob(*life.Hero);
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileJob>(employee)),
             std::function<void()>([&life] { life.Hero->Occupation = nullptr; }));
       }},
      {"the hero dead",
       [](PalimorLife& life) {
         // The hero object stays in place and only its Alive flag changes, so the profile has to
         // check the flag, not just that there is a hero.
         return std::make_pair(
             std::shared_ptr<PalimorScenario>(std::make_shared<PalimorScenarioProfileHero>(life.Hero)),
             std::function<void()>([&life] { life.Hero->Alive = false; }));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game for each case, because the actions take people and things out of the life.
    TestGame game;
    PalimorLife& life = game.NewLife(30);
    Settle(life);
    const auto [scenario, takeAway] = c.make(life);
    // Checked before anything is taken away: without it, a scenario that never applies would pass
    // the second check for the wrong reason.
    EXPECT_TRUE(scenario->ScenarioStillApplies());
    takeAway();
    EXPECT_FALSE(scenario->ScenarioStillApplies());
    // The scenario was not opened, so it is ended here while its game still exists.
    scenario->Destroy();
  }
}

}  // namespace
}  // namespace kestrum::test
