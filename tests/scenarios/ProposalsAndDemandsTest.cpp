// What the partner asks of the hero: a proposal accepted or refused, the wedding demand broken off,
// called off or planned, and the demand for a car or a house, which opens the dealers or brokers,
// or is argued about or refused. Dialogs whose partner has gone or changed are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "model/PalimorSimChild.h"
#include "scenarios/career/PalimorScenarioCarSellers.h"
#include "scenarios/family/PalimorScenarioLoverDemandsStuff.h"
#include "scenarios/family/PalimorScenarioLoverDemandsWedding.h"
#include "scenarios/family/PalimorScenarioLoverProposes.h"
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/HouseFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Buttons = std::vector<std::string>;

// A hero of 30 with karma and discipline at 50, and a partner, Anna Smith, at strength 50.
class PartnerAsksTest : public ::testing::Test {
 protected:
  // Builds the fixture's life through its game and puts karma and discipline at a known 50, so
  // that the tests can compare exact values afterwards instead of measuring differences.
  PartnerAsksTest() : life(game.NewLife(30, GENDER::_MALE, 0)) {
    Settle(life);
    game.Game()._past_ = life.Past;
    game.Hero().Att_karma = game.Hero().Att_discipline = 50;
  }

  // Adds a partner at strength 50 and then replaces the name, because the dialog texts and log
  // entries below quote the first name, and some the surname too. The default gender suits the
  // male hero's "girlfriend" and "fiancee" texts. Passing another gender changes the title and the
  // pronouns.
  std::shared_ptr<PalimorSimLover> Partner(int status, int gender = GENDER::_FEMALE,
                                           const std::string& first = "Anna") {
    auto partner = AddLover(life, gender, status, 50);
    partner->Name = std::make_shared<PalimorSimPersonName>(first, "Smith", false);
    return partner;
  }

  // Reads the newest entry of the life's scenario log. The log must not be empty, so call this
  // only after something has been shown.
  std::string LastShown() { return life.ScenarioLogArray.back()->ScenarioName; }

  // Must stay declared before life: members are built in declaration order, and life is a
  // reference bound to what game.NewLife returns.
  TestGame game;
  PalimorLife& life;
};

// The two cases differ in gender and years, so together they cover both sets of pronouns and both
// plural forms: 3 gives "3 years", 1 gives "1 year". Both run in the fixture's one game, with the
// second partner added after the first.
TEST_F(PartnerAsksTest, TheProposalCountsTheYearsTogetherAndShowsThePartnersBars) {
  struct Case {
    int gender;
    const char* first;
    int years;
    std::string caption;
    std::string body;
    std::string accept;
  };
  const Case cases[] = {
      {GENDER::_FEMALE, "Anna", 3, "Girlfriend",
       "Your girlfriend, Anna, asked you to marry her. You have been together for 3 years.\n\nWhat will you "
       "do?",
       "Accept her proposal"},
      {GENDER::_MALE, "Tom", 1, "Boyfriend",
       "Your boyfriend, Tom, asked you to marry him. You have been together for 1 year.\n\nWhat will you do?",
       "Accept his proposal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_DATING, c.gender, c.first);
    partner->RelationshipAge = c.years;
    partner->Att_appearance = 70;
    partner->Att_craziness = 20;
    // The years and attributes are set before the dialog opens, because its text and bars show
    // them.
    game.Open(std::make_shared<PalimorScenarioLoverProposes>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.header, "Proposal");
    EXPECT_EQ(view.body, c.body);
    std::vector<std::string> bars;
    for (const DialogBar& bar : view.bars)
      bars.push_back(bar.label);
    EXPECT_EQ(bars, (std::vector<std::string>{"Relationship", "Looks", "Smarts", "Money", "Craziness"}));
    // Index 1 is the Looks bar in the order just checked. An appearance of 70 should fill 0.7 of
    // the full width, with one unit allowed for rounding.
    EXPECT_NEAR(view.bars[1].width, 0.7f * view.bars[1].fullWidth, 1);
    EXPECT_EQ(view.buttons, (Buttons{c.accept, "I'm not ready for marriage"}));
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose(2);
    game.Settle();
    // The answer brings up an outcome dialog. It has to be closed here, or the next case would
    // open its proposal while this one still stands.
    game.TapBeside();
    game.Settle();
  }
}

// The refusal comes first on purpose. It takes strength from 50 to 20 but leaves the partner
// dating, which is the status a proposal needs, so the same partner can propose again and be
// accepted.
TEST_F(PartnerAsksTest, AnAcceptedProposalEngagesARefusedOneHurts) {
  auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_DATING);
  game.Open(std::make_shared<PalimorScenarioLoverProposes>());
  game.Choose("I'm not ready for marriage");
  game.Settle();
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Get outta here");
  EXPECT_EQ(view.body, "You rejected your girlfriend, Anna's marriage proposal!");
  EXPECT_EQ(partner->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_DATING);
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 20);
  EXPECT_EQ(LoggedEntries(game).back(),
            "Anna Smith proposed to me. I told her I'm not ready for that type of commitment.");
  game.TapBeside();
  game.Settle();

  game.Open(std::make_shared<PalimorScenarioLoverProposes>());
  game.Choose("Accept her proposal");
  game.Settle();
  view = game.ReadDialog();
  // The header varies between runs, so the check takes any one of these four and prints the actual
  // text when none matches.
  const std::vector<std::string> quips = {"Why not", "Oh, it is love", "The proposal was perfect",
                                          "How could I say no?"};
  EXPECT_NE(std::find(quips.begin(), quips.end(), view.header), quips.end()) << view.header;
  EXPECT_EQ(view.body, "You are now engaged to your girlfriend, Anna!");
  EXPECT_EQ(partner->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  // Starts from the 20 left by the refusal above, not from the fixture's 50, so this shows a gain
  // of 30.
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 50);
  EXPECT_EQ(LoggedEntries(game).back(), "Anna Smith proposed to me. I accepted!");
}

// Covers the two answers that end the engagement; planning has its own test below. Breaking up
// leaves strength and karma at 50 but moves the partner to the exes. Calling off keeps her as a
// girlfriend, drops strength from 50 to 0 and costs 16 karma, 50 to 34.
TEST_F(PartnerAsksTest, TheWeddingDemandIsRecordedAndMetWithABreakUpACallOffOrAPlan) {
  struct Case {
    const char* button;
    int status;
    bool stillPartner;
    float strength, karma;
    std::string header;  // "" for a quip
    std::string body;
    std::string logged;
  };
  const Case cases[] = {
      {"Break up with her", LOVER_RELATIONSHIP_STATUS::_NONE, false, 50, 50, "That'll teach her",
       "You broke up with your fiancee, Anna.", "I broke up with Anna Smith."},
      {"Call off the engagement", LOVER_RELATIONSHIP_STATUS::_DATING, true, 0, 34, "",
       "You called off your engagement with fiancee, Anna.", "I called off my engagement with Anna."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new game and life for each case hide the fixture's members of the same names. Both cases
    // need an engaged partner and an empty log, and the first answer would leave neither behind.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    game.Game()._past_ = life.Past;
    game.Hero().Att_karma = 50;
    auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED, 50);
    partner->Name = std::make_shared<PalimorSimPersonName>("Anna", "Smith", false);
    partner->EngagementYears = 3;

    game.Open(std::make_shared<PalimorScenarioLoverDemandsWedding>());
    // The demand is recorded as soon as the dialog opens, before an answer is chosen, so it holds
    // whichever button is pressed.
    EXPECT_TRUE(partner->DemandedWedding);
    DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Fiancee");
    EXPECT_EQ(view.header, "Demand");
    EXPECT_EQ(
        view.body,
        "Your fiancee, Anna, is demanding you get married. You have been engaged for 3 years.\n\nWhat will "
        "you do?");
    EXPECT_EQ(view.buttons, (Buttons{"Break up with her", "Call off the engagement", "Plan the wedding"}));
    game.Choose(c.button);
    // Of these two answers only the break-up asks for confirmation, and its outcome follows only
    // after the yes. The question is the second of the open alert's texts, hence index 1.
    if (c.status == LOVER_RELATIONSHIP_STATUS::_NONE) {
      EXPECT_EQ(game.OpenAlertTexts()[1], "Are you sure you want to break up with your fiancee, Anna?");
      game.ConfirmYes();
    }
    game.Settle();
    view = game.ReadDialog();
    if (!c.header.empty()) {
      EXPECT_EQ(view.header, c.header);
    }
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(partner->RelationshipStatus, c.status);
    // One flag drives two checks. A partner who stays is still life.Lover and the list of exes is
    // empty; one who is gone is no longer life.Lover and the list has an entry.
    EXPECT_EQ(life.Lover == partner, c.stillPartner);
    EXPECT_EQ(life.Past->ExLoverArray.empty(), c.stillPartner);
    EXPECT_FLOAT_EQ(partner->RelationshipStrength, c.strength);
    EXPECT_FLOAT_EQ(game.Hero().Att_karma, c.karma);
    // Compares the whole log, so a second entry or a leftover one would fail as well as wrong
    // wording.
    EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{c.logged});
  }
}

// The hero is 16, yet the plan still opens: this answer makes no age check of its own. One year of
// engagement also covers the singular form that the test above, with 3 years, does not reach.
TEST_F(PartnerAsksTest, PlanningTheWeddingOpensThePlanEvenForAMinor) {
  game.Hero().Age = 16;
  auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  partner->EngagementYears = 1;
  game.Open(std::make_shared<PalimorScenarioLoverDemandsWedding>());
  EXPECT_NE(game.ReadDialog().body.find("You have been engaged for 1 year.\n\n"), std::string::npos);
  game.Choose("Plan the wedding");
  game.Settle();
  EXPECT_EQ(LastShown(), PalimorScenarioWeddingPlanning::kClassName);
  // Opening the plan writes nothing to the history, unlike breaking up or calling off, which log
  // at once.
  EXPECT_TRUE(game.LogHistory().empty());
}

TEST_F(PartnerAsksTest, AProposalOrDemandWhosePartnerHasGoneOrChangedIsSkipped) {
  struct Case {
    const char* what;
    int status;  // -1: no partner
    std::function<std::shared_ptr<PalimorScenario>()> make;
  };
  // The statuses show what each dialog depends on: a proposal no longer fits once the couple is
  // engaged, and a wedding demand fits neither a girlfriend nor a wife.
  const Case cases[] = {
      {"a proposal without a partner", -1, [] { return std::make_shared<PalimorScenarioLoverProposes>(); }},
      {"a proposal from a fiancee", LOVER_RELATIONSHIP_STATUS::_ENGAGED,
       [] { return std::make_shared<PalimorScenarioLoverProposes>(); }},
      {"a wedding demand without a partner", -1,
       [] { return std::make_shared<PalimorScenarioLoverDemandsWedding>(); }},
      {"a wedding demand from a girlfriend", LOVER_RELATIONSHIP_STATUS::_DATING,
       [] { return std::make_shared<PalimorScenarioLoverDemandsWedding>(); }},
      {"a wedding demand from a wife", LOVER_RELATIONSHIP_STATUS::_MARRIED,
       [] { return std::make_shared<PalimorScenarioLoverDemandsWedding>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the partner left by the previous case, so that a status of -1 really means a hero
    // without one.
    life.Lover = nullptr;
    if (c.status >= 0) Partner(c.status);
    const auto scenario = c.make();
    // A plain message chained behind the dialog under test. Seeing its header proves two things at
    // once: the stale dialog was not shown, and skipping it did not break the chain.
    auto later = std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr);
    scenario->SetNextScenario(later);
    game.Open(scenario);
    EXPECT_EQ(game.ReadDialog().header, "Later");
    // A skipped dialog must leave no trace: it is not counted as presented, and no alert was built
    // for it.
    EXPECT_EQ(life.PresentedCountForScenario(scenario->ClassName()), 0);
    EXPECT_FALSE(scenario->ScenarioAlertPrefab);
    game.TapBeside();
    game.Settle();
  }
  EXPECT_TRUE(game.LogHistory().empty());
  // Only the partner of the last case, the wife, is still here to look at. Her flag must be unset,
  // since a demand that was not shown has not been made.
  EXPECT_FALSE(life.Lover && life.Lover->DemandedWedding);
}

// --- the car or house demand -----------------------------------------------------------------------------

TEST_F(PartnerAsksTest, OnlyANestingPartnerDemandsAndOnlyWhatIsStillOpen) {
  struct Case {
    const char* what;
    std::function<void(PalimorLife&)> setup;
    bool eligible;
  };
  // Returns a setup function instead of running one, so that the table can hold it. The inner
  // lambda copies craziness, because it runs after the outer call has returned.
  const auto married = [](float craziness = 0) {
    return [craziness](PalimorLife& l) {
      AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, 50, craziness);
    };
  };
  // The cases pin the limits. A wife qualifies as long as a car or a house is neither owned nor
  // already asked for. A girlfriend needs craziness above 85 (86 passes, 85 fails) or a child of
  // theirs aged at most 18 (18 passes, 19 fails). Prison rules out even a wife, and craziness of
  // 90 does not help when both things are owned.
  const Case cases[] = {
      {"a wife, nothing owned", married(), true},
      {"a wife of craziness 90 owning a car and a house",
       [&](PalimorLife& l) {
         married(90)(l);
         OwnCar(l);
         OwnHouse(l);
       },
       false},
      {"a wife, a car owned",
       [&](PalimorLife& l) {
         married()(l);
         OwnCar(l);
       },
       true},
      {"a wife who asked for both",
       [&](PalimorLife& l) {
         married()(l);
         l.Lover->DemandedCar = l.Lover->DemandedHouse = true;
       },
       false},
      {"a girlfriend", [](PalimorLife& l) { AddLover(l, GENDER::_FEMALE); }, false},
      {"a girlfriend of craziness 86",
       [](PalimorLife& l) { AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 50, 86); },
       true},
      {"a girlfriend of craziness 85",
       [](PalimorLife& l) { AddLover(l, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 50, 85); },
       false},
      {"a girlfriend with their child of 18",
       [](PalimorLife& l) {
         AddLover(l, GENDER::_FEMALE);
         AddChild(l, 18)->MotherNameString = "Robin Vale";
       },
       true},
      {"a girlfriend with their child of 19",
       [](PalimorLife& l) {
         AddLover(l, GENDER::_FEMALE);
         AddChild(l, 19)->MotherNameString = "Robin Vale";
       },
       false},
      {"a wife of a prisoner",
       [&](PalimorLife& l) {
         married()(l);
         PutInPrison(*l.Hero);
       },
       false},
      {"no partner", [](PalimorLife&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    c.setup(life);
    auto demand = std::make_shared<PalimorScenarioLoverDemandsStuff>();
    // The check made at the draw and the one made when the dialog's turn comes must agree on the
    // same life.
    EXPECT_EQ(demand->ScenarioIsEligibleForRandomPush(), c.eligible);
    EXPECT_EQ(demand->ScenarioStillApplies(), c.eligible);
    demand->Destroy();
  }
}

// The children's ages choose the family wording: 3 and 12 give "your growing family", a single
// child of 12 gives "your family", and 18 and 20, like no children at all, leave the family out.
TEST_F(PartnerAsksTest, TheDemandIsDrawnAmongTheOpenOnesAndNamesTheFamily) {
  struct Case {
    const char* what;
    bool ownsCar;
    bool ownsHouse;
    int draw;                   // of 0 and 1, when both are open
    std::vector<int> children;  // ages
    std::string title;
    std::string body;
  };
  const Case cases[] = {
      {"both open, 1",
       false,
       false,
       1,
       {3, 12},
       "House",
       "Your wife, Anna, is nagging you to buy a house for your growing family.\n\nWhat will you do?"},
      {"both open, 0",
       false,
       false,
       0,
       {12},
       "Car",
       "Your wife, Anna, is nagging you to buy a car for your family.\n\nWhat will you do?"},
      {"only the house open",
       true,
       false,
       0,
       {18, 20},
       "House",
       "Your wife, Anna, is nagging you to buy a house.\n\nWhat will you do?"},
      {"only the car open",
       false,
       true,
       1,
       {},
       "Car",
       "Your wife, Anna, is nagging you to buy a car.\n\nWhat will you do?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
    partner->Name = std::make_shared<PalimorSimPersonName>("Anna", "Smith", false);
    if (c.ownsCar) OwnCar(life);
    if (c.ownsHouse) OwnHouse(life);
    for (const int age : c.children)
      AddChild(life, age);
    // Created after the setup, so the count below covers only draws made from here on. The answer
    // fixes the draw over 0 and 1: 0 asks for the car, 1 for the house.
    DrawsByRange draws;
    draws.Answer(0, 2, c.draw);

    game.Open(std::make_shared<PalimorScenarioLoverDemandsStuff>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Wife");
    EXPECT_EQ(view.header, c.title);
    EXPECT_EQ(view.body, c.body);
    const bool car = c.title == "Car";
    EXPECT_EQ(view.buttons, (Buttons{car ? "Shop for cars" : "Shop for houses", "Argue with her",
                                     car ? "Refuse to buy her a car" : "Refuse to buy her a house"}));
    EXPECT_FALSE(view.dismissButtonShown);
    // Showing the dialog marks just the thing asked for, so the other one can still be demanded
    // later.
    EXPECT_EQ(partner->DemandedCar, car);
    EXPECT_EQ(partner->DemandedHouse, !car);
    // With one thing open there is nothing to draw. The last case shows it: the prepared answer is
    // 1, which would mean the house, yet the car is demanded and the count stays 0.
    EXPECT_EQ(draws.Count(0, 2), !c.ownsCar && !c.ownsHouse ? 1 : 0);
  }
}

TEST_F(PartnerAsksTest, WithNoDemandOpenWhenShownTheDialogIsSkipped) {
  // Drawn while the car was open, then a car was bought before the dialog's turn.
  auto partner = Partner(LOVER_RELATIONSHIP_STATUS::_MARRIED);
  // With the house already asked for, the car is the only demand left, so buying one later closes
  // the last possibility.
  partner->DemandedHouse = true;
  auto demand = std::make_shared<PalimorScenarioLoverDemandsStuff>();
  // An assertion that stops the test, because the skip below proves something only if the demand
  // was valid before the car was bought.
  ASSERT_TRUE(demand->ScenarioIsEligibleForRandomPush());
  OwnCar(life);
  auto later = std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr);
  demand->SetNextScenario(later);
  game.Open(demand);
  EXPECT_EQ(game.ReadDialog().header, "Later");
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioLoverDemandsStuff::kClassName), 0);
  EXPECT_FALSE(partner->DemandedCar);
  game.TapBeside();
  game.Settle();

  // Shown directly, it shows nothing either.
  auto direct = std::make_shared<PalimorScenarioLoverDemandsStuff>();
  // Goes past the check made on opening, so the scenario itself has to notice that nothing is left
  // to demand and build no alert.
  direct->ShowFromDerived();
  game.Settle();
  EXPECT_FALSE(game.HasOpenDialog());
  EXPECT_FALSE(direct->ScenarioAlertPrefab);
}

// From 50 each, arguing costs 8 discipline, 4 karma and 30 strength; refusing costs 4, 4 and 16.
// Both are penalised, but arguing does about twice the harm to discipline and the relationship.
TEST_F(PartnerAsksTest, ArguingOrRefusingCostsTheHeroAndTheRelationship) {
  struct Case {
    const char* button;
    float discipline, karma, strength;
  };
  for (const Case& c : {Case{"Argue with her", 42, 46, 20}, Case{"Refuse to buy her a car", 46, 46, 34}}) {
    SCOPED_TRACE(c.button);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    game.Hero().Att_karma = game.Hero().Att_discipline = 50;
    auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, 50);
    partner->Name = std::make_shared<PalimorSimPersonName>("Anna", "Smith", false);
    // Owning the house leaves only the car to demand, so the button names in the table are right
    // without fixing a draw.
    OwnHouse(life);
    game.Open(std::make_shared<PalimorScenarioLoverDemandsStuff>());
    game.Choose(c.button);
    game.Settle();
    EXPECT_FLOAT_EQ(game.Hero().Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(game.Hero().Att_karma, c.karma);
    EXPECT_FLOAT_EQ(partner->RelationshipStrength, c.strength);
    const std::string logged = LoggedEntries(game).at(0);
    // The expected strength of 34 marks the refusal case. That answer is logged but opens no
    // outcome dialog, so the checks on one below are left out.
    if (c.strength == 34) {
      EXPECT_EQ(logged, "Anna started nagging me to buy a car. I told her no.");
      EXPECT_FALSE(game.HasOpenDialog());
      continue;
    }
    // The verb varies, so it is cut out of the log entry and then expected in the dialog: the two
    // must tell the same story.
    const std::string verb = TextBetween(logged, "Anna started nagging me to buy a car. I ", " her.");
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Shut your mouth");
    EXPECT_EQ(view.body, "You " + verb + " your wife, Anna, for nagging you to buy a car.");
  }
}

TEST_F(PartnerAsksTest, ShoppingOpensTheDealersOrBrokersAtLevelZeroOrSaysWhyNot) {
  struct Case {
    const char* what;
    bool ownsCar;  // and so demands the house; else owns a house and demands the car
    int age;
    bool licensed;
    std::string list;    // the panel list shown, "" for none
    std::string reason;  // the shop's reason, "" for none
  };
  // Each shop has its own condition. Cars need a licence, and being 30 does not replace it. Houses
  // need an age of 18, where 17 is refused, and no licence, as the third case shows.
  const Case cases[] = {
      {"a licensed adult, a car", false, 30, true, "ItemListScrollMyCarDealers", ""},
      {"an adult without a licence, a car", false, 30, false, "", "No Driving License"},
      {"an adult, a house", true, 18, false, "ItemListScrollMyRealEstateBrokers", ""},
      {"a minor, a house", true, 17, false, "", "Age"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = game.NewLife(c.age, GENDER::_MALE, 0);
    LiveInRealCity(game);
    Settle(life);
    life.DrivingLicense = c.licensed;
    game.Hero().Att_discipline = 50;
    game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
    auto partner = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED);
    partner->Name = std::make_shared<PalimorSimPersonName>("Anna", "Smith", false);
    // Owning one of the two leaves only the other to demand.
    if (c.ownsCar)
      OwnCar(life);
    else
      OwnHouse(life);

    game.Open(std::make_shared<PalimorScenarioLoverDemandsStuff>());
    game.Choose(c.ownsCar ? "Shop for houses" : "Shop for cars");
    game.Settle();
    // Gives the panel time to reach its resting place, since its position is compared with 0
    // below.
    game.AdvanceSeconds(1.2);
    // The entry is the same whether the shop opens or turns the hero away, so it is checked before
    // the two outcomes part.
    EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{std::string("Anna started nagging me to buy a ") +
                                                            (c.ownsCar ? "house." : "car.")});
    if (!c.list.empty()) {
      EXPECT_FALSE(game.HasOpenDialog());
      EXPECT_FLOAT_EQ(game.PositionX(c.list), 0);
      EXPECT_EQ(game.Game().m_menuListLevel, 0);
      // The 4 points of discipline, 50 to 54, come only when the shop really opens. A refused
      // visit leaves the 50 unchanged, as the other branch checks.
      EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 54);
    } else {
      const DialogView view = game.ReadDialog();
      EXPECT_EQ(view.caption, "Shopping");
      EXPECT_EQ(view.table, (std::vector<std::pair<std::string, std::string>>{{"Reason", c.reason}}));
      EXPECT_FLOAT_EQ(game.Hero().Att_discipline, 50);
    }
    // Shopping buys nothing: the demand stays open on the partner.
    EXPECT_TRUE(c.ownsCar ? partner->DemandedHouse : partner->DemandedCar);
  }
}

}  // namespace
}  // namespace kestrum::test
