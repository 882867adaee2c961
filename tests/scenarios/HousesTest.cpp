// Houses: who may go to the brokers, a house on offer bought with a mortgage (or refused one, for
// each reason) or with cash, the house profile with its yearly sale, and the house party with the
// police, the guests who overdose and a party abroad.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/PalimorSimFinances.h"
#include "scenarios/career/PalimorScenarioHouseForSale.h"
#include "scenarios/career/PalimorScenarioHouseParty.h"
#include "scenarios/career/PalimorScenarioHouseSellers.h"
#include "scenarios/career/PalimorScenarioProfileHouse.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioCrimeSentence.h"
#include "tests/model/DrawsByRange.h"
#include "tests/scenarios/CarFixtures.h"
#include "tests/scenarios/DialogText.h"
#include "tests/scenarios/HouseFixtures.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Buttons = std::vector<std::string>;
using Houses = std::vector<std::shared_ptr<PalimorSimHouse>>;

// The pointers are compared, not the houses behind them, so another house that MakeHouse built
// with the same values does not count as this one.
bool Holds(const Houses& houses, const std::shared_ptr<PalimorSimHouse>& house) {
  return std::find(houses.begin(), houses.end(), house) != houses.end();
}

// A hero of 30 with karma, discipline and happiness at 50, the cost factor pinned at 1.
class HouseTest : public ::testing::Test {
 protected:
  // The reference is bound to the life that NewLife returns, which works because game is declared
  // before life and so is built first.
  HouseTest() : life(game.NewLife(30, GENDER::_MALE, 0)) {
    Settle(life);
    life.DeterministicCostAdjustmentPercent = 1;
    PalimorSimHero& hero = game.Hero();
    // These values belong to the hero of this game. A test that opens its own TestGame gets
    // another hero and has to set them again when it asserts on them.
    hero.Att_karma = hero.Att_discipline = hero.Att_happiness = 50;
    game.Game().SetToolBarState(GameManager::ToolbarState::GameStarted);
  }
  // A house put on offer here names the hero's own place, which holds the offer: the stock goes
  // first, or the two would keep each other.
  ~HouseTest() override {
    // The pointers are tested first because Stock() follows both without a check. The body of a
    // destructor runs before the members go, so game and life can still be used here.
    if (life.Hero && life.Hero->PlaceOfResidence) Stock().clear();
  }

  // Returned by reference, so that a test or the destructor changes the broker's list itself. It
  // needs a hero with a place of residence.
  Houses& Stock() { return life.Hero->PlaceOfResidence->AvailableHousesBroker1Array; }
  // The default argument is evaluated at each call, so two calls without a house put two different
  // ones on offer. The house then points at the place and the place's list at the house, which is
  // the ring that the destructor breaks.
  std::shared_ptr<PalimorSimHouse> OnOffer(std::shared_ptr<PalimorSimHouse> house = MakeHouse()) {
    house->Place = life.Hero->PlaceOfResidence;
    Stock().push_back(house);
    return house;
  }

  // For a choice whose results may play out at once. A test that has to look at the dialog or the
  // chain before that calls game.Choose by itself.
  void ChooseAndSettle(const std::string& button) {
    game.Choose(button);
    game.Settle();
  }

  // Must stay above life, whose initialiser calls into it.
  TestGame game;
  PalimorLife& life;
};

// The age bound is tried on both sides, 18 and 17, and the static check has to agree with what the
// dialog offers.
TEST_F(HouseTest, AnAdultMayShopForRealEstateWithoutALicenceAndIsSentToTheBrokers) {
  struct Case {
    int age;
    std::string body;
    Rows table;
    Buttons buttons;
  };
  // An empty list of buttons marks the refused case: it is the expected value for the dialog and
  // also picks the branch taken in the loop.
  const Case cases[] = {
      {18, "Go shopping for real estate today!", {}, {"Shop for real estate"}},
      {17, "You are unable to go shopping for real estate.", {{"Reason", "Age"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    game.Hero().Age = c.age;
    // This is asked before the dialog is opened, with the hero's age already changed, so both
    // answers are for the same age.
    EXPECT_EQ(PalimorScenarioHouseSellers::UserIsEligibleToGoHouseShopping(), !c.buttons.empty());
    game.Open(std::make_shared<PalimorScenarioHouseSellers>());
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.caption, "Shopping");
    EXPECT_EQ(view.header, "Real Estate");
    EXPECT_EQ(view.body, c.body);
    EXPECT_EQ(view.table, c.table);
    EXPECT_EQ(view.buttons, c.buttons);
    EXPECT_TRUE(view.dismissButtonShown);
    // A refusal leaves nothing to choose, so the dialog is closed by its dismiss button and the
    // rest, which is about the brokers' list, is passed over.
    if (c.buttons.empty()) {
      game.PressDismissButton();
      game.Settle();
      continue;
    }
    ChooseAndSettle("Shop for real estate");
    // The clock is moved on before the list's position is read, so that the check is about where
    // the list comes to rest and not about where it starts.
    game.AdvanceSeconds(1.2);
    EXPECT_FALSE(game.HasOpenDialog());
    EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyRealEstateBrokers"), 0);
    EXPECT_EQ(game.Game().m_menuListLevel, 0);
    // Going to the brokers is no event of the life: nothing is written until a house is bought or
    // a mortgage applied for.
    EXPECT_TRUE(game.LogHistory().empty());
  }
}

// The first offer is read as MakeHouse builds it. The two after it change age and condition
// together, to show which rows follow which value.
TEST_F(HouseTest, AnOfferShowsItsPriceRoomsAgeAndMonthlyCosts) {
  game.Open(std::make_shared<PalimorScenarioHouseForSale>(OnOffer()));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "House");
  EXPECT_EQ(view.header, "Cozy Bungalow");
  // A 30-year mortgage at 4 % on the 180000 left after the tenth paid down.
  EXPECT_EQ(view.table, (Rows{{"Price", "$200,000"},
                              {"Specs", "3br/2ba"},
                              {"Age", "New"},
                              {"Monthly Expense", "$166"},
                              {"Monthly Mortgage", "$859"}}));
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].label, "Condition");
  EXPECT_EQ(view.buttons, (Buttons{"Apply for a mortgage", "Buy it with cash"}));
  EXPECT_TRUE(view.dismissButtonShown);
  game.PressDismissButton();
  game.Settle();

  // An age of 0 reads "New" above; these two cover the singular and the plural.
  for (const auto& [age, text] : {std::pair{1, "1 Year"}, std::pair{12, "12 Years"}}) {
    SCOPED_TRACE(age);
    auto house = MakeHouse();
    house->Age = age;
    house->Condition = 50;
    game.Open(std::make_shared<PalimorScenarioHouseForSale>(OnOffer(house)));
    view = game.ReadDialog();
    // At condition 50 the price falls from 200,000 to 180,000, a tenth less. It is the same at 1
    // year and at 12, so the difference between these ages does not touch it.
    EXPECT_EQ(view.table[0], (std::pair<std::string, std::string>{"Price", "$180,000"}));
    EXPECT_EQ(view.table[2], (std::pair<std::string, std::string>{"Age", text}));
    // The bar is filled in proportion to the condition: 50 gives half of the full width, with one
    // unit allowed for rounding.
    EXPECT_NEAR(view.bars[0].width, 0.5f * view.bars[0].fullWidth, 1);
    game.PressDismissButton();
    game.Settle();
  }
}

// The counterpart of the refusals below: each condition they break is met here.
TEST_F(HouseTest, AnAcceptedMortgageTakesTheDownPaymentAndBuysTheHouse) {
  // Five salaries make 250,000, above the value of 200,000, and the bank holds more than the tenth
  // of 20,000 that has to be paid down.
  GiveJob(game.Hero())->Salary = 50000;
  life.Finances->BankBalance = 25000;
  const auto house = OnOffer();
  game.Open(std::make_shared<PalimorScenarioHouseForSale>(house));
  ChooseAndSettle("Apply for a mortgage");

  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "New pad");
  EXPECT_EQ(view.body, "You are now the owner of the cozy bungalow.");
  // The application and the purchase are one entry of two lines, not two entries, so the vector
  // has a single element.
  EXPECT_EQ(LoggedEntries(game),
            (std::vector<std::string>{"I applied for a mortgage to buy a cozy bungalow. My "
                                      "application was accepted.\nI bought a cozy bungalow "
                                      "for $200,000!"}));
  // The very object that was on offer changes lists. It must leave the broker's stock, or the hero
  // could be offered a house already owned.
  EXPECT_TRUE(Holds(life.HouseArray, house));
  EXPECT_FALSE(Holds(Stock(), house));
  // An ASSERT, because the next line reads through the pointer.
  ASSERT_TRUE(house->Mortgage);
  // The value of 200,000 is split in two: 20,000 comes out of the bank, 25,000 - 20,000 = 5,000,
  // and the other 180,000 is owed.
  EXPECT_FLOAT_EQ(house->Mortgage->Balance, 180000);
  EXPECT_FLOAT_EQ(life.Finances->BankBalance, 5000);
}

// Each case breaks one condition by as little as possible where it is a matter of money, and meets
// the conditions that could give another reason.
TEST_F(HouseTest, EachMortgageRefusalShowsItsReasonAndLeavesTheHouseWithTheBroker) {
  struct Case {
    const char* what;
    std::function<void(PalimorLife&)> setup;
    std::string reason;
    std::string logged;
  };
  // The last two cases also fix an order among the checks, since a hero without a job could be
  // refused for more than one reason.
  const Case cases[] = {
      {"a value above five salaries",
       [](PalimorLife& l) {
         // Five times 39,999 is 199,995, five dollars below the value. The 50,000 in the bank is
         // more than the tenth, so the salary alone is to blame.
         GiveJob(*l.Hero)->Salary = 39999;
         l.Finances->BankBalance = 50000;
       },
       "Insufficient Finances", " I was rejected on account of insufficient finances."},
      {"a tenth of the value not in the bank",
       [](PalimorLife& l) {
         // The salary is enough here, 250,000 against 200,000, and the bank is one dollar short of
         // the 20,000 to be paid down.
         GiveJob(*l.Hero)->Salary = 50000;
         l.Finances->BankBalance = 19999;
       },
       "Insufficient Finances", " I was rejected on account of insufficient finances."},
      {"no job nor service", [](PalimorLife& l) { l.Finances->BankBalance = 30000; }, "No Employment",
       " I was rejected on account of not having a job."},
      {"five mortgages already",
       [](PalimorLife& l) {
         // No job is given here either, yet the reason is the number of loans, so that check has
         // to come before the one for a job. The balance covers the tenth many times over.
         l.Finances->BankBalance = 200000;
         for (int i = 0; i < 5; ++i)
           MortgageOn(*OwnHouse(l), 1000);
       },
       "Too Many Loans", " I was rejected on account of having too many open loans."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This game and the life below hide the fixture's members of the same names, so each case
    // starts without the job, houses and log entries of the one before.
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    c.setup(life);
    // Taken after the setup, which changes the balance and in the last case adds five houses. The
    // checks at the end are about what the application itself changes.
    const float balance = life.Finances->BankBalance;
    const size_t housesBefore = life.HouseArray.size();
    auto house = MakeHouse();
    // The second broker's list, where the other tests use the first. The house's Place is not
    // pointed at the residence here, as OnOffer would do, so this step makes no ring that would
    // need clearing.
    life.Hero->PlaceOfResidence->AvailableHousesBroker2Array.push_back(house);

    game.Open(std::make_shared<PalimorScenarioHouseForSale>(house));
    game.Choose("Apply for a mortgage");
    game.Settle();
    const DialogView view = game.ReadDialog();
    EXPECT_EQ(view.header, "Rejected");
    EXPECT_EQ(view.body, "The bank rejected your mortgage application for the cozy bungalow.");
    EXPECT_EQ(view.table, (Rows{{"Reason", c.reason}}));
    // The entry opens alike for each reason, and the case supplies the rest with its leading
    // space.
    EXPECT_EQ(LoggedEntries(game),
              std::vector<std::string>{"I applied for a mortgage to buy a cozy bungalow." + c.logged});
    // A refusal must leave no trace but the log: the house is still on offer, no mortgage hangs on
    // it, and neither the houses nor the money have changed.
    EXPECT_TRUE(Holds(life.Hero->PlaceOfResidence->AvailableHousesBroker2Array, house));
    EXPECT_EQ(life.HouseArray.size(), housesBefore);
    EXPECT_FALSE(house->Mortgage);
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, balance);
  }
}

// The same house is tried twice, first with a balance just under the price and then with one just
// over it.
TEST_F(HouseTest, CashIsCountedInWholeDollars) {
  // A cent under the price. The purchase is refused, although the shortfall is less than a dollar
  // and is shown as $0.
  life.Finances->BankBalance = 199999.99f;
  const auto house = OnOffer();
  game.Open(std::make_shared<PalimorScenarioHouseForSale>(house));
  ChooseAndSettle("Buy it with cash");
  EXPECT_EQ(game.ReadDialog().body,
            "You don't have enough money to buy the cozy bungalow.\n\nYou are $0 short.");
  // A failed attempt to pay cash is not logged, unlike a refused mortgage.
  EXPECT_TRUE(game.LogHistory().empty());
  // The card has no further use and must be gone before the same offer is opened again.
  game.TapBeside();
  game.Settle();

  life.Finances->BankBalance = 200000.5f;
  game.Open(std::make_shared<PalimorScenarioHouseForSale>(house));
  ChooseAndSettle("Buy it with cash");
  EXPECT_EQ(game.ReadDialog().header, "New pad");
  EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{"I bought a cozy bungalow for $200,000!"});
  // The half dollar above the price stays in the bank. Near 200,000 a float moves in steps of
  // about 0.016, hence the tolerance of 0.02.
  EXPECT_NEAR(life.Finances->BankBalance, 0.5f, 0.02f);
  EXPECT_TRUE(Holds(life.HouseArray, house));
  EXPECT_FALSE(house->Mortgage);
}

// One house is shown twice, without a mortgage and then with one, so that the rows shared by both
// can be compared as they stand.
TEST_F(HouseTest, TheProfileShowsTheMortgageOnlyWhenThereIsOne) {
  const auto house = OwnHouse(life);
  house->YearsOwnedByHero = 1;
  // The profile writes an age of 0 as "0 Years", where an offer says "New". The one year of
  // ownership checks the singular.
  const Rows rows = {{"Specs", "3br/2ba"},
                     {"Age", "0 Years"},
                     {"Owned", "1 Year"},
                     {"Location", "Home City, Home"},
                     {"Property Value", "$200,000"},
                     {"Monthly Expense", "$166"}};
  game.Open(std::make_shared<PalimorScenarioProfileHouse>(house));
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "House");
  EXPECT_EQ(view.header, "Cozy Bungalow");
  EXPECT_EQ(view.table, rows);
  EXPECT_EQ(view.buttons, (Buttons{"Throw a house party", "Sell the house"}));
  game.Choose("Sell the house");
  EXPECT_EQ(
      game.OpenAlertTexts(),
      (std::vector<std::string>{"Confirm", "Are you sure you want to sell your bungalow?", "Yes", "Cancel"}));
  // Cancelling closes the question but not the profile under it, which therefore has to be
  // dismissed separately. The house is still the hero's and is used again below.
  game.ConfirmCancel();
  game.PressDismissButton();
  game.Settle();

  MortgageOn(*house, 150000);
  game.Open(std::make_shared<PalimorScenarioProfileHouse>(house));
  view = game.ReadDialog();
  Rows mortgaged = rows;
  // The two rows come after the others. The payment is the $859 of a loan of 180,000 although
  // 150,000 is left to pay, so it does not shrink with the balance.
  mortgaged.push_back({"Monthly Mortgage", "$859"});
  mortgaged.push_back({"Mortgage Balance", "$150,000"});
  EXPECT_EQ(view.table, mortgaged);
}

// Of the five possible draws 0, 1 and 2 find a buyer, while 3 and 4 do not, and the cases go
// through all five.
TEST_F(HouseTest, ASaleFindsABuyerThreeTimesInFiveAndPaysOffTheMortgage) {
  struct Case {
    const char* what;
    int buyerDraw;
    // Counts down from the best price: the percentage is 105 less the step, so 0 gives 105 %, 5
    // gives the value itself and 9, the last step, gives 96 %.
    int priceStep;
    float mortgage;  // 0: none
    bool sold;
    // Written as the 1,000 at the start plus what the sale leaves after the mortgage, so that the
    // sum can be followed.
    float balanceAfter;
    std::string price;
  };
  // In the third case 96 % of 200,000 is 192,000 against 230,000 owed. The sale still goes
  // through, and the missing 38,000 takes the balance to -37,000.
  const Case cases[] = {
      {"at the value, mortgage paid off", 0, 5, 150000, true, 1000 + 50000, "$200,000"},
      {"at 105 %", 2, 0, 0, true, 1000 + 210000, "$210,000"},
      {"at 96 %, owing more than that", 1, 9, 230000, true, 1000 - 38000, "$192,000"},
      {"no buyer", 3, 0, 0, false, 1000, ""},
      {"no buyer either", 4, 0, 0, false, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 1000);
    Settle(life);
    const auto house = OwnHouse(life);
    if (c.mortgage > 0) MortgageOn(*house, c.mortgage);
    // Made after the house and the mortgage, so that the named draws are left for the sale itself.
    // The upper bound is not among the values drawn: 0 and 5 stand for 0 to 4.
    DrawsByRange draws;
    draws.Answer(0, 5, c.buyerDraw).Answer(0, 10, c.priceStep);

    game.Open(std::make_shared<PalimorScenarioProfileHouse>(house));
    game.Choose("Sell the house");
    // The button by itself just asks the question; the sale is decided once it is answered with
    // Yes.
    game.ConfirmYes();
    game.Settle();
    const DialogView view = game.ReadDialog();
    if (c.sold) {
      EXPECT_EQ(view.header, "I'll take it");
      EXPECT_EQ(view.body, "You managed to get " + c.price + " for your bungalow.");
      EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{"I sold my bungalow for " + c.price + "."});
    } else {
      EXPECT_EQ(view.header, "No luck");
      EXPECT_EQ(view.body, "You were unable to find a buyer for your bungalow.");
      EXPECT_EQ(LoggedEntries(game),
                std::vector<std::string>{"I tried to sell my bungalow but I couldn't find a buyer."});
    }
    // The house leaves the hero's list when it is sold and must stay in it when nobody wants it.
    EXPECT_EQ(Holds(life.HouseArray, house), !c.sold);
    EXPECT_FLOAT_EQ(life.Finances->BankBalance, c.balanceAfter);
    // What follows is about trying again in the same year, which needs a house that is still
    // owned.
    if (c.sold) continue;

    // Once a year: the second attempt finds nobody without a draw, and logs nothing.
    game.TapBeside();
    game.Settle();
    game.Open(std::make_shared<PalimorScenarioProfileHouse>(house));
    game.Choose("Sell the house");
    game.ConfirmYes();
    game.Settle();
    EXPECT_EQ(game.ReadDialog().header, "No luck");
    // Still the one draw of the first attempt. A second draw would take a value this test has not
    // named, and could find a buyer.
    EXPECT_EQ(draws.Count(0, 5), 1);
    EXPECT_EQ(LoggedEntries(game).size(), 1u);
  }
}

// What counts is the country of the house against that of the hero, not the city.
TEST_F(HouseTest, APartyIsThrownOnlyInTheCountryTheHeroLivesIn) {
  const auto abroad = OwnHouse(life);
  abroad->Place = PlaceIn("Farland");
  // Makes the sentence say "the Farland", while the hero's own country is written without an
  // article.
  abroad->Place->Country->DefiniteArticle = true;
  game.Open(std::make_shared<PalimorScenarioProfileHouse>(abroad));
  ChooseAndSettle("Throw a house party");
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.header, "Impossible");
  EXPECT_EQ(view.body,
            "You can't throw a party at this house because it's in the Farland and you are in Home.");
  // A refused party must not be counted, as the count makes a later visit by the police more
  // likely.
  EXPECT_EQ(abroad->PartiesThrown, 0);
  game.TapBeside();
  game.Settle();

  // Another city of the hero's country will do.
  const auto home = OwnHouse(life);
  home->Place = PlaceIn("Home");
  game.Open(std::make_shared<PalimorScenarioProfileHouse>(home));
  ChooseAndSettle("Throw a house party");
  view = game.ReadDialog();
  EXPECT_EQ(view.caption, "House");
  EXPECT_EQ(view.header, "House Party");
  // The party counts from the moment its dialog is shown. Its log entry waits until the dialog is
  // dismissed, which is why the log is still empty below.
  EXPECT_EQ(home->PartiesThrown, 1);
  EXPECT_TRUE(game.LogHistory().empty());
}

// --- the party ---------------------------------------------------------------------------------------

class HousePartyTest : public HouseTest {
 protected:
  // A house of that many bedrooms (and one bathroom), named "cozy <name>".
  std::shared_ptr<PalimorSimHouse> Own(int bedrooms, const std::string& name) {
    // The rooms decide how many guests can come: five plus a draw of 0 to 9 with one bedroom, five
    // plus a draw of 0 to 299 in the large houses of six used below.
    auto house = MakeHouse(bedrooms, 1);
    house->ChosenTypeName = name;
    return OwnHouse(life, house);
  }
  // The party shown as the profile inserts it, before the rest of a chain of one message, `later`.
  void Throw(const std::shared_ptr<PalimorSimHouse>& house) {
    // Kept in the fixture and not just in the chain, so that a test can still look at this
    // scenario after the party has dropped it.
    later = std::make_shared<PalimorScenario>("Later", "The chain goes on.", nullptr);
    auto party = std::make_shared<PalimorScenarioHouseParty>(house);
    // Linked before the party is opened, because the party has to find the rest of its chain
    // already in place.
    party->SetNextScenario(later);
    game.Open(party);
  }

  // Replaced at each call of Throw; it then belongs to the last party thrown.
  std::shared_ptr<PalimorScenario> later;
};

TEST_F(HousePartyTest, ATrailersPartyIsBustedOrASuccessNeverAnOverdose) {
  const auto trailer = Own(1, "trailer");
  // Every guest count a trailer can hold (5 to 14), the police staying away and the worst mood.
  for (int draw = 0; draw < 10; ++draw) {
    SCOPED_TRACE(draw);
    // Each party stamps the hero's age on the house, and a second one in the same year finds
    // nobody. Both fields are reset so that each draw meets a first party.
    trailer->AgeAtLastHouseParty = 0;
    trailer->PartiesThrown = 0;
    // Draws that are not named take their highest value: 4 of the five for the police, who then
    // stay away, and the last of the moods, which in a mansion brings an overdose.
    DrawsByRange draws(DrawsByRange::Others::AtTop);
    draws.Answer(0, 10, draw);
    Throw(trailer);
    const DialogView view = game.ReadDialog();
    // The number opens the sentence, so it is written in words with a capital: a draw of 0 gives
    // "Five", a draw of 9 "Fourteen".
    const std::string guests =
        PalimorReference::CapitalizeString(PalimorReference::LonghandStringForAmount(draw + 5));
    EXPECT_EQ(view.body,
              guests + " guests came to the party at your cozy trailer.\n\nEveryone had a great time.");
    // An overdose would ask what to do and bring buttons with it, so their absence is part of the
    // proof.
    EXPECT_TRUE(view.buttons.empty());
    EXPECT_TRUE(view.dismissButtonShown);
    game.PressDismissButton();
    game.Settle();
    game.TapBeside();  // the message that follows
    game.Settle();
  }
}

// Follows one successful party from the dialog to the message after it, and separates what is done
// on showing from what is done on closing.
TEST_F(HousePartyTest, AGreatPartyIsLoggedWhenDismissedAndGoesIntoTheObituary) {
  const auto trailer = Own(1, "trailer");
  DrawsByRange draws;
  // 7 + 5 makes twelve. For a first party the police come at 0 and 1, so 2 is the lowest draw that
  // keeps them away.
  draws.Answer(0, 10, 7).Answer(0, 5, 2);  // twelve guests; the police stay away
  Throw(trailer);
  const DialogView view = game.ReadDialog();
  EXPECT_EQ(view.caption, "House");
  EXPECT_EQ(view.header, "House Party");
  EXPECT_EQ(view.body, "Twelve guests came to the party at your cozy trailer.\n\nEveryone had a great time.");
  EXPECT_EQ(trailer->PartiesThrown, 1);
  // The hero is 30. This stamp is what makes a second party of the same year at this house stay
  // empty.
  EXPECT_EQ(trailer->AgeAtLastHouseParty, 30);
  EXPECT_EQ(life.ObituaryColorArray, std::vector<std::string>{"He was known to throw wild house parties."});
  game.PressDismissButton();
  game.Settle();
  // Up by 16 from the 50 the fixture sets.
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 66);
  EXPECT_EQ(LoggedEntries(game), std::vector<std::string>{"I threw a party at my cozy trailer for twelve "
                                                          "guests. Everyone had a great time."});
  // The chain goes on by itself once the party is dismissed.
  EXPECT_EQ(game.ReadDialog().header, "Later");
}

// The limit of one party a year is kept by each house and not by the hero, so the cabin is still
// free after the trailer has been used.
TEST_F(HousePartyTest, TheSecondPartyOfAYearAtOneHouseFindsNobodyAnotherHouseThrowsANewOne) {
  const auto trailer = Own(1, "trailer");
  const auto cabin = Own(2, "cabin");
  DrawsByRange draws;
  // Always rather than Answer, because more than one party is thrown under the same draws. A 4
  // keeps the police away while a house has had fewer than three parties.
  draws.Always(0, 5, 4);  // never the police
  Throw(trailer);
  game.PressDismissButton();
  game.Settle();
  game.TapBeside();
  game.Settle();
  // Measured after the first party has added its sentence, so that an empty party can be shown to
  // add none.
  const size_t obituary = life.ObituaryColorArray.size();

  Throw(trailer);
  DialogView view = game.ReadDialog();
  EXPECT_EQ(view.body, "No one came to the party at your cozy trailer.");
  EXPECT_TRUE(view.buttons.empty());
  game.PressDismissButton();
  game.Settle();
  EXPECT_EQ(LoggedEntries(game).back(), "I threw a party at my cozy trailer but no one came.");
  // An empty party is not counted, so it does not bring the police any nearer.
  EXPECT_EQ(trailer->PartiesThrown, 1);
  EXPECT_EQ(life.ObituaryColorArray.size(), obituary);
  EXPECT_FLOAT_EQ(game.Hero().Att_happiness, 66) << "only the first party cheered the hero up";
  game.TapBeside();
  game.Settle();

  Throw(cabin);
  // The start of the sentence is left out, because the number of guests does not matter here.
  EXPECT_NE(game.ReadDialog().body.find("guests came to the party at your cozy cabin."), std::string::npos);
  EXPECT_EQ(cabin->PartiesThrown, 1);
}

TEST_F(HousePartyTest, ThePoliceComeMoreOftenWithEveryPartyAtTheSameHouse) {
  const auto trailer = Own(1, "trailer");
  // The police come when the draw is below the number of earlier parties plus two. After two
  // parties that is 0 to 3, four draws of five; from three on each draw brings them.
  const int bustedDraws[] = {2, 3, 4, 5, 5};  // of the five draws, for the first to the fifth party
  for (int before = 0; before < 5; ++before) {
    int busted = 0;
    for (int draw = 0; draw < 5; ++draw) {
      SCOPED_TRACE(std::to_string(before) + " parties before, draw " + std::to_string(draw));
      trailer->PartiesThrown = before;
      // Without this the parties after the first would be empty ones of the same year and could
      // not be busted at all.
      trailer->AgeAtLastHouseParty = 0;
      DrawsByRange draws;
      draws.Answer(0, 5, draw);
      // The party is held as its dialog is built.
      auto party = std::make_shared<PalimorScenarioHouseParty>(trailer);
      // Building the dialog is enough to settle the outcome, so none of the 25 parties is opened
      // or answered.
      party->RefreshScenario();
      if (party->_partyOutcome == PalimorScenarioHouseParty::PARTY_OUTCOME_BUSTED) ++busted;
      // These parties are never dismissed, so each one is ended by hand before the next is made.
      party->Destroy();
    }
    EXPECT_EQ(busted, bustedDraws[before]) << before << " parties before";
  }
}

TEST_F(HousePartyTest, AMansionsOverdoseCountsOneGuestForEachHundredBegun) {
  // The hundreds are rounded up: 100 is still one, 101 makes two. 5 and 304 are the least and the
  // most that a mansion can hold.
  for (const auto& [guests, overdosed] : {std::pair{5, 1}, std::pair{100, 1}, std::pair{101, 2},
                                          std::pair{200, 2}, std::pair{201, 3}, std::pair{304, 4}}) {
    SCOPED_TRACE(guests);
    EXPECT_EQ(PalimorScenarioHouseParty::OverdosedGuestsForGuests(guests), overdosed);
  }

  struct Case {
    int guestDraw;  // guests = draw + 5, of 5 to 304 in a mansion of six bedrooms
    std::string words;
    std::string count;
    std::string has;
    std::string pronoun;
  };
  // 245 + 5 = 250 guests begin a third hundred, and 90 + 5 = 95 stay within the first. The second
  // case is there for the singular: "One", "has" and "him".
  for (const Case& c : {Case{245, "Two Hundred Fifty", "Three", "have", "them"},
                        Case{90, "Ninety Five", "One", "has", "him"}}) {
    SCOPED_TRACE(c.words);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_FEMALE, 0);
    Settle(life);
    const auto mansion = OwnHouse(life, MakeHouse(6, 4));
    mansion->ChosenTypeName = "mansion";
    DrawsByRange draws;
    draws.Answer(0, 300, c.guestDraw).Answer(0, 5, 4).Answer(0, 4, 2);  // no police, a bad mood
    game.Open(std::make_shared<PalimorScenarioHouseParty>(mansion));
    const DialogView view = game.ReadDialog();
    // The drug is drawn, so the text is matched on both sides of its name and no particular name
    // is expected.
    const std::string drug = TextBetween(view.body,
                                         c.words + " guests came to the party at your cozy mansion.\n\n" +
                                             c.count + " of your guests " + c.has + " overdosed on ",
                                         ".\n\nWhat will you do?");
    EXPECT_EQ(view.buttons,
              (Buttons{"Take " + c.pronoun + " to the hospital", "Kick " + c.pronoun + " out"}));
    // The hero has to decide; the dialog cannot be closed without an answer.
    EXPECT_FALSE(view.dismissButtonShown);
    // The sentence about wild parties is also earned by a party that ends badly, here in its form
    // for a woman.
    EXPECT_EQ(life.ObituaryColorArray,
              std::vector<std::string>{"She was known to throw wild house parties."});
  }
}

TEST_F(HousePartyTest, TheOverdosedGuestsGoToTheHospitalOrOntoTheStreet) {
  struct Case {
    const char* button;
    // The values after the choice, each starting from 50. The hospital adds 8 to karma and
    // discipline and costs 16 of happiness; the street takes the first two down to 0 but costs
    // only 4 of happiness.
    float karma, discipline, happiness;
    std::string logged;  // with the drug's name for {0}
  };
  const Case cases[] = {
      {"Take them to the hospital", 58, 58, 34,
       "I took two of my guests who overdosed on {0} to the hospital."},
      {"Kick them out", 0, 0, 46, "Two of my guests overdosed on {0}. I kicked them out onto the street."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    PalimorSimHero& hero = game.Hero();
    hero.Att_karma = hero.Att_discipline = hero.Att_happiness = 50;
    // No type name is set, so the texts say "bungalow". It still holds a mansion's number of
    // guests, since that follows the rooms and not the name.
    const auto mansion = OwnHouse(life, MakeHouse(6, 4));
    DrawsByRange draws;
    // 145 + 5 = 150 guests, which begins a second hundred and gives two overdoses. A mood of 3 is
    // as bad as the 2 used above.
    draws.Answer(0, 300, 145).Answer(0, 5, 4).Answer(0, 4, 3);  // 150 guests
    game.Open(std::make_shared<PalimorScenarioHouseParty>(mansion));
    const std::string drug =
        TextBetween(game.ReadDialog().body,
                    "One Hundred Fifty guests came to the party at your cozy bungalow.\n\nTwo "
                    "of your guests have overdosed on ",
                    ".\n\nWhat will you do?");
    game.Choose(c.button);
    game.Settle();
    EXPECT_FLOAT_EQ(hero.Att_karma, c.karma);
    EXPECT_FLOAT_EQ(hero.Att_discipline, c.discipline);
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.happiness);
    // The party and its outcome are two entries, and the second must name the same drug as the
    // dialog did.
    EXPECT_EQ(LoggedEntries(game),
              (std::vector<std::string>{"I threw a party at my cozy bungalow for one hundred fifty guests.",
                                        ScenarioKit::Fill(c.logged, {drug})}));
    EXPECT_FALSE(game.HasOpenDialog());
  }
}

TEST_F(HousePartyTest, ThePoliceWarnTheHeroOrFindDrugsOrUnderageDrinkers) {
  struct Case {
    const char* what;
    const char* button;
    // The upper bound of the draw set against karma: 100 for an apology, 200 for an argument. The
    // wider range makes a draw above the hero's karma more likely.
    int arrestBound;
    int arrestDraw;
    int findingDraw;  // 1 drugs, 0 drinkers
    std::string header;
    std::string body;    // "{0}" for a drawn drug
    std::string logged;  // the second entry
    // Set by the answer and not by how it ends: both apologies bring 50 to 58, and the argument
    // brings it to 46.
    float karma;
    bool sentenced;
  };
  // A draw equal to the karma of 50 still ends in a warning, while 51 and 99 lead to a finding.
  const Case cases[] = {
      {"an apology at karma 50 against 50", "Apologize for the noise", 100, 50, 0, "There is a god",
       "The police gave you a warning.", "The police came and gave me a warning.", 58, false},
      {"an argument against 51, drugs found", "Argue with them", 200, 51, 1, "Oh hell no",
       "The police searched your house and found some of your guests using {0}!",
       "The police came and found some of my guests using {0}.", 46, true},
      {"an apology against 99, drinkers", "Apologize for the noise", 100, 99, 0, "Oh hell no",
       "The police identified five underage drinkers at your party!",
       "The police came and identified five underage drinkers at my party.", 58, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    PalimorLife& life = game.NewLife(30, GENDER::_MALE, 0);
    Settle(life);
    PalimorSimHero& hero = game.Hero();
    hero.Att_karma = hero.Att_discipline = hero.Att_happiness = 50;
    const auto trailer = OwnHouse(life, MakeHouse(1, 1));
    DrawsByRange draws;
    draws.Answer(0, 10, 7).Answer(0, 5, 0);  // twelve guests, and the police
    // The final 1 is the position of the draw, counted from 0: the first draw from this range
    // sends the police, the second gives the number of drinkers. A 3 there comes out as five.
    draws.Answer(0, c.arrestBound, c.arrestDraw).Answer(0, 2, c.findingDraw).Answer(0, 5, 3, 1);
    game.Open(std::make_shared<PalimorScenarioHouseParty>(trailer));
    DialogView view = game.ReadDialog();
    EXPECT_EQ(
        view.body,
        "Twelve guests came to the party at your cozy bungalow.\n\nThe police showed up after your neighbors "
        "complained about the noise.\n\nWhat will you do?");
    EXPECT_EQ(view.buttons, (Buttons{"Apologize for the noise", "Argue with them"}));
    EXPECT_FALSE(view.dismissButtonShown);
    game.Choose(c.button);
    game.Settle();

    view = game.ReadDialog();
    EXPECT_EQ(view.header, c.header);
    const std::vector<std::string> logged = LoggedEntries(game);
    // An ASSERT, because both entries are read by index below.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "I threw a party at my cozy bungalow for twelve guests.");
    // When a drug is named, the dialog and the log entry are compared with each other through that
    // name; otherwise both texts are fixed.
    if (c.body.find("{0}") != std::string::npos) {
      const std::string drug =
          TextBetween(view.body, "The police searched your house and found some of your guests using ", "!");
      EXPECT_EQ(logged[1], ScenarioKit::Fill(c.logged, {drug}));
    } else {
      EXPECT_EQ(view.body, c.body);
      EXPECT_EQ(logged[1], c.logged);
    }
    EXPECT_FLOAT_EQ(hero.Att_karma, c.karma);
    // A finding costs 30 at once, before any sentence is shown. A warning leaves the 50 as it was,
    // so a party the police end does not cheer the hero up.
    EXPECT_FLOAT_EQ(hero.Att_happiness, c.sentenced ? 20 : 50);
    // The sentence comes after this card, so the card has to be closed before the count is read.
    game.TapBeside();
    game.Settle();
    EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioCrimeSentence::kClassName), c.sentenced ? 1 : 0);
  }
}

// The apology is accepted, but an older crime still catches up with the hero, and the capture
// takes the place of what should have followed the party.
TEST_F(HousePartyTest, AWantedHeroCapturedAtThePartyLosesTheRestOfTheChain) {
  auto crime = std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ASSAULT, 29, life.Hero->PlaceOfResidence);
  // The open crime is what makes the hero wanted and gives the police a reason for the second
  // draw.
  life.Past->OpenCrimeArray.push_back(crime);
  const auto trailer = Own(1, "trailer");
  DrawsByRange draws;
  // The police; not arrested (karma 50 against 0), but captured (against 99).
  draws.Answer(0, 5, 0).Answer(0, 100, 0).Answer(0, 100, 99, 1);
  Throw(trailer);
  game.Choose("Apologize for the noise");
  game.Settle();
  EXPECT_EQ(life.PresentedCountForScenario(PalimorScenarioCrimeCapture::kClassName), 1);
  EXPECT_FALSE(later->ScenarioAlertPrefab) << "the dropped dialog is released";
  // The number of guests is not named, so it takes its lowest draw of 0, which gives five.
  EXPECT_EQ(LoggedEntries(game).front(), "I threw a party at my cozy trailer for five guests.");
  // One draw for the arrest and one for the capture; a third would mean that one of them was
  // decided twice.
  EXPECT_EQ(draws.Count(0, 100), 2);
}

}  // namespace
}  // namespace kestrum::test
