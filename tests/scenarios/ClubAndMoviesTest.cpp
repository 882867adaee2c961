// The club pushed by the year and pulled from the panel, its bouncer and its one event; the movie
// theatre that never finds a film; a children's film for a child.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LeisureTypes.h"
#include "data/PalimorDataMovie.h"
#include "engine/ScenarioKit.h"
#include "model/JobTypes.h"
#include "model/PalimorSimSocialMedia.h"
#include "scenarios/crime/PalimorScenarioArgueInbound.h"
#include "scenarios/family/PalimorScenarioLoveHookup.h"
#include "scenarios/leisure/PalimorScenarioOfferAlcohol.h"
#include "scenarios/leisure/PalimorScenarioOfferDrug.h"
#include "scenarios/leisure/PalimorScenarioOpportunityChildhoodMovie.h"
#include "scenarios/leisure/PalimorScenarioOpportunityClub.h"
#include "scenarios/leisure/PalimorScenarioOpportunityMovie.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::Names;
using health::Table;

// Plays the club and movie scenarios with scripted draws and checks the dialog, the log line, the
// hero's stats and the scenario queued next. A DrawsByRange answers by the range asked for, and by
// occurrence where one range is drawn more than once; unscripted draws come out at 0. The club
// draws its event from 0 up to but not including this bound: 0 is plain fun, 1 to 4 queue another
// scenario and 5 queues none. Scripts act while their object lives, so it must exist before the
// scenario is opened.
constexpr int kEvents = 6;

// Three clubs are added in a fixed order, so a draw of 1 from 0 to 3 means Pulse.
class ClubTest : public LeisureTest {
 protected:
  ClubTest() {
    AddCompany(COMPANY_TYPE::_NIGHTCLUB, "Velvet");
    AddCompany(COMPANY_TYPE::_NIGHTCLUB, "Pulse");
    AddCompany(COMPANY_TYPE::_NIGHTCLUB, "Neon Cave");
  }

  // PushScenario makes the scenario an invitation to one drawn club; left unset, it lists the
  // clubs as buttons.
  std::shared_ptr<PalimorScenarioOpportunityClub> Invitation() {
    auto club = std::make_shared<PalimorScenarioOpportunityClub>();
    club->PushScenario = true;
    return club;
  }
  // Friends' invitation to Pulse, accepted, with the draws as the test scripted them.
  void GoClubbing() {
    // The script has to be in place before this call, since the club is drawn for the invitation
    // and the event after the choice.
    auto club = Invitation();
    game.Open(club);
    Choose("I feel like clubbing");
  }
};

// Staying home is logged and raises discipline from 50 to 54, but does not count as a visit.
TEST_F(ClubTest, PushedItNamesOneClubAndFromThePanelItListsThemAll) {
  {
    // The inner block ends the script before the panel's version is opened, which needs no draw to
    // list the clubs.
    DrawsByRange draws;
    draws.Answer(0, 3, 1);
    game.Open(Invitation());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Leisure");
    EXPECT_EQ(view.header, "Clubbing");
    EXPECT_EQ(view.body,
              "Some of your friends are going to a local nightclub called Pulse.\n\nWill you join them?");
    EXPECT_EQ(view.buttons, (Names{"I feel like clubbing", "I feel like staying home"}));
    EXPECT_FALSE(view.dismissButtonShown);
    Choose("I feel like staying home");
  }
  EXPECT_EQ(LastLogLine(), "I turned down an opportunity to go clubbing at Pulse.");
  EXPECT_FLOAT_EQ(hero.Att_discipline, 54);
  EXPECT_EQ(life.AgeAtLastClubVisit, 0) << "staying home is no visit";
  EXPECT_FALSE(game.HasOpenDialog());

  game.Open(std::make_shared<PalimorScenarioOpportunityClub>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "Which local nightclub will you go to?");
  EXPECT_EQ(view.buttons, (Names{"Velvet", "Pulse", "Neon Cave"}));
  EXPECT_TRUE(view.dismissButtonShown);
  Dismiss();
  // The single line is the refusal from before; dismissing the panel's list writes nothing.
  EXPECT_EQ(game.LogHistory().size(), 1u);
}

// The choice is resolved by the button's place in the list and not by searching for its label.
TEST_F(ClubTest, APulledClubIsTheOneOfItsButtonEvenWhenItsNameNoLongerMatches) {
  DrawsByRange draws;
  auto club = std::make_shared<PalimorScenarioOpportunityClub>();
  game.Open(club);
  // The club is renamed while the dialog is open, so the button still says "Pulse" but the log has
  // to use the new name.
  club->_nightclubArray[1]->CompanyName = "Pulse Reborn";
  Choose("Pulse");
  EXPECT_EQ(LastLogLine(), "I went clubbing at Pulse Reborn.");
  EXPECT_EQ(club->_nightclubCompany, club->_nightclubArray[1]);
}

// The count stays at 0, so a push that could not be shown does not use up a presentation.
TEST_F(ClubTest, AClubPushedWhereThereIsNoNightclubIsNotShown) {
  Home().CompanyArray.clear();
  game.Open(Invitation());
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioOpportunityClub::kClassName), 0);
  EXPECT_TRUE(game.LogHistory().empty());
}

// Looks are checked before age. Looks of 15 or less and an age of 50 or more each call for a draw,
// where 0 lets the hero in and 1 turns him away; more than 10,000 followers skip both checks. The
// cases at 16 and 49, and at 10,000 and 10,001 followers, mark the edges.
TEST_F(ClubTest, TheBouncerTurnsAwayPlainLooksAndAgeUnlessTheHeroIsFamous) {
  const struct {
    const char* what;
    float looks;
    int age;
    int followers;  // -1: no account
    int looksCoin;
    int ageCoin;
    const char* header;  // the first dialog after choosing
    float happiness;
  } cases[] = {
      {"plain looks", 15, 30, -1, 1, 1, "Humiliated", 42},
      {"plain looks, lucky", 15, 30, -1, 0, 1, "Party animal", 58},
      {"plain looks, lucky, old", 15, 50, -1, 0, 1, "Too old for this", 46},
      {"old, lucky", 40, 50, -1, 1, 0, "Party animal", 58},
      {"old and famous", 40, 60, 10001, 1, 1, "Party animal", 58},
      {"plain and famous", 5, 30, 10001, 1, 1, "Party animal", 58},
      {"old with 10,000 followers", 40, 50, 10000, 1, 1, "Too old for this", 46},
      {"looks 16, aged 49", 16, 49, -1, 1, 1, "Party animal", 58},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new game and life, since age, looks, visits and log lines would otherwise
    // carry over from the one before.
    TestGame fresh;
    PalimorLife& freshLife = fresh.NewLife(c.age, GENDER::_MALE, 1000);
    fixtures::Settle(freshLife);
    auto club = std::make_shared<PalimorSimCompany>();
    club->CompanyType = COMPANY_TYPE::_NIGHTCLUB;
    club->CompanyName = "Velvet";
    fresh.Hero().PlaceOfResidence->CompanyArray.push_back(club);
    PalimorSimHero& freshHero = fresh.Hero();
    freshHero.Att_appearance = c.looks;
    freshHero.Att_happiness = 50;
    // With -1 the life keeps no account, which is a different case from an account with few
    // followers.
    if (c.followers >= 0) {
      freshLife.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
      freshLife.SocialMedia->Followers = c.followers;
    }
    DrawsByRange draws;
    // Both checks draw from 0 to 10, so the age answer goes to the second draw only when plain
    // looks have used the first. With looks of 40 and age 50 there is just the age draw, and the
    // answer given last for that occurrence replaces the looks answer.
    draws.Answer(0, 10, c.looksCoin)
        .Answer(0, 10, c.ageCoin, c.looks <= 15 ? 1 : 0)
        .Always(0, kEvents, 0)
        .Always(0, 5, 1);
    auto invitation = std::make_shared<PalimorScenarioOpportunityClub>();
    invitation->PushScenario = true;
    fresh.Open(invitation);
    fresh.Choose("I feel like clubbing");
    fresh.Settle();
    const DialogView view = fresh.ReadDialog();
    EXPECT_EQ(view.header, c.header);
    EXPECT_FLOAT_EQ(freshHero.Att_happiness, c.happiness);
    EXPECT_EQ(freshLife.AgeAtLastClubVisit, c.age) << "turned away or not, the hero went";
    // Only a hero who got in leaves a log line and an obituary sentence, so both are checked
    // against the expected header.
    const bool inside = std::string(c.header) == "Party animal";
    EXPECT_EQ(fresh.LogHistory().empty(), !inside);
    EXPECT_EQ(freshLife.ObituaryColorArray.empty(), !inside);
    if (std::string(c.header) == "Humiliated") {
      EXPECT_EQ(view.body, "The bouncer won't let you into the club.");
      ASSERT_EQ(view.bars.size(), 1u);
      EXPECT_EQ(view.bars[0].label, "Looks");
    }
    if (std::string(c.header) == "Too old for this") {
      EXPECT_EQ(view.body, "The bouncer won't let you into the club.");
      EXPECT_EQ(view.table, (Table{{"Reason", "Age"}}));
    }
  }
}

// The message of the night is shown first and the event's scenario waits behind it. Event 5 leaves
// the message alone in the chain.
TEST_F(ClubTest, InsideOneEventFollowsTheNightsMessageAndTheClubIsRemembered) {
  const struct {
    int event;
    Names chain;
  } cases[] = {
      {1, {"Cheers!", PalimorScenarioOfferDrug::kClassName}},
      {2, {"Cheers!", PalimorScenarioOfferAlcohol::kClassName}},
      {3, {"Cheers!", PalimorScenarioLoveHookup::kClassName}},
      {4, {"Cheers!", PalimorScenarioArgueInbound::kClassName}},
      {5, {"Cheers!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // Each visit adds its own sentence, so the list is emptied to compare one visit at a time.
    life.ObituaryColorArray.clear();
    DrawsByRange draws;
    // In order: the club is Pulse, the event is the case's, the message is "Cheers!", and the
    // enjoyment is 77, read back as a bar share of 0.77.
    draws.Answer(0, 3, 1).Answer(0, kEvents, c.event).Always(0, 5, 2).Answer(0, 101, 77);
    GoClubbing();
    EXPECT_EQ(ChainShown(), c.chain);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.body, "You went clubbing at Pulse.");
    ASSERT_EQ(view.bars.size(), 1u);
    EXPECT_EQ(view.bars[0].label, "Enjoyment");
    EXPECT_NEAR(BarShare(view, 0), 0.77, 0.005);
    EXPECT_EQ(LastLogLine(), "I went clubbing at Pulse.");
    EXPECT_EQ(life.ObituaryColorArray,
              Names{"Clubbers at Pulse hold a moment of silence as they mourn his loss."});
    // The event is not played here.
    ScenarioKit::ReplaceRestOfChain(*game.Game()._currentVisibleScenario_, nullptr);
    TapAway();
  }
}

// Both passes expect the same totals: the first visit takes happiness from 50 to 58 and counts one
// drunk picture, and the second, at the same age, shows its message but adds nothing.
TEST_F(ClubTest, PlainFunAndTheAccountsClubEffectComeOnlyOnTheFirstVisitOfAYear) {
  life.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
  life.SocialMedia->Followers = 200;
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    DrawsByRange draws;  // fun, and a drunk picture when the account is counted
    GoClubbing();
    EXPECT_EQ(ChainShown(), Names{"Oontz oontz oontz"});
    EXPECT_FLOAT_EQ(hero.Att_happiness, 58);
    EXPECT_EQ(life.SocialMedia->DrunkPictures, 1);
    EXPECT_EQ(life.AgeAtLastClubVisit, 30);
    TapAway();
  }
}

// An impossible event does not end the evening; the draw is repeated until one can happen.
TEST_F(ClubTest, AnEventThatIsNotPossibleIsDrawnAgain) {
  // Ten offered drugs, five offered drinks and used-up dates rule out events 1, 2 and 3 in turn.
  for (int i = 0; i < 10; ++i)
    life.OfferedDrugsArray.push_back("drug " + std::to_string(i));
  for (int i = 0; i < 5; ++i)
    life.OfferedAlcoholArray.push_back("drink " + std::to_string(i));
  UseUpTheDates();
  DrawsByRange draws;
  // The last argument tells which draw of the range an answer belongs to: the first three give
  // events 1, 2 and 3, which are rejected, and the fourth gives the argument.
  draws.Answer(0, kEvents, 1).Answer(0, kEvents, 2, 1).Answer(0, kEvents, 3, 2).Answer(0, kEvents, 4, 3);
  // The argument: a go-go dancer, always a woman, whose guy the hero looked at.
  draws.Answer(0, 2, 0).Answer(0, 5, 2).Answer(0, 8, 3);
  GoClubbing();
  // Exactly four draws prove that each of the three blocked events was drawn once and passed over.
  EXPECT_EQ(draws.Count(0, kEvents), 4);
  // The argument is still waiting behind the club's message, so it is taken from the chain and
  // inspected without being played.
  const auto argument = std::dynamic_pointer_cast<PalimorScenarioArgueInbound>(NextAfterVisible());
  ASSERT_NE(argument, nullptr);
  EXPECT_EQ(argument->Body,
            "A go-go dancer started arguing with you because you made eye contact with her guy.");
  EXPECT_EQ(argument->_arguerGender, GENDER::_FEMALE);
}

using MovieTheaterTest = LeisureTest;

// The visit still stamps the year and fills the place's children's film, although the dialog
// offers nothing to watch.
TEST_F(MovieTheaterTest, TheTheaterDrawsThePlacesFilmsYetNeverFindsOne) {
  game.Open(std::make_shared<PalimorScenarioOpportunityMovie>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Leisure");
  EXPECT_EQ(view.header, "Movie Theater");
  EXPECT_EQ(view.body, "You are unable to find an interesting new film to go see.");
  EXPECT_TRUE(view.table.empty());
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
  EXPECT_EQ(Home().AgeAtLastAvailableMovieView, 30);
  EXPECT_NE(Home().AvailableChildrensMovie, nullptr);
  Dismiss();
  // Closing the dialog costs nothing: no log line is written and happiness stays at 50.
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
  EXPECT_FALSE(std::make_shared<PalimorScenarioOpportunityMovie>()->ScenarioIsEligibleForRandomPush());
}

// The children are added one by one around the limits: age 3 is too young, strength 5 at age 8 is
// too low, and strength 6 at age 9 is enough. With no children the result is null.
TEST_F(MovieTheaterTest, TheChildToGoIsAChildOverThreeAtHomeWhoLikesTheHero) {
  EXPECT_EQ(PalimorScenarioOpportunityMovie::GetChildToGo(), nullptr);
  fixtures::AddChild(life, 3, 50);
  fixtures::AddChild(life, 8, 5);
  const auto fond = fixtures::AddChild(life, 9, 6);
  EXPECT_EQ(PalimorScenarioOpportunityMovie::GetChildToGo(), fond);
}

// The hero is a girl of 8 in a place that already has its children's film, so the expected title
// and genre do not depend on a draw.
class ChildhoodMovieTest : public LeisureTest {
 protected:
  ChildhoodMovieTest() : LeisureTest(8, GENDER::_FEMALE) {
    auto movie = std::make_shared<PalimorDataMovie>();
    movie->Title = "Robo Pals";
    movie->Genre = MOVIE_GENRE::_CHILDREN;
    Home().AvailableChildrensMovie = movie;
    // The title is set next to the film itself, so both name the same one.
    Home().AvailableChildrensMovieTitle = "Robo Pals";
  }
};

// Accepting adds 16 points each to happiness, discipline and karma from 50 and puts the title on
// the list of watched films.
TEST_F(ChildhoodMovieTest, AChildInvitedToTheFilmGoesAndCountsItAsWatched) {
  DrawsByRange draws;
  // Three draws share the range 0 to 4, so their answers are told apart by occurrence: 2 for the
  // first, 3 for the second and 2 for the third.
  draws.Answer(0, 4, 2)
      .Answer(0, 2, 0)
      .Answer(0, 4, 3, 1)
      .Answer(0, 4, 2, 2)
      .Answer(0, 6, 4)
      .Answer(0, 101, 60);
  game.Open(std::make_shared<PalimorScenarioOpportunityChildhoodMovie>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Childhood");
  EXPECT_EQ(view.header, "Movie Theater");
  EXPECT_EQ(view.body,
            "The boy next door has invited you to go catch a flick with him.\n\nWhat will you do?");
  EXPECT_EQ(view.table, (Table{{"Film", "Robo Pals"}, {"Genre", "Childrens"}}));
  EXPECT_EQ(view.buttons, (Names{"Yeah, I'll go with him", "Tell him no"}));
  EXPECT_FALSE(view.dismissButtonShown);
  Choose("Yeah, I'll go with him");
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "I could be an actor");
  EXPECT_EQ(view.body, "You went with the boy next door to the theater to see Robo Pals.");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Your Enjoyment");
  EXPECT_EQ(LastLogLine(), "I went with the boy next door to go see Robo Pals.");
  EXPECT_EQ(life.WatchedMoviesArray, Names{"Robo Pals"});
  EXPECT_FLOAT_EQ(hero.Att_happiness, 66);
  EXPECT_FLOAT_EQ(hero.Att_discipline, 66);
  EXPECT_FLOAT_EQ(hero.Att_karma, 66);
}

// Declining takes 8 points of happiness and does not mark the film as watched.
TEST_F(ChildhoodMovieTest, TurningFriendsDownCostsALittleAndWithoutAFilmThereIsNoInvitation) {
  DrawsByRange draws;  // some of your friends from school, who have invited you
  auto invitation = std::make_shared<PalimorScenarioOpportunityChildhoodMovie>();
  game.Open(invitation);
  EXPECT_EQ(
      game.ReadDialog().body,
      "Some of your friends from school have invited you to go see the hot new kids movie with them.\n\nWhat "
      "will you do?");
  Choose("I'd rather stay home");
  EXPECT_EQ(LastLogLine(),
            "I told some of my friends from school I wasn't interested in going to see Robo Pals with them.");
  EXPECT_FLOAT_EQ(hero.Att_happiness, 42);
  EXPECT_TRUE(life.WatchedMoviesArray.empty());
  EXPECT_FALSE(invitation->ScenarioIsEligibleForRandomPush());

  // A new invitation is tried after the film is taken away; with no film in the place it no longer
  // applies.
  Home().AvailableChildrensMovie = nullptr;
  EXPECT_FALSE(std::make_shared<PalimorScenarioOpportunityChildhoodMovie>()->ScenarioStillApplies());
}

}  // namespace
}  // namespace kestrum::test::leisure
