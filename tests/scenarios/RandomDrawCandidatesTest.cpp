// The random draw builds candidates only to ask them whether they may be the year's scenario: making
// one and asking it creates its own hidden dialog and nothing else, and a rejected one leaves nothing
// behind once released.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/ScenarioRegistry.h"
#include "platform/scene/SceneObject.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

class RandomDrawCandidatesTest : public ::testing::Test {
 protected:
  // A life with something for every rule to read: parents, a partner, a child, a car, a job, crimes.
  RandomDrawCandidatesTest() : life(game.NewLife(30, GENDER::_MALE, 1000)) {
    Settle(life);
    game.Game()._past_ = life.Past;
    AddParent(life, GENDER::_FEMALE);
    AddParent(life, GENDER::_MALE);
    AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, 50, 90);
    AddChild(life, 10);
    AddCar(life);
    GiveJob(*life.Hero, "Dancer", true);
    auto crime = std::make_shared<PalimorSimCrime>();
    crime->PlaceOfCrime = life.Hero->PlaceOfResidence;
    life.Past->OpenCrimeArray.push_back(crime);
  }

  size_t DialogObjects() {
    game.Harness().AdvanceFrames(1);  // released dialogs leave at the end of the frame
    return game.Harness().GetScene().FindByTag("Canvas")->Children().size();
  }

  TestGame game;
  PalimorLife& life;
};

TEST_F(RandomDrawCandidatesTest, ACandidateMakesOnlyItsOwnDialogAndReleasingItLeavesNone) {
  ASSERT_FALSE(PalimorLife::RandomPushTable().empty());
  const size_t before = DialogObjects();
  for (const auto& entry : PalimorLife::RandomPushTable()) {
    SCOPED_TRACE(entry.ClassName);
    const std::shared_ptr<PalimorScenario> candidate = ScenarioRegistry::Game().Create(entry.ClassName);
    ASSERT_NE(candidate, nullptr);
    candidate->ScenarioIsEligibleForRandomPush();
    EXPECT_EQ(DialogObjects(), before + 1);
    candidate->Destroy();
    EXPECT_EQ(DialogObjects(), before);
  }
}

TEST_F(RandomDrawCandidatesTest, TheDrawLeavesOnlyTheDialogOfTheScenarioItAccepts) {
  const size_t before = DialogObjects();
  int accepted = 0;
  for (int draw = 0; draw < 60; ++draw) {
    const std::shared_ptr<PalimorScenario> drawn = life.GetRandomPushScenario();
    EXPECT_EQ(DialogObjects(), before + (drawn ? 1 : 0));
    if (!drawn) continue;
    ++accepted;
    drawn->Destroy();
    EXPECT_EQ(DialogObjects(), before);
  }
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace kestrum::test
