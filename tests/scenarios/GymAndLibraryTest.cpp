// The gym and the library: the title of the place's own company, the workout's price and bar, the
// gains once a year of age, the gym disease and the date, and a hero too weak for the gym.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/JobTypes.h"
#include "scenarios/family/PalimorScenarioLoveDate.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"
#include "scenarios/leisure/PalimorScenarioGym.h"
#include "scenarios/leisure/PalimorScenarioLibrary.h"
#include "tests/scenarios/CatalogueWithOnlyTheFlu.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::DiseaseScores;
using health::Names;
using health::Table;

// Plays gym and library visits through their dialogs with the random draws pinned, then checks
// what the hero gained, paid, logged and was shown next. A visit opens a scenario, picks its
// button and reads the result dialog; queued follow-ups, such as a disease notice or a date, are
// read from the chain while that result is still open. Tests that loop over cases share one life,
// so they reset the values a visit changes and close the dialog before the next case.
class GymTest : public LeisureTest {
 protected:
  GymTest() { AddCompany(COMPANY_TYPE::_GYM, "Iron Temple"); }

  // A workout with the bar's draw and the disease roll given; no date (its draw is at the top).
  DialogView WorkOut(int barDraw, int diseaseRoll = 5) {
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    // The upper end of a range is exclusive: bar draws run from 0 to 19, and a disease roll of 0
    // is one chance in ten, so the default 5 keeps the disease out. The 2 drawn from 0..3 serves
    // twice, picking the title "Jacked" and, when the roll is 0, the kind of disease.
    draws.Always(0, 20, barDraw).Always(0, 10, diseaseRoll).Always(0, 4, 2);
    game.Open(std::make_shared<PalimorScenarioGym>());
    Choose("Go to the gym");
    return game.ReadDialog();
  }
};

TEST_F(GymTest, TheGymIsTitledByThePlacesGymAndCostsTwentyTimesTheCostFactor) {
  // The price is cut to whole dollars, not rounded: 20 * 1.49 = 29.8 shows as $29. The case
  // without a gym must stay last, because it empties the place's company list and nothing refills
  // it.
  const struct {
    float factor;
    bool hasGym;
    const char* title;
    const char* cost;
  } cases[] = {
      {1, true, "Iron Temple", "$20"}, {1.49f, true, "Iron Temple", "$29"}, {1, false, "Gym", "$20"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title + std::string(" at ") + std::to_string(c.factor));
    life.DeterministicCostAdjustmentPercent = c.factor;
    if (!c.hasGym) Home().CompanyArray.clear();
    game.Open(std::make_shared<PalimorScenarioGym>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Leisure");
    EXPECT_EQ(view.header, c.title);
    EXPECT_EQ(view.body, "Go to your local gym and workout today!");
    EXPECT_EQ(view.table, (Table{{"Cost", c.cost}}));
    EXPECT_EQ(view.buttons, Names{"Go to the gym"});
    EXPECT_TRUE(view.dismissButtonShown);
    Dismiss();
  }
}

TEST_F(GymTest, TheFirstWorkoutOfAYearGainsAndARepeatCostsTheSameButGainsNothing) {
  // The fraction shows that health is cut to a whole number before the gain: 60.7 becomes 60, then
  // 68, not 68.7.
  hero.Att_health = 60.7f;
  // The hero is 30, so a last workout at 29 makes this the first of the year, yet too recent for
  // any gain in looks.
  life.AgeAtLastGymWorkout = 29;
  DialogView result = WorkOut(15);
  EXPECT_EQ(result.header, "Jacked");
  EXPECT_EQ(result.body, "You worked out at the gym.");
  ASSERT_EQ(result.bars.size(), 1u);
  EXPECT_EQ(result.bars[0].label, "Workout");
  EXPECT_EQ(ChainShown(), Names{"Jacked"});
  // 60 + 15 - 10 + 50 = 115, shown as 100; happiness and health +8, looks not after only a year.
  EXPECT_FLOAT_EQ(BarShare(result, 0), 1);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 58);
  EXPECT_FLOAT_EQ(hero.Att_health, 68);
  EXPECT_FLOAT_EQ(hero.Att_appearance, 50);
  EXPECT_EQ(life.AgeAtLastGymWorkout, 30);
  EXPECT_FLOAT_EQ(Balance(), 980);
  EXPECT_EQ(LastLogLine(), "I worked out at Iron Temple.");
  TapAway();

  // Counted before the repeat, since a workout that gains nothing must still add its one line to
  // the log.
  const size_t logged = game.LogHistory().size();
  result = WorkOut(15);
  // 68 + 15 - 10 = 73.
  EXPECT_NEAR(BarShare(result, 0), 0.73, 0.005);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 58);
  EXPECT_FLOAT_EQ(hero.Att_health, 68);
  EXPECT_FLOAT_EQ(Balance(), 960);
  EXPECT_EQ(game.LogHistory().size(), logged + 1);
}

TEST_F(GymTest, TheWorkoutBarStaysWithinFiveAndAHundredAndLooksGainAfterALongBreak) {
  // The bar is health + draw - 10, plus 50 for the first workout at this age, held between 5 and
  // 100. Looks rise by 4 when more than two years have passed: at age 30 a last workout at 27
  // counts, one at 28 does not.
  const struct {
    float health;
    int draw;
    int lastWorkout;
    float shown;
    float looks;
  } cases[] = {
      {100, 0, 0, 1.0f, 54},   // 140, first workout in more than two years
      {100, 0, 30, 0.9f, 50},  // 90, a repeat
      {0, 19, 30, 0.09f, 50},  // 9
      {0, 0, 30, 0.05f, 50},   // -10 held at 5
      {40, 10, 27, 0.9f, 54},  // 40 + 50, three years since
      {40, 10, 28, 0.9f, 50},  // two years since: no looks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.health << ", draw " << c.draw << ", last at "
                                    << c.lastWorkout);
    // Health and looks are set afresh because a workout that gains raises both, which would shift
    // the next case's bar and looks.
    hero.Att_health = c.health;
    hero.Att_appearance = 50;
    life.AgeAtLastGymWorkout = c.lastWorkout;
    const DialogView result = WorkOut(c.draw);
    ASSERT_EQ(result.bars.size(), 1u);
    EXPECT_NEAR(BarShare(result, 0), c.shown, 0.005);
    EXPECT_FLOAT_EQ(hero.Att_appearance, c.looks);
    TapAway();
  }
}

TEST_F(GymTest, AHeroTooWeakAndSeriouslyIllOnlyReadsWhy) {
  // Both conditions must hold: a disease of seriousness 4 and health below 10. The second case
  // fails on seriousness alone, the third on health alone, with exactly 10 being enough.
  const struct {
    int seriousness;
    float health;
    bool tooWeak;
  } cases[] = {{4, 9.9f, true}, {3, 5, false}, {4, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "seriousness " << c.seriousness << ", health " << c.health);
    // Catch appends to the list, so without this the seriousness 4 disease of the first case would
    // still count in the second.
    hero.DiseaseArray.clear();
    Catch("pneumonia", DiseaseScores{.seriousness = c.seriousness});
    hero.Att_health = c.health;
    game.Open(std::make_shared<PalimorScenarioGym>());
    const DialogView view = game.ReadDialog();
    if (c.tooWeak) {
      EXPECT_EQ(view.body, "Your health is too weak to visit the gym.");
      EXPECT_TRUE(view.table.empty());
      EXPECT_TRUE(view.buttons.empty());
    } else {
      EXPECT_EQ(view.buttons, Names{"Go to the gym"});
    }
    EXPECT_TRUE(view.dismissButtonShown);
    Dismiss();
  }
}

TEST_F(GymTest, WithoutTwentyWholeDollarsNothingIsPaidGainedOrLogged) {
  life.Finances->BankBalance = 19.99f;
  // Twenty years without a workout would bring every gain, so unchanged values below prove that
  // the visit stopped at the payment.
  life.AgeAtLastGymWorkout = 10;
  game.Open(std::make_shared<PalimorScenarioGym>());
  Choose("Go to the gym");
  // Finding the sentence at position 0 is a starts-with check, which leaves room for further text
  // after it.
  EXPECT_EQ(game.ReadDialog().body.rfind("You don't have enough money to go to the gym.", 0), 0u);
  EXPECT_FLOAT_EQ(Balance(), 19.99f);
  EXPECT_EQ(life.AgeAtLastGymWorkout, 10);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(GymTest, OneWorkoutInTenPassesOnAGymDiseaseUnlessTheHeroHasItAndThenNoDateEither) {
  // The disease draws: a common one (2 of 0..3), the last of its three.
  WorkOut(10, 0);
  EXPECT_EQ(ChainShown(), (Names{"Jacked", PalimorScenarioDiseaseContract::kClassName}));
  ASSERT_EQ(hero.DiseaseArray.size(), 1u);
  EXPECT_EQ(hero.DiseaseArray[0]->DiseaseType->Name, "athlete's foot");
  // Clears the result and the disease notice, so the chain read after the second workout holds
  // that workout's dialogs alone.
  AnswerAll();

  // Caught already: no second cold, and the date, which the roll passed over, is not tried.
  WorkOut(10, 0);
  EXPECT_EQ(ChainShown(), Names{"Jacked"});
  EXPECT_EQ(hero.DiseaseArray.size(), 1u);
}

TEST_F(GymTest, AGymDiseaseMissingFromTheCatalogueGivesNoNotice) {
  CatalogueWithOnlyTheFlu catalogue;
  // The roll of 0 does call for a gym disease, but the one picked cannot be found, so the hero
  // catches nothing and the chain ends at the result.
  WorkOut(10, 0);
  EXPECT_EQ(ChainShown(), Names{"Jacked"});
  EXPECT_TRUE(hero.DiseaseArray.empty());
}

TEST_F(GymTest, ASingleGoodLookingHeroMayMeetADateWhileThePlaceHasDatesLeft) {
  // Pins the date draw, out of 0..199, and a disease roll of 5, since a caught disease would pass
  // over the date. Title draw 0 gives "Swol".
  const auto meet = [this](int dateDraw) {
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    draws.Always(0, 20, 10).Always(0, 10, 5).Always(0, 4, 0).Always(0, 200, dateDraw);
    game.Open(std::make_shared<PalimorScenarioGym>());
    Choose("Go to the gym");
    const Names chain = ChainShown();
    // Taken before AnswerAll, which works through the queue. The pointer is null when the next
    // scenario is not a date.
    const auto date = std::dynamic_pointer_cast<PalimorScenarioLoveDate>(NextAfterVisible());
    AnswerAll();
    return std::make_pair(chain, date);
  };
  hero.Att_appearance = 70;
  life.AgeAtLastGymWorkout = hero.Age;  // repeats, so the looks stay at 70
  // Looks must be strictly above the draw: 70 beats 69 here but not the 70 tried next.
  auto [chain, date] = meet(69);
  EXPECT_EQ(chain, (Names{"Swol", PalimorScenarioLoveDate::kClassName}));
  ASSERT_NE(date, nullptr);
  EXPECT_TRUE(date->_metAtGym);

  EXPECT_EQ(meet(70).first, Names{"Swol"}) << "looks must beat the draw";
  // From here the draw is 0, which looks of 70 beat easily, so a missing date can come only from
  // the partner or, once the partner is removed, from the used-up dates.
  fixtures::AddLover(life, GENDER::_FEMALE);
  EXPECT_EQ(meet(0).first, Names{"Swol"}) << "a partner";
  life.Lover = nullptr;
  UseUpTheDates();
  EXPECT_EQ(meet(0).first, Names{"Swol"}) << "no dates left this year";
}

using LibraryTest = LeisureTest;

TEST_F(LibraryTest, TheLibraryIsFreeTitledByThePlacesLibraryAndGainsOnceAYear) {
  AddCompany(COMPANY_TYPE::_LIBRARY, "Hall of Pages");
  // The gains depend on the years since the last visit, at age 30: five years give 8 happiness and
  // 4 smarts, four years give 4 happiness and no smarts, and a second visit in the same year gives
  // nothing.
  const struct {
    int lastVisit;
    float happiness;
    float smarts;
  } cases[] = {{25, 58, 54}, {26, 54, 50}, {30, 50, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastVisit);
    hero.Att_happiness = hero.Att_intelligence = 50;
    life.AgeAtLastLibraryVisit = c.lastVisit;
    // Draws not pinned come out at the top, which keeps a date from following; title draw 3 gives
    // "Walking encyclopedia".
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    draws.Always(0, 4, 3);
    game.Open(std::make_shared<PalimorScenarioLibrary>());
    DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Leisure");
    EXPECT_EQ(view.header, "Hall of Pages");
    EXPECT_EQ(view.body, "Curl up with a book at your local library today!");
    EXPECT_EQ(view.buttons, Names{"Go to the library"});
    Choose("Go to the library");
    view = game.ReadDialog();
    EXPECT_EQ(view.header, "Walking encyclopedia");
    EXPECT_EQ(view.body, "You went to the library.");
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(hero.Att_intelligence, c.smarts);
    EXPECT_EQ(life.AgeAtLastLibraryVisit, 30);
    EXPECT_FLOAT_EQ(Balance(), 1000);
    EXPECT_EQ(LastLogLine(), "I went to Hall of Pages.");
    TapAway();
  }
}

TEST_F(LibraryTest, APlaceWithoutALibraryShowsThePlainTitleAndSmartsMayBringADate) {
  hero.Att_intelligence = 90;
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  // The date draw of 89 lies just under the hero's 90 smarts, so a date follows.
  draws.Always(0, 4, 0).Always(0, 200, 89);
  game.Open(std::make_shared<PalimorScenarioLibrary>());
  EXPECT_EQ(game.ReadDialog().header, "Library");
  Choose("Go to the library");
  EXPECT_EQ(ChainShown(), (Names{"Bookworm", PalimorScenarioLoveDate::kClassName}));
  const auto date = std::dynamic_pointer_cast<PalimorScenarioLoveDate>(NextAfterVisible());
  ASSERT_NE(date, nullptr);
  // The same date scenario serves both places, and this flag tells them apart.
  EXPECT_FALSE(date->_metAtGym);
  EXPECT_EQ(LastLogLine(), "I went to Library.");
}

}  // namespace
}  // namespace kestrum::test::leisure
