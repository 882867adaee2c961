// The three workplace events: the supervisor's invitation, the team-building outing and the parent
// upset by the hero's career, with what each answer leaves on the employment, the parent and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "model/PalimorSimCompany.h"
#include "scenarios/career/PalimorScenarioJobSocializeBoss.h"
#include "scenarios/career/PalimorScenarioJobTeamBuilding.h"
#include "scenarios/career/PalimorScenarioJobUpsetsParent.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;

// The hero is a woman of 30 in a dancer's job, and the three attributes these events move start at
// 50 so that gains can be read off. Tests that need a man, another job or a parent arrange that
// before opening the scenario.
class WorkplaceEventsTest : public ::testing::Test {
 protected:
  WorkplaceEventsTest() : life(game.NewLife(30, GENDER::_FEMALE)) {
    Settle(life);
    // A single male name, so that the supervisor can be no one but John.
    hero().PlaceOfResidence->Country->MaleNames = {"John"};
    hero().Att_happiness = hero().Att_discipline = hero().Att_karma = 50;
    employee = GiveJob(hero(), "Exotic Dancer", true);
    // Sentences about the job quote this track title: quitting speaks of "Dancer", although the
    // career is "Exotic Dancer".
    employee->Job->Career->SeniorityTrackArray = {"Dancer"};
    employee->Job->Company = std::make_shared<PalimorSimCompany>();
    employee->Job->Company->CompanyName = "Acme";
    // Every pastime drawn is the catalogue's "bowling".
    const auto& pastimes = PalimorDataHub::GetAllPastimes();
    const auto bowling = std::find(pastimes.begin(), pastimes.end(), "bowling");
    // A non-fatal check, as Google Test's ASSERT macros cannot be used in a constructor.
    EXPECT_NE(bowling, pastimes.end());
    // Draws are answered by their range, so this relies on a pastime being picked from 0 up to the
    // size of the catalogue. The position is looked up instead of written down, which keeps it
    // right if the catalogue is reordered.
    draws.Always(0, static_cast<int>(pastimes.size()), static_cast<int>(bowling - pastimes.begin()));
  }
  PalimorSimHero& hero() { return game.Hero(); }

  TestGame game;
  PalimorLife& life;
  // A pointer of the test's own: after quitting, the hero's Occupation is null, and the state of
  // the ended job can still be read here.
  std::shared_ptr<PalimorSimOccupationEmployee> employee;
  DrawsByRange draws;
};

// --- the supervisor's invitation ----------------------------------------------------------------

TEST_F(WorkplaceEventsTest, TheSupervisorAsksTheHeroToGoBowling) {
  game.Open(std::make_shared<PalimorScenarioJobSocializeBoss>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Job");
  EXPECT_EQ(view.header, "Acme");
  EXPECT_EQ(view.body,
            "Your supervisor, John, has taken a liking to you and asks you to go bowling with him. You are "
            "worried that it will make your coworkers jealous.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Do it, no questions", "Politely decline"}));
  EXPECT_FALSE(view.dismissButtonShown);
}

// The last argument of Answer says which draw of that range it applies to, counted from 0 over the
// whole test. The second pass therefore needs numbers 1, 2 and 3 where the first used 0, 0 and 1.
// The two draws from 0 up to 101 are the enjoyments, 30 for the hero and 70 for the supervisor.
TEST_F(WorkplaceEventsTest, GoingAlongImpressesTheSupervisorAndTheObituaryRemembersIt) {
  for (const int coworkers : {2, 3}) {
    SCOPED_TRACE(coworkers);
    draws.Answer(0, 4, coworkers, coworkers == 2 ? 0 : 1);
    draws.Answer(0, 101, 30, coworkers == 2 ? 0 : 2).Answer(0, 101, 70, coworkers == 2 ? 1 : 3);
    hero().Age = 30 + coworkers;
    game.Open(std::make_shared<PalimorScenarioJobSocializeBoss>());
    game.Choose("Do it, no questions");
    game.Settle();
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, "Suck up");
    const std::string went = "You went bowling with your supervisor.";
    if (coworkers == 3) {
      EXPECT_EQ(card.body, went);
    } else {
      // Three times in four the coworkers' reaction follows.
      EXPECT_EQ(card.body.rfind(went + "\n\n", 0), 0u) << card.body;
      // The wording of the reaction is not pinned, so the test asks just that something follows
      // the blank line.
      EXPECT_GT(card.body.size(), went.size() + 2);
    }
    ASSERT_EQ(card.bars.size(), 2u);
    EXPECT_EQ(card.bars[0].label, "Your Enjoyment");
    EXPECT_EQ(card.bars[1].label, "Supervisor's Enjoyment");
    EXPECT_NEAR(card.bars[0].width, 0.3f * card.bars[0].fullWidth, 1);
    EXPECT_NEAR(card.bars[1].width, 0.7f * card.bars[1].fullWidth, 1);
    EXPECT_EQ(employee->AgeLastImpressedSupervisor, hero().Age);
    EXPECT_EQ(life.ObituaryColorArray.back(),
              "One of her bosses recalls fondly the time she went to go bowling with him.");
    EXPECT_EQ(game.LogHistory().back(), "I went bowling with my supervisor.");
    game.TapBeside();
    game.Settle();
  }
  // A step of 2 is worth 8 points: 50 + 8 + 8 = 66.
  EXPECT_FLOAT_EQ(hero().Att_happiness, 66);  // +2 twice
  EXPECT_FLOAT_EQ(hero().Att_discipline, 66);
}

// Declining leaves a log line but no card and no obituary line. The 0 in
// AgeLastImpressedSupervisor means that it has not happened, and discipline still gains 4 points.
TEST_F(WorkplaceEventsTest, DecliningDisappointsTheSupervisorWithoutACard) {
  game.Open(std::make_shared<PalimorScenarioJobSocializeBoss>());
  game.Choose("Politely decline");
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(employee->AgeLastDisappointedSupervisor, 30);
  EXPECT_EQ(employee->AgeLastImpressedSupervisor, 0);
  EXPECT_FLOAT_EQ(hero().Att_discipline, 54);
  EXPECT_TRUE(life.ObituaryColorArray.empty());
  EXPECT_EQ(game.LogHistory().back(), "I politely declined an opportunity to go bowling with my supervisor.");
}

// --- team building -------------------------------------------------------------------------------

TEST_F(WorkplaceEventsTest, EitherAnswerToTheOutingIsTheJobsOneOffer) {
  // The expected values start from 50: going adds 4 to happiness, 16 to discipline and 8 to karma,
  // while refusing leaves happiness alone and takes 16 and 8 from the other two.
  struct Case {
    std::string choice;
    std::string log;
    float happiness, discipline, karma;
    bool impressed;
  };
  const Case cases[] = {
      {"Sure, I'll go", "I went bowling with my company on a team building exercise.", 54, 66, 58, true},
      {"No, that sounds lame", "I didn't go with my company bowling on a team building exercise.", 50, 34, 42,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // A new job for each answer, since the offer is made once per job and the earlier pass has
    // used it up. The new employment also starts with both supervisor ages at 0.
    employee = GiveJob(hero());
    employee->Job->Company = std::make_shared<PalimorSimCompany>();
    employee->Job->Company->CompanyName = "Acme";
    hero().Att_happiness = hero().Att_discipline = hero().Att_karma = 50;
    auto outing = std::make_shared<PalimorScenarioJobTeamBuilding>();
    EXPECT_TRUE(outing->ScenarioIsEligibleForRandomPush());
    game.Open(outing);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Job");
    EXPECT_EQ(view.header, "Team Building");
    EXPECT_EQ(
        view.body,
        "Your supervisor at Acme is sponsoring a team building activity by taking the team bowling.\n\nWill "
        "you go?");
    EXPECT_EQ(view.buttons, (std::vector<std::string>{"Sure, I'll go", "No, that sounds lame"}));
    game.Choose(c.choice);
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_TRUE(employee->TeamBuildingOffered);
    EXPECT_EQ(employee->AgeLastImpressedSupervisor, c.impressed ? 30 : 0);
    EXPECT_EQ(employee->AgeLastDisappointedSupervisor, c.impressed ? 0 : 30);
    EXPECT_FLOAT_EQ(hero().Att_happiness, c.happiness);
    EXPECT_FLOAT_EQ(hero().Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(hero().Att_karma, c.karma);
    EXPECT_EQ(game.LogHistory().back(), c.log);
    // A freshly made scenario is not eligible either, because the offer is remembered on the
    // employment and not in the scenario.
    EXPECT_FALSE(std::make_shared<PalimorScenarioJobTeamBuilding>()->ScenarioIsEligibleForRandomPush());
  }
}

// The two ages are separate records: pleasing the supervisor at 32 does not wipe out the
// disappointment at 30. Moving the hero's age between the events is what tells them apart.
TEST_F(WorkplaceEventsTest, ARefusedOutingAndALaterEveningWithTheSupervisorAreBothRecorded) {
  game.Open(std::make_shared<PalimorScenarioJobTeamBuilding>());
  game.Choose("No, that sounds lame");
  game.Settle();
  hero().Age = 32;
  game.Open(std::make_shared<PalimorScenarioJobSocializeBoss>());
  game.Choose("Do it, no questions");
  game.Settle();
  EXPECT_EQ(employee->AgeLastDisappointedSupervisor, 30);
  EXPECT_EQ(employee->AgeLastImpressedSupervisor, 32);
}

// --- the upset parent ----------------------------------------------------------------------------

TEST_F(WorkplaceEventsTest, TheParentOfTheOtherGenderIsUpset) {
  struct Case {
    int heroGender;
    std::string caption;
    std::string body;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {GENDER::_MALE,
       "Mother",
       "Your mother is very upset with you after she discovered you have become an exotic dancer.\n\nWhat "
       "will you do?",
       {"Argue with her", "Apologize to her", "She's right, I'm quitting"}},
      {GENDER::_FEMALE,
       "Father",
       "Your father is very upset with you after he discovered you have become an exotic dancer.\n\nWhat "
       "will "
       "you do?",
       {"Argue with him", "Apologize to him", "He's right, I'm quitting"}},
  };
  // Both parents are present, so the hero's gender alone decides who is upset: the mother of a
  // son, the father of a daughter.
  AddParent(life, GENDER::_FEMALE);
  AddParent(life, GENDER::_MALE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    hero().Gender = c.heroGender;
    game.Open(std::make_shared<PalimorScenarioJobUpsetsParent>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.header, "Argument");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_FALSE(view.dismissButtonShown);
    // Chosen by position because the label changes with the parent, "She's right" or "He's right".
    game.Choose(2);
    game.Settle();
    game.TapBeside();
    game.Settle();
  }
}

// Each answer takes 16 points of happiness, 50 to 34, so the rows differ in the other values. From
// a strength of 80, arguing costs 50, apologizing 30 and quitting 8. Quitting adds 16 to
// discipline and karma, while arguing takes 16 from both.
TEST_F(WorkplaceEventsTest, EveryAnswerToTheParentCostsHappinessFirst) {
  struct Case {
    std::string choice;
    float strength, discipline, karma;
    std::string header;
  };
  const Case cases[] = {
      {"Argue with her", 30, 34, 34, "It's my life"},
      {"Apologize to her", 50, 58, 50, "Shame"},
      {"She's right, I'm quitting", 72, 66, 66, "Priorities"},
  };
  hero().Gender = GENDER::_MALE;
  const std::string start = "My mother found out I am an exotic dancer and is upset with me.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Quitting ends the job and each answer lowers the mother's strength, so parent and job are
    // made anew for each row.
    auto mother = AddParent(life, GENDER::_FEMALE);
    mother->RelationshipStrength = 80;
    employee = GiveJob(hero(), "Exotic Dancer", true);
    employee->Job->Career->SeniorityTrackArray = {"Dancer"};
    employee->Job->Company = std::make_shared<PalimorSimCompany>();
    employee->Job->Company->CompanyName = "Acme";
    hero().Att_happiness = hero().Att_discipline = hero().Att_karma = 50;
    game.Open(std::make_shared<PalimorScenarioJobUpsetsParent>());
    game.Choose(c.choice);
    game.Settle();
    EXPECT_FLOAT_EQ(hero().Att_happiness, 34);
    EXPECT_FLOAT_EQ(mother->RelationshipStrength, c.strength);
    EXPECT_FLOAT_EQ(hero().Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(hero().Att_karma, c.karma);
    const DialogView card = game.ReadDialog();
    EXPECT_EQ(card.header, c.header);
    const std::string logged = game.LogHistory().back();
    if (c.header == "It's my life") {
      // "You yelled at your mother ...": the same arguing verb in the card and the log.
      const std::string verb =
          TextBetween(card.body, "You ", " your mother for questioning your career choice.");
      EXPECT_EQ(logged, start + " I " + verb + " her for questioning my career choice.");
    } else if (c.header == "Shame") {
      EXPECT_EQ(card.body, "You apologized to your mother for your career choice.");
      EXPECT_EQ(logged, start + " I apologized to her for my career choice.");
    } else {
      EXPECT_EQ(card.body, "You quit your job as Dancer for Acme in order to please your mother.");
      // Quitting starts a new line within the same log entry, where the other two answers go on
      // after a space.
      EXPECT_EQ(logged, start + "\nI quit my job as Dancer for Acme.");
      EXPECT_EQ(hero().Occupation, nullptr);
      EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_RESIGNED);
      EXPECT_EQ(life.Past->EmployeeHistoryArray.back(), employee);
    }
    game.TapBeside();
    game.Settle();
  }
}

// The hero is the fixture's woman, for whom the father counts. A dead father is still an object on
// the life, so the event has to ask whether he lives and not merely whether he is there.
TEST_F(WorkplaceEventsTest, ADaughterWhoseFatherIsGoneNeverHearsFromHim) {
  // No father at all, or a dead one.
  EXPECT_FALSE(std::make_shared<PalimorScenarioJobUpsetsParent>()->ScenarioIsEligibleForRandomPush());
  AddParent(life, GENDER::_MALE, false);
  auto event = std::make_shared<PalimorScenarioJobUpsetsParent>();
  EXPECT_FALSE(event->ScenarioIsEligibleForRandomPush());
  EXPECT_FALSE(event->ScenarioStillApplies());
  // Made by name anyway, with no parent, it reads nothing that is missing.
  life.Father = nullptr;
  auto orphaned = std::make_shared<PalimorScenarioJobUpsetsParent>();
  // These direct calls go past the eligibility check. Choice 0 is arguing, which would cost 16
  // points of happiness with a parent there; without one, happiness stays at 50 and the job is
  // kept.
  orphaned->ShowFromDerived();
  game.Settle();
  orphaned->ChoiceSelectedAtIndex(0);
  EXPECT_FLOAT_EQ(hero().Att_happiness, 50);
  EXPECT_EQ(hero().Occupation, employee);
}

}  // namespace
}  // namespace kestrum::test
