// The social-media account: the starting crowd by the hero's age, yearly growth (none in prison), the
// fans of a famous career by salary, drunk pictures after a club visit, likes and posts.
#include <gtest/gtest.h>

#include <memory>

#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimSocialMedia.h"
#include "tests/model/DrawsByRange.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// The accounts are never handed the hero. They read age and occupation from the hero the fixture
// shares, so a test must set those before it calls the account.
class SocialMediaTest : public ModelTest {
 protected:
  // The hero works a job of this salary in a career whose fans follow it, or not.
  void Employ(int salary, bool fans) {
    auto career = Career(fans ? "Pop Star" : "Clerk", 1, salary, salary);
    career->SocialMediaFans = fans;
    hero->Occupation = Employment(Job(career), 0);
  }

  // Zero years stands for someone who hasn't joined yet, so the next yearly step gives the
  // starting crowd. Any higher count leads to the ordinary yearly growth.
  static PalimorSimSocialMedia Account(int years, int followers) {
    PalimorSimSocialMedia account(false);
    account.YearsOnSocialMedia = years;
    account.Followers = followers;
    return account;
  }
};

TEST_F(SocialMediaTest, TheFirstYearSetsTheStartingFollowersByTheHerosAge) {
  struct Case {
    int age, base;
  };
  // Ages come in pairs on both sides of each band's edge, such as 24 and 25, so a limit moved by
  // one year fails.
  const Case cases[] = {{15, 100}, {24, 100}, {25, 75}, {34, 75}, {35, 30},
                        {44, 30},  {45, 20},  {54, 20}, {55, 10}, {90, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    hero->Age = c.age;
    // Both ends of the draw are tried, which pins the spread as well as the base: at 15 the crowd
    // is 95 at the lowest draw and 105 at the highest.
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      DrawsByRange draws(others);
      auto account = Account(0, 0);
      account.IncrementYearsOnSocialMedia();
      EXPECT_EQ(account.Followers, c.base + (others == DrawsByRange::Others::AtTop ? 5 : -5));
      EXPECT_EQ(account.YearsOnSocialMedia, 1);
    }
  }
}

TEST_F(SocialMediaTest, LaterYearsAddFollowersByAgeExceptInPrison) {
  struct Case {
    int age, base;
  };
  const Case cases[] = {{24, 25}, {25, 15}, {34, 15}, {35, 7}, {44, 7}, {45, 5}, {54, 5}, {55, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    hero->Age = c.age;
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      DrawsByRange draws(others);
      auto account = Account(3, 1000);
      account.IncrementYearsOnSocialMedia();
      // The spread is 2 either way. At 24 the count ends between 1023 and 1027, and at 55 the
      // lowest draw cancels the base of 2 and leaves 1000.
      EXPECT_EQ(account.Followers, 1000 + c.base + (others == DrawsByRange::Others::AtTop ? 2 : -2));
      EXPECT_EQ(account.YearsOnSocialMedia, 4);
    }
  }
}

TEST_F(SocialMediaTest, APrisonerGainsNoFollowersButStillGetsAStartingCrowd) {
  hero->Occupation = std::make_shared<PalimorSimOccupationPrisoner>();
  // With draws at the top, growth wrongly given to a prisoner would show up in the count. The year
  // itself is still counted.
  DrawsByRange draws(DrawsByRange::Others::AtTop);
  auto account = Account(2, 500);
  account.IncrementYearsOnSocialMedia();
  EXPECT_EQ(account.Followers, 500);
  EXPECT_EQ(account.YearsOnSocialMedia, 3);

  hero->Age = 30;
  auto joined = Account(0, 0);
  joined.IncrementYearsOnSocialMedia();
  // The hero is still a prisoner here. Age 30 gives a base of 75, and the top draw adds 5.
  EXPECT_EQ(joined.Followers, 80);
}

TEST_F(SocialMediaTest, AFanCareerAddsFollowersBySalaryBand) {
  struct Case {
    int salary;
    bool fans;
    int lowest, highest;  // added on top of the yearly growth
  };
  // The salary limits are exclusive: 3000001 reaches the top band and 3000000 falls into the one
  // below. From 1000000 down nothing is drawn and a hundredth of the salary is added, rounded
  // down, so 45678 gives 456.
  const Case cases[] = {
      {3000001, true, 75000, 124999}, {3000000, true, 25000, 34999}, {2000001, true, 25000, 34999},
      {2000000, true, 10000, 14999},  {1000001, true, 10000, 14999}, {1000000, true, 10000, 10000},
      {45678, true, 456, 456},        {3000001, false, 0, 0},
  };
  hero->Age = 40;  // yearly growth 7 plus -2..2
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.salary << (c.fans ? " with fans" : ""));
    Employ(c.salary, c.fans);
    for (const auto others : {DrawsByRange::Others::AtMinimum, DrawsByRange::Others::AtTop}) {
      const bool top = others == DrawsByRange::Others::AtTop;
      DrawsByRange draws(others);
      auto account = Account(1, 100);
      account.IncrementYearsOnSocialMedia();
      // For 3000001 with fans the count ends at 100 + 5 + 75000 = 75105 at the lowest draws and at
      // 100 + 9 + 124999 = 125108 at the highest.
      EXPECT_EQ(account.Followers, 100 + (top ? 9 : 5) + (top ? c.highest : c.lowest));
    }
  }
}

TEST_F(SocialMediaTest, AClubVisitMayPutDrunkPicturesOnlineByTheFollowers) {
  struct Case {
    const char* what;
    int followers;
    bool fans;
    int appear, amount;  // the one-in-three draw and the draw of the pictures
    int pictures, followersAfter;
  };
  // An appear draw of 0 puts pictures online, and any amount is then ignored for the row that
  // draws 1. Under a thousand followers an amount of 0 means one picture and other amounts none;
  // from a thousand up the amount is the number of pictures.
  const Case cases[] = {
      {"none this time", 999, false, 1, 0, 0, 999},
      {"a small crowd, one in five", 999, false, 0, 0, 1, 999},
      {"a small crowd, four in five", 999, false, 0, 1, 0, 999},
      {"a thousand followers", 1000, false, 0, 2, 2, 1000},
      {"ten thousand", 10000, false, 0, 4, 4, 10000},
      {"fifty thousand", 50000, false, 0, 9, 9, 50000},
      {"fans first grow the crowd by a twentieth", 980, true, 0, 2, 2, 1029},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The job stays on the hero for the rows that follow, so the row with fans has to come last.
    if (c.fans) Employ(50000, true);
    DrawsByRange draws;
    // The pictures' draw by the crowd after the fans: 0..4 (one in five), 0..2, 0..4 or 0..9.
    const int after = c.followersAfter;
    // The crowd after the fans decides the range: 980 grows by 49 to 1029, which moves the draw
    // from five outcomes to three.
    const int pictureDraw = after < 1000 ? 5 : (after < 10000 ? 3 : (after < 50000 ? 5 : 10));
    // From 1000 to 9999 followers both draws have the range 0 to 2, so the last argument 1 assigns
    // the amount to the second of them. In the other bands the ranges differ and 0 is enough.
    draws.Answer(0, 3, c.appear).Answer(0, pictureDraw, c.amount, pictureDraw == 3 ? 1 : 0);
    auto account = Account(1, c.followers);
    account.VisitedClub();
    EXPECT_EQ(account.DrunkPictures, c.pictures);
    EXPECT_EQ(account.Followers, c.followersAfter);
  }
}

TEST_F(SocialMediaTest, LikesAreUpToTwiceATwentiethOfTheFollowersAndAPostAddsAThird) {
  struct Case {
    int followers;
    int mostLikes;  // at the highest draw
    int added;      // followers a post adds at the highest draw
  };
  // Divisions round down. 60 followers have a twentieth of 3, so likes run from 0 to 5, and a
  // third of 5 adds 1 follower. Below 20 the twentieth is 0, which must give no likes.
  const Case cases[] = {{0, 0, 0}, {19, 0, 0}, {20, 1, 0}, {60, 5, 1}, {600, 59, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.followers);
    DrawsByRange draws(DrawsByRange::Others::AtTop);  // the likes of the post are drawn afresh
    auto account = Account(1, c.followers);
    // Asking for the likes must leave the account as it is, since the followers checked below grow
    // by the post alone.
    EXPECT_EQ(account.GetLikesForProspectivePost(), c.mostLikes);
    account.MakePost();
    EXPECT_EQ(account.Posts, 1);
    EXPECT_EQ(account.Followers, c.followers + c.added);
  }
}

}  // namespace
