// The wedding plan with its two drop-downs, the wedding with its cost, paying and marrying, editing or
// calling it off, and the divorce settlement with what the judge demands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataHouseType.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataWeddingVenue.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/family/PalimorScenarioDivorceSettlement.h"
#include "scenarios/family/PalimorScenarioWedding.h"
#include "scenarios/family/PalimorScenarioWeddingPlanning.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The setup lets costs and texts be worked out by hand: a cost factor of 1, a fiancee with a fixed
// name, two venues that differ in article, cost and joy, and offers marked as this age's. Tests
// that need other conditions change them before opening a scenario.
class WeddingTest : public ::testing::Test {
 protected:
  WeddingTest() : life(game.NewLife(30, GENDER::_MALE, 100000)) {
    Settle(life);
    life.DeterministicCostAdjustmentPercent = 1.0f;
    game.Hero().Att_happiness = 50;
    fiancee = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
    fiancee->Name = std::make_shared<PalimorSimPersonName>("Anna", "Smith", false);
    beach = Venue("Beach", true, 3, 2);
    chapel = Venue("Chapel", false, 1, 1);
    lyon = PlaceIn("France");
    lyon->City = "Lyon";
    // This hero age's offers, so the plan shows them as they are.
    PalimorSimPlace& home = *game.Hero().PlaceOfResidence;
    home.WeddingVenueArray = {beach, chapel};
    home.AgeAtLastWeddingVenueView = game.Hero().Age;
    home.VacationArray = {lyon, PlaceIn("Spain")};
    home.AgeAtLastVacationView = game.Hero().Age;
  }

  // The flag picks the article, "at the beach" against "at a chapel". The cost score is a step and
  // not an amount: at a factor of 1 it stands for $50 at 1, $1,000 at 3 and $5,000 at 4. A joy of
  // 2 is worth 8 points to both partners.
  static std::shared_ptr<PalimorDataWeddingVenue> Venue(const std::string& name, bool definite, int costScore,
                                                        int joy) {
    auto venue = std::make_shared<PalimorDataWeddingVenue>();
    venue->Name = name;
    venue->UsesDefiniteArticle = definite;
    venue->CostScore = costScore;
    venue->LoverHappinessScore = joy;
    return venue;
  }

  // Has to stay above life: members are initialized in the order they are declared, and life
  // refers to what game.NewLife returns.
  TestGame game;
  PalimorLife& life;
  std::shared_ptr<PalimorSimLover> fiancee;
  std::shared_ptr<PalimorDataWeddingVenue> beach, chapel;
  std::shared_ptr<PalimorSimPlace> lyon;
};

// "No honeymoon" comes before the places, and the plan starts on the entry after it, so a trip is
// the default and has to be turned down on purpose. The wedding follows as a scenario of its own,
// hence the Settle before its dialog is read.
TEST_F(WeddingTest, ThePlanOffersTheVenuesAndAHoneymoonAndChainsTheWedding) {
  game.Open(std::make_shared<PalimorScenarioWeddingPlanning>());
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "Wedding");
  EXPECT_EQ(view.header, "Wedding Planning");
  EXPECT_EQ(view.body, "Plan your wedding to your fiancee, Anna, today!\n\nWhat will you choose?");
  ASSERT_EQ(view.dropdowns.size(), 2u);
  EXPECT_EQ(view.dropdowns[0].title, "Pick a venue");
  EXPECT_EQ(view.dropdowns[0].entries, (std::vector<std::string>{"Beach", "Chapel"}));
  EXPECT_EQ(view.dropdowns[0].selected, "Beach");
  EXPECT_EQ(view.dropdowns[1].title, "Pick a honeymoon");
  EXPECT_EQ(view.dropdowns[1].entries,
            (std::vector<std::string>{"No honeymoon", "Lyon, France", "Spain City, Spain"}));
  EXPECT_EQ(view.dropdowns[1].selected, "Lyon, France");
  EXPECT_EQ(view.buttons, std::vector<std::string>{"Select plan"});
  EXPECT_TRUE(view.dismissButtonShown);

  game.Choose("Select plan");
  game.Settle();
  view = game.ReadDialog();
  EXPECT_EQ(view.header, "Wedding");
  EXPECT_EQ(
      view.body,
      "You have chosen to marry Anna Smith at the beach and take her to Lyon, France, for your honeymoon.");
  EXPECT_EQ(view.buttons, (std::vector<std::string>{"Do it", "Edit the plan", "Actually, never mind"}));

  // Editing opens the plan again; this time a chapel and no honeymoon.
  game.Choose("Edit the plan");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Wedding Planning");
  game.PickDropdownEntry(0, 1);
  game.PickDropdownEntry(1, 0);
  game.Choose("Select plan");
  game.Settle();
  view = game.ReadDialog();
  EXPECT_EQ(view.body, "You have chosen to marry Anna Smith at a chapel and not bother with a honeymoon.");
  // Without a honeymoon the chapel's $50 is the whole cost.
  EXPECT_EQ(view.table, (Rows{{"Cost", "$50"}}));
  EXPECT_EQ(fiancee->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
}

// The cost factor applies to the venue and not to the trip: 4750 + 700 + 3000 = 8450, whereas
// scaling everything would give 8700 x 0.95 = 8265. The continents are set alike so that this is a
// trip within the continent.
TEST_F(WeddingTest, TheCostIsTheVenueAndATenDayTripOfTheSecondClass) {
  const auto us = PalimorDataHub::GetCountryForCountryCode("us");
  ASSERT_TRUE(us);
  ASSERT_GT(us->PriceOfCoke, 0);
  game.Hero().PlaceOfResidence->Country->Continent = "Europe";
  lyon->Country->Continent = "Europe";
  lyon->Country->PriceOfCoke = us->PriceOfCoke * 0.8f;
  life.DeterministicCostAdjustmentPercent = 0.95f;
  // 5000 x 0.95 for the venue; 700 to travel and 1.5 x 10 days x 200 a day.
  game.Open(std::make_shared<PalimorScenarioWedding>(Venue("Castle", false, 4, 3), lyon));
  EXPECT_EQ(game.ReadDialog().table, (Rows{{"Cost", "$8,450"}}));
}

// Affording is judged in whole dollars, but the exact cost is charged. In the first row 999 is
// less than 1000 and the wedding is off. In the second the cost is 1000.9 and the balance 1000.4;
// both count as 1000, so the couple marries and the account ends at -0.5.
TEST_F(WeddingTest, MarryingPaysInWholeDollarsOrChainsTheCannotAffordMessage) {
  const struct {
    float balance, factor;
    bool marries;
  } cases[] = {{999.9f, 1.0f, false}, {1000.4f, 1.0009f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    life.Finances->BankBalance = c.balance;
    life.DeterministicCostAdjustmentPercent = c.factor;
    // The fiancee is the same object in both rows, so her status is reset to keep them independent
    // of their order.
    fiancee->RelationshipStatus = LOVER_RELATIONSHIP_STATUS::_ENGAGED;
    const size_t lines = game.LogHistory().size();
    game.Open(std::make_shared<PalimorScenarioWedding>(beach, nullptr));  // 1000 x the factor
    game.Choose("Do it");
    game.Settle();
    const DialogView view = game.ReadDialog();
    if (c.marries) {
      EXPECT_NEAR(life.Finances->BankBalance, -0.5f, 0.01f);
      EXPECT_EQ(fiancee->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_MARRIED);
      EXPECT_EQ(view.body, "You married Anna Smith at the beach.");
      EXPECT_EQ(game.LogHistory().back(),
                "I married Anna at the beach.\nI couldn't be bothered to go on a honeymoon with her.");
      EXPECT_EQ(life.ObituaryColorArray.back(), "Friends remember when he cheaped out on a honeymoon.");
    } else {
      EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balance);
      EXPECT_EQ(fiancee->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
      EXPECT_EQ(view.body.rfind("You don't have enough money for the wedding you have arranged.", 0), 0u)
          << view.body;
      EXPECT_EQ(game.LogHistory().size(), lines);
    }
    game.TapBeside();
    game.Settle();
  }
}

// No draw is pinned, so the header may be one of four titles and the test accepts each of them.
// The gain comes from the venue, 50 + 8 = 58 on both sides, and the honeymoon adds nothing to it.
// Going on one does keep the remark about cheaping out from the obituary.
TEST_F(WeddingTest, AHoneymoonWeddingMakesBothHappierByTheVenue) {
  fiancee->RelationshipStrength = 50;
  game.Open(std::make_shared<PalimorScenarioWedding>(beach, lyon));
  game.Choose("Do it");
  game.Settle();
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body,
            "You married Anna Smith at the beach.\n\nYou went to Lyon, France, for your honeymoon.");
  const std::vector<std::string> titles = {"No looking back", "Shackled", "Love birds",
                                           "Match made in heaven"};
  EXPECT_NE(std::find(titles.begin(), titles.end(), view.header), titles.end()) << view.header;
  EXPECT_EQ(game.LogHistory().back(),
            "I married Anna at the beach.\nAnna and I went to Lyon, France, for our honeymoon.");
  EXPECT_TRUE(life.ObituaryColorArray.empty());
  // The beach's score 2 is 8 points each.
  EXPECT_EQ(fiancee->RelationshipStrength, 58);
  EXPECT_EQ(game.Hero().Att_happiness, 58);
}

// Backing out leaves the status and the balance untouched; the trace it leaves is a log line, and
// no further dialog follows.
TEST_F(WeddingTest, CallingItOffKeepsTheEngagement) {
  game.Open(std::make_shared<PalimorScenarioWedding>(beach, lyon));
  game.Choose("Actually, never mind");
  game.Settle();
  EXPECT_EQ(game.LogHistory().back(), "I called off my wedding with Anna.");
  EXPECT_EQ(fiancee->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 100000);
  EXPECT_FALSE(game.HasOpenDialog());
}

// The plan is driven without being opened: ChoiceSelectedAtIndex takes the drop-down texts as its
// third argument, and NextScenario returns what they led to. "Moon" falls back to the beach, while
// "No honeymoon" becomes a null place.
TEST_F(WeddingTest, APlanNeverMakesAWeddingWithoutAVenue) {
  // A drop-down text that names no venue takes the first on offer.
  auto plan = std::make_shared<PalimorScenarioWeddingPlanning>();
  plan->ChoiceSelectedAtIndex(0, {}, {"Moon", "No honeymoon"});
  const auto wedding = std::dynamic_pointer_cast<PalimorScenarioWedding>(plan->NextScenario());
  ASSERT_NE(wedding, nullptr);
  EXPECT_EQ(wedding->_venue, beach);
  EXPECT_EQ(wedding->_honeymoonPlace, nullptr);
  // Neither this wedding nor the plan it came from was opened, so the test destroys them itself.
  wedding->Destroy();

  // With no venue at all there is nothing to select, and nothing is chained.
  game.Hero().PlaceOfResidence->WeddingVenueArray.clear();
  // The empty list still counts as this age's and, unlike the vacation list, is not drawn again.
  // The choice is then forced although no button offers it: a valid honeymoon text is not enough
  // to chain a wedding.
  auto empty = std::make_shared<PalimorScenarioWeddingPlanning>();
  game.Open(empty);
  EXPECT_TRUE(game.ReadDialog().buttons.empty());
  empty->ChoiceSelectedAtIndex(0, {}, {"", "Lyon, France"});
  EXPECT_EQ(empty->NextScenario(), nullptr);
  plan->Destroy();
}

// Whether a scenario applies is read from the life when asked, not fixed when it is made, so both
// answers change once Lover is cleared. The wedding on screen can still be chosen and then has to
// do nothing. The fixture's own pointer keeps the fiancee alive for the check of her status.
TEST_F(WeddingTest, WithThePartnerGoneThereIsNobodyToMarry) {
  auto wedding = std::make_shared<PalimorScenarioWedding>(beach, lyon);
  auto plan = std::make_shared<PalimorScenarioWeddingPlanning>();
  EXPECT_TRUE(wedding->ScenarioStillApplies());
  EXPECT_TRUE(plan->ScenarioStillApplies());
  game.Open(wedding);
  const size_t lines = game.LogHistory().size();
  life.Lover = nullptr;
  EXPECT_FALSE(wedding->ScenarioStillApplies());
  EXPECT_FALSE(plan->ScenarioStillApplies());
  game.Choose("Do it");
  game.Settle();
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 100000);
  EXPECT_EQ(fiancee->RelationshipStatus, LOVER_RELATIONSHIP_STATUS::_ENGAGED);
  EXPECT_EQ(game.LogHistory().size(), lines);
  EXPECT_FALSE(game.HasOpenDialog());
  plan->Destroy();
}

// The hero starts with no money, so the two fortunes are what a test gives: his through the
// balance or a house, hers through FormerWife. Both have to be in place before the settlement is
// opened, as its dialog already names the amount.
class DivorceSettlementTest : public ::testing::Test {
 protected:
  DivorceSettlementTest() : life(game.NewLife(55, GENDER::_MALE, 0)) {
    Settle(life);
    game.Hero().Att_happiness = 50;
  }

  // AddLover makes her the current partner, so she is cleared from Lover and put among the exes,
  // where the settlement finds her. The money is a score that stands for a band of fortune, not an
  // amount in dollars.
  std::shared_ptr<PalimorSimLover> FormerWife(float money, int yearsMarried) {
    auto wife = AddLover(life, GENDER::_FEMALE, LOVER_RELATIONSHIP_STATUS::_DIVORCED);
    wife->Name = std::make_shared<PalimorSimPersonName>("Anna", "Smith", false);
    wife->Age = 55;
    wife->Att_money = money;
    wife->MarriageYears = yearsMarried;
    life.Lover = nullptr;
    life.Past->ExLoverArray.push_back(wife);
    return wife;
  }

  TestGame game;
  PalimorLife& life;
};

// After a marriage of no years the side with money pays over its whole fortune; after one year her
// $75,000 stays hers. Former wives pile up in ExLoverArray from row to row, and the expected
// results rely on the last one being judged. Owing costs 16 points of happiness, a settlement of
// nothing 30, and collecting none.
TEST_F(DivorceSettlementTest, TheJudgeSettlesByTheFortunesAndTheYearsOfMarriage) {
  DrawsByRange draws;  // the former wife's fortune: the lowest of her band
  const struct {
    float money;  // hers: 0 is nothing, 35 is 75000
    int years;
    float heroBalance;
    const char* body;
    Rows rows;
    const char* button;
    const char* line;
    float balanceAfter, happinessAfter;
  } cases[] = {
      {35,
       1,
       0,
       "The judge has determined that no settlement amount is required to finalize your divorce.",
       {},
       "Finalize the divorce",
       "My divorce is final.",
       0,
       20},
      {0,
       0,
       1234.7f,
       "The judge demands that you pay Anna Smith the amount of $1,234 to settle your divorce.",
       {{"You Owe", "$1,234"}},
       "Pay her off",
       "The judge made me pay Anna Smith $1,234 to settle the divorce.",
       0,
       34},
      {35,
       0,
       0,
       "The judge demands that Anna Smith pay you the amount of $75,000 to settle your divorce.",
       {{"She Owes", "$75,000"}},
       "Collect my money",
       "The judge made Anna Smith pay me $75,000 to settle the divorce.",
       75000,
       50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    life.Finances->BankBalance = c.heroBalance;
    game.Hero().Att_happiness = 50;
    FormerWife(c.money, c.years);
    game.Open(std::make_shared<PalimorScenarioDivorceSettlement>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Ex-Wife");
    EXPECT_EQ(view.header, "Divorce Settlement");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.table, c.rows);
    EXPECT_EQ(view.buttons, std::vector<std::string>{c.button});
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose(c.button);
    game.Settle();
    EXPECT_EQ(game.LogHistory().back(), c.line);
    // The texts show whole dollars, but the full 1234.7 leaves the account, so the second row ends
    // at 0 and not at 70 cents.
    EXPECT_NEAR(life.Finances->BankBalance, c.balanceAfter, 0.01f);
    EXPECT_EQ(game.Hero().Att_happiness, c.happinessAfter);
  }
}

// The house counts towards what he owes but does not pay for it: 100 + 100000 = 100100 is taken
// from a balance of 100, which ends at -100000. A wedding is refused when money is short; the
// judge's demand is not.
TEST_F(DivorceSettlementTest, ADebtIsPaidEvenIntoTheRed) {
  // A house worth 100000 beside a balance of 100: the judge divides the net worth.
  auto house = AddHouse(life);
  house->Type = std::make_shared<PalimorDataHouseType>();
  house->Type->PriceScore = 3;
  house->Bedrooms = 2;
  house->ValueAdj = 1;
  house->Condition = 100;
  life.Finances->BankBalance = 100;
  FormerWife(0, 0);
  game.Open(std::make_shared<PalimorScenarioDivorceSettlement>());
  EXPECT_EQ(game.ReadDialog().table, (Rows{{"You Owe", "$100,100"}}));
  game.Choose("Pay her off");
  game.Settle();
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, -100000);
  EXPECT_FALSE(game.HasOpenDialog());  // no cannot-afford message
}

// The text and button are those of a settlement of nothing, yet happiness stays at 50 instead of
// falling by 30, and no log line is written. The same object applies once a former wife exists,
// since it looks at the life when asked.
TEST_F(DivorceSettlementTest, WithNoFormerPartnerThereIsNothingToSettle) {
  auto settlement = std::make_shared<PalimorScenarioDivorceSettlement>();
  EXPECT_FALSE(settlement->ScenarioStillApplies());
  const size_t lines = game.LogHistory().size();
  settlement->ShowFromDerived();  // shown anyway: it says nothing is owed and changes nothing
  game.Settle();
  EXPECT_EQ(game.ReadDialog().body,
            "The judge has determined that no settlement amount is required to finalize your divorce.");
  game.Choose("Finalize the divorce");
  game.Settle();
  EXPECT_EQ(game.Hero().Att_happiness, 50);
  EXPECT_EQ(game.LogHistory().size(), lines);
  FormerWife(0, 1);
  EXPECT_TRUE(settlement->ScenarioStillApplies());
}

}  // namespace
}  // namespace kestrum::test
