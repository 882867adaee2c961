// Vacations and cruises: the plan's drop-downs, who wants to come along and the buttons for them, the
// trip's price for everyone going, its enjoyment and gains, a partner left behind, editing the plan,
// and a plan that no longer matches an offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataHub.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPersonName.h"
#include "scenarios/leisure/PalimorScenarioVacation.h"
#include "scenarios/leisure/PalimorScenarioVacationFamily.h"
#include "scenarios/leisure/PalimorScenarioVacationPlanning.h"
#include "tests/scenarios/LeisureFixtures.h"

namespace kestrum::test::leisure {
namespace {

using health::Names;
using health::Table;

// The values are positions in the lists the constructor fills, so they serve both as drop-down
// entries in Plan and as indexes into VacationArray. Reordering those lists alone would aim the
// tests at the wrong trip.
enum Destination { kFarland = 0, kNearland = 1, kAtHome = 2 };
enum Cruise { kFjords = 0, kCoral = 1 };

class VacationTest : public LeisureTest {
 protected:
  // Home lies in Europe, so Farland in Asia and the Coral Sea in Oceania cost the extra for
  // leaving the continent, while Nearland and the Fjords do not. The appeal scores matter as well:
  // 3 draws children along and 1 does not.
  VacationTest() : LeisureTest(40, GENDER::_MALE, 100000) {
    Home().Country->Continent = "Europe";
    Home().VacationArray = {Place("Farland", "Farland City", "Asia", 3),
                            Place("Nearland", "Nearland City", "Europe", 1),
                            Place("Home", "Second City", "Europe", 2)};
    Home().CruiseArray = {MakeCruise("Fjords", "Europe", 3), MakeCruise("Coral Sea", "Oceania", 1)};
    // Marks the lists as already drawn at the hero's present age. Without it the plan could take
    // them for an earlier year's and replace them with offers the tests do not know.
    Home().AgeAtLastVacationView = hero.Age;
  }

  static std::shared_ptr<PalimorSimPlace> Place(const std::string& country, const std::string& city,
                                                const std::string& continent, int appeal) {
    auto place = fixtures::PlaceIn(country);
    place->City = city;
    place->Country->Continent = continent;
    place->Country->TravelAppeal = appeal;
    // Prices at the reference country's level.
    const auto us = PalimorDataHub::GetCountryForCountryCode("us");
    // Copying the price from the "us" country puts the local level at one, so expected costs do
    // not move with the catalogue. If that country cannot be found the price falls back to 1
    // instead of dereferencing null.
    place->Country->PriceOfCoke = us ? us->PriceOfCoke : 1;
    return place;
  }
  static std::shared_ptr<PalimorDataCruise> MakeCruise(const std::string& name, const std::string& continent,
                                                       int appeal) {
    auto cruise = std::make_shared<PalimorDataCruise>();
    cruise->Name = name;
    cruise->Continent = continent;
    cruise->AppealScore = appeal;
    return cruise;
  }
  // The fixture's child gets a known name because buttons, sentences and log lines quote it. The
  // strength is the relationship with the hero, which a shared trip raises.
  std::shared_ptr<PalimorSimChild> Child(const std::string& name, float strength = 50) {
    auto child = fixtures::AddChild(life, 10, strength);
    child->Name = std::make_shared<PalimorSimPersonName>(name, "Hale", false);
    return child;
  }

  // Plans with the drop-downs at these entries and selects the plan.
  void Plan(bool cruise, int where, int how) {
    // Leaves the game at whatever follows the plan: the question of who comes along when there is
    // company to consider, otherwise the trip itself with its price. Callers have to know which
    // one to expect.
    game.Open(std::make_shared<PalimorScenarioVacationPlanning>(cruise));
    game.PickDropdownEntry(0, where);
    game.PickDropdownEntry(1, how);
    Choose(cruise ? "Select cruise" : "Select vacation");
  }
};

// One scenario class serves both kinds of plan, told apart by the flag. The first drop-down starts
// on its first entry but the second starts on its second, so changing nothing gives economy or an
// ocean view.
TEST_F(VacationTest, ThePlanOffersThisYearsDestinationsOrCruisesAndTheClassesOrCabins) {
  for (const bool cruise : {false, true}) {
    SCOPED_TRACE(cruise ? "cruise" : "vacation");
    game.Open(std::make_shared<PalimorScenarioVacationPlanning>(cruise));
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Travel");
    EXPECT_EQ(view.header, cruise ? "Cruise Planning" : "Vacation Planning");
    EXPECT_EQ(view.body, cruise ? "Plan a cruise today!" : "Plan a vacation today!");
    ASSERT_EQ(view.dropdowns.size(), 2u);
    EXPECT_EQ(view.dropdowns[0].title, cruise ? "Pick a cruise" : "Pick a destination");
    EXPECT_EQ(view.dropdowns[0].entries,
              cruise ? (Names{"Fjords Cruise", "Coral Sea Cruise"})
                     : (Names{"Farland City, Farland", "Nearland City, Nearland", "Second City, Home"}));
    EXPECT_EQ(view.dropdowns[0].selected, view.dropdowns[0].entries[0]);
    EXPECT_EQ(view.dropdowns[1].title, cruise ? "Pick a cabin type" : "Pick a class of travel");
    EXPECT_EQ(view.dropdowns[1].entries, cruise ? (Names{"Interior", "Ocean View", "Balcony", "Suite"})
                                                : (Names{"Budget", "Economy", "Business", "First"}));
    EXPECT_EQ(view.dropdowns[1].selected, view.dropdowns[1].entries[1]);
    EXPECT_EQ(view.buttons, Names{cruise ? "Select cruise" : "Select vacation"});
    EXPECT_TRUE(view.dismissButtonShown);
    Dismiss();
  }
}

// With nobody to ask, the plan leads straight to the trip. Draws are pinned by their range: the
// one from 0 up to 60 gives the enjoyment its 30, and the one from 0 up to 4 is pinned so that the
// card's title can be checked exactly.
TEST_F(VacationTest, AHeroAloneGoesStraightToTheTripAndTakesIt) {
  DrawsByRange draws;
  draws.Answer(0, 60, 30).Answer(0, 4, 2);
  Plan(false, kFarland, 1);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Travel");
  EXPECT_EQ(view.header, "Farland");
  EXPECT_EQ(view.body, "You have selected an economy class vacation to Farland.");
  // 750 for another continent and 1.5 x 7 days x 150 at the reference price level.
  EXPECT_EQ(view.table, (Table{{"Cost", "$2,325"}}));
  EXPECT_EQ(view.buttons, (Names{"Do it", "Edit the plan"}));
  Choose("Do it");
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Globetrotter");
  EXPECT_EQ(view.body, "You went on an economy class vacation to Farland.");
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Enjoyment");
  EXPECT_NEAR(BarShare(view, 0), 0.5, 0.005);
  EXPECT_EQ(LastLogLine(), "I went on an economy class vacation to Farland.");
  EXPECT_FLOAT_EQ(Balance(), 100000 - 2325);
  // A score of 3 is worth 16 points, so the hero goes from 50 to 66.
  EXPECT_FLOAT_EQ(hero.Att_happiness, 66);  // 20 + 30 = 50: score 3
}

// The enjoyment of this trip is 5 plus a draw from 0 up to 20, the upper bound not included: 5 + 0
// fills 5 percent of the bar and 5 + 19 fills 24. The text names the city here, where a trip to
// Farland names the country.
TEST_F(VacationTest, ALoneBudgetTripAtHomeNamesTheCityAndEnjoysFiveToTwentyFour) {
  const std::pair<int, float> cases[] = {{0, 0.05f}, {19, 0.24f}};
  for (const auto& [draw, shown] : cases) {
    SCOPED_TRACE(draw);
    DrawsByRange draws;
    draws.Always(0, 20, draw);
    Plan(false, kAtHome, 0);
    EXPECT_EQ(game.ReadDialog().body, "You have selected a budget vacation to Second City.");
    Choose("Do it");
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.body, "You went on a budget vacation to Second City.");
    EXPECT_NEAR(BarShare(view, 0), shown, 0.005);
    TapAway();
  }
}

// The rows separate the parts of the price. The two interior cabins differ by 250 for leaving the
// continent, a balcony adds 670 to the Fjords price, and the last row brings in a cost factor
// other than 1.
TEST_F(VacationTest, ACruisesCabinPriceDependsOnTheContinentAndTheCostFactor) {
  const struct {
    int cruise;
    int cabin;
    float factor;
    const char* cost;
    const char* body;
  } cases[] = {
      {kFjords, 0, 1, "$1,210", "You have selected a Fjords cruise with an interior cabin."},
      {kCoral, 0, 1, "$1,460", "You have selected a Coral Sea cruise with an interior cabin."},
      {kFjords, 2, 1, "$1,880", "You have selected a Fjords cruise with a balcony cabin."},
      {kCoral, 3, 1.5f, "$5,160", "You have selected a Coral Sea cruise with a suite."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    life.DeterministicCostAdjustmentPercent = c.factor;
    Plan(true, c.cruise, c.cabin);
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, c.cruise == kFjords ? "Fjords Cruise" : "Coral Sea Cruise");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.table, (Table{{"Cost", c.cost}}));
    Dismiss();
  }
}

// A strength of 85 is enough for the partner to want to come, so the question of company is asked
// before the price is shown. The price is per head, 2 x $1,880 = $3,760, and the hero counts among
// the 2 people.
TEST_F(VacationTest, APartnerWhoWantsToComeIsBroughtAndSharesTheGain) {
  auto partner = fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 85);
  DrawsByRange draws;
  draws.Answer(0, 60, 10).Answer(0, 4, 0);
  Plan(true, kFjords, 2);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Travel");
  EXPECT_EQ(view.header, "Fjords Cruise");
  EXPECT_EQ(view.body, "Your girlfriend, Robin, wants to go with you.\n\nWhat will you do?");
  EXPECT_EQ(view.buttons, (Names{"Go by myself", "Bring Robin with me"}));
  Choose("Bring Robin with me");
  view = game.ReadDialog();
  EXPECT_EQ(view.body, "You have selected a Fjords cruise with a balcony cabin for 2 people.");
  EXPECT_EQ(view.table, (Table{{"Cost", "$3,760"}}));
  Choose("Do it");
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Cruisin'");
  EXPECT_EQ(view.body, "You took your girlfriend, Robin, on a Fjords cruise.");
  EXPECT_EQ(LastLogLine(), "I took Robin on a Fjords cruise. I treated us to a balcony cabin.");
  // 30 + 10 + 20 with company = 60: score 4.
  EXPECT_FLOAT_EQ(hero.Att_happiness, 80);
  // The score of 4 gave the hero 30 points; the same gain would take her from 85 to 115, but the
  // relationship is held at 100.
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 100);
  EXPECT_FLOAT_EQ(Balance(), 100000 - 3760);
}

// Children with strengths of 30 and 20 still want to come, because the destination's appeal
// decides for them. Four people cost 4 x $2,325 = $9,300. Company adds 20 to the enjoyment once,
// not per person: three companions bring the same 20 as a partner alone.
TEST_F(VacationTest, ChildrenWhoWantToComeAreBroughtAndEveryoneCanGoTogether) {
  fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, 90);
  auto tom = Child("Tom", 30);
  auto ann = Child("Ann", 20);
  DrawsByRange draws;
  draws.Answer(0, 60, 0).Answer(0, 4, 3);
  Plan(false, kFarland, 1);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Vacation");
  EXPECT_EQ(view.header, "Farland");
  EXPECT_EQ(view.body,
            "Your wife, Robin, wants to go with you.\n\nYour children, Tom and Ann, wants to go too.\n\nWhat "
            "will you "
            "do?");
  EXPECT_EQ(view.buttons,
            (Names{"Go by myself", "Bring Robin only", "Bring the kids only", "Bring everyone"}));
  Choose("Bring everyone");
  view = game.ReadDialog();
  EXPECT_EQ(view.body, "You have selected an economy class vacation for 4 people to Farland.");
  EXPECT_EQ(view.table, (Table{{"Cost", "$9,300"}}));
  Choose("Do it");
  EXPECT_EQ(
      game.ReadDialog().body,
      "You took your wife, Robin, and your children, Tom and Ann, on an economy class vacation to Farland.");
  EXPECT_EQ(LastLogLine(),
            "I took Robin and my children, Tom and Ann, on an economy class vacation to Farland.");
  // 20 + 0 + 20 = 40: score 3.
  EXPECT_FLOAT_EQ(tom->RelationshipStrength, 46);
  EXPECT_FLOAT_EQ(ann->RelationshipStrength, 36);
}

// Buttons are offered for those who want to come. The word "only" appears when a partner and
// children would both come, since bringing one side then leaves the other behind; otherwise the
// label says "with me". In the third row a partner at 20 is unwilling and gets no button.
TEST_F(VacationTest, TheFamilyButtonsNameWhoWantsToComeAndEachLeadsToItsOwnTrip) {
  const struct {
    const char* what;
    float partner;  // 0: no partner
    std::vector<float> children;
    Names buttons;
    const char* choice;
    const char* trip;
  } cases[] = {
      {"one child, no partner",
       0,
       {50},
       {"Go by myself", "Bring Tom with me"},
       "Bring Tom with me",
       "You have selected an economy class vacation for 2 people to Farland."},
      {"a partner and one child",
       90,
       {50},
       {"Go by myself", "Bring Robin only", "Bring Tom only", "Bring Robin & Tom"},
       "Bring Robin & Tom",
       "You have selected an economy class vacation for 3 people to Farland."},
      {"two children, the partner stays",
       20,
       {50, 50},
       {"Go by myself", "Bring the kids with me"},
       "Go by myself",
       "You have selected an economy class vacation for yourself to Farland."},
      {"a partner and two children, the kids only",
       90,
       {50, 50},
       {"Go by myself", "Bring Robin only", "Bring the kids only", "Bring everyone"},
       "Bring the kids only",
       "You have selected an economy class vacation for 3 people to Farland."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The life carries over from row to row, so the family is rebuilt; a leftover child would
    // change the buttons.
    life.Lover = nullptr;
    life.ChildArray.clear();
    if (c.partner > 0)
      fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, c.partner);
    const std::vector<std::string> names = {"Tom", "Ann"};
    for (size_t i = 0; i < c.children.size(); ++i)
      Child(names[i], c.children[i]);
    Plan(false, kFarland, 1);
    EXPECT_EQ(game.ReadDialog().buttons, c.buttons);
    Choose(c.choice);
    EXPECT_EQ(game.ReadDialog().body, c.trip);
    Dismiss();
  }
}

// The partner's threshold is ten times the appeal plus an amount for the class, and her strength
// has to exceed it, though 80 is enough by itself. Nearland in first class asks for 1 x 10 + 50 =
// 60, so 10 stays home; in budget it asks for 0, so 15 comes. The child goes by appeal, whatever
// the class.
TEST_F(VacationTest, WhoDoesNotWantToComeIsToldAndAChildStaysHomeFromADullTrip) {
  const std::string partnerComes = "Your girlfriend, Robin, wants to go with you.";
  const std::string partnerStays = "Your girlfriend, Robin, does not want to go with you.";
  const struct {
    const char* what;
    float partner;  // 0: no partner
    int destination;
    int travelClass;
    std::string partnerSentence;
    std::string childSentence;
  } cases[] = {
      // Nearland's appeal is 1: no child comes, and the partner needs more than 10 - 10 for budget.
      {"dull and cheap", 0, kNearland, 0, "", "Your child, Tom, does not want to go with you."},
      {"the partner stays too", 10, kNearland, 3, partnerStays,
       "Your child, Tom, does not want to go either."},
      {"the partner comes, the child not", 15, kNearland, 0, partnerComes,
       "Your child, Tom, does not want to go with you."},
      // Farland at business class: above 3 x 10 + 30 = 60.
      {"business class needs more than 60", 60, kFarland, 2, partnerStays,
       "Your child, Tom, wants to go with you."},
      {"61 is enough", 61, kFarland, 2, partnerComes, "Your child, Tom, wants to go too."},
      // Farland at first class: above 3 x 10 + 50 = 80, or 80 itself.
      {"79 is not enough for first class", 79, kFarland, 3, partnerStays,
       "Your child, Tom, wants to go with you."},
      {"80 always comes", 80, kFarland, 3, partnerComes, "Your child, Tom, wants to go too."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    life.Lover = nullptr;
    life.ChildArray.clear();
    if (c.partner > 0)
      fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, c.partner);
    Child("Tom", 50);
    Plan(false, c.destination, c.travelClass);
    // With no partner the child's sentence opens the text, so no blank line may come before it.
    // The child's wording follows hers: "too" if both come, "either" if both stay, "with you" if
    // they differ or there is no partner.
    const std::string before = c.partnerSentence.empty() ? "" : c.partnerSentence + "\n\n";
    EXPECT_EQ(game.ReadDialog().body, before + c.childSentence + "\n\nWhat will you do?");
    Dismiss();
  }
}

// The snub costs 16 points, 85 - 16 = 69, and falls due on choosing to go alone, not on
// travelling: both trips are dismissed and nothing is logged. The age stored on the life keeps the
// second snub from costing more while the hero is still 40.
TEST_F(VacationTest, APartnerLeftBehindMindsItOnceAYearOfAge) {
  auto partner = fixtures::AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DATING, 85);
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    Plan(false, kFarland, 1);
    Choose("Go by myself");
    EXPECT_EQ(game.ReadDialog().body, "You have selected an economy class vacation for yourself to Farland.");
    EXPECT_FLOAT_EQ(partner->RelationshipStrength, 69);
    EXPECT_EQ(life.AgeAtLastSnubLoverForVacation, 40);
    Dismiss();
  }
  EXPECT_TRUE(game.LogHistory().empty());
}

// The interior Fjords cabin costs $1,210 and the balance is ten cents short, so the purchase must
// fail without charging. Editing afterwards opens the plan on its defaults: Ocean View is selected
// again although the interior cabin had been picked.
TEST_F(VacationTest, WithoutTheMoneyTheTripIsOffAndEditingStartsThePlanAgain) {
  life.Finances->BankBalance = 1209.9f;
  Plan(true, kFjords, 0);
  Choose("Do it");
  EXPECT_EQ(game.ReadDialog().body.rfind("You don't have enough money for the cruise you have selected.", 0),
            0u);
  EXPECT_FLOAT_EQ(Balance(), 1209.9f);
  TapAway();
  EXPECT_FALSE(game.HasOpenDialog());

  Plan(true, kFjords, 0);
  Choose("Edit the plan");
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Cruise Planning");
  EXPECT_EQ(view.dropdowns[1].selected, "Ocean View");
  EXPECT_TRUE(game.LogHistory().empty());
  EXPECT_FLOAT_EQ(hero.Att_happiness, 50);
}

// The open plan still shows an offer that the cleared list no longer holds. The choice is looked
// up at the moment of selecting, finds no match, and the plan closes without a trip.
TEST_F(VacationTest, APlanThatMatchesNoOfferPlansNoTripAndAnEmptyListIsDrawnAgain) {
  game.Open(std::make_shared<PalimorScenarioVacationPlanning>(false));
  Home().VacationArray.clear();
  Choose("Select vacation");
  EXPECT_FALSE(game.HasOpenDialog());

  // An empty list within the year, as after a load, is drawn again from the catalogue.
  game.Open(std::make_shared<PalimorScenarioVacationPlanning>(false));
  DialogView view = game.ReadDialog();
  EXPECT_FALSE(view.dropdowns.at(0).entries.empty());
  EXPECT_EQ(view.buttons, Names{"Select vacation"});
  Dismiss();

  // Nowhere to start from: nothing on offer and nothing to select.
  hero.PlaceOfResidence = nullptr;
  game.Open(std::make_shared<PalimorScenarioVacationPlanning>(true));
  view = game.ReadDialog();
  EXPECT_TRUE(view.dropdowns.at(0).entries.empty());
  EXPECT_TRUE(view.buttons.empty());
  EXPECT_TRUE(view.dismissButtonShown);
}

// The draw is the highest its range allows, to reach the ceiling of the enjoyment. A score of 5 is
// worth 50 points, seen in Tom's rise from 40 to 90 and the hero's from 50 to 100.
TEST_F(VacationTest, TheChildrenAloneComeAlongAndShareTheGain) {
  auto tom = Child("Tom", 40);
  DrawsByRange draws;
  draws.Answer(0, 60, 59).Answer(0, 4, 1);
  Plan(false, kFarland, 3);
  EXPECT_EQ(game.ReadDialog().body, "Your child, Tom, wants to go with you.\n\nWhat will you do?");
  Choose("Bring Tom with me");
  EXPECT_EQ(game.ReadDialog().body, "You have selected a first class vacation for 2 people to Farland.");
  Choose("Do it");
  EXPECT_EQ(game.ReadDialog().header, "Much needed");
  EXPECT_EQ(game.ReadDialog().body, "You took your child, Tom, on a first class vacation to Farland.");
  EXPECT_EQ(LastLogLine(), "I took my child, Tom, on a first class vacation to Farland.");
  // 50 + 59 + 20 = 129, held at 100: score 5.
  EXPECT_NEAR(BarShare(game.ReadDialog(), 0), 1.0, 0.005);
  EXPECT_FLOAT_EQ(tom->RelationshipStrength, 90);
  EXPECT_FLOAT_EQ(hero.Att_happiness, 100);
}

// The dead child remains in the life's list, so the scenarios have to look at Alive and not merely
// at whether the list is empty. The trip's text also lacks "for yourself", the wording used when
// the hero turned down company.
TEST_F(VacationTest, ADeadChildIsNeitherAskedAlongNorNamed) {
  Child("Tom")->Alive = false;
  Plan(false, kFarland, 1);
  EXPECT_EQ(game.ReadDialog().header, "Farland");
  EXPECT_EQ(game.ReadDialog().body, "You have selected an economy class vacation to Farland.");
}

// The trip is made directly, without the plan or the question of company: budget class, the
// partner coming and an empty list of children. With no answer pinned the enjoyment draw is its
// lowest, 0, and the score of 2 is worth 8 points.
TEST_F(VacationTest, ATripWithoutChildrenTakesTheAbsentListAsEmpty) {
  auto partner = fixtures::AddLover(life, GENDER::_MALE, LOVER_RELATIONSHIP_STATUS::_MARRIED, 50);
  DrawsByRange draws;
  game.Open(std::make_shared<PalimorScenarioVacation>(Home().VacationArray[kFarland], 0, true,
                                                      std::vector<std::shared_ptr<PalimorSimChild>>()));
  EXPECT_EQ(game.ReadDialog().body, "You have selected a budget vacation for 2 people to Farland.");
  Choose("Do it");
  EXPECT_EQ(LastLogLine(), "I took Robin on a budget vacation to Farland.");
  // 5 + 0 + 20 = 25: score 2.
  EXPECT_FLOAT_EQ(partner->RelationshipStrength, 58);
}

}  // namespace
}  // namespace kestrum::test::leisure
