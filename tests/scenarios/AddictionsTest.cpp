// The addiction notices and the four treatments: the texts by the hero's addictions, the attempts
// that make a cure likelier, the rehab programme with the employer's leave, its roll and its cures,
// the military's view of a stay, hypnosis and meditation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimPast.h"
#include "scenarios/health/PalimorScenarioAddictionContract.h"
#include "scenarios/health/PalimorScenarioAddictionCure.h"
#include "scenarios/health/PalimorScenarioMeditation.h"
#include "scenarios/health/PalimorScenarioRehabAA.h"
#include "scenarios/health/PalimorScenarioRehabCenter.h"
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"
#include "tests/scenarios/HealthFixtures.h"

namespace kestrum::test::health {
namespace {

using Addictions = std::vector<std::shared_ptr<PalimorSimAddiction>>;
using AddictionNoticeTest = HealthTest;

TEST_F(AddictionNoticeTest, TheNewAddictionIsToldAndLoggedAndItsSentenceToldAtOnce) {
  auto alcohol = Addict("alcohol", 3);
  auto notice = std::make_shared<PalimorScenarioAddictionContract>(alcohol);
  // The obituary sentence is there as soon as the notice is constructed, before it is opened. The
  // same count after the dismissal shows that it is not added twice.
  EXPECT_EQ(life.ObituaryColorArray.size(), 1u);
  game.Open(notice);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Addiction");
  EXPECT_EQ(view.header, "Alcohol");
  EXPECT_EQ(view.body, "You are now addicted to alcohol.");
  EXPECT_TRUE(view.dismissButtonShown);
  Dismiss();
  EXPECT_EQ(LastLogLine(), "I am addicted to alcohol.");
  // Health is still at its starting 50: the notice itself takes no toll.
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
  EXPECT_EQ(life.ObituaryColorArray.size(), 1u);
}

TEST_F(AddictionNoticeTest, TheObituarySentenceTellsOfTheCuredDiseasesBehindTheAddiction) {
  // `first` and `second` answer the first and second draw of 0 or 1. In the rows with fewer than
  // two cured diseases the sentence names the drug. In the rows with two or more it does not:
  // there a first draw of 0 gives the tortured soul, and after a 1 the second draw chooses between
  // "fighting" and "battling".
  const struct {
    int gender;
    size_t curedDiseases;
    int first;
    int second;
    const char* sentence;
  } cases[] = {
      {GENDER::_FEMALE, 1, 1, 0, "She once suffered a crippling addiction to cocaine."},
      {GENDER::_MALE, 0, 0, 0, "He once had a serious problem with cocaine."},
      {GENDER::_MALE, 2, 1, 1, "He spent much of his life fighting substance abuse."},
      {GENDER::_FEMALE, 3, 1, 0, "She spent much of her life battling substance abuse."},
      {GENDER::_MALE, 2, 0, 0,
       "A tortured soul, he spent much of his life battling his own internal demons."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    hero.Gender = c.gender;
    // Fills the history with the same disease, since the rows differ in how many were cured and
    // not in which.
    life.Past->DiseaseHistoryArray.assign(c.curedDiseases, MakeDisease("flu", {}));
    life.ObituaryColorArray.clear();
    // The draws must be in place before the notice is built, because its constructor already
    // composes the sentence.
    DrawsByRange draws;
    draws.Answer(0, 2, c.first, 0).Answer(0, 2, c.second, 1);
    // Destroyed without being opened: the sentence does not depend on the notice being shown.
    std::make_shared<PalimorScenarioAddictionContract>(MakeAddiction("cocaine", 4))->Destroy();
    EXPECT_EQ(life.ObituaryColorArray, Names{c.sentence});
  }
}

TEST_F(AddictionNoticeTest, TheCureNoticeGivesBackTheDrugsTollAndDiscipline) {
  // Damage 3 is capped at a yearly toll of 2: 8 points each back, and discipline +30.
  auto alcohol = MakeAddiction("alcohol", 3, 3);
  // Settles the draws of 0 or 1 on 1, so that the obituary sentence expected below is a fixed one.
  DrawsByRange draws;
  draws.Always(0, 2, 1);
  // The addiction was made without being given to the hero, because a cure notice is shown only
  // for one the hero no longer has.
  game.Open(std::make_shared<PalimorScenarioAddictionCure>(alcohol));
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Addiction");
  EXPECT_EQ(view.header, "Alcohol");
  EXPECT_EQ(view.body, "You are no longer addicted to alcohol.");
  // Unlike the notice of a new addiction, this one adds its obituary sentence on dismissal.
  EXPECT_TRUE(life.ObituaryColorArray.empty());
  Dismiss();
  // From 50, the 8 points given back make 58 for health and happiness, and the 30 make 80 for
  // discipline.
  EXPECT_FLOAT_EQ(hero.Att_health, 58);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 58);
  EXPECT_FLOAT_EQ(hero.Att_discipline, 80);
  EXPECT_EQ(LastLogLine(), "I am cured of my addiction to alcohol.");
  EXPECT_EQ(life.ObituaryColorArray,
            Names{"A man of mental fortitude, he once defeated an addiction to alcohol."});
}

TEST_F(AddictionNoticeTest, ANoticeOfAMissingOrOutdatedAddictionIsNeverShown) {
  auto held = Addict("alcohol", 3);
  auto gone = MakeAddiction("cocaine", 4);
  // The two notices have opposite conditions. A new addiction must still be held, so `gone` is
  // outdated, and a cured one must no longer be held, so `held` is. A null addiction stops either.
  for (const auto& notice : std::vector<std::shared_ptr<PalimorScenario>>{
           std::make_shared<PalimorScenarioAddictionContract>(nullptr),
           std::make_shared<PalimorScenarioAddictionContract>(gone),
           std::make_shared<PalimorScenarioAddictionCure>(nullptr),
           std::make_shared<PalimorScenarioAddictionCure>(held)}) {
    SCOPED_TRACE(notice->ClassName());
    game.Open(notice);
    EXPECT_FALSE(game.HasOpenDialog());
  }
  // Checked after all four, so a notice that stayed hidden but still logged something or changed
  // the hero's health would show.
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_FLOAT_EQ(hero.Att_health, 50);
}

using MeetingTest = HealthTest;

TEST_F(MeetingTest, TheMeetingIsOfferedWithOrWithoutAddictions) {
  game.Open(std::make_shared<PalimorScenarioRehabAA>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Rehab");
  EXPECT_EQ(view.header, "Alcoholics Anonymous");
  EXPECT_EQ(view.body,
            "You are not currently suffering from any addictions.\n\nAttend an AA meeting today anyway!");
  EXPECT_EQ(view.buttons, Names{"Attend a meeting"});
  Choose("Attend a meeting");
  // The attempt counts even though there was nothing to treat, and so helps against a later
  // addiction.
  EXPECT_EQ(life.AttemptsToTreatAddiction, 1);
  EXPECT_EQ(game.ReadDialog().header, "My name is Sam");
  EXPECT_EQ(game.ReadDialog().body, "You attended an AA meeting.");
  EXPECT_EQ(LastLogLine(), "I attended an Alcoholics Anonymous meeting.");
  TapAway();

  Addict("cocaine", 4);
  game.Open(std::make_shared<PalimorScenarioRehabAA>());
  // With an addiction the offer spells out the organisation's name, where the offer without one
  // says "AA".
  EXPECT_EQ(
      game.ReadDialog().body,
      "You are currently suffering from an addiction to cocaine.\n\nAttend an Alcoholics Anonymous meeting "
      "today!");
  Dismiss();
  // With cocaine from before these make three, enough to show the commas and the final "and". The
  // names follow the order in which the addictions were added.
  Addict("nicotine", 5);
  Addict("alcohol", 3);
  game.Open(std::make_shared<PalimorScenarioRehabAA>());
  EXPECT_EQ(game.ReadDialog().body,
            "You are currently suffering from addictions to cocaine, nicotine, and alcohol.\n\nAttend an "
            "Alcoholics "
            "Anonymous meeting today!");
}

TEST_F(MeetingTest, AlcoholIsAddressedFirstAndCuredByTheAttemptsAgainstADrawOfTen) {
  Addict("cocaine", 1);
  auto alcohol = Addict("alcohol", 5);
  life.AttemptsToTreatAddiction = 4;  // this is the fifth
  // The meeting raises the attempts to 5 before the draw, and 5 must be greater than it: a draw of
  // 5 fails and 4 cures. The failing draw comes first because a cure removes the addiction that
  // the next pass needs.
  for (const int draw : {5, 4}) {
    SCOPED_TRACE(draw);
    DrawsByRange draws;
    draws.Always(0, 10, draw);
    game.Open(std::make_shared<PalimorScenarioRehabAA>());
    Choose("Attend a meeting");
    // No draw of 300, the one for other substances, is made, although cocaine was added before
    // alcohol.
    EXPECT_EQ(draws.Count(0, 300), 0);
    EXPECT_EQ(hero.AddictionArray.size(), draw == 4 ? 1u : 2u);
    EXPECT_EQ(game.ReadDialog().header, "My name is Sam");  // the meeting first, then the cure
    // Closing the meeting uncovers the cure notice in the second pass. It stays open and is read
    // after the loop.
    TapAway();
    // Puts the counter back so that the second pass is a fifth attempt too and differs only in its
    // draw.
    life.AttemptsToTreatAddiction = 4;
  }
  EXPECT_EQ(life.Past->AddictionHistoryArray, Addictions{alcohol});
  EXPECT_EQ(game.ReadDialog().body, "You are no longer addicted to alcohol.");
}

TEST_F(MeetingTest, AnotherSubstanceIsCuredByTheAttemptsLessItsAddictivenessAgainstADrawOf300) {
  // Attempts 5 (after this meeting), score 3: 8 beats draws 0 to 7.
  Addict("heroin", 5);
  // The sum is 5 - 3 + 6 = 8. Heroin, at score 5, would reach only 6 in the same way, which beats
  // neither draw, so pills are the one addiction that can go.
  auto pills = Addict("pills", 3);
  life.AttemptsToTreatAddiction = 4;
  for (const int draw : {8, 7}) {
    DrawsByRange draws;
    draws.Always(0, 300, draw);
    game.Open(std::make_shared<PalimorScenarioRehabAA>());
    Choose("Attend a meeting");
    // Closes whatever is open, which in the second pass includes the cure notice, so that nothing
    // is left over for the next meeting.
    AnswerAll();
    life.AttemptsToTreatAddiction = 4;
  }
  EXPECT_EQ(life.Past->AddictionHistoryArray, Addictions{pills});
}

using RehabCenterTest = HealthTest;

TEST_F(RehabCenterTest, TheProgrammesAreOfferedToAnAddictedHeroOnceAYearOfAge) {
  // Without an addiction the centre shows its text but no programme, unlike the meeting, which can
  // be attended anyway.
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Rehab");
  EXPECT_EQ(view.header, "Rehab Center");
  EXPECT_EQ(view.body, "You are not currently suffering from any addictions.");
  EXPECT_TRUE(view.buttons.empty());
  Dismiss();

  Addict("alcohol", 3);
  // A factor other than 1 shows that both prices are adjusted: 5000 × 1.07 = 5350 and 25000 × 1.07
  // = 26750.
  life.DeterministicCostAdjustmentPercent = 1.07f;
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  view = game.ReadDialog();
  EXPECT_EQ(view.body,
            "You are currently suffering from an addiction to alcohol.\n\nCheck into a 28-day program to "
            "treat your "
            "addiction today!");
  EXPECT_EQ(view.table, (Table{{"Normal Facility", "$5,350"}, {"Luxury Facility", "$26,750"}}));
  EXPECT_EQ(view.buttons, (Names{"Check into rehab", "Check into luxury rehab"}));
  DrawsByRange draws;  // a roll of 0 cures nothing
  Choose("Check into rehab");
  EXPECT_FLOAT_EQ(Balance(), 100000 - 5350);
  // The hero is 30, and this stored age is what closes the centre for the rest of the year.
  EXPECT_EQ(life.AgeAtLastCompletedRehab, 30);
  AnswerAll();

  // Still addicted and still 30: the completed stay, not the lack of an addiction, takes the
  // buttons away.
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  view = game.ReadDialog();
  // Compares from the first blank line on, leaving out the sentence about the addictions.
  EXPECT_EQ(view.body.substr(view.body.find("\n\n")),
            "\n\nThere are currently no openings to attend a rehab program.");
  EXPECT_TRUE(view.buttons.empty());
}

TEST_F(RehabCenterTest, ALuxuryStayWithGoodKarmaRollsThreeTimesThePool) {
  // One addiction of score 5, karma 80: pool 7, multiplier 2 x 1.5, a roll of 0 to 20; 5 cures.
  hero.Att_karma = 80;
  // The roll has to reach the score of 5, so 4 falls just short and 5 is just enough.
  for (const int roll : {4, 5}) {
    SCOPED_TRACE(roll);
    // The hero is reused for both rolls. Without clearing the age of the last stay the second pass
    // would find no openings, and without the other resets it would start from the first one's
    // results.
    hero.AddictionArray.clear();
    life.AgeAtLastCompletedRehab = 0;
    Addict("heroin", 5, 2);
    hero.Att_health = hero.Att_happiness = hero.Att_discipline = 50;
    DrawsByRange draws;
    // The pool of 7 is 2 plus the score of 5. Karma 80 doubles it and the luxury stay adds half
    // again, so 7 × 3 = 21 is the upper bound, itself excluded.
    draws.Always(0, 21, roll);
    game.Open(std::make_shared<PalimorScenarioRehabCenter>());
    Choose("Check into luxury rehab");
    // An answer is tied to its exact range, so this count confirms the bound of 21 as well as the
    // single roll.
    EXPECT_EQ(draws.Count(0, 21), 1);
    EXPECT_FLOAT_EQ(Balance(), 100000 - 25000);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Results");
    if (roll == 5) {
      EXPECT_EQ(view.body, "You've completed luxury rehab.\n\nYou are no longer addicted to heroin!");
      EXPECT_EQ(LastLogLine(),
                "I completed a 28-day luxury rehab program.\nI am no longer addicted to heroin.");
    } else {
      EXPECT_EQ(view.body,
                "You've completed luxury rehab.\n\nYou continue to suffer from an addiction to heroin.");
      EXPECT_EQ(
          LastLogLine(),
          "I completed a 28-day luxury rehab program.\nI continue to suffer from an addiction to heroin.");
    }
    // Either way 8 points each: the toll given back, or the consolation of a stay that cured nothing.
    EXPECT_FLOAT_EQ(hero.Att_health, 58);
    EXPECT_FLOAT_EQ(hero.Att_happiness, 58);
    EXPECT_FLOAT_EQ(hero.Att_discipline, 80);
    TapAway();
    // A cure at the centre is told in the results, so the separate notice that follows a meeting
    // does not appear.
    EXPECT_FALSE(game.HasOpenDialog());  // no cure notice
    life.Finances->BankBalance = 100000;
  }
}

TEST_F(RehabCenterTest, TheRollCuresWhatFitsInOrderAndTheCuredListReadsWithOr) {
  // Scores 2 and 4 at karma 60: pool 8, multiplier 1.75, a roll of 0 to 13.
  hero.Att_karma = 60;
  // Each cure uses up its score. Roll 7 with cocaine first: 7 - 4 = 3, and 3 - 2 = 1, so both go.
  // Roll 5 with alcohol first leaves 3, too little for cocaine's 4. Roll 6 leaves exactly 4, which
  // is enough. The text lists the cured in the order they were drawn.
  const struct {
    int roll;
    bool shuffled;  // the second drawn first
    const char* cured;
    size_t left;
  } cases[] = {
      {7, true, "cocaine or alcohol", 0}, {5, false, "alcohol", 1}, {6, false, "alcohol or cocaine", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    hero.AddictionArray.clear();
    life.AgeAtLastCompletedRehab = 0;
    Addict("alcohol", 2);
    Addict("cocaine", 4);
    DrawsByRange draws;
    // The upper bound is (2 + 2 + 4) × 1.75 = 14, and the draw of 0 or 1 decides which addiction
    // comes first.
    draws.Always(0, 14, c.roll).Answer(0, 2, c.shuffled ? 1 : 0);
    game.Open(std::make_shared<PalimorScenarioRehabCenter>());
    Choose("Check into rehab");
    // The closing "!" belongs to the match: it keeps "alcohol" from being accepted where "alcohol
    // or cocaine" was printed.
    EXPECT_NE(game.ReadDialog().body.find(std::string("You are no longer addicted to ") + c.cured + "!"),
              std::string::npos)
        << game.ReadDialog().body;
    EXPECT_EQ(hero.AddictionArray.size(), c.left);
    AnswerAll();
  }
}

TEST_F(RehabCenterTest, AnAddictivenessOfZeroStillUsesUpTheRoll) {
  // Counted as 1: a roll of 1 cures one of the two, not both.
  hero.Att_karma = 0;
  // Taken at face value, scores of 0 and -2 would cost the roll nothing and both addictions would
  // be cured. Counted as 1 each, the first cure uses up the roll of 1 and nothing is left for the
  // second.
  Addict("glue", 0);
  Addict("paint", -2);
  DrawsByRange draws;
  // Karma 0 leaves the pool of 4 unmultiplied, so the roll is 0 to 3.
  draws.Always(0, 4, 1);
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  Choose("Check into rehab");
  EXPECT_EQ(draws.Count(0, 4), 1);  // a pool of 2 + 1 + 1
  EXPECT_EQ(hero.AddictionArray.size(), 1u);
}

// Every test starts with a hero who has a job and one addiction, so the way to the programme leads
// through the employer.
class RehabLeaveTest : public RehabCenterTest {
 protected:
  RehabLeaveTest() {
    Employ();
    Addict("alcohol", 2);
  }
  // A new job at Acme.
  void Employ() {
    // Replaces `employee` as well as the hero's job, so requests counted against the former job do
    // not carry over.
    employee = fixtures::GiveJob(hero);
    employee->Job->Career->Gender = GENDER::_BOTH;
    employee->Job->Company = std::make_shared<PalimorSimCompany>();
    employee->Job->Company->CompanyName = "Acme";
  }
  std::shared_ptr<PalimorSimOccupationEmployee> employee;
};

TEST_F(RehabLeaveTest, TheEmployerGrantsTheFirstRequestAndRefusesEveryLaterOne) {
  DrawsByRange draws;  // a roll of 0 cures nothing, so the hero needs rehab again
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  Choose("Check into rehab");
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Approved");
  EXPECT_EQ(view.body,
            "You asked your employer, Acme, if you can take 28 days off to attend rehab.\n\nAcme has agreed "
            "to let you "
            "attend rehab.");
  TapAway();
  // The employer's answer is shown first and the result of the stay behind it.
  EXPECT_EQ(game.ReadDialog().header, "Results");
  TapAway();
  // The request is counted when granted too, and that count makes the next one fail.
  EXPECT_EQ(employee->RequestsToAttendRehab, 1);
  EXPECT_FLOAT_EQ(Balance(), 100000 - 5000);

  // A year on, the same employer refuses: nothing paid, no stay, happiness lost, the job kept.
  hero.Age += 1;
  // Set back to a known value so that the loss can be read off: 50 - 16 = 34.
  hero.Att_happiness = 50;
  const size_t logged = game.LogHistory().size();
  // The highest draw of this range, at which a hero with karma of 49 or less would be fired. This
  // hero keeps the job, so the refusal is tested without a dismissal.
  draws.Always(0, 50, 49);
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  Choose("Check into rehab");
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Rejected");
  EXPECT_EQ(
      view.body,
      "You asked your employer, Acme, if you can take 28 days off to attend rehab.\n\nAcme has rejected your "
      "request to attend rehab.");
  TapAway();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(employee->RequestsToAttendRehab, 2);
  EXPECT_FLOAT_EQ(Balance(), 100000 - 5000);
  // Still the age of the first stay: a refused request does not count as a completed programme.
  EXPECT_EQ(life.AgeAtLastCompletedRehab, 30);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 34);
  EXPECT_EQ(game.LogHistory().size(), logged);
  EXPECT_EQ(hero.Occupation, employee);
}

TEST_F(RehabLeaveTest, AnEmployerRefusesAHeroOfPoorStandingAndMayFireThem) {
  // Each row gives a single reason for refusal. The setups capture `this` and look up `employee`
  // when they run, so they have to come after Employ(), which replaces it. In the last row the
  // career asks for health 60 while the hero has 50.
  const struct {
    const char* situation;
    std::function<void()> setup;
  } cases[] = {
      {"karma below 30", [this] { hero.Att_karma = 29; }},
      {"asked for a raise", [this] { employee->RequestsForRaiseOrPromotion = 1; }},
      {"no longer fit", [this] { employee->Job->Career->MinHealth = 60; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    // Karma 40 is above the limit of 30, so on its own it does not cause the refusal, but it is
    // below 49, so the dismissal follows in all three rows.
    hero.Att_karma = 40;
    hero.Att_happiness = 80;
    Employ();
    c.setup();
    DrawsByRange draws;
    draws.Always(0, 50, 49);  // karma 49 or less is fired
    game.Open(std::make_shared<PalimorScenarioRehabCenter>());
    Choose("Check into rehab");
    EXPECT_EQ(game.ReadDialog().header, "Rejected");
    TapAway();
    EXPECT_EQ(game.ReadDialog().caption, "Job");  // the dismissal follows
    // From 80 to 30: refusal and dismissal together cost 50, where the refusal alone cost 16 in
    // the test above.
    EXPECT_FLOAT_EQ(hero.Att_happiness, 30);
    EXPECT_FLOAT_EQ(Balance(), 100000);
    // Closes the dismissal, after which the hero has no occupation. The next row's Employ() gives
    // a new one.
    AnswerAll();
    EXPECT_EQ(hero.Occupation, nullptr);
  }
}

TEST_F(RehabCenterTest, TheMilitaryDischargesAfterASecondStayWhateverTheKarma) {
  auto military = fixtures::PutInMilitary(hero);
  hero.Att_karma = 80;
  Addict("alcohol", 2);
  DrawsByRange draws;
  // An employer fires at karma up to the draw, and 80 is far above 0. The discharge after the
  // second stay therefore comes from the number of stays.
  draws.Always(0, 50, 0);
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  Choose("Check into rehab");
  EXPECT_EQ(military->RehabsAttended, 1);
  // The results are the first dialog: no request and no approval come before a soldier's stay.
  EXPECT_EQ(game.ReadDialog().header, "Results");
  TapAway();
  EXPECT_FALSE(game.HasOpenDialog());

  // A year older, because the centre takes the hero only once at each age.
  hero.Age += 1;
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  Choose("Check into rehab");
  EXPECT_EQ(military->RehabsAttended, 2);
  EXPECT_EQ(game.ReadDialog().header, "Results");
  TapAway();
  EXPECT_EQ(game.ReadDialog().caption, "Military");
}

TEST_F(RehabCenterTest, AProgrammeThatCannotBePaidChangesNothing) {
  Addict("alcohol", 2);
  // Half a dollar below the luxury price of 25000, so a balance rounded to whole dollars before
  // the comparison would wrongly pass.
  life.Finances->BankBalance = 24999.5f;
  game.Open(std::make_shared<PalimorScenarioRehabCenter>());
  Choose("Check into luxury rehab");
  // rfind from position 0 tests how the body begins and leaves the rest of it open.
  EXPECT_EQ(game.ReadDialog().body.rfind(
                "You don't have enough money to attend the 28-day luxury rehab program.", 0),
            0u);
  EXPECT_EQ(life.AgeAtLastCompletedRehab, 0);
  EXPECT_EQ(hero.AddictionArray.size(), 1u);
  EXPECT_TRUE(game.LogHistory().empty());
}

using HypnosisTest = HealthTest;

TEST_F(HypnosisTest, TheSessionIsPaidAndCountedAlsoWithoutAnAddiction) {
  game.Open(std::make_shared<PalimorScenarioRehabHypnosis>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Rehab");
  EXPECT_EQ(view.header, "Hypnosis");
  EXPECT_EQ(view.body,
            "You are not currently suffering from any addictions.\n\nTry a hypnosis session today anyway!");
  EXPECT_EQ(view.table, (Table{{"Hypnosis Session", "$100"}}));
  EXPECT_EQ(view.buttons, Names{"Do it"});
  DrawsByRange draws;
  draws.Always(0, 2, 1).Always(0, 4, 3);
  Choose("Do it");
  EXPECT_FLOAT_EQ(Balance(), 100000 - 100);
  // As with the meeting, a session without an addiction counts as an attempt.
  EXPECT_EQ(life.AttemptsToTreatAddiction, 1);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 54);
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "That was crazy");
  EXPECT_EQ(view.body, "You had a hypnosis session.");
  EXPECT_EQ(LastLogLine(), "I was hypnotized.");

  // Ten cents short of the price. The refused session must leave the attempts at 1.
  life.Finances->BankBalance = 99.9f;
  TapAway();
  game.Open(std::make_shared<PalimorScenarioRehabHypnosis>());
  Choose("Do it");
  EXPECT_EQ(game.ReadDialog().body.rfind("You don't have enough money for the hypnosis session.", 0), 0u);
  EXPECT_EQ(life.AttemptsToTreatAddiction, 1);
}

TEST_F(HypnosisTest, TheChanceGrowsWithTheAttemptsByTheAddictiveness) {
  // The third attempt at an addiction of score 2: 5 x 3 + 15 = 30 beats draws 0 to 29.
  Addict("cocaine", 4);
  auto pills = Addict("pills", 2);
  game.Open(std::make_shared<PalimorScenarioRehabHypnosis>());
  EXPECT_EQ(
      game.ReadDialog().body,
      "You are currently suffering from addictions to cocaine and pills.\n\nTry a hypnosis session to treat "
      "your addictions today!");
  Dismiss();
  for (const int draw : {30, 29}) {
    // Set in every pass, so both sessions are the third attempt. The sum of 30 has to be greater
    // than the draw: 30 fails and 29 cures.
    life.AttemptsToTreatAddiction = 2;
    DrawsByRange draws;
    draws.Always(0, 100, draw);
    game.Open(std::make_shared<PalimorScenarioRehabHypnosis>());
    Choose("Do it");
    AnswerAll();
  }
  // Cocaine, the more addictive of the two, is not cured at these draws although it was added
  // first.
  EXPECT_EQ(life.Past->AddictionHistoryArray, Addictions{pills});
}

using MeditationTest = HealthTest;

TEST_F(MeditationTest, TheFirstSessionOfAYearGainsALittleAndAfterAPauseShowsAnAttribute) {
  // A value of its own, so that the bar's width of 0.64 shows it was drawn from this attribute.
  hero.Att_willpower = 64;
  DrawsByRange draws;
  draws.Always(0, 4, 2).Always(0, 3, 1);
  game.Open(std::make_shared<PalimorScenarioMeditation>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Leisure");
  EXPECT_EQ(view.header, "Meditation");
  EXPECT_EQ(view.body, "Practice mindful meditation today!");
  EXPECT_EQ(view.buttons, Names{"Practice meditation"});
  Choose("Practice meditation");
  EXPECT_FLOAT_EQ(hero.Att_happiness, 54);
  EXPECT_FLOAT_EQ(hero.Att_health, 54);
  EXPECT_EQ(life.AgeAtLastMeditation, 30);
  EXPECT_EQ(life.AttemptsToTreatAddiction, 1);
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Omm Omm");
  EXPECT_EQ(view.body, "You practiced meditation.\n\nYou achieved a deeper awareness of yourself.");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Willpower");
  EXPECT_NEAR(view.bars[0].width / view.bars[0].fullWidth, 0.64, 0.01);
  EXPECT_EQ(LastLogLine(), "I meditated.");
  TapAway();

  game.Open(std::make_shared<PalimorScenarioMeditation>());
  Choose("Practice meditation");
  // The gain is tied to the age of the last session, but the attempt below is counted again.
  // Repeating the session within a year still makes a cure likelier.
  EXPECT_FLOAT_EQ(hero.Att_happiness, 54);  // once a year of age
  EXPECT_EQ(life.AttemptsToTreatAddiction, 2);
  view = game.ReadDialog();
  // The last session was at the same age, so there is no pause behind this one and no awareness to
  // show.
  EXPECT_EQ(view.body, "You practiced meditation.");
  EXPECT_TRUE(view.bars.empty());
}

TEST_F(MeditationTest, AwarenessNeedsMoreThanFourYearsAndFertilityAnAdultUpTo45) {
  // Awareness needs a gap of more than 4 years: 4 - 0 and 45 - 41 are exactly 4 and fail, 5 - 0
  // and 45 - 39 pass. At 5 and at 46 the fertility bar is left out, so willpower is the highest.
  const struct {
    int age;
    int lastMeditation;
    bool aware;
    int top;  // the highest bar drawn
  } cases[] = {{4, 0, false, 0}, {5, 0, true, 3}, {45, 41, false, 0}, {45, 39, true, 4}, {46, 0, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    hero.Age = c.age;
    life.AgeAtLastMeditation = c.lastMeditation;
    // Draws at the top of their range pick the last bar available, so its label tells whether
    // fertility was among the choices.
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    game.Open(std::make_shared<PalimorScenarioMeditation>());
    Choose("Practice meditation");
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.bars.size(), c.aware ? 1u : 0u);
    if (c.aware) {
      EXPECT_EQ(view.bars[0].label, c.top == 4 ? "Fertility" : "Willpower");
    }
    TapAway();
  }
}

TEST_F(MeditationTest, ACureComesAfterTheSessionAndTakesThePlaceOfTheAwareness) {
  Addict("alcohol", 2);
  // The sum is 5, from one attempt, a score of 2 and the constant 6. The draws stay at the bottom
  // of their range, so the addiction is cured.
  DrawsByRange draws;  // 1 - 2 + 6 beats a draw of 0
  game.Open(std::make_shared<PalimorScenarioMeditation>());
  Choose("Practice meditation");
  DialogView view = game.ReadDialog();
  // A first session at 30 would otherwise bring the awareness text and a bar, as in the first
  // meditation test. Here the cure notice waits behind this dialog instead.
  EXPECT_EQ(view.body, "You practiced meditation.");
  EXPECT_TRUE(view.bars.empty());
  TapAway();
  EXPECT_EQ(game.ReadDialog().body, "You are no longer addicted to alcohol.");
}

}  // namespace
}  // namespace kestrum::test::health
