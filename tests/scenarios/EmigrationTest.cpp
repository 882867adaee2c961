// Emigration: the countries the picker offers, the destination's answer with who comes along and
// what it costs, the legal move of everybody who comes, the partner who stays behind, and sneaking
// in, which is caught by the karma draw or leaves an open crime.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimFinances.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/PalimorScenarioEmigrateApproval.h"
#include "scenarios/career/PalimorScenarioEmigrateCountry.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Buttons = std::vector<std::string>;

// A hero of 30 living in Home ("Homish" people) with 10000 in the bank, karma at 40, the cost
// factor pinned at 1; the life may move to Home (its own country), Farland and Osten, both of which
// admit everybody and cost 1250 a person.
class EmigrationTest : public ::testing::Test {
 protected:
  // The default gender gives plain tests a man, while a derived fixture can pass another one
  // through. The initialisers of farland and osten have already run when this body starts, so both
  // places can be used in it.
  explicit EmigrationTest(int gender = GENDER::_MALE) : life(game.NewLife(30, gender, 10000)) {
    Settle(life);
    // The tests read exes, crimes and emigrations from life.Past, so the game is given that past
    // before any scenario opens.
    game.Game()._past_ = life.Past;
    // With the factor at 1 the expected costs are plain multiples of 1250: 2500 for two movers,
    // 3750 for three and 5000 for four.
    life.DeterministicCostAdjustmentPercent = 1;
    home = life.Hero->PlaceOfResidence;
    home->Country->Demonym = "Homish";
    PalimorSimHero& hero = game.Hero();
    // The sneaking tests depend on this value: the illegal move first takes 16 points off, which
    // leaves 24 as the highest draw that still gets through.
    hero.Att_karma = 40;
    // Starting at 50 leaves room in both directions. A caught hero's happiness, for example, is
    // later checked as 42, a loss of 8.
    hero.Att_happiness = hero.Att_discipline = 50;
    // The US price is the reference for the cost of a move. Giving both destinations the same
    // price keeps a mover at 1250; a far cheaper country would bring the cost down to the 750 that
    // another test checks. Without a US entry both prices are 0.
    const auto us = PalimorDataHub::GetCountryForCountryCode("us");
    for (const auto& place : {farland, osten})
      place->Country->PriceOfCoke = us ? us->PriceOfCoke : 0;
    // Home is put in the list on purpose: the picker test must see it filtered out, not merely
    // absent.
    life.DeterministicEmigrationPlaceArray = {PlaceIn("Home"), farland, osten};
    game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  }

  // The partner's gender is the opposite of the hero's, so the dialogs say wife or girlfriend to a
  // man and boyfriend to a woman. The strength bears on who comes along: in these tests 60 and 80
  // agree to a legal move, while 30 and 50 refuse.
  std::shared_ptr<PalimorSimLover> Partner(int status, float strength) {
    auto partner = AddLover(life, game.Hero().Gender == GENDER::_FEMALE ? GENDER::_MALE : GENDER::_FEMALE,
                            status, strength);
    // Starting from the hero's own home makes the partner's later address show whether he or she
    // moved.
    partner->PlaceOfResidence = home;
    return partner;
  }
  // A minor child living with the hero, the partner's when `partners`.
  std::shared_ptr<PalimorSimChild> Child(const std::string& name, int age = 10, bool partners = true) {
    auto child = AddChild(life, age);
    child->Name = std::make_shared<PalimorSimPersonName>(name, "Vale", false);
    // Both names are set because the partner can be the mother or the father, depending on the
    // hero. The partner must already exist, so call Partner before Child; otherwise the child
    // keeps the parents that AddChild gave it. A test that renames the partner has to change these
    // names as well.
    if (partners && life.Lover) child->MotherNameString = child->FatherNameString = "Robin Vale";
    return child;
  }

  // The scenario decides the answer itself, so this call also opens refusals, as for a soldier or
  // a strict destination. The dialog is left open for the test to read and answer.
  void Approve(const std::shared_ptr<PalimorSimPlace>& destination) {
    game.Open(std::make_shared<PalimorScenarioEmigrateApproval>(destination));
  }
  // The headers of the dialogs the chain shows next, each tapped or dismissed away; stops at one
  // that waits for a choice.
  std::vector<std::string> FollowingHeaders() {
    std::vector<std::string> headers;
    while (game.HasOpenDialog()) {
      // The header is recorded before the way of closing is chosen, so a dialog that waits for a
      // choice is still listed, as the last one, and stays open for the caller.
      const DialogView view = game.ReadDialog();
      headers.push_back(view.header);
      if (view.messageStyle)
        game.TapBeside();
      else if (view.buttons.empty())
        game.PressDismissButton();
      else
        break;
      // The next dialog of the chain comes up here. Without this step the loop could ask for an
      // open dialog too early and end with headers missing.
      game.Settle();
    }
    return headers;
  }

  TestGame game;
  // This refers to a life made by game, so game must be declared first: members are initialised in
  // the order of declaration, whatever the initialiser list says.
  PalimorLife& life;
  std::shared_ptr<PalimorSimPlace> home;
  std::shared_ptr<PalimorSimPlace> farland = PlaceIn("Farland");
  std::shared_ptr<PalimorSimPlace> osten = PlaceIn("Osten");
};

// A woman takes her minor children even when her partner refuses to come, whereas a man's children
// come with the partner, so that rule needs a female hero.
class MotherEmigrationTest : public EmigrationTest {
 protected:
  MotherEmigrationTest() : EmigrationTest(GENDER::_FEMALE) {}
};

TEST_F(EmigrationTest, ThePickerOffersEveryDestinationButTheHerosOwnCountry) {
  game.Open(std::make_shared<PalimorScenarioEmigrateCountry>());
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Emigration");
  EXPECT_EQ(view.header, "Emigrate");
  EXPECT_EQ(view.body, "Move to another country today!");
  ASSERT_EQ(view.dropdowns.size(), 1u);
  EXPECT_EQ(view.dropdowns[0].title, "Pick a country");
  // Home stood first in the list that was supplied, yet it is gone, and the first entry left is
  // preselected.
  EXPECT_EQ(view.dropdowns[0].entries, (std::vector<std::string>{"Farland", "Osten"}));
  EXPECT_EQ(view.dropdowns[0].selected, "Farland");
  EXPECT_EQ(view.buttons, Buttons{"Request approval"});
  EXPECT_TRUE(view.dismissButtonShown);

  // Entries count from 0, so 1 is Osten. Taking the entry that is not preselected proves that the
  // choice, and not the default, reaches the answer.
  game.PickDropdownEntry(0, 1);
  game.Choose("Request approval");
  game.Settle();
  const DialogView answer = game.ReadDialog();
  EXPECT_EQ(answer.caption, "Emigration");
  EXPECT_EQ(answer.header, "Osten");
  // Nothing is logged while the answer is still on screen. The line is written once the hero
  // responds, even if the response is to stay.
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(EmigrationTest, WithNowhereToGoThereIsNothingToRequest) {
  // A list whose one entry is filtered out must behave like a list that is empty from the start.
  // Both passes share one game, so the first has to close its dialog before the second opens
  // another.
  for (const bool onlyHome : {true, false}) {
    SCOPED_TRACE(onlyHome ? "only the hero's own country" : "no destination at all");
    life.DeterministicEmigrationPlaceArray.clear();
    if (onlyHome) life.DeterministicEmigrationPlaceArray.push_back(PlaceIn("Home"));
    game.Open(std::make_shared<PalimorScenarioEmigrateCountry>());
    const DialogView view = game.ReadDialog();
    EXPECT_TRUE(view.dropdowns.empty());
    EXPECT_TRUE(view.buttons.empty());
    ASSERT_TRUE(view.dismissButtonShown);
    game.PressDismissButton();
    game.Settle();
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_EQ(life.Hero->PlaceOfResidence, home);
    EXPECT_TRUE(life.Past->EmigrationHistoryArray.empty());
  }
}

// The hero, the wife and two children make four movers: 4 times 1250 is 5000, which leaves 5000 of
// the 10000 in the bank. The stepchild is neither moved nor paid for.
TEST_F(EmigrationTest, AnApprovedFatherTakesTheWifeAndHerChildrenAtFourTimesThePrice) {
  auto wife = Partner(LOVER_RELATIONSHIP_STATUS::_MARRIED, 60);
  // The new name no longer matches the Robin Vale that Child writes, so Anna and Paul are given it
  // too. Otherwise they would not count as this wife's children and would stay behind.
  wife->Name = std::make_shared<PalimorSimPersonName>("Marie", "Vale", false);
  auto anna = Child("Anna");
  auto paul = Child("Paul");
  for (const auto& child : {anna, paul})
    child->MotherNameString = "Marie Vale";
  auto stepchild = Child("Tom", 10, false);  // not the wife's: stays
  Approve(farland);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(
      view.body,
      "Farland approved your immigration request.\n\nYour wife, Marie, has agreed to go with you.\n\nYour "
      "children, Anna and Paul, will come with you.");
  EXPECT_EQ(view.table, (Rows{{"Cost", "$5,000"}}));
  EXPECT_EQ(view.buttons, (Buttons{"Emigrate to Farland", "Actually, never mind"}));

  // Read before the choice, because the move overwrites the residence and the record must hold the
  // one that was left.
  const auto oldResidence = life.Hero->PlaceOfResidence;
  game.Choose("Emigrate to Farland");
  game.Settle();
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 5000);
  // An assertion that stops the test, since the next line takes element 0.
  ASSERT_EQ(life.Past->EmigrationHistoryArray.size(), 1u);
  const PalimorSimEmigration& move = *life.Past->EmigrationHistoryArray[0];
  EXPECT_EQ(move.Type, EMIGRATION_TYPE::_LEGAL);
  EXPECT_EQ(move.FromPlace, oldResidence) << "the residence that was left";
  EXPECT_EQ(move.ToPlace, farland);
  EXPECT_EQ(move.HeroAgeAtEmigration, 30);
  for (const auto& moved :
       {life.Hero->PlaceOfResidence, wife->PlaceOfResidence, anna->PlaceOfResidence, paul->PlaceOfResidence})
    EXPECT_EQ(moved, farland);
  EXPECT_EQ(stepchild->PlaceOfResidence, home);
  EXPECT_EQ(life.Lover, wife);

  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.body, "You have emigrated to Farland City, Farland.");
  // The draw of the header is left free in this test, so whichever of the four comes up is
  // accepted.
  const std::vector<std::string> quips = {"A fresh start", "Left it all behind", "New beginnings",
                                          "Change of pace"};
  EXPECT_NE(std::find(quips.begin(), quips.end(), card.header), quips.end()) << card.header;
  // The answer, the move and the companions form a single log entry, told in the first person
  // where the dialogs address the hero as "you".
  EXPECT_EQ(
      LoggedEntries(game),
      std::vector<std::string>{"Farland approved my immigration request.\nI emigrated to Farland City, "
                               "Farland. Marie came with me. My children, Anna and Paul, came with me."});
}

TEST_F(MotherEmigrationTest, AMotherTakesEveryMinorChildWhoLivesWithHerInTheOrdinaryWay) {
  // Each row starts from the same child of 10 and changes one trait, so a failure points at one
  // rule. Ada and Cy mark the age limit: 17 comes, 18 does not. Ben shows that a mother's child
  // needs no parent names at all.
  struct Kid {
    const char* name;
    std::function<void(PalimorSimChild&)> make;
    bool comes;
  };
  // Gus lives in an Osten made by a separate PlaceIn call. The check at the end compares pointers,
  // so living in a place of the same name does not pass for having moved to osten.
  const Kid kids[] = {
      {"Ada", [](PalimorSimChild& c) { c.Age = 17; }, true},
      {"Ben", [](PalimorSimChild& c) { c.MotherNameString = c.FatherNameString = ""; }, true},
      {"Cy", [](PalimorSimChild& c) { c.Age = 18; }, false},
      {"Dee", [](PalimorSimChild& c) { c.Alive = false; }, false},
      {"Eve", [](PalimorSimChild& c) { c.RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_ABANDONED; },
       false},
      {"Fay", [](PalimorSimChild& c) { c.RelationshipStatus = CHILD_RELATIONSHIP_STATUS::_FULL_CUSTODY; },
       false},
      {"Gus", [](PalimorSimChild& c) { c.PlaceOfResidence = PlaceIn("Osten"); }, false},
  };
  // A partner who stays behind takes nobody with him.
  Partner(LOVER_RELATIONSHIP_STATUS::_DATING, 30);
  std::vector<std::shared_ptr<PalimorSimChild>> children;
  for (const Kid& kid : kids) {
    // The partner exists by now, so Child enters his name as the parent's, and his refusal must
    // not hold these children back. The row's change comes afterwards because it overrides what
    // Child has set.
    children.push_back(Child(kid.name));
    kid.make(*children.back());
  }
  Approve(osten);
  EXPECT_EQ(game.ReadDialog().body,
            "Osten approved your immigration request.\n\nYour boyfriend, Robin, has refused to go with "
            "you.\n\nYour "
            "children, Ada and Ben, will come with you.");
  // The hero, Ada and Ben are three movers: 3 times 1250 is 3750. The boyfriend who refused is not
  // charged for.
  EXPECT_EQ(game.ReadDialog().table, (Rows{{"Cost", "$3,750"}}));
  game.Choose("Emigrate to Osten");
  game.Settle();
  for (size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(kids[i].name);
    EXPECT_EQ(children[i]->PlaceOfResidence == osten, kids[i].comes);
  }
}

TEST_F(EmigrationTest, AFatherAloneTakesNoChildAndThePartnerWhoStaysLeavesHim) {
  for (const int status : {LOVER_RELATIONSHIP_STATUS::_DATING, LOVER_RELATIONSHIP_STATUS::_MARRIED}) {
    SCOPED_TRACE(status);
    // These locals hide the fixture's own game and life. Each status needs a fresh game, because a
    // pass ends with the partner gone and the hero abroad.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 10000);
    Settle(life);
    game.Game()._past_ = life.Past;
    life.DeterministicCostAdjustmentPercent = 1;
    game.Hero().Att_happiness = 50;
    auto partner = AddLover(life, GENDER::_FEMALE, status, 50);  // 50 is not enough to come
    partner->MarriageYears = 1;
    auto child = AddChild(life, 8);
    // The child is the partner's, so her refusal keeps it at home too and it adds nothing to the
    // cost.
    child->MotherNameString = "Robin Vale";
    auto destination = PlaceIn("Farland");
    destination->Country->PriceOfCoke = 0.01f;  // far below the reference: the least a move costs, 750

    game.Open(std::make_shared<PalimorScenarioEmigrateApproval>(destination));
    const DialogView view = game.ReadDialog();
    const std::string phrase =
        status == LOVER_RELATIONSHIP_STATUS::_MARRIED ? "wife, Robin" : "girlfriend, Robin";
    EXPECT_EQ(view.body, "Farland approved your immigration request.\n\nYour " + phrase +
                             ", has refused to go with you.");
    EXPECT_EQ(view.table, (Rows{{"Cost", "$750"}}));
    game.Choose("Emigrate to Farland");
    game.Settle();

    EXPECT_EQ(life.Lover, nullptr);
    EXPECT_EQ(life.Past->ExLoverArray, std::vector<std::shared_ptr<PalimorSimLover>>{partner});
    const bool married = status == LOVER_RELATIONSHIP_STATUS::_MARRIED;
    EXPECT_EQ(partner->RelationshipStatus,
              married ? LOVER_RELATIONSHIP_STATUS::_DIVORCED : LOVER_RELATIONSHIP_STATUS::_NONE);
    // From 50, the loss of a girlfriend costs 8 points and the loss of a wife 16.
    EXPECT_FLOAT_EQ(game.Hero().Att_happiness, married ? 34 : 42);
    EXPECT_NE(partner->PlaceOfResidence, destination);
    EXPECT_NE(child->PlaceOfResidence, destination);
    EXPECT_EQ(
        LoggedEntries(game).front(),
        "Farland approved my immigration request.\nI emigrated to Farland City, Farland.\nRobin left me.");

    // The move's card, the farewell, then a spouse's settlement.
    std::vector<std::string> shown;
    while (game.HasOpenDialog()) {
      const DialogView next = game.ReadDialog();
      if (next.header == "Farewell") {
        EXPECT_EQ(next.body, "Your " + phrase + ", has left you.");
      }
      // The last logged scenario is the one whose dialog is open. Plain cards carry the base name,
      // so the move and the farewell look alike in this list and just the settlement has a name of
      // its own.
      shown.push_back(life.ScenarioLogArray.back()->ScenarioName);
      // The settlement waits for a choice. It has been recorded by now, so the loop may leave it
      // open and end.
      if (!next.buttons.empty()) break;
      next.messageStyle ? game.TapBeside() : game.PressDismissButton();
      game.Settle();
    }
    std::vector<std::string> expected = {"PalimorScenario", "PalimorScenario"};
    if (married) expected.push_back(PalimorScenarioDivorceSettlement::kClassName);
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(EmigrationTest, AMoveEndsSchoolAndSneakingInDesertsTheService) {
  // The move clears the hero's occupation, so the test keeps its own pointer to check the school
  // status afterwards. The school's name is likewise taken before the move.
  const auto student = PutInSchool(game.Hero(), SCHOOL_TYPE::_UNDERGRADUATE);
  const std::string school = kestrum::AsciiLower(student->SchoolTypeString());
  Approve(farland);
  game.Choose("Emigrate to Farland");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body,
            "You dropped out of " + school + ".\n\nYou have emigrated to Farland City, Farland.");
  EXPECT_EQ(game.Hero().Occupation, nullptr);
  EXPECT_EQ(student->SchoolStatus, SCHOOL_STATUS::_DROPPED_OUT);
  EXPECT_EQ(life.Past->StudentHistoryArray.back(), student);
  EXPECT_EQ(LoggedEntries(game).back(), "Farland approved my immigration request.\nI dropped out of " +
                                            school + ".\nI emigrated to Farland City, Farland.");
  game.TapBeside();
  game.Settle();

  // A soldier is never admitted; sneaking in deserts, with a desertion crime where the hero served.
  auto service = PutInMilitary(game.Hero());
  service->MilitaryBranch = MILITARY_BRANCH::_ARMY;
  // The legal move has brought the hero to Farland, so that is where he serves. The place is taken
  // before he sneaks out, as the desertion must be recorded there and not in Osten.
  const auto serving = life.Hero->PlaceOfResidence;
  serving->Country->Demonym = "Farlandish";
  DrawsByRange draws;
  draws.Answer(0, 50, 49);  // caught
  // Osten admits everybody in this fixture, so the refusal has to come from the military service.
  Approve(osten);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "Osten has denied your immigration request.");
  EXPECT_TRUE(view.table.empty());
  EXPECT_EQ(view.buttons, (Buttons{"Emigrate illegally", "Never mind"}));
  game.Choose("Emigrate illegally");
  game.Settle();
  view = game.ReadDialog();
  EXPECT_EQ(view.body, "You deserted the Farlandish Army.\n\nYou were caught sneaking into Osten!");
  EXPECT_EQ(service->MilitaryDischargeType, MILITARY_DISCHARGE_TYPE::_DESERTED);
  ASSERT_FALSE(life.Past->OpenCrimeArray.empty());
  // Being caught leaves no immigration crime behind, so the desertion is the first open crime.
  EXPECT_EQ(life.Past->OpenCrimeArray.front()->CrimeType, CRIME_TYPE::_DESERTION);
  EXPECT_EQ(life.Past->OpenCrimeArray.front()->PlaceOfCrime, serving);
}

TEST_F(EmigrationTest, TheHeroResignsFromAJobToMove) {
  auto employee = GiveJob(game.Hero());
  employee->Job->Company = std::make_shared<PalimorSimCompany>();
  employee->Job->Company->CompanyName = "Acme";
  // Put together before the move, which clears the occupation. The company is supplied above so
  // that the text has a name to show.
  const std::string job = employee->Job->JobTitle() + " for Acme";
  Approve(farland);
  game.Choose("Emigrate to Farland");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body,
            "You quit your job as " + job + ".\n\nYou have emigrated to Farland City, Farland.");
  EXPECT_EQ(game.Hero().Occupation, nullptr);
  EXPECT_EQ(employee->TerminationType, JOB_TERMINATION_TYPE::_RESIGNED);
  EXPECT_EQ(LoggedEntries(game).back(), "Farland approved my immigration request.\nI quit my job as " + job +
                                            ".\nI emigrated to Farland City, Farland.");
}

TEST_F(EmigrationTest, AnUnaffordableMoveOrNeverMindChangesNothingButLogsTheAnswer) {
  Partner(LOVER_RELATIONSHIP_STATUS::_DATING, 80);
  // At a strength of 80 the partner agrees to come, which makes the second mover. Being a tenth of
  // a dollar short is enough to stop the move.
  life.Finances->BankBalance = 2499.9f;  // two movers cost 2500
  Approve(farland);
  game.Choose("Emigrate to Farland");
  game.Settle();
  EXPECT_NE(game.ReadDialog().body.find("You don't have enough money to emigrate to Farland."),
            std::string::npos);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 2499.9f);
  EXPECT_EQ(life.Hero->PlaceOfResidence, home);
  // A move that fails must not break up the couple, although a partner who is left behind by a
  // real move does leave.
  EXPECT_NE(life.Lover, nullptr);
  EXPECT_TRUE(life.Past->EmigrationHistoryArray.empty());
  EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{"Farland approved my immigration request."});
  game.TapBeside();
  game.Settle();

  Approve(farland);
  game.Choose("Actually, never mind");
  game.Settle();
  Approve(farland);  // the same answer within the year
  game.PressDismissButton();
  game.Settle();
  // The three equal lines come from the failed payment, the "never mind" button and the dismissal.
  EXPECT_EQ(LoggedEntries(game), std::vector<std::string>(3, "Farland approved my immigration request."));
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_EQ(life.Hero->PlaceOfResidence, home);
}

TEST_F(EmigrationTest, AMoveToWhereTheHeroIsWantedEndsInAnArrestAfterTheCard) {
  // This Farland is a different object from the fixture's, made by another PlaceIn call, so the
  // arrest must come from comparing what the places are, not their pointers.
  life.Past->OpenCrimeArray.push_back(
      std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ASSAULT, 25, PlaceIn("Farland")));
  Approve(farland);
  game.Choose("Emigrate to Farland");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body, "You have emigrated to Farland City, Farland.");
  // The arrest waits behind the card, so it is reached after the card has been tapped away.
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioCrimeCapture::kClassName);
}

// --- sneaking in ---------------------------------------------------------------------------------------

class IllegalEmigrationTest : public EmigrationTest {
 protected:
  // The base constructor has already set farland up, so just the strictness changes. The fixture's
  // 10000 is not enough to be let in, which turns the answer into a refusal.
  IllegalEmigrationTest() { farland->Country->Strictness = 6; }  // only the rich get in
};

TEST_F(IllegalEmigrationTest, AtKarma40SneakingInIsCaughtInHalfTheDraws) {
  // The move itself costs karma -3 (16 points) before the draw: 24 against 0 to 49.
  int caught = 0;
  // The loop covers the whole range of the draw, so the result is an exact count and not an
  // estimate. Each draw gets a new game, because an attempt lowers karma and changes the
  // residence.
  for (int draw = 0; draw < 50; ++draw) {
    SCOPED_TRACE(draw);
    TestGame game;
    // There is no money in this life, and sneaking in goes ahead all the same, unlike a legal
    // move.
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    game.Game()._past_ = life.Past;
    game.Hero().Att_karma = 40;
    auto destination = PlaceIn("Farland");
    destination->Country->Strictness = 6;
    DrawsByRange draws;
    draws.Answer(0, 50, draw);
    game.Open(std::make_shared<PalimorScenarioEmigrateApproval>(destination));
    game.Choose("Emigrate illegally");
    game.Settle();
    EXPECT_FLOAT_EQ(game.Hero().Att_karma, 24);
    const bool wasCaught = game.ReadDialog().body == "You were caught sneaking into Farland!";
    // The draw is held against the remaining karma of 24: a draw of 24 still gets through and 25
    // does not, so the draws from 25 to 49 are caught.
    EXPECT_EQ(wasCaught, draw >= 25);
    caught += wasCaught ? 1 : 0;
  }
  EXPECT_EQ(caught, 25);
}

TEST_F(IllegalEmigrationTest, ACaughtHeroIsDeportedAndKeepsThePartnerForNow) {
  auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_DATING, 80);
  DrawsByRange draws;
  // A draw of 30 is above the remaining karma of 24, so the hero is caught.
  draws.Answer(0, 50, 30);
  Approve(farland);
  game.Choose("Emigrate illegally");
  game.Settle();
  const DialogView card = game.ReadDialog();
  const std::vector<std::string> quips = {"Busted", "You was this close", "This is all a misunderstanding",
                                          "I plead the 5th"};
  EXPECT_NE(std::find(quips.begin(), quips.end(), card.header), quips.end()) << card.header;
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 42);
  ASSERT_EQ(life.Past->EmigrationHistoryArray.size(), 1u);
  EXPECT_EQ(life.Past->EmigrationHistoryArray[0]->Type, EMIGRATION_TYPE::_ILLEGAL);
  EXPECT_EQ(life.Past->EmigrationHistoryArray[0]->FromPlace, home);
  // The hero counts as living in Farland until the deportation that follows the card. The partner
  // has stayed at home, and the relationship is not touched yet.
  EXPECT_EQ(life.Hero->PlaceOfResidence, farland);
  EXPECT_EQ(partner->PlaceOfResidence, home);
  EXPECT_EQ(life.Lover, partner);
  // The deportation deals with the offence, so no crime stays open. A hero who gets through does
  // leave one.
  EXPECT_TRUE(life.Past->OpenCrimeArray.empty());
  EXPECT_EQ(LoggedEntries(game),
            std::vector<std::string>{"Farland denied my immigration request.\nI was caught "
                                     "trying to sneak into Farland."});
  game.TapBeside();
  game.Settle();
  EXPECT_EQ(life.ScenarioLogArray.back()->ScenarioName, PalimorScenarioDeportation::kClassName);
}

TEST_F(IllegalEmigrationTest, AHeroWhoGetsThroughIsWantedThereAndLosesThePartner) {
  // At 80 this partner would agree to a legal move, but sneaking in takes nobody along, so she is
  // left behind and ends the relationship.
  auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_DATING, 80);
  DrawsByRange draws;
  // A draw of 10 is below the remaining karma of 24, so the hero gets through.
  draws.Answer(0, 50, 10);
  Approve(farland);
  game.Choose("Emigrate illegally");
  game.Settle();
  const DialogView card = game.ReadDialog();
  EXPECT_EQ(card.body, "You illegally emigrated to Farland City, Farland.");
  const std::vector<std::string> quips = {"Made it", "On the run", "Unwelcome",
                                          "They'll never catch me alive"};
  EXPECT_NE(std::find(quips.begin(), quips.end(), card.header), quips.end()) << card.header;
  ASSERT_EQ(life.Past->OpenCrimeArray.size(), 1u);
  const PalimorSimCrime& crime = *life.Past->OpenCrimeArray[0];
  EXPECT_EQ(crime.CrimeType, CRIME_TYPE::_ILLEGAL_IMMIGRATION);
  EXPECT_EQ(crime.PlaceOfCrime, farland);
  EXPECT_EQ(crime.AgeAtTimeOfCrime, 30);
  EXPECT_EQ(life.Lover, nullptr);
  EXPECT_EQ(partner->PlaceOfResidence, home);
  EXPECT_EQ(LoggedEntries(game),
            std::vector<std::string>{"Farland denied my immigration request.\nI illegally "
                                     "emigrated to Farland City, Farland.\nRobin left me."});
  // The card was read but not closed, so its header comes up again first. The list ends at the
  // farewell because a girlfriend, unlike a wife, brings no settlement.
  EXPECT_EQ(FollowingHeaders(), (std::vector<std::string>{card.header, "Farewell"}));
}

}  // namespace
}  // namespace kestrum::test
