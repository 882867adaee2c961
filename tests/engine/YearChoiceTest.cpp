// The choice of the year's scenarios: the draw list and its weights, the number of tries, the
// two-year spacing, no draw when the year already has a dialog, the arrest roll, and the death path
// that drops the rest of the year and releases the dropped dialogs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "engine/ScenarioRegistry.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimPast.h"
#include "platform/random/RandomGenerator.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/family/PalimorScenarioDeathHero.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Checks how the scenarios of a year are chosen, either by calling the draw on a life or by
// letting TiAge run the whole choice. DrawListIndexOf turns a class name into its place in the
// weighted list, and ScriptedDraws feeds that place to the random generator, so a test decides
// which class each try hits. Whether the hit is accepted is steered through the presentation log
// and the hero's age. The script recognises the draw by its range, so this number must equal the
// length of the list: 15*7 + 5*5 + 9*3 + 5*2 + 1*1 = 168.
constexpr int kDrawListSize = 168;

// Returns the first place of the class in its run of equal names, or -1 if the list does not hold
// it.
int DrawListIndexOf(const std::string& className) {
  const std::vector<std::string> list = PalimorLife::RandomPushDrawList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == className) return static_cast<int>(i);
  return -1;
}

// Answers the random draw's index draws with `index` and counts them; every other draw gets its
// lowest value.
struct ScriptedDraws {
  explicit ScriptedDraws(int index) {
    RandomGenerator::SetScript([this, index](int min, int max) {
      // The range is the only thing that tells this draw from others. If the list changed its
      // length, the draw would fall through to the lowest value and the counter would stay at 0.
      if (min == 0 && max == kDrawListSize) {
        ++drawListDraws;
        return index;
      }
      return min;
    });
  }
  // The script is shared by the whole program and refers to this object, so it must be removed
  // before the object goes away.
  ~ScriptedDraws() { RandomGenerator::SetScript(nullptr); }
  int drawListDraws = 0;
};

class YearChoiceTest : public ::testing::Test {
 protected:
  PalimorLife& AdultLife(int age = 30) {
    PalimorLife& life = game.NewLife(age);
    Settle(life);
    game.Game()._past_ = life.Past;
    // Keeps the driving test, due for any adult without a licence, out of the year.
    life.DrivingLicense = true;
    return life;
  }

  TestGame game;
};

TEST_F(YearChoiceTest, DrawListHoldsEachClassAsOftenAsItsWeight) {
  const auto table = PalimorLife::RandomPushTable();
  ASSERT_EQ(table.size(), 35u);
  std::map<int, int> classesOfWeight;
  // Maps each weight to the number of classes that have it; {7, 15} means fifteen classes of
  // weight 7.
  for (const auto& entry : table) {
    SCOPED_TRACE(entry.ClassName);
    ++classesOfWeight[entry.Weight];
    EXPECT_TRUE(ScenarioRegistry::Game().Contains(entry.ClassName));
  }
  EXPECT_EQ(classesOfWeight, (std::map<int, int>{{7, 15}, {5, 5}, {3, 9}, {2, 5}, {1, 1}}));

  const std::vector<std::string> list = PalimorLife::RandomPushDrawList();
  // Stops here on a wrong length, because the loop below indexes the list without a bounds check.
  ASSERT_EQ(list.size(), static_cast<size_t>(kDrawListSize));
  // In table order, each name in one run as long as its weight.
  size_t at = 0;
  for (const auto& entry : table)
    for (int i = 0; i < entry.Weight; ++i, ++at)
      EXPECT_EQ(list[at], entry.ClassName) << "entry " << at;
}

TEST_F(YearChoiceTest, TriesDependOnPrisonAndAge) {
  // Prison comes before age: 12 and 40 both get eight tries there. Outside prison, 16 is the last
  // age with six tries and 17 the first with two.
  const struct {
    int age;
    bool prison;
    int tries;
  } cases[] = {{16, false, 6}, {17, false, 2}, {5, false, 6}, {40, true, 8}, {12, true, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << (c.prison ? " in prison" : ""));
    PalimorLife& life = AdultLife(c.age);
    if (c.prison) PutInPrison(*life.Hero);
    EXPECT_EQ(PalimorLife::RandomPushTries(*life.Hero), c.tries);
    // Every class was shown this year, so every try is rejected and all of them are used.
    for (const auto& entry : PalimorLife::RandomPushTable())
      life.LogScenarioPresentation(entry.ClassName);
    // The script gives the same place on every try, so the counter shows how many tries were made
    // before the draw gave up.
    ScriptedDraws draws(DrawListIndexOf("PalimorScenarioInsultHero"));
    EXPECT_EQ(life.GetRandomPushScenario(), nullptr);
    EXPECT_EQ(draws.drawListDraws, c.tries);
  }
}

TEST_F(YearChoiceTest, ClassShownThisYearOrLastIsNotDrawn) {
  const std::string insult =
      "PalimorScenarioInsultHero";  // eligible for any adult shown fewer than ten times
  // The gap must be at least two years: shown at 29 the class is refused at 30, shown at 28 it may
  // come again.
  const struct {
    int yearsAgo;
    bool drawn;
  } cases[] = {{0, false}, {1, false}, {2, true}, {10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown " << c.yearsAgo << " years ago");
    PalimorLife& life = AdultLife(30);
    // A presentation is logged with the hero's current age, so the hero is made younger for the
    // log entry and set back afterwards.
    life.Hero->Age = 30 - c.yearsAgo;
    life.LogScenarioPresentation(insult);
    life.Hero->Age = 30;
    ScriptedDraws draws(DrawListIndexOf(insult));
    const std::shared_ptr<PalimorScenario> drawn = life.GetRandomPushScenario();
    EXPECT_EQ(drawn != nullptr, c.drawn);
    if (drawn) {
      EXPECT_EQ(drawn->ClassName(), insult);
      EXPECT_EQ(draws.drawListDraws, 1);  // an accepted object ends the tries
    }
  }
}

TEST_F(YearChoiceTest, RejectedDrawsReleaseTheirDialogs) {
  PalimorLife& life = AdultLife(30);
  life.LogScenarioPresentation("PalimorScenarioInsultHero");
  // Counted after the life is set up and before the draw, so a surplus afterwards can only come
  // from dialogs the rejected tries left behind.
  const size_t before = game.Harness().GetScene().FindByTag("Canvas")->Children().size();
  {
    ScriptedDraws draws(DrawListIndexOf("PalimorScenarioInsultHero"));
    ASSERT_EQ(life.GetRandomPushScenario(), nullptr);
  }
  // Gives the release a frame to take effect before the canvas is counted again.
  game.Harness().AdvanceFrames(1);
  EXPECT_EQ(game.Harness().GetScene().FindByTag("Canvas")->Children().size(), before);
}

TEST_F(YearChoiceTest, AQueuedResultOfTheYearMeansNoRandomDraw) {
  PalimorLife& life = AdultLife(30);
  life.IncrementAgeScenarioQueueArray.push_back(
      std::make_shared<PalimorScenario>("Released", "You were released from prison.", nullptr));
  ScriptedDraws draws(DrawListIndexOf("PalimorScenarioInsultHero"));
  life.TiAge();
  game.Settle();
  EXPECT_EQ(draws.drawListDraws, 0);
  EXPECT_EQ(game.ReadDialog().header, "Released");
  // Showing a dialog does not take it out of the queue, and nothing was added to it.
  EXPECT_EQ(life.IncrementAgeScenarioQueueArray.size(), 1u);
}

TEST_F(YearChoiceTest, AnEmptyYearDrawsAndShowsTheRandomScenario) {
  PalimorLife& life = AdultLife(30);
  ScriptedDraws draws(DrawListIndexOf("PalimorScenarioInsultHero"));
  life.TiAge();
  game.Settle();
  EXPECT_EQ(draws.drawListDraws, 1);
  ASSERT_EQ(life.IncrementAgeScenarioQueueArray.size(), 1u);
  EXPECT_TRUE(life.IncrementAgeScenarioQueueArray.front()->PushScenario);
  // The presentation is logged when the dialog is shown, which is what keeps the class out of the
  // next year's draw.
  EXPECT_EQ(life.PresentedCountForScenario("PalimorScenarioInsultHero"), 1);
  EXPECT_TRUE(game.HasOpenDialog());
}

TEST_F(YearChoiceTest, QueueIsChainedInOrderAndOnlyItsFirstEntryShows) {
  PalimorLife& life = AdultLife(30);
  // A reference, not a copy: the checks after TiAge look at the life's own queue.
  auto& queue = life.IncrementAgeScenarioQueueArray;
  for (const char* title : {"First", "Second", "Third"})
    queue.push_back(std::make_shared<PalimorScenario>(title, "", nullptr));
  life.TiAge();
  game.Settle();
  ASSERT_EQ(queue.size(), 3u);
  // TiAge links each entry to the one behind it. The later dialogs open through these links when
  // the one before is closed, not by taking entries off the queue.
  EXPECT_EQ(queue[0]->NextScenario(), queue[1]);
  EXPECT_EQ(queue[1]->NextScenario(), queue[2]);
  EXPECT_EQ(queue[2]->NextScenario(), nullptr);
  for (const auto& entry : queue)
    EXPECT_TRUE(entry->PushScenario);
  EXPECT_EQ(game.ReadDialog().header, "First");
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Second");
}

TEST_F(YearChoiceTest, OpenCrimesBringTheArrestInPlaceOfEverythingElseChosenHere) {
  PalimorLife& life = AdultLife(30);
  auto crime = std::make_shared<PalimorSimCrime>();
  crime->PlaceOfCrime = life.Hero->PlaceOfResidence;
  life.Past->OpenCrimeArray.push_back(crime);
  auto released = std::make_shared<PalimorScenario>("Released", "", nullptr);
  life.IncrementAgeScenarioQueueArray.push_back(released);
  // Every draw at its lowest: the one-in-ten roll comes up.
  ScriptedDraws draws(DrawListIndexOf("PalimorScenarioInsultHero"));
  life.TiAge();
  ASSERT_EQ(life.IncrementAgeScenarioQueueArray.size(), 2u);
  // What was queued before stays in front; the arrest is added behind it and takes the place of
  // the random draw only.
  EXPECT_EQ(life.IncrementAgeScenarioQueueArray[0], released);
  EXPECT_EQ(life.IncrementAgeScenarioQueueArray[1]->ClassName(), PalimorScenarioCrimeCapture::kClassName);
  EXPECT_EQ(draws.drawListDraws, 0);
}

TEST_F(YearChoiceTest, DeadHeroSeesOnlyTheDeathDialogAndTheDroppedDialogsAreReleased) {
  PalimorLife& life = AdultLife(80);
  // The hero is made dead by hand, with a record and an age of death, so that TiAge starts
  // directly on the death path.
  life.Hero->Death = std::make_shared<PalimorSimDeath>();
  life.Hero->Death->AgeAtDeath = 80;
  life.Hero->Alive = false;
  auto queued = std::make_shared<PalimorScenario>("Promoted", "", nullptr);
  life.IncrementAgeScenarioQueueArray.push_back(queued);
  // Makes sure the dialog existed before the year step; otherwise the check for its release would
  // pass without proving anything. The test's own pointer keeps the scenario alive after the queue
  // drops it.
  ASSERT_TRUE(queued->ScenarioAlertPrefab);

  life.TiAge();
  game.Settle();
  EXPECT_FALSE(queued->ScenarioAlertPrefab);
  ASSERT_FALSE(life.ScenarioLogArray.empty());
  EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioDeathHero::kClassName);
  // The queued dialog is a plain PalimorScenario, so a count of 0 means it was released without
  // being shown.
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenario::kClassName), 0);
  EXPECT_EQ(game.ReadDialog().caption, "Death");
}

TEST_F(YearChoiceTest, YearsSinceScenarioWithoutPresentationLog) {
  PalimorLife& life = AdultLife(30);
  life.ScenarioLogArray.clear();
  // The largest int stands for "never shown", so such a class passes any minimum spacing without a
  // special case.
  EXPECT_EQ(life.YearsSinceScenario("PalimorScenarioInsultHero"), 2147483647);
  life.ScenarioLogArray.push_back(nullptr);  // a damaged entry counts as no entry
  EXPECT_EQ(life.YearsSinceScenario("PalimorScenarioInsultHero"), 2147483647);
  // The log is searched without regard to case, so this lower-case entry counts for the class, and
  // 0 years have passed since the hero's age is unchanged.
  life.LogScenarioPresentation("palimorscenarioinsulthero");
  EXPECT_EQ(life.YearsSinceScenario("PalimorScenarioInsultHero"), 0);
}

}  // namespace
}  // namespace kestrum::test
