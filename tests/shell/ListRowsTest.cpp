// The two row kinds of the panel lists: what each setup shows and stores, what a tap on each kind of
// row opens, and which template and list each row-making operation uses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCareer.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorScenario.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPlace.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/ListItemGeneral.h"
#include "shell/ListItemWithPrice.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/PanelRows.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using namespace fixtures;
using Type = ListItemGeneral::ItemType;

// Makes a row in the relationships list whatever it will later stand for: the SetupListItem
// overload gives a row its kind, not the list it sits in. The reference points into the scene, so
// it is good only while the game lives.
ListItemGeneral& GeneralRow(GameManager& game, bool buttonStyling = false) {
  return *game.InstantiateRelationshipItem(buttonStyling)->GetComponent<ListItemGeneral>();
}

std::string TextOf(const Handle<TextLabel>& label) {
  return label->Text();
}
int IconOf(const ListItemGeneral& row) {
  return row.Icon->PictureIndex();
}
// Reads the arrow's own active flag, so the answer does not depend on whether the panel around the
// row is open.
bool ArrowShown(const ListItemGeneral& row) {
  return row.Owner().FindChild("itemNextArrow")->ActiveSelf();
}

TEST(ListRowsTest, RelativeAndCarRowsTrimTheirTextsAndWrapTheSubTextInParentheses) {
  TestGame game;
  game.NewLife(30);
  GameManager& gm = game.Game();
  auto parent = std::make_shared<PalimorSimParent>();
  ListItemGeneral& row = GeneralRow(gm);
  // The type of the last argument picks the overload and with it the row's kind. Spaces and line
  // breaks are trimmed before the parentheses go on, so "  Mother " becomes "(Mother)" with no
  // gaps inside.
  row.SetupListItem("  Ada Quist \n", "  Mother ", 12, parent);
  EXPECT_EQ(TextOf(row.Text), "Ada Quist");
  EXPECT_EQ(TextOf(row.SubText), "(Mother)");
  EXPECT_EQ(IconOf(row), 12);
  EXPECT_EQ(row.Parent, parent) << "the row holds the model object itself";
  EXPECT_EQ(row.type, Type::Parent);

  auto car = std::make_shared<PalimorSimCar>();
  ListItemGeneral& carRow = GeneralRow(gm);
  // An empty sub text is still wrapped, which leaves a bare pair of parentheses.
  carRow.SetupListItem("Koda Ferret", "", 40, car);
  EXPECT_EQ(TextOf(carRow.SubText), "()");
  EXPECT_EQ(carRow.Car, car);
  EXPECT_EQ(carRow.type, Type::Car);

  auto house = std::make_shared<PalimorSimHouse>();
  ListItemGeneral& houseRow = GeneralRow(gm);
  // The house overload takes no sub text; the old one is planted to show that it is emptied and
  // not left over from earlier use.
  houseRow.SubText->SetText("(stale)");
  houseRow.SetupListItem(" Cosy Cottage ", 7, house);
  EXPECT_EQ(TextOf(houseRow.Text), "Cosy Cottage");
  EXPECT_EQ(TextOf(houseRow.SubText), "");
  EXPECT_EQ(houseRow.House, house);
}

TEST(ListRowsTest, ActionAndCompanyRowsHaveTheirFixedPictures) {
  TestGame game;
  game.NewLife(30);
  GameManager& gm = game.Game();
  // Several overloads differ only in their flags and number. One flag alone means adoption; with
  // two flags the first chooses cars (true) or houses (false); a number after them turns the shop
  // row into a dealer or broker row with the same picture as its shop, 272 or 128.
  const struct Case {
    const char* what;
    std::function<void(ListItemGeneral&)> setup;
    Type type;
    int icon;
  } cases[] = {
      {"find a date", [](ListItemGeneral& r) { r.SetupListItem(" Find a Date "); }, Type::FindLove, 89},
      {"adopt", [](ListItemGeneral& r) { r.SetupListItem("Adopt a Child", false); }, Type::Adopt, 198},
      {"car shop", [](ListItemGeneral& r) { r.SetupListItem("Shop for Cars...", true, false); },
       Type::ShopCar, 272},
      {"house shop", [](ListItemGeneral& r) { r.SetupListItem("Shop for Real Estate...", false, true); },
       Type::ShopHouse, 128},
      {"car dealer", [](ListItemGeneral& r) { r.SetupListItem(" Lot Motors ", true, true, 2); },
       Type::CarDealer, 272},
      {"broker", [](ListItemGeneral& r) { r.SetupListItem("Key Homes", false, false, 1); }, Type::HouseBroker,
       128},
  };
  // Filled by the car shop case and compared in the house shop case, so the car shop has to come
  // first in the table. In the other order it would still be 0 and the comparison would prove
  // nothing.
  float carShopTitleX = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListItemGeneral& row = GeneralRow(gm, true);
    // The action rows leave a sub text as it is; the company rows empty it.
    row.SubText->SetText("kept");
    c.setup(row);
    EXPECT_EQ(row.type, c.type);
    EXPECT_EQ(IconOf(row), c.icon);
    // Only dealer and broker rows name a company, and they alone show the arrow and lose their sub
    // text.
    const bool company = c.type == Type::CarDealer || c.type == Type::HouseBroker;
    EXPECT_EQ(TextOf(row.SubText), company ? "" : "kept");
    EXPECT_EQ(ArrowShown(row), company);
    const float titleX = row.Text->Owner().Rect().anchoredPosition.x;
    if (c.type == Type::ShopCar) carShopTitleX = titleX;
    if (c.type == Type::ShopHouse) {
      // The house shop row moves its title to a place of its own, while the car shop row keeps a
      // different one.
      EXPECT_FLOAT_EQ(titleX, 263);
      EXPECT_NE(titleX, carShopTitleX);
    }
  }
  ListItemGeneral& dealer = GeneralRow(gm);
  dealer.SetupListItem(" Lot Motors ", true, true, 2);
  EXPECT_EQ(TextOf(dealer.Text), "Lot Motors");
  // Only the label is trimmed. The stored name keeps its spaces exactly as passed in, so the two
  // strings can differ and the shown text cannot stand in for the stored name.
  EXPECT_EQ(dealer.DealerName, " Lot Motors ");
  EXPECT_EQ(dealer.DealerListIndexToOpen, 2);
}

TEST(ListRowsTest, PricedRowsTrimAllThreeTextsAndKeepTheirObject) {
  TestGame game;
  game.NewLife(30);
  GameManager& gm = game.Game();
  auto job = std::make_shared<PalimorSimJob>();
  auto& row = *gm.InstantiateJobListItem()->GetComponent<ListItemWithPrice>();
  // Only the middle text gets parentheses; the price is trimmed and otherwise shown as given. As
  // with general rows, the type of the model object decides the row's kind.
  row.SetupListItem(" Clerk ", " Corporate ", " $45,000 ", 3, job);
  EXPECT_EQ(row.Text->Text(), "Clerk");
  EXPECT_EQ(row.SubText->Text(), "(Corporate)");
  EXPECT_EQ(row.SecondaryText->Text(), "$45,000");
  EXPECT_EQ(row.Icon->PictureIndex(), 3);
  EXPECT_EQ(row.Job, job);
  EXPECT_EQ(row.type, ListItemWithPrice::ItemType::Job);
  auto house = std::make_shared<PalimorSimHouse>();
  auto& houseRow = *gm.InstantiateRealEstateForSaleItem()->GetComponent<ListItemWithPrice>();
  houseRow.SetupListItem("Loft", "2br/1ba", "$1", 4, house);
  EXPECT_EQ(houseRow.House, house);
  EXPECT_EQ(houseRow.type, ListItemWithPrice::ItemType::HouseForSale);
}

TEST(ListRowsTest, ATapOnEachKindOfRowOpensItsDialog) {
  // The setup also receives the life, because rows for a relative or a possession need a model
  // object that belongs to it. The action rows ignore that argument.
  const struct Case {
    const char* what;
    std::function<void(ListItemGeneral&, PalimorLife&)> setup;
    const char* className;
  } cases[] = {
      {"parent",
       [](ListItemGeneral& r, PalimorLife& l) { r.SetupListItem("Mum", "Mother", 1, AddParent(l, 1)); },
       "PalimorScenarioProfileParent"},
      {"partner",
       [](ListItemGeneral& r, PalimorLife& l) { r.SetupListItem("Robin", "Wife", 1, AddLover(l, 1)); },
       "PalimorScenarioProfileLover"},
      {"child", [](ListItemGeneral& r, PalimorLife& l) { r.SetupListItem("Kid", "Son", 1, AddChild(l, 4)); },
       "PalimorScenarioProfileChild"},
      {"find a date", [](ListItemGeneral& r, PalimorLife&) { r.SetupListItem("Find a Date"); },
       "PalimorScenarioLoveDate"},
      {"adopt", [](ListItemGeneral& r, PalimorLife&) { r.SetupListItem("Adopt a Child", true); },
       "PalimorScenarioChildAdopt"},
      {"car", [](ListItemGeneral& r, PalimorLife& l) { r.SetupListItem("Car", "Sedan", 1, AddCar(l)); },
       "PalimorScenarioProfileCar"},
      {"car shop", [](ListItemGeneral& r, PalimorLife&) { r.SetupListItem("Shop", true, true); },
       "PalimorScenarioCarSellers"},
      {"house shop", [](ListItemGeneral& r, PalimorLife&) { r.SetupListItem("Shop", false, true); },
       "PalimorScenarioHouseSellers"},
      {"house", [](ListItemGeneral& r, PalimorLife& l) { r.SetupListItem("Home", 1, AddHouse(l)); },
       "PalimorScenarioProfileHouse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so a dialog left open by an earlier row cannot satisfy the checks.
    TestGame game;
    PalimorLife& life = game.NewLife(30);
    LiveInRealCity(game);
    ListItemGeneral& row = GeneralRow(game.Game());
    c.setup(row, life);
    // The tap carries no arguments: what opens depends entirely on the kind and object that the
    // setup stored in the row.
    row.OnClick();
    game.Settle();
    // Stops the test here if nothing opened, since the next line reads through this pointer.
    ASSERT_TRUE(game.Game()._currentVisibleScenario_);
    EXPECT_EQ(game.Game()._currentVisibleScenario_->ClassName(), c.className);
    EXPECT_TRUE(game.HasOpenDialog());
  }
}

TEST(ListRowsTest, APricedRowOpensTheOfferItWasBuiltWithAfterTheMarketMovedOn) {
  TestGame game;
  game.NewLife(30);
  PalimorSimPlace& home = LiveInRealCity(game);
  GameManager& gm = game.Game();
  gm.PopulateJobsList();
  game.AdvanceSeconds(0.1);
  const std::vector<PanelRow> rows = ReadPanelRows(gm.JobsItemList);
  // Taking the first child below needs a list that is not empty.
  ASSERT_FALSE(rows.empty());
  SceneObject& first = *gm.JobsItemList->Children().front();
  // A shared pointer of the test's own, which keeps the job alive for the comparison after the
  // market has dropped it.
  const auto offered = first.GetComponent<ListItemWithPrice>()->Job;
  // With the market empty, the dialog can get its job only from the row, so this catches a tap
  // that looks the offer up again by position or title.
  home.AvailableJobArray.clear();
  first.GetComponent<ListItemWithPrice>()->OnClick();
  game.Settle();
  EXPECT_EQ(game.ReadDialog().header, offered->JobTitle());
  EXPECT_EQ(game.ReadDialog().caption, "Job");

  const struct {
    ListItemWithPrice::ItemType type;
    const char* className;
  } others[] = {{ListItemWithPrice::ItemType::CarForSale, "PalimorScenarioCarForSale"},
                {ListItemWithPrice::ItemType::HouseForSale, "PalimorScenarioHouseForSale"}};
  for (const auto& other : others) {
    SCOPED_TRACE(other.className);
    // Closes the dialog of the previous step, first the job and then the car, so that the class
    // name checked below belongs to the new tap.
    game.PressDismissButton();
    game.Settle();
    // The car maker serves for the house as well: both kinds use the same priced template, and the
    // setup overload alone decides which dialog the tap opens.
    auto& row = *gm.InstantiateCarForSaleItem()->GetComponent<ListItemWithPrice>();
    if (other.type == ListItemWithPrice::ItemType::CarForSale)
      row.SetupListItem("Car", "New", "$1", 1, std::make_shared<PalimorSimCar>());
    else
      row.SetupListItem("Home", "1br/1ba", "$1", 1, std::make_shared<PalimorSimHouse>());
    row.OnClick();
    game.Settle();
    EXPECT_EQ(gm._currentVisibleScenario_->ClassName(), other.className);
  }
}

TEST(ListRowsTest, EachRowMakerAddsItsTemplateAtTheEndOfItsList) {
  TestGame game;
  GameManager& gm = game.Game();
  // The makers are stored as functions and run one by one in the loop. Several cases share a list,
  // such as the job row and its spacer, so building all the rows beforehand would leave only the
  // latest of them at the end of its list. Where a maker takes a flag, true selects the blue
  // template, as InstantiateMyCarItem(true) does.
  const struct Case {
    const char* what;
    std::function<SceneObject*()> make;
    const Handle<SceneObject>* list;
    const char* templateName;
  } cases[] = {
      {"job", [&gm] { return gm.InstantiateJobListItem(); }, &gm.JobsItemList, "ItemWithMoney"},
      {"job spacer", [&gm] { return gm.InstantiateJobListSpace(); }, &gm.JobsItemList, "ItemSpace"},
      {"my car", [&gm] { return gm.InstantiateMyCarItem(false); }, &gm.MyCarsItemList, "ItemGeneral"},
      {"car shop", [&gm] { return gm.InstantiateMyCarItem(true); }, &gm.MyCarsItemList, "ItemGeneralBlue"},
      {"my car spacer", [&gm] { return gm.InstantiateMyCarListSpace(); }, &gm.MyCarsItemList, "ItemSpace"},
      {"dealer", [&gm] { return gm.InstantiateMyCarDealerItem(false); }, &gm.MyCarDealersItemList,
       "ItemGeneral"},
      {"car for sale", [&gm] { return gm.InstantiateCarForSaleItem(); }, &gm.CarsForSaleItemList,
       "ItemWithMoney"},
      {"stock spacer", [&gm] { return gm.InstantiateMyCarForSaleListSpace(); }, &gm.CarsForSaleItemList,
       "ItemSpace"},
      {"my house", [&gm] { return gm.InstantiateMyRealEstateItem(false); }, &gm.MyRealEstateList,
       "ItemGeneral"},
      {"house shop", [&gm] { return gm.InstantiateMyRealEstateItem(true); }, &gm.MyRealEstateList,
       "ItemGeneralBlue"},
      {"my house spacer", [&gm] { return gm.InstantiateMyRealEstateListSpace(); }, &gm.MyRealEstateList,
       "ItemSpace"},
      {"broker", [&gm] { return gm.InstantiateMyHouseBrokerItem(true); }, &gm.MyHouseBrokersItemList,
       "ItemGeneralBlue"},
      {"house for sale", [&gm] { return gm.InstantiateRealEstateForSaleItem(); },
       &gm.RealEstateForSaleItemList, "ItemWithMoney"},
      {"house spacer", [&gm] { return gm.InstantiateMyRealEstateForSaleListSpace(); },
       &gm.RealEstateForSaleItemList, "ItemSpace"},
      {"relative", [&gm] { return gm.InstantiateRelationshipItem(false); }, &gm.RelationshipsItemList,
       "ItemGeneral"},
      {"relationship spacer", [&gm] { return gm.InstantiateRelationshipSpace(); }, &gm.RelationshipsItemList,
       "ItemSpace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* row = c.make();
    ASSERT_NE(row, nullptr);
    // The new row carries the template's name unchanged, with nothing added to mark it as a copy.
    EXPECT_EQ(row->Name(), c.templateName);
    EXPECT_EQ(row->Parent(), c.list->Get());
    // Compares addresses, so an equal-looking row from an earlier case does not count as the new
    // one.
    EXPECT_EQ(c.list->Get()->Children().back().get(), row);
    EXPECT_FLOAT_EQ(row->Rect().anchoredPosition.x, 0);
  }
}

}  // namespace
}  // namespace kestrum::test
