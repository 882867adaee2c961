// The lottery and social media: tickets against scripted draws, the odds by karma, the jackpot won or
// missed and drawn anew after a win; joining, posting for likes and followers, and deleting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimSocialMedia.h"
#include "scenarios/leisure/PalimorScenarioLottery.h"
#include "scenarios/leisure/PalimorScenarioSocialMedia.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::Names;
using health::Table;

// Plays the lottery and social media dialogs in a test game with scripted draws in place of
// chance, then checks the dialog, the life log and the life's fields. DrawsByRange answers by the
// range asked for, so a script must name the very range the scenario draws from. The jackpot takes
// a draw over (0, 3) for its size class and another for the amount. A script is set up before the
// lottery opens, because opening it already needs the jackpot. The social media tests turn on
// whether life.SocialMedia is null, which means no account.
class LotteryTest : public LeisureTest {
 protected:
  // This year's jackpot drawn as 10,000 + `extra`.
  static void JackpotOf(DrawsByRange& draws, int extra) { draws.Answer(0, 3, 0).Answer(0, 990000, extra); }
};

TEST_F(LotteryTest, TheDialogShowsTheTicketPriceAndThePlacesJackpotOfTheYear) {
  DrawsByRange draws;
  JackpotOf(draws, 5000);
  // A ticket costs $5 at a factor of 1, so 1.2 makes it $6.
  life.DeterministicCostAdjustmentPercent = 1.2f;
  game.Open(std::make_shared<PalimorScenarioLottery>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Leisure");
  EXPECT_EQ(view.header, "Lottery");
  EXPECT_EQ(view.body, "Buy a lottery ticket today!");
  EXPECT_EQ(view.table, (Table{{"Ticket Cost", "$6"}, {"Jackpot", "$15,000"}}));
  EXPECT_EQ(view.buttons, (Names{"Buy a ticket", "Buy 10 tickets"}));
  EXPECT_TRUE(view.dismissButtonShown);
  Dismiss();
  // The jackpot stays for the year.
  game.Open(std::make_shared<PalimorScenarioLottery>());
  EXPECT_EQ(game.ReadDialog().table[1].second, "$15,000");
}

// A ticket wins on a draw of 0 from (0, odds), so a smaller range is a better chance: 1 in 1,000
// at karma 99, 1 in 2,500 at 98, 1 in 5,000 at 80 and at 50. Buying ten stops drawing at the first
// win.
TEST_F(LotteryTest, EachTicketIsDrawnInTurnAgainstOddsThatGrowWithKarma) {
  const struct {
    float karma;
    const char* choice;
    int odds;
    // Counted from 0: 2 means the third ticket wins, so drawsMade is 3, and 9 means the tenth.
    int winningDraw;  // -1: none wins
    int drawsMade;
  } cases[] = {
      {99, "Buy a ticket", 1000, 0, 1},     {98, "Buy a ticket", 2500, 0, 1},
      {85, "Buy a ticket", 4000, -1, 1},    {80, "Buy a ticket", 5000, 0, 1},
      {50, "Buy 10 tickets", 5000, 2, 3},   {50, "Buy 10 tickets", 5000, 9, 10},
      {50, "Buy 10 tickets", 5000, -1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choice << " at karma " << c.karma);
    // A separate game per row keeps the balance and the year's jackpot of one row out of the next.
    TestGame fresh;
    PalimorLife& freshLife = fresh.NewLife(30, GENDER::_MALE, 1000);
    fixtures::Settle(freshLife);
    freshLife.DeterministicCostAdjustmentPercent = 1;
    fresh.Hero().Att_karma = c.karma;
    DrawsByRange draws;
    // A 1 loses, and it is the base answer for the tickets. The Answer below replaces it with the
    // winning 0 at a single position; the (0, 4) draw settles which title a miss gets.
    draws.Always(0, c.odds, 1).Always(0, 4, 0);
    if (c.winningDraw >= 0) draws.Answer(0, c.odds, 0, c.winningDraw);
    JackpotOf(draws, 0);
    fresh.Open(std::make_shared<PalimorScenarioLottery>());
    fresh.Choose(c.choice);
    fresh.Settle();
    EXPECT_EQ(draws.Count(0, c.odds), c.drawsMade);
    const bool ten = std::string(c.choice) == "Buy 10 tickets";
    EXPECT_EQ(fresh.ReadDialog().header, c.winningDraw >= 0 ? "Oh my god" : "Better luck next time");
    // The full price is due even when an early ticket wins: a win on the third of ten leaves 1000
    // - 50 + 10000 = 10950.
    EXPECT_FLOAT_EQ(freshLife.Finances->BankBalance,
                    1000 - (ten ? 50 : 5) + (c.winningDraw >= 0 ? 10000 : 0));
  }
}

TEST_F(LotteryTest, AWinPaysTheJackpotAndTheNextVisitThatYearShowsANewOne) {
  hero.Att_karma = 99;
  {
    // Limited to this block, so the first script is gone before the second one is created for the
    // next visit.
    DrawsByRange draws;
    JackpotOf(draws, 2345);
    game.Open(std::make_shared<PalimorScenarioLottery>());
    // The ticket's own draw is not scripted: the win relies on the default script answering it
    // with 0.
    Choose("Buy a ticket");
  }
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Oh my god");
  EXPECT_EQ(view.body, "You won the $12,345 lottery jackpot!");
  EXPECT_EQ(LastLogLine(), "I bought a lottery ticket.\nI won the $12,345 lottery jackpot!");
  EXPECT_FLOAT_EQ(Balance(), 1000 - 5 + 12345);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 100);
  TapAway();

  DrawsByRange draws;
  // A 1 picks the size class that starts at 1,000,000, and 500,000 on top makes $1,500,000. A
  // jackpot kept after the win would still read $12,345.
  draws.Answer(0, 3, 1).Answer(0, 9000000, 500000);
  game.Open(std::make_shared<PalimorScenarioLottery>());
  EXPECT_EQ(game.ReadDialog().table[1].second, "$1,500,000");
}

TEST_F(LotteryTest, AMissIsLoggedWithTheJackpotAndCostsTheTickets) {
  // Unscripted draws land at the top of their range, away from the winning 0, so the ten tickets
  // miss.
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  JackpotOf(draws, 0);
  draws.Always(0, 4, 2);
  game.Open(std::make_shared<PalimorScenarioLottery>());
  Choose("Buy 10 tickets");
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Jackpot...not!");
  EXPECT_EQ(view.body, "You did not win the lottery jackpot.");
  EXPECT_EQ(LastLogLine(), "I bought 10 lottery tickets.\nI didn't win the $10,000 lottery jackpot.");
  EXPECT_FLOAT_EQ(Balance(), 950);
}

// Both balances would meet the price if rounded to the nearest dollar, 49.99 to 50 and 4.50 to 5.
// The refusal shows that the cents are not rounded up in the hero's favour.
TEST_F(LotteryTest, TicketsNotAffordableInWholeDollarsAreNeitherPaidNorDrawn) {
  const struct {
    const char* choice;
    float balance;
    const char* forWhat;
  } cases[] = {{"Buy 10 tickets", 49.99f, "to buy the lottery tickets"},
               {"Buy a ticket", 4.5f, "to buy a lottery ticket"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    life.Finances->BankBalance = c.balance;
    DrawsByRange draws;
    game.Open(std::make_shared<PalimorScenarioLottery>());
    Choose(c.choice);
    // With position 0, rfind can match only at the start, so this checks how the body begins and
    // leaves the rest open.
    EXPECT_EQ(game.ReadDialog().body.rfind(std::string("You don't have enough money ") + c.forWhat + ".", 0),
              0u);
    // At karma 50 a ticket would have been drawn from (0, 5000).
    EXPECT_EQ(draws.Count(0, 5000), 0);
    EXPECT_FLOAT_EQ(Balance(), c.balance);
    TapAway();
  }
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(LotteryTest, AJackpotOfTensOfMillionsIsPaidAsTheFloatBalanceHoldsIt) {
  // The balance is a 32-bit float, as the save file keeps it: 99,999,999 is held as 100,000,000, and
  // the balance's cents are lost beside it. What is paid is what the dialog showed.
  hero.Att_karma = 99;
  life.Finances->BankBalance = 1000.75f;
  DrawsByRange draws;
  // The third size class starts at 10,000,000, so this makes 99,999,999.
  draws.Answer(0, 3, 2).Answer(0, 90000000, 89999999);
  game.Open(std::make_shared<PalimorScenarioLottery>());
  EXPECT_EQ(game.ReadDialog().table[1].second, "$100,000,000");
  Choose("Buy a ticket");
  EXPECT_EQ(game.ReadDialog().body, "You won the $100,000,000 lottery jackpot!");
  EXPECT_FLOAT_EQ(Balance(), 1000.75f - 5 + 100000000.0f);
  // Floats of this size are 8 apart, so 100,000,995.75 is held as 100,000,992. EXPECT_FLOAT_EQ
  // accepts four such steps, 32 dollars either way; this exact comparison pins the stored value.
  EXPECT_EQ(Balance(), 100000992.0f);
}

using SocialMediaTest = LeisureTest;

TEST_F(SocialMediaTest, WithoutAnAccountTheHeroIsAskedToJoinByAge) {
  // The wording changes between 25 and 26. Dismissing does not join, so the second round still
  // finds no account.
  const std::pair<int, const char*> cases[] = {
      {25, "Your friends are all joining social media.\n\nWill you join too?"},
      {26, "Your friends are all on social media.\n\nWill you join too?"}};
  for (const auto& [age, body] : cases) {
    SCOPED_TRACE(age);
    hero.Age = age;
    game.Open(std::make_shared<PalimorScenarioSocialMedia>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Social");
    EXPECT_EQ(view.header, "Social Media");
    EXPECT_EQ(view.body, body);
    EXPECT_TRUE(view.table.empty());
    EXPECT_EQ(view.buttons, Names{"Join social media"});
    EXPECT_TRUE(view.dismissButtonShown);
    Dismiss();
  }
}

TEST_F(SocialMediaTest, JoiningOpensAnEmptyAccountShownUnderTheHerosName) {
  DrawsByRange draws;
  draws.Answer(0, 4, 1);
  game.Open(std::make_shared<PalimorScenarioSocialMedia>());
  Choose("Join social media");
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Social butterfly");
  EXPECT_EQ(view.body, "You signed up for a social media account.");
  EXPECT_EQ(LastLogLine(), "I joined social media.");
  EXPECT_FLOAT_EQ(hero.Att_happiness, 58);
  ASSERT_NE(life.SocialMedia, nullptr);
  TapAway();

  // Changed on the account itself, to show that the dialog reads its counts from there when it
  // opens.
  life.SocialMedia->Followers = 2500;
  life.SocialMedia->DrunkPictures = 3;
  game.Open(std::make_shared<PalimorScenarioSocialMedia>());
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Sam Hale");
  EXPECT_EQ(
      view.table,
      (Table{
          {"Years on Social Media", "0"}, {"Posts", "0"}, {"Followers", "2,500"}, {"Drunk Pictures", "3"}}));
  EXPECT_EQ(view.buttons, (Names{"Post a status update", "Delete my account"}));
}

// Likes and growth are two draws from the same range, 2 * (followers / 20) in whole numbers: 1000
// followers give (0, 100). Happiness and karma rise from 50 to 66 with the first post and stay
// there for the second at the same age, while the post counts go on rising.
TEST_F(SocialMediaTest, APostGetsLikesByFollowersAndGainsOnlyOnceAYear) {
  life.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
  life.SocialMedia->Followers = 1000;
  const struct {
    int likes;
    int grown;  // the second draw, a third of which become followers
    const char* body;
    float happiness;
  } posts[] = {
      {1, 60, "You posted on social media.\n\nYour post got 1 like.", 66},
      {99, 0, "You posted on social media.\n\nYour post got 99 likes.", 66},
  };
  int followers = 1000;
  for (const auto& post : posts) {
    SCOPED_TRACE(post.likes);
    DrawsByRange draws;
    // The range follows the followers held before the post. The first round's 60 adds 60 / 3 = 20,
    // so the second round has 1020 / 20 = 51 and draws from (0, 102).
    draws.Answer(0, 2 * (followers / 20), post.likes).Answer(0, 2 * (followers / 20), post.grown, 1);
    game.Open(std::make_shared<PalimorScenarioSocialMedia>());
    Choose("Post a status update");
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "They love it");
    EXPECT_EQ(view.body, post.body);
    followers += post.grown / 3;
    EXPECT_EQ(life.SocialMedia->Followers, followers);
    EXPECT_FLOAT_EQ(hero.Att_happiness, post.happiness);
    EXPECT_FLOAT_EQ(hero.Att_karma, 66);
    TapAway();
  }
  EXPECT_EQ(LastLogLine(), "I posted on social media. My post got 99 likes.");
  EXPECT_EQ(life.SocialMedia->Posts, 2);
  EXPECT_EQ(life.NumSocialMediaPosts, 2);
  EXPECT_EQ(life.AgeAtLastSocialMediaPost, 30);
}

// In whole numbers 19 / 20 is 0, so the range is empty and even a script that answers at the top
// yields 0 likes. The post itself still counts.
TEST_F(SocialMediaTest, FewerThanTwentyFollowersGetNoLikesAndNoNewFollowers) {
  life.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
  life.SocialMedia->Followers = 19;
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  game.Open(std::make_shared<PalimorScenarioSocialMedia>());
  Choose("Post a status update");
  EXPECT_EQ(game.ReadDialog().body, "You posted on social media.\n\nYour post got 0 likes.");
  EXPECT_EQ(life.SocialMedia->Followers, 19);
  EXPECT_EQ(life.SocialMedia->Posts, 1);
}

// The rows cover singular and plural for years, posts and followers, with 0 taking the plural.
TEST_F(SocialMediaTest, DeletingTellsTheAccountsCountsAndForgetsThemButNotThePostsOfTheLife) {
  const struct {
    int years;
    int posts;
    int followers;
    const char* line;
  } cases[] = {
      {1, 12, 2500,
       "I deleted my social media account after 1 year. I made 12 posts and had 2,500 followers."},
      {3, 1, 1, "I deleted my social media account after 3 years. I made 1 post and had 1 follower."},
      {0, 0, 0, "I deleted my social media account after 0 years. I made 0 posts and had 0 followers."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Deleting sets the account to null, so each round needs a new one.
    life.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
    life.SocialMedia->YearsOnSocialMedia = c.years;
    life.SocialMedia->Posts = c.posts;
    life.SocialMedia->Followers = c.followers;
    // This count belongs to the life, not the account, and differs from the account's Posts so
    // that a mix-up would show.
    life.NumSocialMediaPosts = 40;
    game.Open(std::make_shared<PalimorScenarioSocialMedia>());
    game.Choose("Delete my account");
    EXPECT_EQ(game.OpenAlertTexts().at(1), "Are you sure you want to delete your social media account?");
    game.ConfirmYes();
    game.Settle();
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Social Media");
    EXPECT_EQ(LastLogLine(), c.line);
    EXPECT_EQ(life.SocialMedia, nullptr);
    EXPECT_EQ(life.NumSocialMediaPosts, 40);
    TapAway();
  }
}

}  // namespace
}  // namespace kestrum::test::leisure
