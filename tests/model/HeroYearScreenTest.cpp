// What the hero's year does on the main screen of the running game: a served prison term brings
// the toolbar back, and the rewarded-video offer comes in every fifteenth year while a video is ready.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "shell/AdManager.h"
#include "tests/model/DrawsByRange.h"
#include "tests/support/TestGame.h"

namespace {

using kestrum::test::TestGame;
using State = GameManager::ToolbarState;

// A hero of that age with a past, a home and a death far ahead, in a game whose every draw is at the
// top of its range (no chance event of the year comes true by itself).
class HeroYearScreenTest : public testing::Test {
 protected:
  // Starts a new life in the same running game, so a loop can call it once for each case. The hero
  // is fetched after NewLife, and death at 90 lies well beyond the oldest age used here, 45.
  PalimorSimHero& NewHero(int age) {
    PalimorLife& life = game.NewLife(age);
    life.Past = PalimorSimPast::Make();
    auto country = std::make_shared<PalimorDataCountry>();
    country->Name = "Testland";
    country->Code = "tl";
    country->LifeExpectancyMale = 70;
    auto home = std::make_shared<PalimorSimPlace>();
    home->Country = country;
    home->City = "Testville";
    PalimorSimHero& hero = game.Hero();
    hero.PlaceOfResidence = hero.PlaceOfBirth = home;
    hero.Death = std::make_shared<PalimorSimDeath>(false);
    hero.Death->AgeAtDeath = 90;
    for (float* attribute : {&hero.Att_happiness, &hero.Att_health, &hero.Att_intelligence, &hero.Att_appearance,
                             &hero.Att_discipline, &hero.Att_karma}) {
      *attribute = 50;
    }
    return hero;
  }
  // Looks for an exact class name anywhere in the year's queue and skips null entries.
  bool Queued(const std::string& className) {
    for (const auto& scenario : game.Life().IncrementAgeScenarioQueueArray)
      if (scenario && scenario->ClassName() == className) return true;
    return false;
  }

  TestGame game;
  // Declared after the game, so it is built once the game exists and destroyed before it.
  DrawsByRange draws{DrawsByRange::Others::AtTop};
};

// With one year left the term ends and the normal toolbar returns; with two, one year remains and
// the prison look must stay.
TEST_F(HeroYearScreenTest, TheToolbarLeavesThePrisonLookWhenTheTermIsServed) {
  for (const int yearsLeft : {1, 2}) {
    SCOPED_TRACE(yearsLeft);
    PalimorSimHero& hero = NewHero(30);
    auto term = std::make_shared<PalimorSimOccupationPrisoner>();
    term->YearsLeft = yearsLeft;
    hero.Occupation = term;
    // The term was assigned directly, so the test sets the matching toolbar itself; the check
    // below makes sure the change is measured from the prison look.
    game.Game().SetToolBarState(State::Prison);
    ASSERT_EQ(game.ShownToolbarState(), State::Prison);
    hero.IncrementAge();
    EXPECT_EQ(game.ShownToolbarState(), yearsLeft == 1 ? State::GameStarted : State::Prison);
  }
}

// 15, 30 and 45 bring the offer, while their neighbours 14, 16 and 29 do not. The last two rows
// show that the right age is not enough without a loaded video.
TEST_F(HeroYearScreenTest, TheVideoOfferComesEveryFifteenthYearWhileAVideoIsReady) {
  struct Case {
    int age;  // the new age
    bool ready;
    bool offered;
  };
  const Case cases[] = {{15, true, true},  {30, true, true},   {45, true, true},  {14, true, false},
                        {16, true, false}, {29, true, false},  {15, false, false}, {30, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.age << (c.ready ? " ready" : " not ready"));
    game.Fakes().ads.SetRewardedVideoLoaded(c.ready);
    // The hero starts one year younger because the offer goes by the age after the birthday: 14
    // becomes 15.
    PalimorSimHero& hero = NewHero(c.age - 1);
    hero.IncrementAge();
    EXPECT_EQ(Queued("PalimorScenarioWatchAds"), c.offered);
  }
}

TEST_F(HeroYearScreenTest, NetworkTwosRewardedPlacementAloneAlsoBringsTheOffer) {
  const AdManager& ads = *game.Game().AdManager.Get();
  const struct {
    const char* placement;
    bool offered;
  } cases[] = {{"rewarded", true}, {"interstitial", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    game.Fakes().ads.SetPlacementReady(ads.RewardedPlacement, c.offered);
    // Gets the opposite state, so exactly one placement is ready in each case, and the second case
    // proves that a ready interstitial does not count.
    game.Fakes().ads.SetPlacementReady(ads.InterstitialPlacement, !c.offered);
    PalimorSimHero& hero = NewHero(14);
    hero.IncrementAge();
    EXPECT_EQ(Queued("PalimorScenarioWatchAds"), c.offered);
  }
}

// Turning 30 makes this an offer year, and the term ends in it too, so both entries compete for
// their place in the queue: the release card must come first.
TEST_F(HeroYearScreenTest, TheVideoOfferFollowsTheRestOfTheYear) {
  game.Fakes().ads.SetRewardedVideoLoaded(true);
  PalimorSimHero& hero = NewHero(29);
  auto term = std::make_shared<PalimorSimOccupationPrisoner>();
  term->YearsLeft = 1;
  hero.Occupation = term;
  hero.IncrementAge();
  const auto& queue = game.Life().IncrementAgeScenarioQueueArray;
  // Stops the test before the two entries are indexed if either is absent.
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0]->Title, "Sweet freedom");
  EXPECT_EQ(queue[1]->ClassName(), "PalimorScenarioWatchAds");
}

}  // namespace
