// The partner's argument by its reason, the cheating partner found out (who may be drawn, the
// discovery in and out of prison, the answers) and the partner who leaves (the begging odds, the
// order of the dialogs that follow); each skipped when an earlier dialog ended the relationship.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataDiseaseType.h"
#include "engine/ScenarioKit.h"
#include "scenarios/family/PalimorScenarioLoverArgues.h"
#include "scenarios/family/PalimorScenarioLoverCheats.h"
#include "scenarios/family/PalimorScenarioLoverLeaves.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/AnswerEveryDialog.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/LoveFixtures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestGameScenarios.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// Each case starts a new life in the same game, gives the hero a partner, opens one of the three
// partner scenarios and compares the dialog, the log line, the bars and the dialogs that follow.
// Hero and partner begin with bars at 50 unless a test sets them, and the hero is 30. Wording that
// the game draws at random is cut out of one text and looked for in another, so the tests check
// that the texts agree and not which word was drawn. Dialogs still open are answered at the end of
// a case, so the next one starts with none.
class PartnerConflictsTest : public ::testing::Test {
 protected:
  PalimorLife& Life(int heroGender = GENDER::_MALE) { return LoveLife(game, heroGender); }

  TestGame game;
};

// --- the argument ---------------------------------------------------------------------------------

std::shared_ptr<PalimorDataDiseaseType> Chlamydia() {
  // The name is all the argument needs here: both its reproach and its log line quote it.
  auto type = std::make_shared<PalimorDataDiseaseType>();
  type->Name = "chlamydia";
  return type;
}

TEST_F(PartnerConflictsTest, TheArgumentByItsReason) {
  // The scenarios are built before any life exists and each is opened once, in the life of its own
  // case. The reproach and the line hold just the part that depends on the reason; the checks
  // below add the common ending.
  const struct {
    const char* what;
    std::shared_ptr<PalimorScenarioLoverArgues> argument;
    const char* reproach;
    const char* line;
  } cases[] = {
      {"a cheat", std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_CHEAT),
       "Your boyfriend, Tom, is arguing with you because you cheated on him.",
       "Tom argued with me because I cheated on him."},
      {"a disease", std::make_shared<PalimorScenarioLoverArgues>(Chlamydia()),
       "Your boyfriend, Tom, is arguing with you because you gave him chlamydia.",
       "Tom argued with me because I gave him chlamydia."},
      {"a threesome", std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_THREESOME),
       "Your boyfriend, Tom, is arguing with you because you asked him to participate in a threesome.",
       "Tom argued with me because I asked him to be in a threesome."},
      // The disease reason with no disease to name argues about the cheat, never reading a disease.
      {"a disease not known", std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_STD),
       "Your boyfriend, Tom, is arguing with you because you cheated on him.",
       "Tom argued with me because I cheated on him."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PalimorLife& life = Life(GENDER::_FEMALE);
    auto boyfriend = LovePartner(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, "Tom");
    game.Open(c.argument);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Boyfriend");
    EXPECT_EQ(view.header, "Argument");
    EXPECT_EQ(view.body, std::string(c.reproach) + "\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Argue back to him", "Apologize to him"}));
    EXPECT_TRUE(view.dismissButtonShown);
    // Read before the answer: showing the argument is what uses up the year, not replying to it.
    EXPECT_EQ(life.AgeAtLastLoverArgument, 30);
    Press(game, "Apologize to him");
    EXPECT_EQ(LastLine(game), std::string(c.line) + " I assured him it wouldn't happen again.");
    // Apologizing takes 16 points off the relationship and all 50 of the hero's happiness. Arguing
    // back, in the next test, is the reverse: the relationship falls to 0 and happiness to 34.
    EXPECT_FLOAT_EQ(boyfriend->RelationshipStrength, 34);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 0);
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(PartnerConflictsTest, ArguingBackShowsWhatTheHeroDid) {
  PalimorLife& life = Life(GENDER::_FEMALE);
  auto boyfriend = LovePartner(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, "Tom");
  game.Open(std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_CHEAT));
  Press(game, "Argue back to him");
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.header, "Shut up");
  // The verb is drawn, so it is read from the card and the log has to name the same one.
  const std::string verb = TextBetween(card.body, "You ", " your boyfriend, Tom.");
  EXPECT_EQ(LastLine(game), "Tom argued with me because I cheated on him. I " + verb + " him.");
  EXPECT_FLOAT_EQ(boyfriend->RelationshipStrength, 0);
  EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 34);
}

TEST_F(PartnerConflictsTest, ADismissedArgumentWritesNothingButCountsForTheYear) {
  PalimorLife& life = Life(GENDER::_FEMALE);
  auto boyfriend = LovePartner(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_DATING, "Tom");
  // The last argument lies a year back, so the partner may find out now. The same call is made
  // again after the dialog and must then fail, which leaves the shown argument as the cause.
  life.AgeAtLastLoverArgument = 29;
  EXPECT_TRUE(ScenarioKit::PartnerFindsOut(150));
  game.Open(std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_THREESOME));
  game.PressDismissButton();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_FLOAT_EQ(boyfriend->RelationshipStrength, 50);
  EXPECT_EQ(life.AgeAtLastLoverArgument, 30);
  // No second argument this year, however calm the partner.
  EXPECT_FALSE(ScenarioKit::PartnerFindsOut(150));
}

// --- the cheating partner --------------------------------------------------------------------------

TEST_F(PartnerConflictsTest, WhoMayBeDrawnAsCheating) {
  // The number of earlier affairs that still allows another depends on the partner. At craziness
  // 92 a third one does not rule her out but a fourth does; at 30 a strength of 4 is enough for a
  // first affair and not for a second. With 49 and 60 there is no ground for even the first.
  const struct {
    float craziness, strength;
    int timesCheated;
    bool eligible;
  } cases[] = {
      {49, 60, 0, false}, {92, 60, 3, true}, {92, 60, 4, false}, {30, 4, 0, true}, {30, 4, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.craziness << "/" << c.strength << "/" << c.timesCheated);
    PalimorLife& life = Life();
    auto partner = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
    partner->Att_craziness = c.craziness;
    partner->RelationshipStrength = c.strength;
    partner->TimesCheatedOnHero = c.timesCheated;
    PalimorScenarioLoverCheats cheats;
    // Asked of the scenario directly, without opening it, so no discovery is drawn and the
    // partner's count stays as the case set it.
    EXPECT_EQ(cheats.ScenarioIsEligibleForRandomPush(), c.eligible);
  }
}

TEST_F(PartnerConflictsTest, TheDiscoveryInPrisonAndWithoutTheAssault) {
  // The order matters: the index of each sentence is the draw that selects it.
  const char* const discoveries[] = {
      "Your friend informed you that another man has been spending the night with your girlfriend, Anna, "
      "while "
      "you've been in prison.",
      "You discovered that your girlfriend, Anna, has been seeing someone else while you are in prison.",
      "Your girlfriend, Anna, sent you a sex tape she made with another man while you've been in prison.",
  };
  for (int draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(draw);
    DrawsByRange draws;
    // In prison the discovery comes from a list of three; outside, the next test answers a draw
    // from eighteen.
    draws.Answer(0, 3, draw);
    PalimorLife& life = Life();
    // Done before the dialog opens, because the discovery and the buttons both depend on where the
    // hero is by then.
    PutInPrison(*life.Hero);
    LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
    game.Open(std::make_shared<PalimorScenarioLoverCheats>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Girlfriend");
    EXPECT_EQ(view.header, "Cheater");
    EXPECT_EQ(view.body, std::string(discoveries[draw]) + "\n\nWhat will you do?");
    EXPECT_EQ(view.buttons,
              (std::vector<std::string>{"Forgive and forget", "Argue with her", "Break up with her"}));
    EXPECT_FALSE(view.dismissButtonShown);
    // There is no dismiss button, so an answer has to be given to clear the dialog before the next
    // draw.
    game.Choose(1);
    game.Settle();
  }
}

TEST_F(PartnerConflictsTest, ADiscoveryThatDoesNotFitTheCoupleIsDrawnAgain) {
  const struct {
    const char* what;
    int partnerGender;
    // The expected sentences show the meaning: 1 is a girlfriend or boyfriend, 2 a fiancee and 3 a
    // wife.
    int status;
    // Where the couple lives. The husband in Asia needs both a marriage and a home elsewhere, so
    // draw 9 holds for a wife in Europe and is rejected for a fiancee there or a wife in Asia.
    const char* continent;
    int draw;
    const char* discovery;  // the first draw's, or draw 0's when it does not fit
  } cases[] = {
      {"the pool boy", GENDER::_FEMALE, 1, "Europe", 7,
       "You found out your girlfriend, Anna, is cheating with the pool boy."},
      {"no pool boy for a man", GENDER::_MALE, 1, "Europe", 7,
       "You discover that your boyfriend, Anna, cheated on you."},
      {"no mailman for a man", GENDER::_MALE, 1, "Europe", 8,
       "You discover that your boyfriend, Anna, cheated on you."},
      {"no pregnancy test for a man", GENDER::_MALE, 1, "Europe", 14,
       "You discover that your boyfriend, Anna, cheated on you."},
      {"no escort profile for a man", GENDER::_MALE, 1, "Europe", 15,
       "You discover that your boyfriend, Anna, cheated on you."},
      {"no webcam for a man", GENDER::_MALE, 1, "Europe", 16,
       "You discover that your boyfriend, Anna, cheated on you."},
      {"another husband in Asia", GENDER::_FEMALE, 3, "Europe", 9,
       "You found out that your wife, Anna, has another husband in Asia."},
      {"none in Asia unless married", GENDER::_FEMALE, 2, "Europe", 9,
       "You discover that your fiancee, Anna, cheated on you."},
      {"none in Asia when living there", GENDER::_FEMALE, 3, "Asia", 9,
       "You discover that your wife, Anna, cheated on you."},
      {"the pregnancy test", GENDER::_FEMALE, 1, "Europe", 14,
       "You found a positive pregnancy test in your girlfriend, Anna,'s purse despite not having had sex "
       "with her in "
       "more than 9 months."},
      {"a lover of her own", GENDER::_FEMALE, 1, "Europe", 6,
       "You discover that your girlfriend, Anna, has a lesbian lover."},
      {"half her age", GENDER::_FEMALE, 1, "Europe", 12,
       "You hired a private investigator and discover that your girlfriend, Anna, is dating someone half her "
       "age."},
      {"soliciting", GENDER::_MALE, 1, "Europe", 13,
       "You discover that your boyfriend, Anna, has been soliciting women on the corner of an intersection "
       "in a seedy "
       "part of town."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawsByRange draws;
    // Answers the first draw of this range; a second one falls back to 0. For a boyfriend, draw 7
    // gives the pool boy, which does not fit, so the game draws again and gets the plain "cheated
    // on you".
    draws.Answer(0, 18, c.draw);
    // A same-gender couple is never drawn, but a dialog may still be shown for one.
    PalimorLife& life = Life(c.partnerGender == GENDER::_MALE ? GENDER::_FEMALE : GENDER::_MALE);
    // Set before the scenario opens, since the discovery is worded by the time the dialog can be
    // read.
    life.Hero->PlaceOfResidence->Country->Continent = c.continent;
    // No name is passed, so the partner is called Anna even when he is a man, as the expected
    // sentences have it.
    LovePartner(life, c.partnerGender, c.status);
    game.Open(std::make_shared<PalimorScenarioLoverCheats>());
    EXPECT_EQ(game.ReadDialog().body, std::string(c.discovery) + "\n\nWhat will you do?");
    // Outside prison the assault is offered as the last answer, whatever the discovery; in prison
    // it is missing.
    EXPECT_EQ(game.ReadDialog().buttons.back(),
              c.partnerGender == GENDER::_MALE ? "Assault him" : "Assault her");
    game.Choose(1);
    game.Settle();
  }
}

TEST_F(PartnerConflictsTest, WhatTheHeroDoesAboutTheCheat) {
  const struct {
    const char* button;
    int status;
    const char* line;
    // A plain message is listed by its title and any other scenario by its class name. Empty means
    // that nothing follows.
    std::vector<std::string> chain;  // what shows next
    // The assault row shows the bars before that answer adds anything: happiness 0, discipline 50,
    // strength 42. Measured against it, forgiving gives 4 points to happiness and discipline, a
    // break-up 16 to both, and a divorce 16 to happiness and 30 to discipline. The strength is 42
    // in all four rows, 50 less the 8 points for the affair.
    float happiness, discipline, strength;
    bool together;
  } cases[] = {
      {"Forgive and forget", 1, "Anna cheated on me. I forgave her.", {}, 4, 54, 42, true},
      {"Break up with her",
       1,
       "Anna cheated on me. I broke up with Anna Smith.",
       {"I'm worth more than that"},
       16,
       66,
       42,
       false},
      {"Divorce her",
       3,
       "Anna cheated on me. I divorced Anna Smith.",
       {"PalimorScenarioDivorceSettlement"},
       16,
       80,
       42,
       false},
      {"Assault her", 1, "Anna cheated on me.", {"PalimorScenarioAttackOutbound"}, 0, 50, 42, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    DrawsByRange draws;
    draws.Answer(0, 3, 1);  // the title of a break-up
    PalimorLife& life = Life();
    auto partner = LovePartner(life, GENDER::_FEMALE, c.status);
    partner->Att_fertility = 0;  // no pregnancy by the fling
    partner->MarriageYears = 1;
    game.Open(std::make_shared<PalimorScenarioLoverCheats>());
    game.Choose(c.button);
    // Read before the next dialog shows: an assault has effects of its own.
    EXPECT_EQ(LastLine(game), c.line);
    // The affair is counted whichever answer is given, which feeds the limit tested in
    // WhoMayBeDrawnAsCheating.
    EXPECT_EQ(partner->TimesCheatedOnHero, 1);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(life.Hero->Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(partner->RelationshipStrength, c.strength);
    // Lets the next dialog open; until here the numbers are those of the answer alone.
    game.Settle();
    if (c.chain.empty())
      EXPECT_FALSE(game.HasOpenDialog());
    else
      EXPECT_EQ(ChainFromOpenDialog(game), c.chain);
    EXPECT_EQ(life.Lover != nullptr, c.together);
    if (!c.together) {
      // A marriage ends as divorced and a looser tie as none. Either way the very same partner
      // object moves from the life's lover to the end of the former partners.
      EXPECT_EQ(partner->RelationshipStatus,
                c.status == 3 ? LOVER_RELATIONSHIP_STATUS::_DIVORCED : LOVER_RELATIONSHIP_STATUS::_NONE);
      EXPECT_EQ(life.Past->ExLoverArray.back(), partner);
    }
    // A divorce is left out, because its next dialog is the settlement and not this card.
    if (c.status == 1 && !c.together) {
      EXPECT_EQ(game.ReadDialog().body, "You broke up with your girlfriend, Anna.");
      EXPECT_EQ(life.ObituaryColorArray.back(), "Friends say he didn't take any BS from anybody.");
    }
    AnswerEveryDialog(game);
  }
}

TEST_F(PartnerConflictsTest, AfterAnArgumentThePregnancyByTheFlingShowsFirst) {
  PalimorLife& life = Life();
  auto partner = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
  // The counterpart of the 0 in the test above: here the affair is meant to lead to a pregnancy,
  // and its dialog must come before the card of the argument.
  partner->Att_fertility = 100;
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioLoverCheats>());
  Press(game, "Argue with her");
  EXPECT_EQ(ChainFromOpenDialog(game),
            (std::vector<std::string>{"PalimorScenarioPregnancy", "Don't do it again"}));
  EXPECT_EQ(partner->Pregnant, PREGNANT::_FROM_FLING);
  AnswerEveryDialog(game);
  ASSERT_FALSE(game.HasOpenDialog());
  // The first line is the one for the argument. The dialogs answered since then may have written
  // others after it.
  const std::string verb = TextBetween(WrittenLines(game).front(), "Anna cheated on me. I ", " her.");
  EXPECT_FALSE(verb.empty());
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 12);  // -2 (8 points), then -4 (30)
}

// --- the partner who leaves ------------------------------------------------------------------------

TEST_F(PartnerConflictsTest, TheLeavingHurtsAsSoonAsItIsShown) {
  // The second case combines two conditions, a couple of one gender and a hero in prison, so its
  // dialog has neither the story nor the assault button.
  const struct {
    const char* what;
    int heroGender;
    int status;
    const char* title;
    const char* news;
    bool inPrison;
  } cases[] = {
      {"a spouse", GENDER::_MALE, 3, "Divorce", "Your wife, Anna, wants a divorce.", false},
      {"a girlfriend of a woman", GENDER::_FEMALE, 1, "Break Up",
       "Your girlfriend, Anna, wants to break up with you.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PalimorLife& life = Life(c.heroGender);
    if (c.inPrison) PutInPrison(*life.Hero);
    LovePartner(life, GENDER::_FEMALE, c.status);
    game.Open(std::make_shared<PalimorScenarioLoverLeaves>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, c.title);
    // The loss of 16 points is there before any button is pressed, so no answer can avoid it.
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 34);
    EXPECT_FALSE(view.dismissButtonShown);
    if (c.heroGender == GENDER::_FEMALE) {
      // No break-up story for a couple of one gender.
      EXPECT_EQ(view.body, std::string(c.news) + "\n\nWhat will you do?");
      EXPECT_EQ(view.buttons,
                (std::vector<std::string>{"Wish her well", "Beg her to stay", "Insult her one last time"}));
    } else {
      // The story is drawn, so it is enough that something stands between the news and the
      // question.
      const std::string story = TextBetween(view.body, std::string(c.news) + "\n\n", "\n\nWhat will you do?");
      EXPECT_FALSE(story.empty());
      EXPECT_EQ(view.buttons, (std::vector<std::string>{"Wish her well", "Beg her to stay",
                                                        "Insult her one last time", "Assault her"}));
    }
    game.Choose(1);
    game.Settle();
    AnswerEveryDialog(game);
  }
}

TEST_F(PartnerConflictsTest, BeggingAgainstTheResolveOfThePartner) {
  // Willpower 40 after six years and no plea yet resists with (40 + 100) / 2 = 70; after one
  // plea that worked, with the willpower alone.
  const struct {
    // Pleas that already worked. The first plea meets the higher resolve and a later one the
    // lower.
    int begged;
    // The strength of the plea, drawn from 0 to 100. It wins when it at least equals the resolve:
    // 70 against 70 keeps her and 69 does not; after one success the limit is 40, so 40 keeps her
    // and 39 does not.
    int plea;
    bool stays;
  } cases[] = {{0, 70, true}, {0, 69, false}, {1, 40, true}, {1, 39, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.begged << " " << c.plea);
    DrawsByRange draws;
    // Fixes the plea at the value of the case, so the rows stand right at the limit and on either
    // side of it.
    draws.Answer(0, 101, c.plea).Answer(0, 4, 2);
    PalimorLife& life = Life();
    auto girlfriend = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
    girlfriend->Att_willpower = 40;
    girlfriend->RelationshipAge = 6;
    girlfriend->TimesHeroBeggedToStay = c.begged;
    game.Open(std::make_shared<PalimorScenarioLoverLeaves>());
    Press(game, "Beg her to stay");
    const DialogView card = game.ReadDialog();
    if (c.stays) {
      EXPECT_EQ(card.header, "No shame");
      EXPECT_EQ(card.body, "You begged Anna to stay with you.\n\nShe decided to stay with you.");
      EXPECT_EQ(LastLine(game), "Anna broke up with me. I begged her to stay and she changed her mind.");
      EXPECT_EQ(life.Lover, girlfriend);
      EXPECT_EQ(girlfriend->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DATING);
      // A plea that works is counted, which lowers the resolve for the next one. The branch below
      // shows that a failed plea leaves the count alone.
      EXPECT_EQ(girlfriend->TimesHeroBeggedToStay, c.begged + 1);
      // The news alone brings happiness from 50 to 34. Being allowed to stay together after
      // begging costs 4 more, and being left anyway costs 16 more, giving 18.
      EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 30);
    } else {
      EXPECT_EQ(card.header, "That's embarassing");
      EXPECT_EQ(card.body, "You begged Anna to stay with you.\n\nShe dumped you anyway.");
      EXPECT_EQ(LastLine(game), "Anna broke up with me. I begged her to stay but she left anyway.");
      EXPECT_EQ(life.Lover, nullptr);
      EXPECT_EQ(girlfriend->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_NONE);
      EXPECT_EQ(life.Past->ExLoverArray.back(), girlfriend);
      EXPECT_EQ(girlfriend->TimesHeroBeggedToStay, c.begged);
      EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 18);
    }
    // Begging costs 8 points of discipline whether it works or not.
    EXPECT_FLOAT_EQ(life.Hero->Att_discipline, 42);
    AnswerEveryDialog(game);
  }
}

TEST_F(PartnerConflictsTest, ASpouseWhoLeavesIsSettledWithAfterTheAnswersOwnDialog) {
  // The order differs by answer. The insult has a card of its own that comes before the
  // settlement, the assault comes after the settlement, and good wishes bring nothing but the
  // settlement.
  const struct {
    const char* button;
    std::vector<std::string> chain;
    // Null where the line contains a drawn insult and cannot be written out in advance; the insult
    // is then read from the log.
    const char* line;
  } cases[] = {
      {"Insult her one last time", {"Stay classy", "PalimorScenarioDivorceSettlement"}, nullptr},
      {"Assault her",
       {"PalimorScenarioDivorceSettlement", "PalimorScenarioAttackOutbound"},
       "Anna asked me for a divorce."},
      {"Wish her well",
       {"PalimorScenarioDivorceSettlement"},
       "Anna asked me for a divorce. I honored her request."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    PalimorLife& life = Life();
    auto wife = LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
    wife->MarriageYears = 1;
    game.Open(std::make_shared<PalimorScenarioLoverLeaves>());
    Press(game, c.button);
    // The settlement is shown with this very partner, who is the last of the former partners.
    EXPECT_EQ(wife->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
    EXPECT_EQ(life.Past->ExLoverArray.back(), wife);
    EXPECT_EQ(life.Lover, nullptr);
    const std::vector<std::string> lines = WrittenLines(game);
    // An assertion, since both lines are indexed below: first the one for the answer, then the one
    // for the divorce.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Anna Smith and I are now divorced.");
    if (c.line) {
      EXPECT_EQ(lines[0], c.line);
      EXPECT_EQ(ChainFromOpenDialog(game).front(), c.chain.front());
    } else {
      const std::string insult = TextBetween(lines[0], "Anna asked me for a divorce. I called her ", ".");
      // The drawn insult has to be the same in the log, on the card and in the obituary.
      EXPECT_EQ(game.ReadDialog().body,
                "Anna broke up with you.\n\nYou called her " + insult + " as she was walking out the door.");
      EXPECT_EQ(life.ObituaryColorArray.back(), "His ex says she couldn't believe it when he called her " +
                                                    insult + " as she was breaking up with him.");
      // The insult costs 16 points of karma, from 50.
      EXPECT_FLOAT_EQ(life.Hero->Att_karma, 34);
    }
    std::vector<std::string> shown;
    // Runs for each dialog as it is answered and records what is on screen, using the title for
    // plain messages because they all share one class name. The member is captured by reference
    // under its own name, so the lambda does not need the test object.
    AnswerEveryDialog(game, [&shown, &game = game](const DialogView&) {
      const auto visible = game.Game()._currentVisibleScenario_;
      shown.push_back(visible->ClassName() == kMessage ? visible->Title : visible->ClassName());
    });
    // Compares just the beginning, because answering the settlement or the attack can open further
    // dialogs. The minimum keeps the range inside the vector: with too few dialogs shown, the
    // comparison fails instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + std::min(shown.size(), c.chain.size())),
              c.chain);
  }
}

// --- shown after the relationship has ended ------------------------------------------------------------

TEST_F(PartnerConflictsTest, EachIsSkippedOnceAnEarlierDialogEndedTheRelationship) {
  // The argument appears twice because it can be built from a reason or from a disease, and both
  // forms have to be skipped.
  const std::vector<std::shared_ptr<PalimorScenario>> stale = {
      std::make_shared<PalimorScenarioLoverLeaves>(), std::make_shared<PalimorScenarioLoverCheats>(),
      std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_CHEAT),
      std::make_shared<PalimorScenarioLoverArgues>(Chlamydia())};
  for (const auto& scenario : stale) {
    SCOPED_TRACE(scenario->ClassName());
    PalimorLife& life = Life();
    LovePartner(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING);
    auto breakUp = MakeChoices("Break up", 1, nullptr);
    // Ends the relationship while the scenario under test is already waiting next in the chain.
    breakUp->on_choice = [](RecordingScenario& self, int) { ScenarioKit::EndRelationship(self); };
    breakUp->SetNextScenario(scenario);
    // A message behind the skipped scenario shows that the chain moves on to what follows and does
    // not stop there.
    scenario->SetNextScenario(std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr));
    // It still applies at this point, so the later skip comes from the break-up and is decided
    // when its turn comes, not when it was queued.
    EXPECT_TRUE(scenario->ScenarioStillApplies());
    game.Open(breakUp);
    Press(game, "Choice 1");
    EXPECT_EQ(game.ReadDialog().header, "Later");
    // Skipped means that it leaves no trace: it is not counted as presented and has no dialog
    // object. The bars matter too, since a shown departure would take 16 points of happiness and a
    // shown argument would set the age to 30.
    EXPECT_EQ(life.PresentedCountForScenario(scenario->ClassName()), 0);
    EXPECT_FALSE(scenario->ScenarioAlertPrefab);
    EXPECT_FLOAT_EQ(life.Hero->Att_happiness, 50);
    EXPECT_EQ(life.AgeAtLastLoverArgument, 0);
    EXPECT_TRUE(game.LogHistory().empty());
    // The last message offers no choice, so it is closed by a tap beside it before the next
    // scenario is tried.
    game.TapBeside();
    game.Settle();
  }
}

}  // namespace
}  // namespace kestrum::test
