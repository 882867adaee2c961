// The year step through the age button: relatives reaching their planned age die in a fixed order
// with one death dialog each, ahead of the rest of the year, a dead partner becomes an ex-partner,
// the hero dies at or past the planned age, and the life is saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimDeath.h"
#include "scenarios/family/PalimorScenarioDeathRelative.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Planned to die at `age` (the record's other members stay empty).
void PlanDeathAt(PalimorSimPerson& person, int age) {
  person.Death = std::make_shared<PalimorSimDeath>();
  person.Death->AgeAtDeath = age;
}

class YearStepTest : public ::testing::Test {
 protected:
  // A living adult hero planned to die far ahead, in the game's toolbar state of a started life.
  PalimorLife& AdultLife(int age = 40) {
    PalimorLife& life = game.NewLife(age);
    Settle(life);
    game.Game()._past_ = life.Past;
    life.DrivingLicense = true;  // keeps the yearly driving test out of the year
    PlanDeathAt(*life.Hero, 120);
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ann", "Lee", false);
    // Every class of the random draw was just shown, so no random scenario joins the year.
    for (const auto& entry : PalimorLife::RandomPushTable())
      life.LogScenarioPresentation(entry.ClassName);
    return life;
  }

  // A relative who is `age` now and reaches its planned age with this year step.
  template <class T>
  void DiesNextYear(T& person, int age) {
    person.Age = age;
    PlanDeathAt(person, age + 1);
  }

  // A relative at its planned age now, for the checks called on their own.
  template <class T>
  void AtPlannedAge(T& person, int age) {
    person.Age = age;
    PlanDeathAt(person, age);
  }

  // Which relative each queued death dialog is about, in queue order.
  std::vector<std::shared_ptr<PalimorSimPerson>> DeathDialogsInOrder() {
    std::vector<std::shared_ptr<PalimorSimPerson>> order;
    for (const auto& entry : game.Life().IncrementAgeScenarioQueueArray) {
      const auto* death = dynamic_cast<const PalimorScenarioDeathRelative*>(entry.get());
      if (!death) continue;
      if (death->_parent) order.push_back(death->_parent);
      if (death->_lover) order.push_back(death->_lover);
      if (death->_child) order.push_back(death->_child);
    }
    return order;
  }

  TestGame game;
};

TEST_F(YearStepTest, RelativesDieInOrderFatherMotherPartnerChildren) {
  PalimorLife& life = AdultLife();
  auto mother = AddParent(life, GENDER::_FEMALE);
  auto father = AddParent(life, GENDER::_MALE);
  auto lover = AddLover(life, GENDER::_FEMALE);
  auto firstChild = AddChild(life, 10);
  auto survivor = AddChild(life, 12);
  auto secondChild = AddChild(life, 14);
  for (auto* person : std::vector<PalimorSimPerson*>{mother.get(), father.get(), firstChild.get(),
                                                     survivor.get(), secondChild.get()})
    person->Name = std::make_shared<PalimorSimPersonName>("Kin", "Lee", false);
  DiesNextYear(*mother, 70);
  DiesNextYear(*father, 72);
  DiesNextYear(*lover, 38);
  DiesNextYear(*firstChild, 10);
  PlanDeathAt(*survivor, 80);
  DiesNextYear(*secondChild, 14);

  game.PressAgeButton();
  game.Settle();

  const std::vector<std::shared_ptr<PalimorSimPerson>> expected = {father, mother, lover, firstChild,
                                                                   secondChild};
  EXPECT_EQ(DeathDialogsInOrder(), expected);
  for (const auto& person : expected)
    EXPECT_FALSE(person->Alive);
  EXPECT_TRUE(survivor->Alive);
  // The first death dialog is the one on screen; each was chained to the next.
  // The hero's own year may add its results after them.
  const auto& queue = life.IncrementAgeScenarioQueueArray;
  ASSERT_GE(queue.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(dynamic_cast<const PalimorScenarioDeathRelative*>(queue[i].get()), nullptr) << i;
  for (size_t i = 0; i + 1 < queue.size(); ++i)
    EXPECT_EQ(queue[i]->NextScenario(), queue[i + 1]);
  EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioDeathRelative::kClassName);
  EXPECT_EQ(game.ReadDialog().caption, "Death");
}

TEST_F(YearStepTest, DeadPartnerBecomesAnExPartner) {
  PalimorLife& life = AdultLife();
  auto lover = AddLover(life, GENDER::_MALE);
  DiesNextYear(*lover, 45);
  game.PressAgeButton();
  EXPECT_EQ(life.Lover, nullptr);
  ASSERT_EQ(life.Past->ExLoverArray.size(), 1u);
  EXPECT_EQ(life.Past->ExLoverArray.front(), lover);
  EXPECT_FALSE(lover->Alive);
}

TEST_F(YearStepTest, OneBlankLineBeforeTheFirstDeathUnlessTheLastLineWasTheAge) {
  for (const bool eventLineAfterAge : {false, true}) {
    SCOPED_TRACE(eventLineAfterAge ? "an event line after the age line" : "the age line last");
    PalimorLife& life = AdultLife();
    auto mother = AddParent(life, GENDER::_FEMALE);
    auto father = AddParent(life, GENDER::_MALE);
    AtPlannedAge(*mother, 70);
    AtPlannedAge(*father, 70);
    // The world's year may write a line after the age line; a queued blank line is written
    // before the next event line, so the death dialogs' own lines are not needed here.
    life.LifeLog->IncrementAgeWithOneOffset();
    if (eventLineAfterAge) life.LifeLog->Log("War broke out.");
    life.CheckForRelativeDeaths();
    EXPECT_EQ(life.LifeLog->BlankLineQueued, eventLineAfterAge);
    EXPECT_EQ(life.IncrementAgeScenarioQueueArray.size(), 2u);
  }
}

TEST_F(YearStepTest, DeathDialogsComeBeforeWhatTheYearQueuedLater) {
  PalimorLife& life = AdultLife();
  auto father = AddParent(life, GENDER::_MALE);
  AtPlannedAge(*father, 70);
  life.IncrementAgeScenarioQueueArray.clear();
  life.CheckForRelativeDeaths();
  // What the hero's year appends comes after the deaths.
  life.IncrementAgeScenarioQueueArray.push_back(std::make_shared<PalimorScenario>("Promoted", "", nullptr));
  life.TiAge();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().caption, "Death");
  game.Choose(1);
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Promoted");
}

TEST_F(YearStepTest, HeroDiesAtOrPastThePlannedAgeWhichBecomesTheActualAge) {
  const struct {
    int age;
    int planned;
    bool dies;
  } cases[] = {{79, 80, true}, {79, 60, true}, {79, 81, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << " planned " << c.planned);
    PalimorLife& life = AdultLife(c.age);
    life.Hero->Death->AgeAtDeath = c.planned;
    // Middling health and happiness leave the planned age where it is.
    life.Hero->Att_health = 50;
    life.Hero->Att_happiness = 50;
    game.AdvanceSeconds(0.4);  // past the age button's cool-down
    game.PressAgeButton();
    game.Settle();
    EXPECT_EQ(life.Hero->Alive, !c.dies);
    if (!c.dies) continue;
    EXPECT_EQ(life.Hero->Death->AgeAtDeath, life.Hero->Age);
    EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Death);
    EXPECT_EQ(game.ReadDialog().header, "Ann Lee");
    // Rest in peace, then close the obituary, so the next case can press the age button.
    game.Choose(1);
    game.Settle();
    game.Harness().Click("ObituaryCloseButton");
    game.Settle();
  }
}

TEST_F(YearStepTest, TheYearIsSaved) {
  AdultLife();
  ASSERT_FALSE(game.Game().Services().dataFolder.Exists("gamedatainfo"));
  game.PressAgeButton();
  EXPECT_TRUE(game.Game().Services().dataFolder.Exists("gamedatainfo"));
}

}  // namespace
}  // namespace kestrum::test
