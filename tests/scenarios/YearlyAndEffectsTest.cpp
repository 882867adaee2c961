// The five yearly classes' class-level tests, and the model effects the year relies on when a queued
// scenario is answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenario.h"
#include "scenarios/career/PalimorScenarioMilitaryRetire.h"
#include "scenarios/career/PalimorScenarioPushDrivingTest.h"
#include "scenarios/career/PalimorScenarioSchoolUniversity.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/family/PalimorScenarioChildBirth.h"
#include "scenarios/family/PalimorScenarioChildImmunization.h"
#include "scenarios/family/PalimorScenarioChildTuition.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using LifeSetup = std::function<void(PalimorLife&, PalimorSimHero&)>;

// One row of a table of lives: a label for the failure trace, a setup that shapes the life, and
// the answer expected from the class under test. Each yearly test below builds such a table and
// hands it to RunYearly, which makes a new game per row, applies the setup and compares the static
// age check with `due`. Most rows that expect false differ from a due life in one condition, so a
// failing row points at the rule that changed.
struct YearlyCase {
  const char* situation;
  LifeSetup setup;
  bool due;
};

// `test` is a plain function pointer, so callers can pass only lambdas that capture nothing; their
// `auto life` parameter takes its type from this signature.
void RunYearly(const char* className, bool (*test)(std::shared_ptr<PalimorLife>),
               const std::vector<YearlyCase>& cases) {
  // An empty table would otherwise pass without checking anything.
  ASSERT_FALSE(cases.empty());
  for (const YearlyCase& c : cases) {
    SCOPED_TRACE(std::string(className) + ": " + c.situation);
    // The game is built inside the loop, so a licence, a child or a presented scenario from one
    // row can't reach the next.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE);
    // Settle comes before the row's setup, so what the setup changes, such as a null residence or
    // a prison term, is what the check sees.
    Settle(life);
    c.setup(life, game.Hero());
    // Asked of the class, before any object exists, about the current life.
    EXPECT_EQ(test(game.Game()._currentLife_), c.due);
  }
}

// Builds a setup that sets the hero's age and then runs `more`, if there is one. The lambda
// captures by copy because it is called long after Age has returned.
LifeSetup Age(int age, LifeSetup more = nullptr) {
  return [=](PalimorLife& life, PalimorSimHero& hero) {
    hero.Age = age;
    // Calling an empty std::function throws, and rows such as Age(16) pass no second step.
    if (more) more(life, hero);
  };
}

TEST(YearlyScenarioTest, DrivingTestIsDueFromTheCountrysDrivingAgeOnceWithoutALicence) {
  // The blocked rows use age 20, well past the limit of 16, so the added state alone has to turn
  // the answer to false.
  RunYearly(
      "PalimorScenarioPushDrivingTest",
      [](auto life) { return PalimorScenarioPushDrivingTest::ScenarioIsAgeAppropriateForPush(life); },
      {
          {"at the driving age", Age(16), true},
          {"a year short of it", Age(15), false},
          {"licensed", Age(20, [](PalimorLife& l, PalimorSimHero&) { l.DrivingLicense = true; }), false},
          {"after a failed test", Age(20, [](PalimorLife& l, PalimorSimHero&) { l.DrivingTestAttempts = 1; }),
           false},
          {"shown before",
           Age(20,
               [](PalimorLife& l, PalimorSimHero&) { Presented(l, "palimorscenariopushdrivingtest", 1); }),
           false},
          {"in prison", Age(20, [](PalimorLife&, PalimorSimHero& h) { PutInPrison(h); }), false},
          {"without a residence",
           Age(20, [](PalimorLife&, PalimorSimHero& h) { h.PlaceOfResidence = nullptr; }), false},
      });
}

TEST(YearlyScenarioTest, UniversityIsDueAfterHighSchoolFromTheLeavingAgeTo21) {
  // Gives a life one completed school, by default a high school, with both abilities at 50, clear
  // of the limit of 30. A row then overrides only the value it is about.
  const auto graduate = [](int age, float smarts = 50, float discipline = 50,
                           int school = SCHOOL_TYPE::_HIGH) {
    return Age(age, [=](PalimorLife& life, PalimorSimHero& hero) {
      // Made inside the setup, so each life gets its own record rather than sharing one.
      auto record = std::make_shared<PalimorSimOccupationStudent>();
      record->SchoolType = school;
      record->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
      life.Past->StudentHistoryArray.push_back(record);
      hero.Att_intelligence = smarts;
      hero.Att_discipline = discipline;
    });
  };
  // Runs two setups in order on the same life, since graduate has no parameter for a further step.
  const auto plus = [](LifeSetup first, LifeSetup then) {
    return LifeSetup([=](PalimorLife& l, PalimorSimHero& h) {
      first(l, h);
      then(l, h);
    });
  };
  // The ability labels fit 0.8 of smarts plus 0.2 of discipline: 29 and 33 give 23.2 + 6.6 = 29.8,
  // and 30 and 25 give 24 + 5 = 29, both just short of 30. A plain average would let the first of
  // these through at 31.
  RunYearly(
      "PalimorScenarioSchoolUniversity",
      [](auto life) { return PalimorScenarioSchoolUniversity::ScenarioIsAgeAppropriateForPush(life); },
      {
          {"18 after high school", graduate(18), true},
          {"17", graduate(17), false},
          {"21", graduate(21), true},
          {"22", graduate(22), false},
          {"ability exactly 30", graduate(18, 30, 30), true},
          {"ability 29.8", graduate(18, 29, 33), false},
          {"ability 29 from smarts 30 and discipline 25", graduate(18, 30, 25), false},
          {"newest school a GED", graduate(18, 50, 50, SCHOOL_TYPE::_GED), false},
          {"no school completed", Age(18), false},
          {"with a job", plus(graduate(18), [](PalimorLife&, PalimorSimHero& h) { GiveJob(h); }), false},
          {"in the military", plus(graduate(18), [](PalimorLife&, PalimorSimHero& h) { PutInMilitary(h); }),
           false},
          {"in school",
           plus(graduate(18), [](PalimorLife&, PalimorSimHero& h) { PutInSchool(h, SCHOOL_TYPE::_GED); }),
           false},
          {"in prison", plus(graduate(18), [](PalimorLife&, PalimorSimHero& h) { PutInPrison(h); }), false},
          {"shown before",
           plus(graduate(18),
                [](PalimorLife& l, PalimorSimHero&) { Presented(l, "PalimorScenarioSchoolUniversity", 1); }),
           false},
      });
}

TEST(YearlyScenarioTest, MilitaryRetirementIsDueFrom62InTheService) {
  const auto serving = [](int age) {
    return Age(age, [](PalimorLife&, PalimorSimHero& h) { PutInMilitary(h); });
  };
  RunYearly("PalimorScenarioMilitaryRetire",
            [](auto life) { return PalimorScenarioMilitaryRetire::ScenarioIsAgeAppropriateForPush(life); },
            {
                {"62 in the service", serving(62), true},
                {"61", serving(61), false},
                {"62 with a job", Age(62, [](PalimorLife&, PalimorSimHero& h) { GiveJob(h); }), false},
                {"shown before",
                 Age(62,
                     [](PalimorLife& l, PalimorSimHero& h) {
                       // Enlisted first, so this is the due life of the first row except for the
                       // earlier showing.
                       PutInMilitary(h);
                       Presented(l, "PalimorScenarioMilitaryRetire", 1);
                     }),
                 false},
            });
}

TEST(YearlyScenarioTest, ChildTuitionIsDueForACollegeBoundChildFiveYearsAfterARefusal) {
  // Smarts come before strength here, but AddChild takes strength first; both are floats, so the
  // compiler won't notice a swap.
  const auto collegeBound = [](float smarts, float strength, int childAge, int refusedAt) {
    return Age(50, [=](PalimorLife& life, PalimorSimHero&) {
      AddChild(life, childAge, strength, smarts);
      // The hero is 50, so 45 is a refusal five years back and 46 one of four. The rows with 0 put
      // it fifty years back, which keeps the wait from deciding them.
      life.AgeAtLastTurnDownChildCollegeTuition = refusedAt;
    });
  };
  // The first row sits at the lowest passing value of every condition at once; the others each
  // fail one.
  RunYearly("PalimorScenarioChildTuition",
            [](auto life) { return PalimorScenarioChildTuition::ScenarioIsAgeAppropriateForPush(life); },
            {
                {"child of 18, smarts 41, refused 5 years ago", collegeBound(41, 6, 18, 45), true},
                {"smarts 40", collegeBound(40, 6, 18, 0), false},
                {"relationship 5", collegeBound(90, 5, 18, 0), false},
                {"child of 17", collegeBound(90, 60, 17, 0), false},
                {"refused 4 years ago", collegeBound(90, 60, 18, 46), false},
            });
}

TEST(YearlyScenarioTest, ImmunizationIsDueOnceForAChildOfTwoAtHome) {
  // The child of 3 is expected to be refused, so two is not just a lower limit: a check for "at
  // least 2" would fail here.
  RunYearly("PalimorScenarioChildImmunization",
            [](auto life) { return PalimorScenarioChildImmunization::ScenarioIsAgeAppropriateForPush(life); },
            {
                {"child of 2", Age(30, [](PalimorLife& l, PalimorSimHero&) { AddChild(l, 2); }), true},
                {"child of 3", Age(30, [](PalimorLife& l, PalimorSimHero&) { AddChild(l, 3); }), false},
                {"child of 2 abroad",
                 Age(30, [](PalimorLife& l,
                            PalimorSimHero&) { AddChild(l, 2)->PlaceOfResidence = PlaceIn("Abroad"); }),
                 false},
                {"shown before",
                 Age(30,
                     [](PalimorLife& l, PalimorSimHero&) {
                       AddChild(l, 2);
                       Presented(l, "PalimorScenarioChildImmunization", 1);
                     }),
                 false},
            });
}

}  // namespace
}  // namespace kestrum::test
