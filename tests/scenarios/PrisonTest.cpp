// Life in prison: the profile and its actions, the riot and its repeat in the same year, escaping
// (free, caught or failed), and the appeal through a local law firm with its fees and outcomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PalimorLifeLog.h"
#include "model/JobTypes.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/crime/PalimorScenarioProfilePrison.h"
#include "scenarios/crime/PalimorScenarioSentenceAppeal.h"
#include "tests/scenarios/CrimeTestSupport.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Plays a hero's time in prison through its dialogs: riots, escapes and appeals started from the
// prison profile, and what they do to the term, the hero and the log. The constructor imprisons
// the hero and keeps the term, which the scenarios and the checks then share, so a test can adjust
// it and later read the changes from it. Most tests go through OpenProfileAndChoose, which leaves
// the resulting card open for them to read. Chance is fixed by a DrawsByRange made before the
// choice, in which a range without an answer gives 0. Riots and escapes remember the hero's age,
// so a second try in a test needs a new age to count as a new year.
class PrisonTest : public CrimeScenarioTest {
 protected:
  // Assault is listed twice so that the profile has a repeat to merge: it must show "Assault,
  // DUI". The five years are the base for later sums, such as 5 + 2 = 7 after an extension.
  PrisonTest() { term = Imprison({CRIME_TYPE::_ASSAULT, CRIME_TYPE::_DUI, CRIME_TYPE::_ASSAULT}, 5); }

  // Draws have to be set before this call, because the choice is played out to its result here. It
  // uses the term held at that moment, so a test that imprisons the hero again must assign the new
  // term first.
  void OpenProfileAndChoose(const std::string& choice) {
    game.Open(std::make_shared<PalimorScenarioProfilePrison>(term));
    game.Choose(choice);
    game.Settle();
  }

  // The appeal's three firms at a fee of 2850 for firm 2.
  void AddLawFirms() {
    // The order matters, as the appeal offers the first three law firms. The bank stands between
    // them to show that other companies are skipped, and the fourth firm to show that the list is
    // cut off.
    AddCompany(COMPANY_TYPE::_LAW_FIRM, "Hale & Moss");
    AddCompany(COMPANY_TYPE::_BANK, "Vault Bank");
    AddCompany(COMPANY_TYPE::_LAW_FIRM, "Pike Legal");
    AddCompany(COMPANY_TYPE::_LAW_FIRM, "Ward Partners");
    AddCompany(COMPANY_TYPE::_LAW_FIRM, "Fourth Counsel");
    // The term holds one base cost, and the firms charge 0.3, 1 and 2.5 times that: $855, $2,850
    // and $7,125.
    term->AppealCost = 2850;
  }

  std::shared_ptr<PalimorSimOccupationPrisoner> term;
};

TEST_F(PrisonTest, TheProfileShowsTheTermAndOffersTheAppealOnlyOnce) {
  term->YearsCompleted = 2;
  game.Open(std::make_shared<PalimorScenarioProfilePrison>(term));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Prison");
  EXPECT_EQ(view.header, "Sentence");
  EXPECT_TRUE(view.body.empty());
  EXPECT_EQ(view.table, (Rows{{"Years Completed", "2"},
                              {"Years Left", "5"},
                              {"Crimes", "Assault, DUI"},
                              {"Location", "Vandia City, Vandia"}}));
  EXPECT_EQ(view.buttons,
            (std::vector<std::string>{"Start a riot", "Attempt to escape", "Appeal my sentence"}));
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();

  // Two changes are checked with one more opening: a used appeal removes the third button, and a
  // single remaining crime turns the label "Crimes" into "Crime".
  term->Appealed = true;
  term->CrimeArray.resize(1);
  game.Open(std::make_shared<PalimorScenarioProfilePrison>(term));
  view = game.ReadDialog();
  EXPECT_EQ(view.table[2], (std::pair<std::string, std::string>{"Crime", "Assault"}));
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Start a riot", "Attempt to escape"}));
}

TEST_F(PrisonTest, AFirstRiotIsStartedAndARepeatInTheSameYearFails) {
  DrawsByRange draws;  // beaten, with two sentences
  OpenProfileAndChoose("Start a riot");
  // The sizes in these notes are steps and not points. The casualties test shows that a -5 takes
  // karma from 50 to 0, and the -3 here leaves discipline at 34.
  EXPECT_FLOAT_EQ(Hero().Att_karma, 0);        // -5, then no more
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 34);  // -3
  EXPECT_FLOAT_EQ(Hero().Att_health, 0);       // -5
  // This age is what marks the year as used; the attempts further down are compared with it.
  EXPECT_EQ(term->AgeAtLastRiotAttempt, 30);
  DialogView view = game.ReadDialog();
  EXPECT_TRUE(view.messageStyle);
  EXPECT_EQ(view.header, "Riot");
  // Searching backwards from position 0 can match at the very start or not at all, so this is a
  // test for a prefix. What follows "They" is drawn and therefore left open.
  EXPECT_EQ(view.body.rfind(
                "You started a prison riot!\n\nYou have been beaten by a gang of prisoners!\n\nThey ", 0),
            0u)
      << view.body;
  EXPECT_EQ(LastLog().rfind("I started a prison riot! I have been beaten by a gang of prisoners!\nThey ", 0),
            0u);
  EXPECT_NE(LastLog().find(" my "), std::string::npos);
  EXPECT_EQ(life.ObituaryColorArray.back(), "In one of his darkest hours, he started a prison riot.");
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Riot"});  // karma 0 is not below a draw of 0

  // Back to the middle, so that the checks below can show that a failed repeat costs neither karma
  // nor discipline.
  Hero().Att_karma = Hero().Att_discipline = 50;
  OpenProfileAndChoose("Start a riot");
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Troublemaker");
  EXPECT_EQ(view.body, "You were unable to start a prison riot.");
  EXPECT_EQ(LastLog(), "I tried to start a prison riot but failed.");
  EXPECT_FLOAT_EQ(Hero().Att_karma, 50);
  EXPECT_FLOAT_EQ(Hero().Att_discipline, 50);

  // A new hero year allows a new riot.
  CloseDialogs();
  // The last attempt was recorded at 30, so at 31 it no longer blocks a riot.
  Hero().Age = 31;
  OpenProfileAndChoose("Start a riot");
  EXPECT_EQ(game.ReadDialog().header, "Riot");
}

TEST_F(PrisonTest, ARiotsCasualtiesAndTheirKarma) {
  const struct {
    int dead;
    int injured;
    const char* sentence;
    float karma;  // after the -5 of starting it
  } cases[] = {
      {2, 17, "2 people died and 17 were injured.", -50},
      {1, 50, "1 person died and 50 were injured.", -50},
      {0, 1, "1 person were injured.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    Hero().Att_karma = 50;
    // Without a new age, the second and third cases would be repeats in the same year and fail to
    // start a riot.
    Hero().Age += 1;
    DrawsByRange draws;
    // The range of three is drawn twice: first 2, so that the riot has casualties instead of a
    // beating, then the number of dead. The injured are the draw plus one, so an answer of 16
    // gives 17 and the highest, 49, gives 50; there is always at least one.
    draws.Answer(0, 3, 2).Answer(0, 3, c.dead, 1).Answer(0, 50, c.injured - 1);
    OpenProfileAndChoose("Start a riot");
    EXPECT_EQ(game.ReadDialog().body, std::string("You started a prison riot!\n\n") + c.sentence);
    EXPECT_EQ(LastLog(), std::string("I started a prison riot!\n") + c.sentence);
    // The table holds the plain sum, which may be negative, while karma stops at 0, so -50 is
    // expected as 0.
    EXPECT_FLOAT_EQ(Hero().Att_karma, std::max(0.0f, c.karma));
    CloseDialogs();
  }
}

TEST_F(PrisonTest, ARiotMayBringASentenceForIncitingItThatLengthensTheTerm) {
  DrawsByRange draws;
  // The riot has already taken karma to 0, and 0 is below 99, so the hero may be sentenced. In the
  // first riot test the draw is 0, which karma is not below, and no sentence follows.
  draws.Answer(0, 100, 99);  // karma below the draw, and a 0 of two
  OpenProfileAndChoose("Start a riot");
  // Closes the riot card, behind which the card with the new sentence is waiting.
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body, "Your prison sentence has been extended by 2 years for inciting a riot!");
  // The two years are added to the running term, 5 + 2 = 7, and the new crime joins the list of
  // that same term.
  EXPECT_EQ(term->YearsLeft, 7);
  EXPECT_EQ(term->CrimeArray.back()->CrimeType, CRIME_TYPE::_RIOT_INCITEMENT);
}

TEST_F(PrisonTest, ASuccessfulEscapeFreesTheHeroWithAnOpenEscapeCrime) {
  DrawsByRange draws;  // 0 of 30
  OpenProfileAndChoose("Attempt to escape");
  EXPECT_FALSE(Hero().CurrentlyInPrison());
  EXPECT_EQ(term->PrisonerDischargeType, PRISONER_DISCHARGE_TYPE::_ESCAPED);
  // The very term object moves to the history, so what the test holds still shows how it ended.
  EXPECT_EQ(Past().PrisonerHistoryArray.back(), term);
  // The escape itself is a crime not yet punished. It is kept apart from the finished term, among
  // the open crimes, with the place where it happened.
  ASSERT_EQ(Past().OpenCrimeArray.size(), 1u);
  EXPECT_EQ(Past().OpenCrimeArray[0]->CrimeType, CRIME_TYPE::_ESCAPE);
  EXPECT_EQ(Past().OpenCrimeArray[0]->PlaceOfCrime, home);
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 80);
  EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::GameStarted);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Escape artist");
  EXPECT_EQ(view.body, "You escaped from prison and are now on the run!");
  EXPECT_EQ(LastLog(), "I escaped from prison and am now on the run!");
}

TEST_F(PrisonTest, AFailedFirstEscapeOfTheYearMayBeCaughtAndARepeatOnlyFails) {
  DrawsByRange draws;
  // Freedom needs a 0 out of 30. The answer of 1 rules it out for the whole test, while the
  // separate draw for being caught stays at 0.
  draws.Always(0, 30, 1);  // never free
  OpenProfileAndChoose("Attempt to escape");
  EXPECT_EQ(game.ReadDialog().header, "Caught red handed");
  EXPECT_EQ(game.ReadDialog().body, "You were caught trying to escape from prison!");
  EXPECT_EQ(LastLog(), "I was caught trying to escape from prison!");
  EXPECT_FLOAT_EQ(Hero().Att_happiness, 0);
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body, "Your prison sentence has been extended by 2 years for felony escape!");
  // Being caught adds two years, 5 + 2 = 7. The repeat further down must leave the 7 as it is.
  EXPECT_EQ(term->YearsLeft, 7);
  CloseDialogs();

  // A second attempt in the same year draws 0 again, yet is neither free nor caught.
  OpenProfileAndChoose("Attempt to escape");
  EXPECT_EQ(game.ReadDialog().body, "You failed to escape from prison.");
  EXPECT_EQ(LastLog(), "I tried to escape from prison but failed.");
  EXPECT_TRUE(Hero().CurrentlyInPrison());
  // One card and no more: a sentence for the repeat would have added a second one.
  EXPECT_EQ(CloseDialogs().size(), 1u);
  EXPECT_EQ(term->YearsLeft, 7);

  // The first attempt of a new year that is not caught.
  Hero().Age = 31;
  // Count gives the number of draws already made from this range, so the answer applies to the
  // next one. It is 1, and being caught needs a 0, so the attempt merely fails.
  draws.Answer(0, 4, 1, draws.Count(0, 4));
  OpenProfileAndChoose("Attempt to escape");
  EXPECT_EQ(game.ReadDialog().body, "You failed to escape from prison.");
  // The age is recorded for a failed attempt as well, which uses up the new year.
  EXPECT_EQ(term->AgeAtLastEscapeAttempt, 31);
}

TEST_F(PrisonTest, TheAppealOffersTheFirstThreeLocalFirmsAtTheirFees) {
  AddLawFirms();
  OpenProfileAndChoose("Appeal my sentence");
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Prison");
  EXPECT_EQ(view.header, "Appeal");
  EXPECT_EQ(view.body, "Which local law firm will you hire to appeal your sentence?");
  EXPECT_EQ(view.table,
            (Rows{{"Hale & Moss", "$855"}, {"Pike Legal", "$2,850"}, {"Ward Partners", "$7,125"}}));
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Hale & Moss", "Pike Legal", "Ward Partners"}));
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();
  // Looking at the firms and leaving costs nothing: the appeal counts as used once a firm has been
  // hired.
  EXPECT_FALSE(term->Appealed);
}

TEST_F(PrisonTest, OnlyTheFirmsThatExistAreOffered) {
  AddCompany(COMPANY_TYPE::_LAW_FIRM, "Lone Counsel");
  term->AppealCost = 1000;
  // Opened directly and without fixed draws. Winning or losing is left to chance, so the checks
  // cover what holds either way: the appeal is used up and the fee of 0.3 x 1000 = 300 is paid.
  game.Open(std::make_shared<PalimorScenarioSentenceAppeal>(term));
  EXPECT_EQ(game.ReadDialog().table, (Rows{{"Lone Counsel", "$300"}}));
  game.Choose("Lone Counsel");
  game.Settle();
  EXPECT_TRUE(term->Appealed);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 700);
}

TEST_F(PrisonTest, TheOutcomesOfAnAppealByFirmAndDraws) {
  // The rows probe the chance of each firm near its limit: firm 1 wins at 2 and loses at 3, firm 2
  // loses at 6, and firm 3 still wins at 19. A won appeal is then overturned or reduced. With one
  // year left or none, there is nothing to take off that would leave a term, so it is overturned
  // even on a draw of 2.
  const struct {
    const char* name;
    const char* firm;
    int yearsLeft;
    int winDraw;     // of 100
    int kindDraw;    // of 3: 0 or 1 overturns
    int reduceDraw;  // 0 to years left - 2
    float fee;
    const char* header;
    const char* body;
    const char* log;
    int yearsAfter;
    bool free;
  } cases[] = {
      {"firm 1 lost at 3", "Hale & Moss", 5, 3, 0, 0, 855, "Guilty as charged", "You lost the appeal.",
       "I hired hale & moss to appeal my sentence.\nI lost my appeal.", 5, false},
      {"firm 1 won at 2", "Hale & Moss", 5, 2, 0, 0, 855, "Vindicated",
       "Your sentence has been overturned and you have been released from prison!",
       "I hired hale & moss to appeal my sentence.\nMy sentence was overturned!\nI have been freed from "
       "prison.",
       5, true},
      {"firm 2 lost at 6", "Pike Legal", 5, 6, 0, 0, 2850, "Guilty as charged", "You lost the appeal.",
       "I hired pike legal to appeal my sentence.\nI lost my appeal.", 5, false},
      {"firm 3 reduced by 2", "Ward Partners", 5, 19, 2, 1, 7125, "I'll take it",
       "You won the appeal and 2 years were taken off your sentence.",
       "I hired ward partners to appeal my sentence.\nMy sentence was reduced by 2 years!", 3, false},
      {"two years left reduced by exactly 1", "Ward Partners", 2, 0, 2, 0, 7125, "I'll take it",
       "You won the appeal and 1 year were taken off your sentence.",
       "I hired ward partners to appeal my sentence.\nMy sentence was reduced by 1 year!", 1, false},
      {"one year left always overturned", "Ward Partners", 1, 0, 2, 0, 7125, "Vindicated",
       "Your sentence has been overturned and you have been released from prison!",
       "I hired ward partners to appeal my sentence.\nMy sentence was overturned!\nI have been freed from "
       "prison.",
       1, true},
      {"no year left, as a damaged term may have, is overturned too", "Ward Partners", 0, 0, 2, 0, 7125,
       "Vindicated", "Your sentence has been overturned and you have been released from prison!",
       "I hired ward partners to appeal my sentence.\nMy sentence was overturned!\nI have been freed from "
       "prison.",
       0, true},
  };
  AddLawFirms();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new term, because the one before has used its appeal and may have freed
    // the hero.
    term = Imprison({CRIME_TYPE::_ASSAULT}, c.yearsLeft);
    term->AppealCost = 2850;
    // Enough for the dearest firm at 7125, so no case fails for lack of money.
    life.Finances->BankBalance = 10000;
    DrawsByRange draws;
    // The reduction is drawn below years left minus one, then raised by one. With five years the
    // draw is 0 to 3 and takes off 1 to 4, so at least one year remains; a draw of 1 takes off 2
    // and leaves 3.
    draws.Answer(0, 100, c.winDraw).Answer(0, 3, c.kindDraw).Answer(0, c.yearsLeft - 1, c.reduceDraw);
    OpenProfileAndChoose("Appeal my sentence");
    game.Choose(c.firm);
    game.Settle();
    EXPECT_TRUE(term->Appealed);
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, 10000 - c.fee);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, c.header);
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(LastLog(), c.log);
    // An overturned sentence frees the hero but leaves the years on the term as they were, so
    // those rows expect the starting number.
    EXPECT_EQ(term->YearsLeft, c.yearsAfter);
    EXPECT_EQ(!Hero().CurrentlyInPrison(), c.free);
    if (c.free) {
      EXPECT_EQ(term->PrisonerDischargeType, PRISONER_DISCHARGE_TYPE::_SENTENCE_OVERTURNED);
      EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::GameStarted);
      EXPECT_EQ(life.ObituaryColorArray.back(), "He once fought the law and won.");
    } else {
      EXPECT_EQ(game.ShownToolbarState(), GameManager::ToolbarState::Prison);
    }
    CloseDialogs();
  }
  // Reads the first line of the list, so the first case of the table has to be a lost appeal.
  EXPECT_EQ(life.ObituaryColorArray.front(), "He once fought the law and the law won.");
}

TEST_F(PrisonTest, AHeroWhoCannotPayMayAppealLater) {
  AddLawFirms();
  // Just short of the cheapest fee of 855, so a comparison that rounds to whole dollars would let
  // the hero through.
  life.Finances->BankBalance = 854.9f;
  const size_t logLines = game.LogHistory().size();
  OpenProfileAndChoose("Appeal my sentence");
  game.Choose("Hale & Moss");
  game.Settle();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body.rfind("You don't have enough money to hire hale & moss to appeal to your sentence.", 0),
            0u);
  EXPECT_FALSE(term->Appealed);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 854.9f);
  // A refused hiring leaves no trace: the appeal is not used, no money is taken and nothing is
  // written to the log.
  EXPECT_EQ(game.LogHistory().size(), logLines);
  CloseDialogs();
  game.Open(std::make_shared<PalimorScenarioProfilePrison>(term));
  EXPECT_EQ(game.ReadDialog().buttons.back(), "Appeal my sentence");
}

TEST_F(PrisonTest, AnIllegalImmigrantWhoseSentenceIsOverturnedIsThenDeported) {
  AddLawFirms();
  // Being foreign takes both parts: a birthplace in another country and an illegal move to the
  // place where the hero is imprisoned.
  auto birthplace = CountryPlace("Birthland", "Birthish", 1);
  Hero().PlaceOfBirth = birthplace;
  auto move = std::make_shared<PalimorSimEmigration>();
  move->Type = EMIGRATION_TYPE::_ILLEGAL;
  move->ToPlace = home;
  Past().EmigrationHistoryArray = {move};
  // With one year left a won appeal must be overturned, which leaves the draw for winning as the
  // one that matters.
  term->YearsLeft = 1;
  life.Finances->BankBalance = 10000;
  DrawsByRange draws;  // won
  OpenProfileAndChoose("Appeal my sentence");
  game.Choose("Hale & Moss");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Vindicated");
  // The usual text goes on to say that the hero was released from prison. That part is left out
  // here, since deportation follows.
  EXPECT_EQ(game.ReadDialog().body, "Your sentence has been overturned!");
  // CloseDialogs goes no further than this card and leaves the deportation open, which the next
  // check reads.
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Vindicated"});
  EXPECT_EQ(game.ReadDialog().header, "Deported");
}

TEST_F(PrisonTest, TheProfileAndTheAppealAreSkippedOnceTheTermIsOverAndTheAppealOnceAppealed) {
  AddLawFirms();
  // Puts a plain dialog at the end of one or two scenarios. If those are skipped as they should
  // be, "Rest" is the one header that CloseDialogs reports.
  const auto chain = [&](std::shared_ptr<PalimorScenario> first,
                         std::shared_ptr<PalimorScenario> second = nullptr) {
    auto rest = std::make_shared<PalimorScenario>("Rest", "The rest of the chain.", nullptr);
    (second ? second : first)->SetNextScenario(rest);
    if (second) first->SetNextScenario(second);
    return first;
  };
  auto appeal = std::make_shared<PalimorScenarioSentenceAppeal>(term);
  // Set after the appeal was created, so the scenario has to look at the term when its turn comes
  // and not when it is built.
  term->Appealed = true;
  game.Open(chain(appeal));
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Rest"});

  auto profile = std::make_shared<PalimorScenarioProfilePrison>(term);
  appeal = std::make_shared<PalimorScenarioSentenceAppeal>(term);
  // The hero leaves prison while both scenarios already hold the term, as happens when an earlier
  // dialog in a chain ends it.
  Hero().LeavePrisonWithDischargeType(PRISONER_DISCHARGE_TYPE::_COMPLETED);
  game.Open(chain(profile, appeal));
  EXPECT_EQ(CloseDialogs(), std::vector<std::string>{"Rest"});
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioSentenceAppeal::kClassName), 0);
}

}  // namespace
}  // namespace kestrum::test
