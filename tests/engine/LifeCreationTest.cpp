// A new random life through the age button: the opening lines of the log, the parents, the rolled
// majors and emigration places, and the bounded draws behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/random/RandomGenerator.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  // Searching backwards from position 0 can only match at the very start, so the rest of the text
  // is never scanned.
  return text.rfind(prefix, 0) == 0;
}

// Builds the expected line from the parent's own fields, so it holds for whichever random parent
// came up. It must be called while the parent is still as old as when the log line was written.
std::string ParentLine(const char* which, PalimorSimParent& parent) {
  return std::string("My ") + which + " is " + parent.Name->FullName() + ", " +
         parent.GetCareerStringWithIndefiniteArticle(true) + " (age " + std::to_string(parent.Age) + ").";
}

// New random lives from the age button, one per seed, until `wanted` says yes (at most 300).
PalimorLife* FirstLifeWhere(TestGame& game, const std::function<bool(PalimorLife&)>& wanted) {
  // Each seed makes a whole new life in the same game, and the search stops at the first that
  // fits. The result points at the game's current life, so it has to be used before another life
  // is made. Null means that none of the 300 fitted, which the callers check.
  for (int seed = 1; seed <= 300; ++seed) {
    RandomGenerator::SeedAll(static_cast<uint64_t>(seed));
    game.Game().CreateNewRandomLife();
    if (wanted(game.Life())) return &game.Life();
  }
  return nullptr;
}

TEST(LifeCreationTest, FirstPressStartsALifeWithItsBirthLines) {
  TestGame game;
  game.PressAgeButton();
  PalimorLife& life = game.Life();
  ASSERT_TRUE(life.Hero && life.Hero->Alive);
  EXPECT_EQ(life.Hero->Age, 0);
  ASSERT_TRUE(life.Mother);

  const std::vector<std::string>& history = game.LogHistory();
  ASSERT_GE(history.size(), 6u);
  EXPECT_EQ(history[0], "");
  EXPECT_EQ(history[1], "0");
  EXPECT_TRUE(StartsWith(history[2], "I was born a " + life.Hero->GenderString() + " in " +
                                         life.Hero->PlaceOfBirth->Description() + ". "))
      << history[2];
  EXPECT_EQ(history[3], "");
  EXPECT_EQ(history[4], "My name is " + life.Hero->Name->Description() + ".");
  // Everything after the name line is compared as one block, so an extra line would fail as surely
  // as a missing one. A known father comes before the mother, but the line about an unknown father
  // comes after her.
  std::vector<std::string> parents(history.begin() + 5, history.end());
  std::vector<std::string> expected;
  if (life.Father) expected.push_back(ParentLine("father", *life.Father));
  expected.push_back(ParentLine("mother", *life.Mother));
  if (!life.Father) expected.push_back("My father is unknown.");
  EXPECT_EQ(parents, expected);
  EXPECT_EQ(life.LifeLog->LifeLogCategory, PalimorLifeLog::Push);
}

TEST(LifeCreationTest, UnknownFatherGivesNoFatherAndItsOwnLine) {
  TestGame game;
  PalimorLife* life =
      FirstLifeWhere(game, [](PalimorLife& l) { return l.FatherType == FATHER_TYPE::_UNKNOWN; });
  ASSERT_NE(life, nullptr) << "no birth without a known father in 300 lives";
  EXPECT_EQ(life->Father, nullptr);
  ASSERT_TRUE(life->Mother);
  EXPECT_EQ(game.LogHistory().back(), "My father is unknown.");
  EXPECT_EQ(game.LogHistory()[game.LogHistory().size() - 2], ParentLine("mother", *life->Mother));

  PalimorLife* known =
      FirstLifeWhere(game, [](PalimorLife& l) { return l.FatherType != FATHER_TYPE::_UNKNOWN; });
  ASSERT_NE(known, nullptr);
  ASSERT_NE(known->Father, nullptr);
  EXPECT_EQ(game.LogHistory()[5], ParentLine("father", *known->Father));
}

TEST(LifeCreationTest, MajorsAndEmigrationPlacesOverManyLives) {
  TestGame game;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding before every life ties each one to the number in the trace, so a failing life can be
    // made again on its own.
    RandomGenerator::SeedAll(static_cast<uint64_t>(seed));
    game.Game().CreateNewRandomLife();
    const PalimorLife& life = game.Life();

    const std::vector<int>& majors = life.DeterministicPossibleMajorArray;
    ASSERT_EQ(majors.size(), 5u);
    // There are 16 majors to draw from and the five offered must all differ.
    EXPECT_EQ(std::set<int>(majors.begin(), majors.end()).size(), 5u);
    for (int major : majors)
      EXPECT_TRUE(major >= 1 && major <= 16) << major;

    const auto& places = life.DeterministicEmigrationPlaceArray;
    ASSERT_EQ(places.size(), 6u);
    EXPECT_EQ(places[0], life.Hero->PlaceOfBirth);  // the very same place object
    std::set<const PalimorDataCountry*> countries;
    // Starts at 1 because place 0 is the birthplace. The five others must lie in five different
    // countries, told apart by the address of the country object.
    for (size_t i = 1; i < places.size(); ++i) {
      ASSERT_TRUE(places[i] && places[i]->Country);
      EXPECT_FALSE(places[i]->City.empty());
      countries.insert(places[i]->Country.get());
    }
    EXPECT_EQ(countries.size(), 5u);
  }
}

TEST(LifeCreationTest, DrawsThatCannotGiveDistinctValuesStillEnd) {
  TestGame game;
  // Every draw of every generator gives its lowest value: one major and one country only.
  RandomGenerator::SetScript([](int min, int) { return min; });
  game.Game().CreateNewRandomLife();
  RandomGenerator::SetScript(nullptr);
  const PalimorLife& life = game.Life();
  // What could be found is kept: the single major 1, and below it the birthplace with one country,
  // which makes two places and not six.
  EXPECT_EQ(life.DeterministicPossibleMajorArray, std::vector<int>{1});
  ASSERT_EQ(life.DeterministicEmigrationPlaceArray.size(), 2u);
  EXPECT_EQ(life.DeterministicEmigrationPlaceArray[0], life.Hero->PlaceOfBirth);
}

TEST(LifeCreationTest, NewLifeEmptiesTheLogView) {
  TestGame game;
  game.PressAgeButton();
  const size_t firstLifeLines = game.DisplayedLogLines().size();
  game.Game().CreateNewRandomLife();
  // The log view is compared only after a frame has passed. It must then hold just the lines of
  // the new life, with none of the first life's left over.
  game.Harness().AdvanceFrames(1);
  EXPECT_EQ(game.DisplayedLogLines().size(), game.LogHistory().size());
  EXPECT_GT(firstLifeLines, 0u);
}

TEST(LifeCreationTest, CustomLifeIsBornWhereAndAsChosen) {
  TestGame game;
  // The empty life is made the game's current one before it is set up, and the setup must then
  // also make its hero the game's hero.
  game.Game()._currentLife_ = std::make_shared<PalimorLife>();
  PalimorLife& life = *game.Game()._currentLife_;
  const std::shared_ptr<PalimorDataCountry> country = PalimorDataHub::GetCountryForCountryCode("gb");
  ASSERT_TRUE(country && !country->Cities.empty());
  life.SetupNewCustomLifeWithNameAndGenderAndCountryCodeAndCity(
      std::make_shared<PalimorSimPersonName>("Zoe", "Quill", false), GENDER::_FEMALE, "gb",
      country->Cities.front());
  ASSERT_TRUE(life.Hero);
  EXPECT_EQ(game.Game()._hero_, life.Hero);
  EXPECT_EQ(life.Hero->Name->FullName(), "Zoe Quill");
  EXPECT_EQ(life.Hero->Gender, GENDER::_FEMALE);
  EXPECT_EQ(life.Hero->PlaceOfBirth->Country->Code, "gb");
  EXPECT_EQ(life.Hero->PlaceOfBirth->City, country->Cities.front());
  EXPECT_EQ(life.DeterministicEmigrationPlaceArray.front(), life.Hero->PlaceOfBirth);
  // The name stands at the same place in the log as in a random life, after the birth lines.
  EXPECT_EQ(game.LogHistory()[4], "My name is " + life.Hero->Name->Description() + ".");
}

}  // namespace
}  // namespace kestrum::test
