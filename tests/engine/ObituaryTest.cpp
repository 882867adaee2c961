// The obituary: a quiet natural death at 90, the funeral guests and the comma clean-up, the life
// paragraph left out on inconsistent records, and the cached text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/PalimorLife.h"
#include "model/DeathTypes.h"
#include "model/PalimorSimDeath.h"
#include "platform/random/RandomGenerator.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Every draw answered by `script`, for the life of this object.
struct ScriptedDraws {
  // The script is set through a static call and so is not tied to one generator object; two of
  // these must not overlap, as the first to end would remove the other's script.
  explicit ScriptedDraws(RandomGenerator::Script script) { RandomGenerator::SetScript(std::move(script)); }
  // Runs on leaving the scope, even after a fatal check, so no script leaks into the next block or
  // test.
  ~ScriptedDraws() { RandomGenerator::SetScript(nullptr); }
};

int Lowest(int min, int) {
  return min;
}
// The upper bound counts as exclusive: 0 and 3 give 2. An empty range such as 5 and 5 gives 5, not
// 4.
int Highest(int min, int max) {
  return max > min ? max - 1 : min;
}

class ObituaryTest : public ::testing::Test {
 protected:
  // Ann Lee, dead of natural causes at `age`, no relatives, looks and smarts at birth unremarkable.
  PalimorLife& DeadHero(int age = 90) {
    // Each call starts a new life, so cases in a loop do not inherit relatives or records from the
    // one before.
    PalimorLife& life = game.NewLife(age, GENDER::_FEMALE);
    Settle(life);
    // GenerateObituary is static and takes no life, so the game has to point at the same past
    // record that the tests edit through life.Past.
    game.Game()._past_ = life.Past;
    life.Hero->Name = std::make_shared<PalimorSimPersonName>("Ann", "Lee", false);
    life.Hero->Death = std::make_shared<PalimorSimDeath>();
    life.Hero->Death->DeathType = DEATH_TYPE::_NATURAL;
    life.Hero->Death->AgeAtDeath = age;
    life.Hero->Alive = false;
    return life;
  }

  // The name and gender set here are what let the text say "sons" and list them; strength is
  // passed on for the tests on attendance and on the word "loving".
  std::shared_ptr<PalimorSimChild> Son(PalimorLife& life, const char* name, float strength) {
    auto child = AddChild(life, 50, strength);
    child->Name = std::make_shared<PalimorSimPersonName>(name, "Lee", false);
    child->Gender = GENDER::_MALE;
    return child;
  }

  TestGame game;
};

TEST_F(ObituaryTest, NaturalDeathAtNinetyWithNobodyLeft) {
  DeadHero(90);
  {
    // Each script has its own block, so the first is gone before the second is set. The hero stays
    // the same, and only the draws change the wording.
    ScriptedDraws draws(Lowest);
    EXPECT_EQ(PalimorLife::GenerateObituary(),
              "Ann Lee died peacefully at the ripe old age of 90. Her funeral was attended by no one.\n\n"
              "Ann was never interested in working a full-time job.");
  }
  {
    ScriptedDraws draws(Highest);
    const std::string text = PalimorLife::GenerateObituary();
    // Only the beginning is compared; the text goes on after "going ".
    EXPECT_TRUE(StartsWith(text,
                           "Ann Lee passed away at the age of 90. No one came to her funeral.\n\n"
                           "Ann never wanted a job. Instead she could often be found going "))
        << text;
  }
}

TEST_F(ObituaryTest, GuestsAndThoseWhoStayedAway) {
  // The two strengths sit on either side of the limit: at 20.0 the boyfriend attends, at 19.9 he
  // stays away and is named in a different sentence.
  const struct {
    float loverStrength;
    const char* funeral;
  } cases[] = {
      {20.0f, "Her funeral was attended by her new boyfriend, Robin."},
      {19.9f, "Her new boyfriend, Robin, couldn't be bothered to attend her funeral."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loverStrength);
    PalimorLife& life = DeadHero(90);
    AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, c.loverStrength);
    ScriptedDraws draws(Lowest);
    const std::string text = PalimorLife::GenerateObituary();
    // The ". " in front and the blank line behind pin the funeral sentence as the whole remainder
    // of the first paragraph, with no other guest clause around it.
    EXPECT_NE(text.find(std::string(". ") + c.funeral + "\n\n"), std::string::npos) << text;
  }
}

// Entries such as "her new boyfriend, Robin," bring commas of their own, so joining three of them
// could double a comma. All strengths here are at least 50, so everyone attends, and the sons'
// average of 50 makes them "loving".
TEST_F(ObituaryTest, JoinedEntriesLoseTheirDoubledCommas) {
  PalimorLife& life = DeadHero(90);
  AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, 60);
  Son(life, "Al", 50);
  Son(life, "Bo", 50);
  AddParent(life, GENDER::_FEMALE)->RelationshipStrength = 50;
  ScriptedDraws draws(Lowest);
  const std::string text = PalimorLife::GenerateObituary();
  EXPECT_NE(
      text.find("Her funeral was attended by her new boyfriend, Robin, her two loving sons, Al and Bo, and "
                "her mother.\n\n"),
      std::string::npos)
      << text;
  // These two look at the entire obituary, not just the funeral sentence.
  EXPECT_EQ(text.find(",,"), std::string::npos);
  EXPECT_EQ(text.find(",."), std::string::npos);
}

TEST_F(ObituaryTest, ChildrenAreLovingOnlyAboveAnAverageOfForty) {
  const struct {
    float first;
    float second;
    const char* group;
  } cases[] = {{40, 40, "her two sons, Al and Bo."}, {40, 41, "her two loving sons, Al and Bo."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    PalimorLife& life = DeadHero(90);
    Son(life, "Al", c.first);
    Son(life, "Bo", c.second);
    ScriptedDraws draws(Lowest);
    const std::string text = PalimorLife::GenerateObituary();
    EXPECT_NE(text.find(std::string("attended by ") + c.group), std::string::npos) << text;
  }
}

TEST_F(ObituaryTest, InconsistentRecordsLeaveTheLifeParagraphOut) {
  {
    SCOPED_TRACE("a long prison term without its crime");
    PalimorLife& life = DeadHero(60);
    // The term has its 12 years but no crime set, and the exact comparison below shows that the
    // paragraph goes together with the blank line before it.
    auto term = std::make_shared<PalimorSimOccupationPrisoner>();
    term->YearsCompleted = 12;
    life.Past->PrisonerHistoryArray.push_back(term);
    ScriptedDraws draws(Lowest);
    EXPECT_EQ(PalimorLife::GenerateObituary(),
              "Ann Lee died peacefully at the age of 60. Her funeral was attended by no one.");
  }
  {
    SCOPED_TRACE("working years in a record without its job");
    PalimorLife& life = DeadHero(60);
    auto record = std::make_shared<PalimorSimOccupationEmployee>();
    record->YearsCompleted = 8;
    life.Past->EmployeeHistoryArray.push_back(record);
    // This line does not depend on the work record, so it still appears, as a paragraph of its
    // own, when the life paragraph is dropped.
    life.ObituaryColorArray.push_back("Friends say she loved the sea.");
    ScriptedDraws draws(Lowest);
    EXPECT_EQ(PalimorLife::GenerateObituary(),
              "Ann Lee died peacefully at the age of 60. Her funeral was attended by no one.\n\n"
              "Friends say she loved the sea.");
  }
}

TEST_F(ObituaryTest, YoungHeroWhoNeverWorkedHasNoLifeParagraphEvenWithALooksOpener) {
  PalimorLife& life = DeadHero(15);
  // High enough to bring in an opener about looks, which must not be left standing alone when
  // nothing about work follows. At 90, by contrast, never having worked is itself worth a
  // sentence.
  life.Past->AppearanceAtBirth = 90;
  ScriptedDraws draws(Lowest);
  EXPECT_EQ(PalimorLife::GenerateObituary(),
            "Ann Lee died peacefully at the tender age of 15. Her funeral was attended by no one.");
}

TEST_F(ObituaryTest, TextIsKeptInAReleaseBuildAndComposedAgainInADebugBuild) {
  PalimorLife& life = DeadHero(90);
  // Composing could not produce this text, so getting it back proves that the stored string was
  // used.
  life.ObituaryString = "kept";
  game.Fakes().system.SetDebugBuild(false);
  EXPECT_EQ(life.GetObituaryString(), "kept");
  game.Fakes().system.SetDebugBuild(true);
  const std::string fresh = life.GetObituaryString();
  // The draws are not scripted here, so only the hero's name at the start is predictable.
  EXPECT_TRUE(StartsWith(fresh, "Ann Lee ")) << fresh;
  EXPECT_EQ(life.ObituaryString, fresh);

  // With nothing stored, a release build composes the text once and keeps it. A second composing
  // with free draws could choose other words, so equal results point to the stored text.
  life.ObituaryString.reset();
  game.Fakes().system.SetDebugBuild(false);
  const std::string first = life.GetObituaryString();
  EXPECT_EQ(life.GetObituaryString(), first);
}

}  // namespace
}  // namespace kestrum::test
