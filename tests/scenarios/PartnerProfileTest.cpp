// The partner profile: the facts and bars, the actions of dating, engagement and marriage with their
// confirmations, what each action does, and a profile opened for someone who is no longer the partner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioProfileLover.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/LoveFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Drives the partner profile through the test game. A test sets up a life and a partner with the
// love fixtures, opens a profile on that partner and presses its buttons, mostly by caption. The
// outcome is then read back from the dialog on screen, the hero's log and the partner object,
// which the test still holds by shared pointer. Tests with a table of cases call Life again for
// each row, while tests that open several profiles in one life close and settle the shown dialog
// before opening the next.
class PartnerProfileTest : public ::testing::Test {
 protected:
  // The default age of 30 is relied on further down: the test of time together expects to find it
  // recorded on the wife. Change it and that check has to change too.
  PalimorLife& Life(int heroGender = GENDER::_MALE, int heroAge = 30) {
    return LoveLife(game, heroGender, heroAge);
  }

  // The returned pointer gives access to the scenario's own data, such as BarGraphArray, which the
  // first test reads beside the dialog. Tests that need just the dialog ignore it.
  std::shared_ptr<PalimorScenarioProfileLover> Open(const std::shared_ptr<PalimorSimLover>& partner) {
    auto profile = std::make_shared<PalimorScenarioProfileLover>(partner);
    game.Open(profile);
    return profile;
  }

  // GoogleTest builds a new fixture for each TEST_F, so tests share no game, but the rounds of a
  // loop inside one test do.
  TestGame game;
};

// The five bar values all differ, so a bar fed from the wrong attribute fails its check.
TEST_F(PartnerProfileTest, TheFactsAndBarsOfThePartner) {
  PalimorLife& life = Life();
  auto wife = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  wife->RelationshipAge = 6;
  // The fraction is there on purpose: 62.9 has to show as 62 and the 71.5 below as 71. Percentages
  // are cut, not rounded, as rounding would give 63 and 72.
  wife->RelationshipStrength = 62.9f;
  wife->Att_appearance = 71.5f;
  wife->Att_intelligence = 40;
  wife->Att_money = 15;
  wife->Att_craziness = 80;
  wife->CareerString = "Baker";
  wife->Pregnant = PREGNANT::_FROM_RELATIONSHIP;
  auto profile = Open(wife);

  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Wife");
  EXPECT_EQ(view.header, "Anna Smith");
  EXPECT_EQ(view.iconIndex, PalimorEmojiHub::EmojiForPerson(*wife));
  EXPECT_TRUE(view.dismissButtonShown);
  // Rows are compared in order as well as content. The age of 28 is not set in this test, so it is
  // the one the partner has from LovePartner.
  EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Relationship", "Wife"},
                                                                          {"Age", "28"},
                                                                          {"Years Together", "6"},
                                                                          {"Pregnant", "Yes"},
                                                                          {"Career", "Baker"}}));
  // An assertion rather than an expectation, because the loop below indexes up to element 4 and
  // must not run on a shorter array.
  ASSERT_EQ(profile->BarGraphArray.size(), 5u);
  const std::vector<std::pair<std::string, int>> bars = {
      {"Relationship", 62}, {"Looks", 71}, {"Smarts", 40}, {"Money", 15}, {"Craziness", 80}};
  for (size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(bars[i].first);
    EXPECT_EQ(profile->BarGraphArray[i].Label, bars[i].first);
    EXPECT_EQ(profile->BarGraphArray[i].Percentage, bars[i].second);
    // Only craziness is bad when high.
    EXPECT_EQ(profile->BarGraphArray[i].InverseColor, i == 4);
  }

  // The pregnancy ends on the same partner object, and a second profile is opened on her to see
  // the table built again: the five rows above become four.
  wife->Pregnant = PREGNANT::_NO;
  game.PressDismissButton();
  game.Settle();
  Open(wife);
  EXPECT_EQ(game.ReadDialog().table.size(), 4u);  // no "Pregnant" row
}

// Captions follow the partner's gender, not the hero's. The engaged row gives the default male
// hero a man who is still called Anna, since the fixture supplies the name and the row needs just
// "him" and "fiance" to be right.
TEST_F(PartnerProfileTest, TheActionsOfEachStateAndTheConfirmationOfTheFirst) {
  const struct {
    int status;
    int gender;
    std::vector<std::string> buttons;
    // Null marks the states that offer no buttons. For them there is nothing to press, so the
    // confirmation part is skipped.
    const char* confirmation;
  } cases[] = {
      {LOVER_RELATIONSHIP_STATUS::_DATING,
       GENDER::_FEMALE,
       {"Break up with her", "Propose marriage", "Have a baby with her", "Spend time with her"},
       "Are you sure you want to break up with your girlfriend, Anna?"},
      {LOVER_RELATIONSHIP_STATUS::_ENGAGED,
       GENDER::_MALE,
       {"Break up with him", "Call off our engagement", "Plan our wedding", "Have a baby with him"},
       "Are you sure you want to break up with your fiance, Anna?"},
      {LOVER_RELATIONSHIP_STATUS::_MARRIED,
       GENDER::_FEMALE,
       {"Divorce her", "Renew our wedding vows", "Have a baby with her", "Spend time with her"},
       "Are you sure you want to divorce your wife, Anna?"},
      {LOVER_RELATIONSHIP_STATUS::_NONE, GENDER::_FEMALE, {}, nullptr},
      {LOVER_RELATIONSHIP_STATUS::_DIVORCED, GENDER::_FEMALE, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    PalimorLife& life = Life();
    auto partner = LovePartner(life, c.gender, c.status);
    Open(partner);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_TRUE(view.dismissButtonShown);
    if (c.confirmation) {
      // Pressed by position, counted from one, because the first caption differs from row to row:
      // a break-up for the unmarried, a divorce for the married.
      game.Choose(1);
      const std::vector<std::string> alert = game.OpenAlertTexts();
      // Asserted because the question is read from index 1 on the next line.
      ASSERT_EQ(alert.size(), 4u);
      EXPECT_EQ(alert[1], c.confirmation);
      game.ConfirmCancel();
      game.Settle();
      // Cancelled: the relationship is as it was.
      EXPECT_EQ(life.Lover, partner);
      EXPECT_EQ(partner->RelationshipStatus, c.status);
    }
    // Cancelling the question leaves the profile itself open, so all rows end by closing it here.
    // Closing must not end the relationship either, not even for a partner whose status is already
    // _NONE or _DIVORCED.
    game.PressDismissButton();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(life.Lover, partner);
  }
}

TEST_F(PartnerProfileTest, BreakingUpMovesHerToTheFormerPartnersOnce) {
  PalimorLife& life = Life();
  auto girlfriend = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
  Open(girlfriend);
  // The press only raises the question. The break-up happens on the yes, and the game has to
  // settle before its card can be read.
  game.Choose("Break up with her");
  game.ConfirmYes();
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "See ya");
  EXPECT_EQ(card.body, "You broke up with your girlfriend, Anna.");
  EXPECT_EQ(LastLine(game), "I broke up with Anna Smith.");
  EXPECT_EQ(life.Lover, nullptr);
  // A girlfriend goes back to _NONE. The divorce test below expects _DIVORCED for a wife, so the
  // two endings stay distinguishable among the former partners.
  EXPECT_EQ(girlfriend->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_NONE);
  const auto& former = life.Past->ExLoverArray;
  // The count compares shared pointers, so this very object must be in the list. Together with the
  // size of 1 it rules out both a second entry for her and a stray one.
  EXPECT_EQ(std::count(former.begin(), former.end(), girlfriend), 1);
  EXPECT_EQ(former.size(), 1u);
}

TEST_F(PartnerProfileTest, ADivorceShowsTheSettlementForThisPartnerNext) {
  PalimorLife& life = Life();
  auto wife = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  wife->MarriageYears = 1;  // nothing to share out
  Open(wife);
  // Taken after the profile is open, so the profile's own entry is not counted and the list below
  // holds just what the divorce brings up.
  const size_t shown = life.ScenarioLogArray.size();
  game.Choose("Divorce her");
  game.ConfirmYes();
  game.Settle();
  // The whole list of lines is compared, so a second line about the same divorce would fail.
  EXPECT_EQ(WrittenLines(game), std::vector<std::string>{"I divorced Anna Smith."});
  EXPECT_EQ(ShownSince(life, shown), std::vector<std::string>{"PalimorScenarioDivorceSettlement"});
  EXPECT_EQ(wife->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
  // Asserted because back() on an empty vector is undefined behaviour.
  ASSERT_FALSE(life.Past->ExLoverArray.empty());
  EXPECT_EQ(life.Past->ExLoverArray.back(), wife);
  EXPECT_EQ(life.Lover, nullptr);
}

TEST_F(PartnerProfileTest, AProposalIsAnsweredAlikeWithinAYear) {
  const struct {
    float bankBalance;  // a quarter of a million and more wins a yes
    float strength;
    const char* title;
    const char* body;
    const char* line;
    int status;
    // The yes takes the strength from 50 to 100. The no costs 16 points, from 40 to 24.
    float strengthAfter;
  } cases[] = {
      {300000, 50, "She said yes", "Your girlfriend, Anna, accepted your marriage proposal!",
       "I proposed to Anna and she accepted!", LOVER_RELATIONSHIP_STATUS::_ENGAGED, 100},
      {0, 40, "Ouch", "Your girlfriend, Anna, rejected your marriage proposal!",
       "I proposed to Anna but she rejected me!", LOVER_RELATIONSHIP_STATUS::_DATING, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    PalimorLife& life = Life();
    life.Finances->BankBalance = c.bankBalance;
    auto girlfriend = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
    girlfriend->RelationshipStrength = c.strength;
    Open(girlfriend);
    Press(game, "Propose marriage");
    EXPECT_EQ(game.ReadDialog().header, c.title);
    EXPECT_EQ(game.ReadDialog().body, c.body);
    EXPECT_EQ(LastLine(game), c.line);
    EXPECT_EQ(girlfriend->RelationshipStatus, c.status);
    EXPECT_FLOAT_EQ(girlfriend->RelationshipStrength, c.strengthAfter);
    // Puts the answer card away, so that the second profile below is not opened on top of it.
    game.TapBeside();
    game.Settle();
    // Only the refused girlfriend is still _DATING and can be asked again. Nothing between the two
    // proposals ages the hero or her, which keeps both in one year.
    if (c.status == LOVER_RELATIONSHIP_STATUS::_DATING) {
      // Asked again the same year, with the money that would win a yes now: the same no.
      life.Finances->BankBalance = 300000;
      Open(girlfriend);
      Press(game, "Propose marriage");
      EXPECT_EQ(game.ReadDialog().header, "Ouch");
    }
  }
}

// The rows run from the obstacles to success: an existing pregnancy, a couple that cannot
// conceive, an unwilling partner, bad luck, then a conception on either side. Each row clears the
// obstacles of the rows before it, so one cause alone explains its result.
TEST_F(PartnerProfileTest, ABabyByWhoIsPregnantAndWhatThePartnerWants) {
  const struct {
    const char* what;
    int heroGender;
    // Raw values of the pregnancy field. The rows use 1 for the partner and 2 for the hero, and
    // either counts as already pregnant.
    int heroPregnant;
    int partnerGender;
    int partnerPregnant;
    float strength;     // a spouse agrees above a draw of 0..49, here 0
    float fertility;    // the mother's: 100 conceives, 0 does not
    const char* title;  // nullptr: the pregnancy shows next
    const char* body;
    const char* line;
    // Only the failed try costs the hero happiness, 50 down to 46, and it leaves the strength
    // alone.
    float happiness, strengthAfter;
  } cases[] = {
      {"the partner is pregnant", GENDER::_MALE, 0, GENDER::_FEMALE, 1, 50, 100, "Duh",
       "Your wife, Anna, is already pregnant!", "", 50, 50},
      {"the hero is pregnant", GENDER::_FEMALE, 2, GENDER::_MALE, 0, 50, 100, "Duh",
       "You are already pregnant!", "", 50, 50},
      {"a couple of one gender", GENDER::_FEMALE, 0, GENDER::_FEMALE, 0, 50, 100, "Wtf",
       "You and your wife, Anna, are unable to have a baby.", "", 50, 50},
      {"the partner does not want one", GENDER::_MALE, 0, GENDER::_FEMALE, 0, 0, 100, "Not with you",
       "Your wife, Anna, does not want to have a baby with you.",
       "Anna does not want to have a baby with me.", 50, 0},
      {"trying without luck", GENDER::_MALE, 0, GENDER::_FEMALE, 0, 50, 0, "Bad luck",
       "You and your wife, Anna, tried to have a baby but failed to get pregnant.",
       "Anna and I tried to have a baby but failed to get pregnant.", 46, 50},
      {"the partner conceives", GENDER::_MALE, 0, GENDER::_FEMALE, 0, 50, 100, nullptr, nullptr, "", 50, 50},
      {"the hero conceives", GENDER::_FEMALE, 0, GENDER::_MALE, 0, 50, 100, nullptr, nullptr, "", 50, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With no answers scripted the draw for the partner's consent is 0. A strength of 50 is above
    // it and agrees; a strength of 0 merely equals it and refuses.
    DrawsByRange draws;
    PalimorLife& life = Life(c.heroGender);
    life.Hero->Pregnant = c.heroPregnant;
    auto partner = LovePartner(life, c.partnerGender, LOVER_RELATIONSHIP_STATUS::_MARRIED);
    partner->Pregnant = c.partnerPregnant;
    partner->RelationshipStrength = c.strength;
    // The cast gives both arms of the conditional one type, so mother refers to the real hero or
    // partner and not to a copy. The fertility set here and the pregnancy checked at the end
    // therefore belong to the same person.
    PalimorSimPerson& mother =
        c.heroGender == GENDER::_FEMALE ? static_cast<PalimorSimPerson&>(*life.Hero) : *partner;
    mother.Att_fertility = c.fertility;
    Open(partner);
    const size_t shown = life.ScenarioLogArray.size();
    Press(game, c.heroGender == c.partnerGender || c.partnerGender == GENDER::_FEMALE
                    ? "Have a baby with her"
                    : "Have a baby with him");
    if (c.title) {
      EXPECT_EQ(game.ReadDialog().header, c.title);
      EXPECT_EQ(game.ReadDialog().body, c.body);
    } else {
      EXPECT_EQ(ShownSince(life, shown), std::vector<std::string>{"PalimorScenarioPregnancy"});
      EXPECT_EQ(mother.Pregnant, PREGNANT::_FROM_RELATIONSHIP);
    }
    EXPECT_EQ(LastLine(game), c.line);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(partner->RelationshipStrength, c.strengthAfter);
  }
}

TEST_F(PartnerProfileTest, CallingOffTheEngagementGoesBackToDating) {
  DrawsByRange draws;
  // Fixes the draw from 0 to 3 at 2, so that the outcome, with the header expected below, is the
  // same on each run.
  draws.Answer(0, 4, 2);
  PalimorLife& life = Life();
  auto fiancee = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  Open(fiancee);
  Press(game, "Call off our engagement");
  EXPECT_EQ(game.ReadDialog().header, "Just not sure anymore");
  EXPECT_EQ(game.ReadDialog().body, "You called off your engagement with your fiancee, Anna.");
  EXPECT_EQ(LastLine(game), "I called off my engagement with Anna Smith.");
  EXPECT_EQ(fiancee->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DATING);
  // The strength drops to 0, yet she remains life.Lover: calling off an engagement is a step back
  // and not a break-up, so she does not join the former partners.
  EXPECT_FLOAT_EQ(fiancee->RelationshipStrength, 0);
  EXPECT_FLOAT_EQ(life.Hero->Att_karma, 42);
  EXPECT_EQ(life.Lover, fiancee);
}

// The ages sit on both sides of the limit: 17 is refused for either of the two and 18 is enough
// for both.
TEST_F(PartnerProfileTest, TheWeddingIsPlannedOnlyByTwoAdults) {
  const struct {
    int heroAge;
    int partnerAge;
    const char* title;  // nullptr: the wedding plan shows next
    const char* body;
  } cases[] = {
      {17, 18, "Eager beaver", "You are not old enough to get married."},
      {18, 17, "Cradle robber", "Your fiance, Tom, is not old enough to get married."},
      {18, 18, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    // Packs both ages into one number for the failure message: 17 and 18 give 1718, 18 and 17 give
    // 1817.
    SCOPED_TRACE(c.heroAge * 100 + c.partnerAge);
    PalimorLife& life = Life(GENDER::_FEMALE, c.heroAge);
    auto fiance = LovePartner(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED, "Tom");
    // Set before the profile opens, since LovePartner is not given an age.
    fiance->Age = c.partnerAge;
    Open(fiance);
    const size_t shown = life.ScenarioLogArray.size();
    Press(game, "Plan our wedding");
    if (c.title) {
      EXPECT_EQ(game.ReadDialog().header, c.title);
      EXPECT_EQ(game.ReadDialog().body, c.body);
    } else {
      EXPECT_EQ(ShownSince(life, shown), std::vector<std::string>{"PalimorScenarioWeddingPlanning"});
    }
    // Holds for all three rows. Pressing the button at most opens the planning, so nothing is
    // logged yet and the couple is still engaged.
    EXPECT_TRUE(game.LogHistory().empty());
    EXPECT_EQ(fiance->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  }
}

TEST_F(PartnerProfileTest, RenewingTheVowsAfterTenYearsOfMarriage) {
  // The two sides of the limit: 10 years is enough, 9 is one short.
  for (const int years : {10, 9}) {
    SCOPED_TRACE(years);
    PalimorLife& life = Life();
    auto wife = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
    wife->MarriageYears = years;
    Open(wife);
    Press(game, "Renew our wedding vows");
    const DialogView card = game.ReadDialog();
    // Both rounds start from the same fixture, so the strength tells the answers apart: 80 after
    // the renewal, 42 after the refusal. The refusal also leaves no line in the log.
    if (years == 10) {
      EXPECT_EQ(card.header, "Just like the first time");
      EXPECT_EQ(card.body, "You and your wife, Anna, renewed your wedding vows.");
      EXPECT_EQ(LastLine(game), "I renewed my wedding vows with Anna.");
      EXPECT_FLOAT_EQ(wife->RelationshipStrength, 80);
    } else {
      EXPECT_EQ(card.header, "Bad memories");
      EXPECT_EQ(card.body, "Your wife, Anna, does not want to renew your wedding vows.");
      EXPECT_TRUE(game.LogHistory().empty());
      EXPECT_FLOAT_EQ(wife->RelationshipStrength, 42);
    }
  }
}

TEST_F(PartnerProfileTest, TimeTogetherCountsOnceAYearButIsToldEachTime) {
  DrawsByRange draws;
  draws.Answer(0, 3, 1).Answer(0, 3, 2, 1);
  // One life and one wife serve both rounds, unlike in most tests here, because the second outing
  // has to fall in the same year as the first.
  PalimorLife& life = Life();
  auto wife = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  for (const char* title : {"Always a good time", "Fun date"}) {
    SCOPED_TRACE(title);
    Open(wife);
    Press(game, "Spend time with her");
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, title);
    // The pastime is not fixed by the test. It is cut out of the card's sentence, and the log has
    // to name the same one.
    const std::string pastime = TextBetween(card.body, "You took your wife, Anna, ", ".");
    EXPECT_EQ(LastLine(game), "I took Anna " + pastime + ".");
    // The same three numbers are expected in both rounds. If the second outing counted as well,
    // they would have moved again.
    EXPECT_FLOAT_EQ(wife->RelationshipStrength, 58);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 54);
    EXPECT_FLOAT_EQ(life.Hero->Att_karma, 54);
    // The year is remembered as the hero's age, here the 30 that Life gives by default.
    EXPECT_EQ(wife->HeroAgeAtLastSpendTime, 30);
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(PartnerProfileTest, AProfileOfSomeoneNoLongerThePartnerOnlyShowsTheFacts) {
  PalimorLife& life = Life();
  auto former = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
  // The relationships panel still shows her row, but the hero is now with someone else.
  auto current = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, "Mia");
  // Built by hand instead of with Open, so that ScenarioStillApplies can be asked before anything
  // shows. ShowFromDerived then brings the dialog up although the answer was no.
  auto profile = std::make_shared<PalimorScenarioProfileLover>(former);
  EXPECT_FALSE(profile->ScenarioStillApplies());
  profile->ShowFromDerived();
  game.Settle();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Anna Smith");
  // The word comes from her own status, which is still _DATING, and not from who life.Lover is
  // now.
  EXPECT_EQ(view.table.front(), (std::pair<std::string, std::string>{"Relationship", "Girlfriend"}));
  EXPECT_EQ(view.bars.size(), 5u);
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  // Closing the old profile must not touch the present marriage or write to the log.
  EXPECT_EQ(life.Lover, current);
  EXPECT_EQ(current->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  EXPECT_TRUE(game.LogHistory().empty());
}

}  // namespace
}  // namespace kestrum::test
