// The one-night stand (the offer by the hero's faithfulness, what hooking up brings: a pregnancy, a
// disease and its notice, the partner's argument, a disease passed on, the obituary) and the
// threesome once a year (the partner's answer, the enjoyment by sexuality, a partner who leaves).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimGenericPerson.h"
#include "scenarios/family/PalimorScenarioLoveHookup.h"
#include "scenarios/family/PalimorScenarioLoveThreesome.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/LoveFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// The next draw of that range answered with `answer`, whatever was drawn from it before.
void Next(DrawsByRange& draws, int min, int max, int answer, int later = 0) {
  // The last argument is a position among the draws of this range, counted from the start. With 3
  // draws already made, a later of 0 sets position 3, the next one, and a later of 1 sets position
  // 4.
  draws.Answer(min, max, answer, draws.Count(min, max) + later);
}

class HookupTest : public ::testing::Test {
 protected:
  // Gives a life in which a hookup brings neither disease nor pregnancy, so a test turns on just
  // the outcome it needs. The chance of a disease follows 100 minus karma: 100 leaves 0, and no
  // draw of 0..499 lies below that.
  PalimorLife& Life(int heroGender = GENDER::_MALE) {
    PalimorLife& life = LoveLife(game, heroGender);
    life.Hero->Att_karma = 100;  // catches nothing
    life.Hero->Att_fertility = 0;
    return life;
  }

  // The queued flag stands for an offer that comes up by itself and not by the player's choice. It
  // must be set before the scenario opens, as it changes the text and removes the dismiss button.
  std::shared_ptr<PalimorScenarioLoveHookup> Open(bool queued = false) {
    auto hookup = std::make_shared<PalimorScenarioLoveHookup>();
    hookup->PushScenario = queued;
    game.Open(hookup);
    return hookup;
  }

  // Opens the offer, then hooks up with the draws of the outcome set by `answers`.
  std::shared_ptr<PalimorScenarioLoveHookup> HookUp(
      DrawsByRange& draws, const std::function<void(DrawsByRange&)>& answers = nullptr) {
    // The answers are set after the offer is open because Next counts from the draws made so far.
    // Set earlier, they could be used up by draws made while opening.
    auto hookup = Open();
    if (answers) answers(draws);
    // Choice 1 is the hookup, the first of the two buttons; the refusal comes second.
    game.Choose(1);
    game.Settle();
    return hookup;
  }

  std::vector<std::string> Lines() { return WrittenLines(game); }

  TestGame game;
};

TEST_F(HookupTest, TheOfferAndTheRefusalByTheHerosFaithfulness) {
  // Status 1 is dating, 2 engaged and 3 married. The opening names the partner's role, girlfriend
  // or boyfriend, while the refusal names the hero's own, so the two nouns differ in gender within
  // a row.
  const struct {
    int heroGender;
    int status;  // 0: no partner
    const char* opening;
    const char* refusal;
  } cases[] = {
      {GENDER::_MALE, 0, "You have an opportunity", "No, I'm not into that"},
      {GENDER::_MALE, 1, "Even though you have a girlfriend, you have an opportunity",
       "No, I'm a faithful boyfriend"},
      {GENDER::_FEMALE, 1, "Even though you have a boyfriend, you have an opportunity",
       "No, I'm a faithful girlfriend"},
      {GENDER::_MALE, 2, "Even though you are engaged to Mia Lee, you have an opportunity",
       "No, I'm a faithful fiance"},
      {GENDER::_FEMALE, 2, "Even though you are engaged to Mia Lee, you have an opportunity",
       "No, I'm a faithful fiancee"},
      {GENDER::_MALE, 3, "Even though you are married to Mia Lee, you have an opportunity",
       "No, I'm a faithful husband"},
      {GENDER::_FEMALE, 3, "Even though you are married to Mia Lee, you have an opportunity",
       "No, I'm a faithful wife"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heroGender << " " << c.status);
    DrawsByRange draws;  // opened by the player, the plain offer two times in three
    PalimorLife& life = Life(c.heroGender);
    const int partnerGender = c.heroGender == GENDER::_MALE ? GENDER::_FEMALE : GENDER::_MALE;
    // Mia Lee is used for male partners too; the name appears in the text from the engagement on,
    // while a dating partner is just a girlfriend or boyfriend.
    if (c.status) LovePartner(life, partnerGender, c.status, "Mia", "Lee");
    Open();
    const DialogView view = game.ReadDialog();
    const std::string candidate = c.heroGender == GENDER::_MALE ? "Anna Smith" : "Tom Smith";
    EXPECT_EQ(view.caption, "Hookup");
    EXPECT_EQ(view.header, candidate);
    EXPECT_EQ(view.body, std::string(c.opening) + " to have a one night stand with " + candidate +
                             ".\n\nWhat will you do?");
    EXPECT_EQ(view.buttons,
              (std::vector<std::string>{
                  c.heroGender == GENDER::_MALE ? "Hook up with her" : "Hook up with him", c.refusal}));
    EXPECT_TRUE(view.dismissButtonShown);
    ASSERT_EQ(view.bars.size(), 1u);
    EXPECT_EQ(view.bars[0].label, "Looks");

    // Refusing leaves no trace: no further dialog, no log line, no partner counted and no lover
    // remembered.
    game.Choose(c.refusal);
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_TRUE(game.LogHistory().empty());
    EXPECT_EQ(life.NumSexualPartners, 0);
    EXPECT_EQ(life.LastOneNightStandLover, nullptr);
  }
}

TEST_F(HookupTest, AQueuedOfferTellsAStoryAndMustBeAnswered) {
  Life();
  Open(true);
  const DialogView view = game.ReadDialog();
  EXPECT_FALSE(view.dismissButtonShown);
  const std::string story = TextBetween(view.body, "", "\n\nWhat will you do?");
  // Which story is told is left open; the test just requires that it is not the plain sentence a
  // player's own offer can show.
  EXPECT_NE(story, "You have an opportunity to have a one night stand with Anna Smith.");
}

TEST_F(HookupTest, NobodyLeftToHookUpWith) {
  PalimorLife& life = Life();
  // Takes candidates from the hero's place until none comes back, so the scenario opened next
  // finds nobody.
  while (life.Hero->PlaceOfResidence->GetLoverCandidate()) {
  }
  Open();
  const DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "No luck");
  EXPECT_EQ(view.body, "You are unable to find anyone to hook up with.");
  EXPECT_TRUE(view.buttons.empty());
}

TEST_F(HookupTest, ASingleHeroWhoCatchesNothing) {
  DrawsByRange draws;
  PalimorLife& life = Life();
  auto hookup = HookUp(draws, [](DrawsByRange& d) {
    // These answers are set once the offer is open and apply to the outcome. The 73, drawn from
    // 0..100, comes back below as the percentage of the Regret bar.
    Next(d, 0, 4, 2);
    Next(d, 0, 2, 1);  // passes nothing on
    Next(d, 0, 101, 73);
  });
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Quickie");
  EXPECT_EQ(card.body, "You had a one night stand with Anna Smith.");
  ASSERT_EQ(card.bars.size(), 1u);
  EXPECT_EQ(card.bars[0].label, "Regret");
  const PalimorScenario& result = *game.Game()._currentVisibleScenario_;
  EXPECT_EQ(result.BarGraphArray[0].Percentage, 73);
  EXPECT_TRUE(result.BarGraphArray[0].InverseColor);
  EXPECT_EQ(result.CustomSoundFileIndex, 11);
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Quickie"});
  EXPECT_EQ(Lines(), std::vector<std::string>{"I had a one night stand with Anna Smith."});
  EXPECT_EQ(life.NumSexualPartners, 1);
  // The same object as the scenario's lover, not a copy with the same name. The pregnancy tests
  // rely on this field for the father.
  EXPECT_EQ(life.LastOneNightStandLover, hookup->_lover);
  // A clean night is a step of +3, which here lifts happiness by 16 points, from 50 to 66.
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 66);
  EXPECT_TRUE(life.ObituaryColorArray.empty());
}

TEST_F(HookupTest, ASingleHerosCountOfPartnersInTheObituary) {
  // The field before holds the count ahead of the night, and the hookup adds one: the rows end at
  // 4, 5, 10, 10 and 6 partners. The last row shows that a count between two milestones adds no
  // sentence.
  const struct {
    int heroGender;
    int before;
    const char* sentence;  // nullptr: none
  } cases[] = {
      {GENDER::_MALE, 3, "Friends say he was known to be promiscuous."},
      {GENDER::_FEMALE, 4,
       "Friends say there was a time in her life when she had trouble keeping her pants on."},
      {GENDER::_MALE, 9, "He was considered a stud by his male peers."},
      {GENDER::_FEMALE, 9,
       "While some men labelled her slutty, her girlfriends considered her sexually empowered."},
      {GENDER::_MALE, 5, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heroGender << " " << c.before);
    DrawsByRange draws;
    PalimorLife& life = Life(c.heroGender);
    life.NumSexualPartners = c.before;
    HookUp(draws, [](DrawsByRange& d) { Next(d, 0, 2, 1); });
    if (c.sentence)
      EXPECT_EQ(life.ObituaryColorArray, std::vector<std::string>{c.sentence});
    else
      EXPECT_TRUE(life.ObituaryColorArray.empty());
    // One game serves the whole loop, so the dialogs still waiting must be closed before the next
    // case opens its offer.
    AnswerEveryDialog(game);
  }
}

TEST_F(HookupTest, ADiseaseCaughtShowsItsNoticeAndThePartnersArgument) {
  DrawsByRange draws;  // the disease drawn is HIV
  PalimorLife& life = Life();
  life.Hero->Att_karma = 30;  // 70 beats a draw of 0..499 below 70
  auto wife = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
  HookUp(draws, [](DrawsByRange& d) {
    // 69 lies below the 70 that a karma of 30 gives, so the disease is caught.
    Next(d, 0, 500, 69);
    Next(d, 0, 5, 3);
  });
  // The result card stands in the chain under its title and the scenarios after it under their
  // class names. Reading the chain leaves the card open, as the next check still reads its body.
  EXPECT_EQ(ChainFromOpenDialog(game), (std::vector<std::string>{"Cheater", "PalimorScenarioDiseaseContract",
                                                                 "PalimorScenarioLoverArgues"}));
  EXPECT_EQ(game.ReadDialog().body, "You had a one night stand with Anna Smith.");
  ASSERT_EQ(life.Hero->DiseaseArray.size(), 1u);
  EXPECT_EQ(life.Hero->DiseaseArray[0]->DiseaseType->Name, "HIV");
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 20);
  EXPECT_FLOAT_EQ(life.Hero->Att_karma, 0);
  EXPECT_FLOAT_EQ(life.Hero->Att_discipline, 20);
  EXPECT_EQ(life.TimesCheatedOnLovers, 1);
  EXPECT_EQ(life.ObituaryColorArray, std::vector<std::string>{"Many perceived him as a womanizer."});
  EXPECT_EQ(Lines(), std::vector<std::string>{"I had a one night stand with Anna Smith."});

  // The argument comes last in the chain, so its text is picked up by header while the dialogs are
  // answered one after the other.
  std::string reproach;
  AnswerEveryDialog(game, [&reproach](const DialogView& view) {
    if (view.header == "Argument") reproach = view.body;
  });
  // The Anna here is the wife, who has the same first name as Anna Smith of the one-night stand.
  // She argues about the disease she was given, not about the cheating.
  EXPECT_EQ(reproach, "Your wife, Anna, is arguing with you because you gave her HIV.\n\nWhat will you do?");
  EXPECT_EQ(wife->RelationshipStrength, 0);  // argued back
}

TEST_F(HookupTest, ADiseaseAlreadyHadBringsNothingAndMayBePassedOn) {
  DrawsByRange draws;
  PalimorLife& life = Life();
  // Karma 0 makes the limit 100, so the draw of 0 set below would surely catch the disease. It is
  // HIV, which the hero already has.
  life.Hero->Att_karma = 0;
  auto hiv = MakeDisease("HIV", 1, 1, 0);
  // Flu stands first in the array, yet HIV is the one named as passed on, so the choice is not
  // simply the first disease.
  life.Hero->DiseaseArray = {MakeDisease("flu", 1, 1, 0), hiv};
  // The draw of 0..1 is not set to 1 here, the answer that passes nothing on in the tests above.
  HookUp(draws, [](DrawsByRange& d) { Next(d, 0, 500, 0); });
  EXPECT_EQ(ChainFromOpenDialog(game), std::vector<std::string>{"Oops"});
  EXPECT_EQ(game.ReadDialog().body, "You had a one night stand with Anna Smith.\n\nYou gave her HIV.");
  EXPECT_EQ(Lines(), std::vector<std::string>{"I had a one night stand with Anna Smith. I gave her HIV."});
  // Drawing a disease the hero already has does not add it a second time.
  EXPECT_EQ(life.Hero->DiseaseArray.size(), 2u);
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 50);  // neither the -4 of a disease nor the +3 of a clean night
  EXPECT_FLOAT_EQ(life.Hero->Att_karma, 0);
  EXPECT_EQ(life.ObituaryColorArray,
            std::vector<std::string>{"Someone at his funeral claims he gave her HIV."});
}

TEST_F(HookupTest, ThePartnerMayFindOutOnceAYear) {
  // The hero is 30, so a last argument at 30 has used up this year's and one at 0 has not. The
  // draws are the same in both rounds, which leaves the year as the sole reason for the shorter
  // chain.
  for (const int lastArgument : {0, 30}) {
    SCOPED_TRACE(lastArgument);
    DrawsByRange draws;
    PalimorLife& life = Life(GENDER::_FEMALE);
    life.AgeAtLastLoverArgument = lastArgument;
    LovePartner(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, "Tom", "Lee");
    HookUp(draws, [](DrawsByRange& d) {
      Next(d, 0, 500, 499);  // no disease, though the cheat costs karma first
      Next(d, 0, 150, 99);   // 100 - craziness 0 beats it
      Next(d, 0, 5, 0);
      Next(d, 0, 101, 10);
    });
    const std::vector<std::string> chain = ChainFromOpenDialog(game);
    // The year blocks the argument alone: the title, the sound and the obituary sentence are the
    // same in both rounds.
    if (lastArgument == 0)
      EXPECT_EQ(chain, (std::vector<std::string>{"Adulterer", "PalimorScenarioLoverArgues"}));
    else
      EXPECT_EQ(chain, std::vector<std::string>{"Adulterer"});
    EXPECT_EQ(game.Game()._currentVisibleScenario_->CustomSoundFileIndex, 10);
    EXPECT_EQ(life.ObituaryColorArray,
              std::vector<std::string>{"Rumors suggest she was known to engage in adultery."});
    AnswerEveryDialog(game);
  }
}

TEST_F(HookupTest, AFemaleHeroWhoConceivesCatchesNothing) {
  DrawsByRange draws;
  PalimorLife& life = Life(GENDER::_FEMALE);
  // Karma 0 and fertility 100 would allow both outcomes. The test shows that conceiving comes
  // first and leaves no disease behind.
  life.Hero->Att_karma = 0;  // would catch a disease
  life.Hero->Att_fertility = 100;
  auto boyfriend = LovePartner(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, "Tom", "Lee");
  auto hookup = HookUp(draws, [](DrawsByRange& d) { Next(d, 0, 2, 1); });
  EXPECT_EQ(ChainFromOpenDialog(game).back(), "PalimorScenarioPregnancy");
  // Two entries are the card and the pregnancy, so neither a disease notice nor an argument by the
  // boyfriend follows, although he is there to argue.
  EXPECT_EQ(ChainFromOpenDialog(game).size(), 2u);
  EXPECT_EQ(life.Hero->Pregnant, PREGNANT::_FROM_FLING);
  EXPECT_TRUE(life.Hero->DiseaseArray.empty());
  // With the pregnancy marked as from a fling, this field is what tells who the father is.
  EXPECT_EQ(life.LastOneNightStandLover, hookup->_lover);
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 20);
  EXPECT_FLOAT_EQ(boyfriend->RelationshipStrength, 0);
}

TEST_F(HookupTest, AnEarlierFlingStaysTheFatherOfThePregnancy) {
  DrawsByRange draws;
  PalimorLife& life = Life(GENDER::_FEMALE);
  life.Hero->Att_fertility = 100;
  life.Hero->Pregnant = PREGNANT::_FROM_FLING;
  auto father = std::make_shared<PalimorSimLover>();
  // The father is set by hand to a lover unlike the one met tonight, so a field overwritten by the
  // new hookup would show.
  life.LastOneNightStandLover = father;
  HookUp(draws);
  // The night still counts as a partner; just the record of the father and the pregnancy stay as
  // they were, in spite of fertility 100.
  EXPECT_EQ(life.NumSexualPartners, 1);
  EXPECT_EQ(life.LastOneNightStandLover, father);
  EXPECT_EQ(life.Hero->Pregnant, PREGNANT::_FROM_FLING);
  // A hero who is already pregnant gets no second announcement.
  for (const std::string& entry : ChainFromOpenDialog(game))
    EXPECT_NE(entry, "PalimorScenarioPregnancy");
}

// --- the threesome ------------------------------------------------------------------------------------

class ThreesomeTest : public ::testing::Test {
 protected:
  // The hero's fertility is 0, as is the partner's in Wife, so no pregnancy joins the chain unless
  // a test raises one of them.
  PalimorLife& Life(int heroGender = GENDER::_MALE, int sexuality = SEXUALITY::_HETERO) {
    PalimorLife& life = LoveLife(game, heroGender);
    life.Hero->Sexuality = sexuality;
    life.Hero->Att_fertility = 0;
    return life;
  }
  // Despite the name it makes a partner of the given gender and status, a husband for the gay hero
  // below. The name Robin Vale fits both.
  std::shared_ptr<PalimorSimLover> Wife(PalimorLife& life, int gender = GENDER::_FEMALE,
                                        int status = LOVER_RELATIONSHIP_STATUS::_MARRIED) {
    auto partner = LovePartner(life, gender, status, "Robin", "Vale");
    partner->Att_fertility = 0;
    partner->MarriageYears = 1;
    return partner;
  }
  std::shared_ptr<PalimorScenarioLoveThreesome> Open() {
    auto threesome = std::make_shared<PalimorScenarioLoveThreesome>();
    game.Open(threesome);
    return threesome;
  }

  TestGame game;
};

TEST_F(ThreesomeTest, ARefusalHurtsByThePartnersCalmAndMayBeArguedAbout) {
  // The calmer the partner, the more the question hurts. Strength ends at 0 for craziness 24 and
  // at 20 for 25, and at 42 for 89 and 46 for 90, so those pairs lie on both sides of a step.
  const struct {
    float craziness;
    float strength;
  } cases[] = {{24, 0}, {25, 20}, {74, 34}, {89, 42}, {90, 46}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.craziness);
    DrawsByRange draws;
    // These are the highest draws of the two ranges, so even the partner with craziness 90
    // refuses.
    draws.Always(0, 150, 149).Always(0, 100, 99);  // no yes
    PalimorLife& life = Life();
    auto wife = Wife(life);
    wife->Att_craziness = c.craziness;
    Open();
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Love");
    EXPECT_EQ(view.header, "Threesome");
    EXPECT_EQ(view.body, "Your wife, Robin, is not interested in having a threesome.");
    EXPECT_EQ(view.buttons, std::vector<std::string>{"Argue with her"});
    EXPECT_TRUE(view.bars.empty());
    EXPECT_TRUE(view.dismissButtonShown);
    EXPECT_FLOAT_EQ(wife->RelationshipStrength, c.strength);
    // A refusal uses up the year's attempt just as a threesome would: the hero's age is noted as
    // soon as the question is asked.
    EXPECT_EQ(life.AgeAtLastThreesomeAttempt, 30);
    game.Choose("Argue with her");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Change your mind");
    // The verb varies, so it is read from the card and then expected in the log. This holds for
    // whichever verb is used, as long as card and log agree.
    const std::string verb =
        TextBetween(card.body, "You ", " your wife, Robin, for not wanting to have a threesome.");
    EXPECT_EQ(WrittenLines(game),
              (std::vector<std::string>{"Robin does not want to have a threesome.",
                                        "I " + verb + " Robin for not wanting to have a threesome."}));
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 46);
    EXPECT_FLOAT_EQ(life.Hero->Att_discipline, 20);
    game.TapBeside();
    game.Settle();
  }
}

TEST_F(ThreesomeTest, ARefusalClosedIsLoggedOnceAndThePartnerMayArgue) {
  for (const int lastArgument : {0, 30}) {
    SCOPED_TRACE(lastArgument);
    DrawsByRange draws;
    draws.Always(0, 100, 99);
    PalimorLife& life = Life();
    life.AgeAtLastLoverArgument = lastArgument;
    Wife(life);
    Open();
    // Set after opening, so that it answers the draw made when the refusal is closed and not one
    // made for the question itself.
    Next(draws, 0, 150, 99);  // 100 - craziness 0 beats it
    game.PressDismissButton();
    game.Settle();
    // Closing the dialog logs the refusal a single time. Arguing, in the test above, logs it too
    // and adds a second line for the argument.
    EXPECT_EQ(WrittenLines(game), std::vector<std::string>{"Robin does not want to have a threesome."});
    if (lastArgument == 0) {
      EXPECT_EQ(
          game.ReadDialog().body,
          "Your wife, Robin, is arguing with you because you asked her to participate in a threesome.\n\n"
          "What will you do?");
      game.PressDismissButton();
      game.Settle();
    }
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(ThreesomeTest, OnceAYearAndNeverWithoutAPartner) {
  DrawsByRange draws;
  draws.Always(0, 100, 99);
  PalimorLife& life = Life();
  life.AgeAtLastLoverArgument = 30;  // no argument about it this year
  auto wife = Wife(life);
  Open();
  game.PressDismissButton();
  game.Settle();
  ASSERT_FALSE(game.HasOpenDialog());
  const float strength = wife->RelationshipStrength;
  const size_t lines = game.LogHistory().size();
  // Two separate reasons lead to the same message. The first round fails because this year's
  // attempt is used up. The second sets the last attempt back to 29, so the missing partner is the
  // one thing left to stop it.
  for (const bool withPartner : {true, false}) {
    SCOPED_TRACE(withPartner);
    if (!withPartner) {
      life.Lover = nullptr;
      life.AgeAtLastThreesomeAttempt = 29;
    }
    auto again = std::make_shared<PalimorScenarioLoveThreesome>();
    again->Show();
    game.Settle();
    const DialogView view = game.ReadDialog();
    EXPECT_TRUE(view.messageStyle);
    EXPECT_EQ(view.header, "No luck");
    EXPECT_EQ(view.body, "You are unable to setup a threesome.");
    EXPECT_TRUE(view.buttons.empty());
    game.TapBeside();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    // An attempt that never starts costs the partner nothing and writes nothing to the log.
    EXPECT_FLOAT_EQ(wife->RelationshipStrength, strength);
    EXPECT_EQ(game.LogHistory().size(), lines);
  }
  // Still the 29 set in the second round: an attempt without a partner does not note the hero's
  // age of 30.
  EXPECT_EQ(life.AgeAtLastThreesomeAttempt, 29);
}

TEST_F(ThreesomeTest, TheEnjoymentByTheHerosSexuality) {
  const struct {
    const char* what;
    int sexuality;
    int partnerGender;
    int thirdDraw;      // 0 a woman, 1 a man
    int first, second;  // the two draws of 0..100
    int third;          // a third draw of 0..100, a straight hero's with a third of the same gender
    int keen1, keen2;   // draws of 0..30
    int low;            // a draw of 0..50
    int hero, partner;
    float happiness, strength, craziness;
  } cases[] = {
      {"straight, with a woman", SEXUALITY::_HETERO, GENDER::_FEMALE, 0, 5, 5, 0, 30, 0, 50, 100, 50, 80, 34,
       8},
      {"straight, with a man", SEXUALITY::_HETERO, GENDER::_FEMALE, 1, 5, 5, 40, 10, 0, 0, 40, 80, 54, 54,
       30},
      {"gay, with a man", SEXUALITY::_HOMO, GENDER::_MALE, 1, 5, 5, 0, 15, 15, 0, 85, 85, 66, 54, 30},
      {"gay, with a woman", SEXUALITY::_HOMO, GENDER::_MALE, 0, 99, 99, 0, 30, 20, 0, 30, 20, 46, 0, 4},
      {"bi", SEXUALITY::_BI, GENDER::_FEMALE, 1, 71, 41, 0, 30, 30, 50, 71, 41, 66, 34, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    PalimorLife& life = Life(GENDER::_MALE, c.sexuality);
    auto partner = Wife(life, c.partnerGender);
    // Must be set before opening, since the third person is made with the offer and already named
    // in its text.
    draws.Answer(0, 2, c.thirdDraw, draws.Count(0, 2));
    auto threesome = Open();
    // The person is dereferenced for the expected text, so a null has to end the test here.
    ASSERT_TRUE(threesome->_threesomePerson);
    EXPECT_EQ(game.ReadDialog().body,
              std::string(c.partnerGender == GENDER::_FEMALE ? "You and your wife, Robin,"
                                                             : "You and your husband, Robin,") +
                  " have an opportunity to have a threesome with a " +
                  (c.thirdDraw == 0 ? "female" : "male") + " named " +
                  ScenarioKit::FullName(*threesome->_threesomePerson) + ".\n\nWhat will you do?");
    EXPECT_EQ(game.ReadDialog().buttons,
              (std::vector<std::string>{"Yeah, let's do it", "No, I have a bad feeling about it"}));
    // These follow the opening because the enjoyment is drawn after the yes. The first draw of a
    // range goes to the hero when he uses that range, otherwise to the partner: in the second row
    // keen1 is the wife's.
    Next(draws, 0, 101, c.first);
    Next(draws, 0, 101, c.second, 1);
    Next(draws, 0, 101, c.third, 2);
    Next(draws, 0, 31, c.keen1);
    Next(draws, 0, 31, c.keen2, 1);
    Next(draws, 0, 51, c.low);
    game.Choose("Yeah, let's do it");
    game.Settle();
    const PalimorScenario& kinky = *game.Game()._currentVisibleScenario_;
    EXPECT_EQ(kinky.Title, "Kinky");
    EXPECT_FLOAT_EQ(kinky.CustomWidth, 1173.1f);
    ASSERT_EQ(kinky.BarGraphArray.size(), 2u);
    EXPECT_EQ(kinky.BarGraphArray[0].Label, "Your Enjoyment");
    EXPECT_EQ(kinky.BarGraphArray[0].Percentage, c.hero);
    EXPECT_EQ(kinky.BarGraphArray[1].Label, "Robin's Enjoyment");
    EXPECT_EQ(kinky.BarGraphArray[1].Percentage, c.partner);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(partner->RelationshipStrength, c.strength);
    EXPECT_FLOAT_EQ(partner->Att_craziness, c.craziness);
    EXPECT_EQ(partner->TimesHadThreesome, 1);
    EXPECT_EQ(life.NumSexualPartners, 1);
    // The third person is kept apart from LastOneNightStandLover, in a field of their own, and is
    // the same object the offer made.
    EXPECT_EQ(life.LastThreesomePerson, threesome->_threesomePerson);
    EXPECT_EQ(life.Lover, partner);
    EXPECT_EQ(life.ObituaryColorArray, std::vector<std::string>{"Rumors suggest he was wild in bed."});
    AnswerEveryDialog(game);
  }
}

TEST_F(ThreesomeTest, ASpouseWhoLovedItMayLeaveWithTheThirdPerson) {
  DrawsByRange draws;
  PalimorLife& life = Life(GENDER::_MALE, SEXUALITY::_BI);
  auto wife = Wife(life);
  wife->Att_craziness = 50;  // leaves when above a draw of 0..99, here 0
  draws.Answer(0, 2, 0, draws.Count(0, 2));
  auto threesome = Open();
  const std::string third = ScenarioKit::FullName(*threesome->_threesomePerson);
  // For a bi hero the two draws are used as they are: 0 for him, a joyless night, and 90 for his
  // wife, who loved it.
  Next(draws, 0, 101, 0);
  Next(draws, 0, 101, 90, 1);
  game.Choose("Yeah, let's do it");
  game.Settle();
  EXPECT_EQ(ChainFromOpenDialog(game),
            (std::vector<std::string>{"Kinky", "Backfired", "PalimorScenarioDivorceSettlement"}));
  EXPECT_EQ(game.ReadDialog().body, "You and your wife, Robin, had a threesome with " + third + ".");
  // The second card is not open yet; its text is read through the link from the card on show.
  EXPECT_EQ(game.Game()._currentVisibleScenario_->NextScenario()->Body,
            "Your wife, Robin, has left you for " + third + ".");
  // The night and the leaving make one log entry of two lines, not two entries.
  EXPECT_EQ(WrittenLines(game), std::vector<std::string>{"Robin and I had a threesome with " + third +
                                                         ".\nRobin left me for " + third + "."});
  // The wife is moved, not copied: the same object, now divorced, is last among the exes and no
  // longer the life's lover.
  EXPECT_EQ(wife->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
  EXPECT_EQ(life.Past->ExLoverArray.back(), wife);
  EXPECT_EQ(life.Lover, nullptr);
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 0);  // -1 for a joyless night, -5 for the divorce
  EXPECT_FLOAT_EQ(wife->RelationshipStrength, 58);
  EXPECT_FLOAT_EQ(wife->Att_craziness, 80);
}

TEST_F(ThreesomeTest, APartnerWhoStaysMayBePregnantByTheMan) {
  DrawsByRange draws;
  PalimorLife& life = Life(GENDER::_MALE, SEXUALITY::_BI);
  auto wife = Wife(life);
  // The wife can conceive while the hero's own fertility stays 0, so the pregnancy hangs on the
  // third person, made a man by the next line.
  wife->Att_fertility = 100;
  draws.Answer(0, 2, 1, draws.Count(0, 2));
  Open();
  game.Choose("Yeah, let's do it");
  game.Settle();
  EXPECT_EQ(ChainFromOpenDialog(game), (std::vector<std::string>{"Kinky", "PalimorScenarioPregnancy"}));
  // The mark is one of its own, apart from a fling, and the wife stays the hero's partner.
  EXPECT_EQ(wife->Pregnant, PREGNANT::_FROM_THREESOME);
  EXPECT_EQ(life.Lover, wife);
}

}  // namespace
}  // namespace kestrum::test
