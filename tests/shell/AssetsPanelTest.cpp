// The assets panel through its toolbar button and its rows: the hero's cars and houses with their
// shop rows, the city's dealers and brokers, a dealer's stock with its prices, the ways in from the
// shopping dialogs and the partner's demands, and where the lists and the level stand each time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCarModel.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimPlace.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/ListItemGeneral.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using State = GameManager::ToolbarState;

// A hero of `age` with a driving licence in a real city, on the main screen.
PalimorSimPlace& ShopperOnScreen(TestGame& game, int age = 30, float balance = 0) {
  // The life, the licence and the city come first, and the toolbar state and the screen refresh
  // last, so the screen is drawn for a hero who already has all three. With the default balance of
  // 0 the hero can look at offers without money.
  PalimorLife& life = game.NewLife(age, 0, balance);
  life.DrivingLicense = true;
  PalimorSimPlace& home = LiveInRealCity(game);
  game.Game().SetToolBarState(State::GameStarted);
  game.Game().RefreshScreen();
  return home;
}

// The fixture creates the car for the life; the model is replaced with a new one holding just make
// and model, so the row title is predictable: "Koda" and "Ferret" show as "Koda Ferret".
std::shared_ptr<PalimorSimCar> OwnedCar(PalimorLife& life, const std::string& make, const std::string& model) {
  const auto car = fixtures::AddCar(life);
  car->Model = std::make_shared<PalimorDataCarModel>();
  car->Model->Make = make;
  car->Model->Model = model;
  return car;
}

// The order matters: a dealer's position decides which stock its row opens, so index 1 goes with
// AvailableCarsDealer2Array. The entries are shared pointers, so a name set through this vector
// changes the city's own company.
std::vector<std::shared_ptr<PalimorSimCompany>> Dealers(const PalimorSimPlace& home) {
  return home.GetCompanyArrayForCompanyType(COMPANY_TYPE::_CAR_DEALER);
}

// The comparison is exact, so a panel still on its way counts as not shown. Let the slide finish
// before asking.
bool PanelShown(TestGame& game) {
  return game.PositionY("T2Panel") == GameManager::kToolbarPanelShownY;
}

// One tap steps back from a nested list, or closes the panel when the level is 0. The half second
// lets the slide end before positions are read.
void Back(TestGame& game) {
  game.Harness().Click("T2Panel/NavBar/BackButton");
  game.AdvanceSeconds(0.5);
}

// The x positions tell where a list stands: 0 is on screen, -800 is passed and off to the left,
// 800 is waiting off to the right.
TEST(AssetsPanelTest, MyCarsListsEachOwnedCarThenTheShopRowAndASpacer) {
  TestGame game;
  ShopperOnScreen(game);
  OwnedCar(game.Life(), "Koda", "Ferret");
  OwnedCar(game.Life(), "Orla", "Sprite");
  OpenToolbarPanel(game, "T2Button");
  game.Harness().Click("MyCarsButton");
  SettleLists(game);
  GameManager& gm = game.Game();
  EXPECT_EQ(gm.m_menuListLevel, 1);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT2"), -800);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyCars"), 0);
  EXPECT_EQ(PanelRowTitles(gm.MyCarsItemList),
            (std::vector<std::string>{"Koda Ferret", "Orla Sprite", "Shop for Cars..."}));
  const std::vector<PanelRow> rows = ReadPanelRows(gm.MyCarsItemList);
  // Just the opening bracket is checked, since this test sets no age or other detail that the sub
  // text could be compared with.
  EXPECT_EQ(rows[0].subText.front(), '(');
  EXPECT_EQ(rows[2].subText, "") << "the shop row has no sub text";
  // The spacer is a child of the list but yields no title, which is why three titles were expected
  // above while a fourth kind of child closes the list.
  EXPECT_EQ(gm.MyCarsItemList->Children().back()->Name(), "ItemSpace");

  TapPanelRow(game, gm.MyCarsItemList, "Orla Sprite");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Orla Sprite");
  EXPECT_EQ(game.ReadDialog().caption, "Car");
}

// Neither nested entry is tapped before its list is read, so opening the panel must already have
// filled both lists.
TEST(AssetsPanelTest, AHeroWithoutCarsOrHousesSeesOnlyTheShopRows) {
  TestGame game;
  ShopperOnScreen(game);
  OpenToolbarPanel(game, "T2Button");
  EXPECT_EQ(PanelRowTitles(game.Game().MyCarsItemList), std::vector<std::string>{"Shop for Cars..."});
  EXPECT_EQ(PanelRowTitles(game.Game().MyRealEstateList),
            std::vector<std::string>{"Shop for Real Estate..."});
}

TEST(AssetsPanelTest, AnOwnedHouseOpensItsProfile) {
  TestGame game;
  PalimorSimPlace& home = ShopperOnScreen(game);
  // The broker's stock serves here as a source of a complete house, so it has to be filled before
  // its front is taken.
  home.RefreshAvailableHouses();
  ASSERT_FALSE(home.AvailableHousesBroker1Array.empty());
  const auto house = home.AvailableHousesBroker1Array.front();
  // The hero gets the very object the broker lists. No purchase is made, so the balance of 0 does
  // not matter.
  game.Life().HouseArray.push_back(house);
  OpenToolbarPanel(game, "T2Button");
  game.Harness().Click("MyRealEstateButton");
  SettleLists(game);
  // All three flags are true for an owned house; the broker's list below passes false for the
  // first one, so the two titles are built differently.
  const std::string title = house->HouseStringWithSpecsWithDescriptorIsCapitalized(true, true, true);
  const std::vector<PanelRow> rows = ReadPanelRows(game.Game().MyRealEstateList);
  // The house and the shop row. This is an assertion because the rows are indexed right after it.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].title, title);
  EXPECT_EQ(rows[0].subText, "");
  TapPanelRow(game, game.Game().MyRealEstateList, title);
  game.Settle();
  EXPECT_EQ(game.ReadDialog().caption, "House");
}

// Follows the whole path: own cars, shop row, dialog, dealer list at level 0, one dealer's stock
// at level 1, and back again. The second dealer is used so that a row opening the wrong stock
// would show.
TEST(AssetsPanelTest, ShoppingForCarsLeadsThroughTheDealersToTheirStockAndBack) {
  TestGame game;
  PalimorSimPlace& home = ShopperOnScreen(game);
  GameManager& gm = game.Game();
  const auto dealers = Dealers(home);
  ASSERT_GE(dealers.size(), 2u);
  // The blanks around the name show which place trims it: the dealer row does, the header over the
  // stock does not.
  dealers[1]->CompanyName = "  Harbour Motors ";
  OpenToolbarPanel(game, "T2Button");
  game.Harness().Click("MyCarsButton");
  SettleLists(game);
  TapPanelRow(game, gm.MyCarsItemList, "Shop for Cars...");
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, "Cars");
  game.Choose("Shop for cars");
  // Time for the panel and its lists to come to rest after the choice in the dialog.
  game.AdvanceSeconds(1.2);

  // On the dealer list at level 0, the dealer names trimmed, each leading further.
  EXPECT_TRUE(PanelShown(game));
  EXPECT_EQ(gm.m_menuListLevel, 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyCarDealers"), 0);
  const std::vector<PanelRow> dealerRows = ReadPanelRows(gm.MyCarDealersItemList);
  // One row for each dealer and no shop row among them, unlike the hero's own lists.
  ASSERT_EQ(dealerRows.size(), dealers.size());
  EXPECT_EQ(dealerRows[1].title, "Harbour Motors");
  EXPECT_TRUE(dealerRows[1].nextArrow);

  // The stock: the header keeps the name as the company has it; prices in whole dollars.
  home.RefreshAvailableCars();
  // Two cars are changed below, one to read as new and one as used, and both are changed before
  // the tap that builds the rows.
  ASSERT_GE(home.AvailableCarsDealer2Array.size(), 2u);
  const auto fresh = home.AvailableCarsDealer2Array[0];
  const auto used = home.AvailableCarsDealer2Array[1];
  // Age 0 reads "(New)" and age 1 already reads "(Used)".
  fresh->Age = 0;
  // The cents are cut off, not rounded: 12999.99 shows as "$12,999", where rounding would give
  // "$13,000". The offer dialog shows the same figure.
  fresh->DealerPrice = 12999.99f;
  used->Age = 1;
  TapPanelRow(game, gm.MyCarDealersItemList, "Harbour Motors");
  SettleLists(game);
  EXPECT_EQ(gm.m_menuListLevel, 1);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyCarDealers"), -800);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollCarsForSale"), 0);
  EXPECT_EQ(game.Harness()
                .Find("ItemListScrollCarsForSale")
                .FindChild("HeaderText")
                ->GetComponent<TextLabel>()
                ->Text(),
            "  Harbour Motors ");
  const std::vector<PanelRow> stock = ReadPanelRows(gm.CarsForSaleItemList);
  ASSERT_EQ(stock.size(), home.AvailableCarsDealer2Array.size());
  EXPECT_EQ(stock[0].subText, "(New)");
  EXPECT_EQ(stock[0].price, "$12,999");
  EXPECT_EQ(stock[1].subText, "(Used)");

  // A car of the stock opens its offer.
  TapPanelRow(game, *gm.CarsForSaleItemList->Children()[0]);
  game.Settle();
  EXPECT_EQ(game.ReadDialog().caption, "Car");
  EXPECT_EQ(game.ReadDialog().table.front(), (std::pair<std::string, std::string>{"Price", "$12,999"}));
  // Leaves the offer without buying, so the panel's back button can be tapped next.
  game.PressDismissButton();
  game.Settle();

  // The first tap goes from level 1 to level 0 and sends the stock list back to the right at 800;
  // the second finds level 0 and closes the panel.
  Back(game);
  EXPECT_EQ(gm.m_menuListLevel, 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyCarDealers"), 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollCarsForSale"), 800);
  EXPECT_TRUE(PanelShown(game));
  Back(game);
  EXPECT_FALSE(PanelShown(game));
}

// Goes straight to the broker list through the manager, without the shopping dialog: populate
// fills the rows, then show brings the panel in.
TEST(AssetsPanelTest, ABrokerRowSlidesInItsHousesWithSpecsAndWholeDollarPrices) {
  TestGame game;
  PalimorSimPlace& home = ShopperOnScreen(game);
  GameManager& gm = game.Game();
  gm.PopulateMyHouseBrokersList();
  gm.ShowMyHouseBrokers();
  game.AdvanceSeconds(1.2);
  const auto brokers = home.GetCompanyArrayForCompanyType(COMPANY_TYPE::_REAL_ESTATE);
  ASSERT_FALSE(brokers.empty());
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyRealEstateBrokers"), 0);
  // The dealer list shares level 0 with the broker list, so it has to stay off screen while the
  // brokers show.
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyCarDealers"), 800);
  TapPanelRow(game, gm.MyHouseBrokersItemList, brokers[0]->CompanyName);
  SettleLists(game);
  ASSERT_FALSE(home.AvailableHousesBroker1Array.empty());
  // The reference points into the house held by the stock array, so it must not be used after that
  // array is filled again.
  const auto& house = *home.AvailableHousesBroker1Array.front();
  const PanelRow first = ReadPanelRows(gm.RealEstateForSaleItemList).front();
  EXPECT_EQ(first.title, house.HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, true));
  EXPECT_EQ(first.subText,
            "(" + std::to_string(house.Bedrooms) + "br/" + std::to_string(house.Bathrooms) + "ba)");
  // The cast drops the cents before formatting, the same cut the car prices show.
  EXPECT_EQ(first.price, PalimorReference::CurrencyStringForAmount(static_cast<int>(house.PropertyValue())));
  TapPanelRow(game, gm.RealEstateForSaleItemList, first.title);
  game.Settle();
  EXPECT_EQ(game.ReadDialog().caption, "House");
  // The hero has a balance of 0, yet the offer has the cash button and no other.
  EXPECT_EQ(game.ReadDialog().buttons, std::vector<std::string>{"Buy it with cash"});
}

TEST(AssetsPanelTest, ADealerBeyondTheThreeStocksShowsAnEmptyListUnderItsName) {
  TestGame game;
  PalimorSimPlace& home = ShopperOnScreen(game);
  // Tops the city up to four dealers and adds nothing if it already has them. The list is asked
  // for anew each turn because the previous result does not grow with CompanyArray.
  while (Dealers(home).size() < 4) {
    auto extra = std::make_shared<PalimorSimCompany>();
    extra->CompanyType = COMPANY_TYPE::_CAR_DEALER;
    home.CompanyArray.push_back(extra);
  }
  // Index 3 is the first position past the three stocks.
  Dealers(home)[3]->CompanyName = "Fourth Wheel";
  GameManager& gm = game.Game();
  gm.PopulateMyCarDealersList();
  gm.ShowMyCarDealers();
  game.AdvanceSeconds(1.2);
  const std::vector<PanelRow> dealerRows = ReadPanelRows(gm.MyCarDealersItemList);
  ASSERT_GE(dealerRows.size(), 4u);
  EXPECT_EQ(dealerRows[3].title, "Fourth Wheel");
  TapPanelRow(game, *gm.MyCarDealersItemList->Children()[3]);
  SettleLists(game);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollCarsForSale"), 0);
  EXPECT_EQ(game.Harness().LabelText("ItemListScrollCarsForSale/HeaderText"), "Fourth Wheel");
  EXPECT_TRUE(ReadPanelRows(gm.CarsForSaleItemList).empty());
  // Numbers outside the stocks, 0 and -5, are passed directly, as no row would; the car list must
  // still be empty afterwards.
  gm.PopulateRealEstateForSaleList(0, "Nobody");
  gm.PopulateCarsForSaleList(-5, "Nobody");
  SettleLists(game);
  EXPECT_TRUE(ReadPanelRows(gm.CarsForSaleItemList).empty());
}

TEST(AssetsPanelTest, AfterAPartnersDemandThePanelOpensOnTheCompaniesAtLevelZero) {
  // Pointers to member functions let one body run both demands, which differ in the pair of calls
  // and in the list that ends up on screen.
  const struct {
    const char* what;
    void (GameManager::*populate)();
    void (GameManager::*show)();
    const char* list;
  } demands[] = {{"a car", &GameManager::PopulateMyCarDealersList, &GameManager::ShowMyCarDealers,
                  "ItemListScrollMyCarDealers"},
                 {"a house", &GameManager::PopulateMyHouseBrokersList, &GameManager::ShowMyHouseBrokers,
                  "ItemListScrollMyRealEstateBrokers"}};
  for (const auto& demand : demands) {
    SCOPED_TRACE(demand.what);
    TestGame game;
    ShopperOnScreen(game);
    GameManager& gm = game.Game();
    // Drops the clips played while the game was set up, so the check below sees just those of the
    // opening: clip 13, once.
    game.ClearSounds();
    (gm.*demand.populate)();
    (gm.*demand.show)();
    game.AdvanceSeconds(1.2);
    EXPECT_EQ(game.PlayedClips(), std::vector<int>{13});
    EXPECT_TRUE(PanelShown(game));
    EXPECT_EQ(gm.m_menuListLevel, 0);
    EXPECT_FLOAT_EQ(game.PositionX(demand.list), 0);
    // The main list and the hero's own lists stand to the left, as if already passed, although the
    // level is 0. Back therefore closes the panel and does not slide to them.
    for (const char* away : {"ItemListScrollT2", "ItemListScrollMyCars", "ItemListScrollMyRealEstate"})
      EXPECT_FLOAT_EQ(game.PositionX(away), -800) << away;
    // Picture 0 goes with level 0, where the button closes the panel.
    EXPECT_EQ(gm.T2PanelBackButton->GetComponent<Image>()->PictureIndex(), 0);
    Back(game);
    EXPECT_FALSE(PanelShown(game));
  }
}

TEST(AssetsPanelTest, ReopenedFromTheToolbarAfterClosingOnANestedListItStartsAtItsFirstList) {
  TestGame game;
  ShopperOnScreen(game);
  GameManager& gm = game.Game();
  OpenToolbarPanel(game, "T2Button");
  game.Harness().Click("MyRealEstateButton");
  SettleLists(game);
  ASSERT_EQ(gm.m_menuListLevel, 1);
  // Closes the panel from level 1 without the back button, so no step back has put the lists in
  // order beforehand.
  gm.CollapseAllLists();
  game.AdvanceSeconds(0.5);

  OpenToolbarPanel(game, "T2Button");
  EXPECT_EQ(gm.m_menuListLevel, 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT2"), 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyRealEstate"), 800);
  EXPECT_EQ(gm.T2PanelBackButton->GetComponent<Image>()->PictureIndex(), 0);
  Back(game);
  EXPECT_FALSE(PanelShown(game)) << "the first back tap closes the panel";
  // Closing at level 0 leaves the first list where it was; just the panel moves.
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollT2"), 0);
}

TEST(AssetsPanelTest, TheTopEntriesAndDealerRowsIgnoreTapsWhileListsSlide) {
  TestGame game;
  ShopperOnScreen(game);
  GameManager& gm = game.Game();
  OpenToolbarPanel(game, "T2Button");
  game.Harness().Click("MyCarsButton");
  // No time has passed since the click, so the car list is still sliding and this call must be
  // dropped.
  gm.ShowMyRealEstate();
  SettleLists(game);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyCars"), 0);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollMyRealEstate"), 800);
  // The first list and the car list. A call that got through would have added a third entry.
  EXPECT_EQ(gm.m_NestedScrollList.size(), 2u);

  gm.ShowMyCarDealers();
  game.AdvanceSeconds(1.2);
  gm.PopulateCarsForSaleList(1, "One");
  // Arrives while the first stock is still sliding in. It must neither add a level nor refill the
  // list, so the header stays "One".
  gm.PopulateCarsForSaleList(2, "Two");
  SettleLists(game);
  EXPECT_EQ(gm.m_menuListLevel, 1);
  EXPECT_EQ(gm.m_NestedScrollList.size(), 2u);
  EXPECT_FLOAT_EQ(game.PositionX("ItemListScrollCarsForSale"), 0);
  EXPECT_EQ(game.Harness().LabelText("ItemListScrollCarsForSale/HeaderText"), "One");
}

}  // namespace
}  // namespace kestrum::test
