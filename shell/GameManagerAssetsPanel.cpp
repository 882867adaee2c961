// The assets panel behind the second toolbar button: the hero's cars and houses, the city's car
// dealers and real-estate brokers with their stocks, and the ways in straight onto the dealers or
// brokers (the shopping dialogs and the partner's demands).
#include <functional>
#include <vector>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorReference.h"
#include "model/JobTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"
#include "shell/ListItemGeneral.h"
#include "shell/ListItemWithPrice.h"
#include "shell/ScrollRectExtensions.h"
#include "shell/SoundManager.h"

using kestrum::SceneObject;

namespace {

// Builds list rows from the current life and moves between lists that lie side by side in one
// panel. Opening from the toolbar lays the lists out by depth and refills the owned cars and
// houses, which in turn refill the dealers and brokers. A stock is filled later, once a company's
// number is passed in. m_NestedScrollList and m_menuListLevel record where the player is: both
// ways of opening the panel reset them, and ShowStockList updates them before it slides. List
// places, stack, level and back button have to be changed together.
constexpr const char* kTopList = "ItemListScrollT2";
constexpr const char* kMyCars = "ItemListScrollMyCars";
constexpr const char* kMyRealEstate = "ItemListScrollMyRealEstate";
constexpr const char* kCarDealers = "ItemListScrollMyCarDealers";
constexpr const char* kHouseBrokers = "ItemListScrollMyRealEstateBrokers";
constexpr const char* kCarsForSale = "ItemListScrollCarsForSale";
constexpr const char* kHousesForSale = "ItemListScrollRealEstateForSale";
constexpr const char* kShopForCars = "Shop for Cars...";
constexpr const char* kShopForRealEstate = "Shop for Real Estate...";
constexpr int kOpenedDirectlyClip = 13;

// Gives null for a missing row as well as for a row without that component, so callers can pass an
// instantiating call straight in and test once.
template <class Item>
Item* ItemOf(SceneObject* row) {
  return row ? row->GetComponent<Item>() : nullptr;
}

// A car without a model gives an empty string; its row is still made, with a blank name.
std::string MakeAndModel(const PalimorSimCar& car) {
  return car.Model ? car.Model->Make + " " + car.Model->Model : std::string();
}

std::string WholeDollars(float amount) {
  return PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(amount));
}

// Stock number `index` (1-based) of `stocks`; empty for a number outside them, so a city with more
// companies than stocks shows that company with nothing for sale.
template <class T>
std::vector<std::shared_ptr<T>> StockNumber(
    int index, std::initializer_list<const std::vector<std::shared_ptr<T>>*> stocks) {
  // The number is checked first because the pointer below is indexed without a check. Number 1
  // reads offset 0; number 3 fits the three dealer stocks but lies past the two broker stocks and
  // gives nothing.
  if (index < 1 || index > static_cast<int>(stocks.size())) return {};
  // Returns a copy of the vector, so the rows are built without a reference into the place. The
  // cars or houses in it stay shared.
  return *stocks.begin()[index - 1];
}

// One row per company of that type in the hero's city, numbered from 1 in the city's order.
void AddCompanyRows(const std::shared_ptr<PalimorLife>& life, int companyType,
                    const std::function<SceneObject*()>& addRow) {
  // Without a life, a hero or a residence no row is added. The callers have cleared the list by
  // then, so it ends up empty.
  const std::shared_ptr<PalimorSimHero> hero = life ? life->Hero : nullptr;
  if (!hero || !hero->PlaceOfResidence) return;
  // Counts rows set up, not array positions: a null company, or a row without its item component,
  // takes no number. StockNumber counts from 1 as well.
  int number = 0;
  for (const auto& company : hero->PlaceOfResidence->GetCompanyArrayForCompanyType(companyType))
    if (auto* item = company ? ItemOf<ListItemGeneral>(addRow()) : nullptr)
      item->SetupListItem(company->CompanyName, companyType == COMPANY_TYPE::_CAR_DEALER, true, ++number);
}

}  // namespace

// --- the second toolbar button -------------------------------------------------------------------------

void GameManager::ShowAssetsPanelOnClick() {
  Sounds().PlayHapticshot();
  SceneObject* panel = T2Panel.Get();
  // Offsets follow depth: the top list at 0, owned cars and houses one step away, companies and
  // stocks two. This also undoes the layout of ShowCompaniesList, which leaves the top list one
  // step to the negative side.
  PlaceList(panel, kTopList, 0);
  for (const char* name : {kMyCars, kMyRealEstate})
    PlaceList(panel, name, kNestedListStep);
  for (const char* name : {kCarDealers, kCarsForSale, kHouseBrokers, kHousesForSale})
    PlaceList(panel, name, 2 * kNestedListStep);
  // These two calls refill the dealers and brokers too. The for-sale lists are left alone, as
  // their rows depend on which company is picked.
  PopulateMyCarsList();
  PopulateMyRealEstateList();
  // Opened from the toolbar the panel always starts on its first list, whatever level it was left
  // at (a dialog choice may have closed it on a nested list): back then closes it.
  m_menuListLevel = 0;
  // The top list becomes the bottom of the stack, beneath lists pushed later. If the panel has no
  // such list, the stack stays empty.
  m_NestedScrollList.clear();
  if (SceneObject* top = panel ? panel->FindByName(kTopList) : nullptr)
    m_NestedScrollList.push_back(top->GetHandle());
  ToggleBackButtonImage(T2PanelBackButton, 0);
  m_CurrentSelectedPanel = ToolbarPanel::Assets;
  SlideToolbarPanelDown(ToolbarPanel::Assets);
}

// Adds no rows itself: the list shows what PopulateMyCarsList last built, which the toolbar
// opening runs beforehand.
void GameManager::ShowMyCars() {
  SlideInNestedList(T2Panel.Get(), kMyCars, 1, T2PanelBackButton, {kTopList});
}
void GameManager::ShowMyRealEstate() {
  SlideInNestedList(T2Panel.Get(), kMyRealEstate, 1, T2PanelBackButton, {kTopList});
}

// --- owned cars and houses -------------------------------------------------------------------------------

void GameManager::PopulateMyCarsList() {
  // Refreshing the owned cars refreshes the dealers as well, so both lists are built from the same
  // current life.
  PopulateMyCarDealersList();
  ClearListRows(MyCarsItemList);
  // Without a life the list still gets its shop row and the closing space.
  if (_currentLife_)
    for (const std::shared_ptr<PalimorSimCar>& car : _currentLife_->CarArray) {
      // The row is instantiated only for a non-null car, so a null entry in the array leaves no
      // blank row behind.
      ListItemGeneral* item = car ? ItemOf<ListItemGeneral>(InstantiateMyCarItem(false)) : nullptr;
      if (!item) continue;
      // A car without a model is set up with an empty name and the text for type 0.
      item->SetupListItem(MakeAndModel(*car),
                          PalimorDataHub::GetStringForCarType(car->Model ? car->Model->CarType : 0),
                          PalimorEmojiHub::EmojiForCar(*car), car);
    }
  // The first flag is true in the car list and false in the real-estate list.
  if (auto* shop = ItemOf<ListItemGeneral>(InstantiateMyCarItem(true)))
    shop->SetupListItem(kShopForCars, true, true);
  InstantiateMyCarListSpace();
}

// Same order as for the cars: the brokers, then the clearing, the owned houses, the shop row and
// the space.
void GameManager::PopulateMyRealEstateList() {
  PopulateMyHouseBrokersList();
  ClearListRows(MyRealEstateList);
  if (_currentLife_)
    for (const std::shared_ptr<PalimorSimHouse>& house : _currentLife_->HouseArray) {
      ListItemGeneral* item = house ? ItemOf<ListItemGeneral>(InstantiateMyRealEstateItem(false)) : nullptr;
      if (!item) continue;
      item->SetupListItem(house->HouseStringWithSpecsWithDescriptorIsCapitalized(true, true, true),
                          PalimorEmojiHub::EmojiForHouse(*house), house);
    }
  if (auto* shop = ItemOf<ListItemGeneral>(InstantiateMyRealEstateItem(true)))
    shop->SetupListItem(kShopForRealEstate, false, true);
  InstantiateMyRealEstateListSpace();
}

// --- the city's dealers and brokers -----------------------------------------------------------------------

void GameManager::PopulateMyCarDealersList() {
  ClearListRows(MyCarDealersItemList);
  // AddCompanyRows calls the callback before it returns and does not keep it, so capturing this is
  // enough.
  AddCompanyRows(_currentLife_, COMPANY_TYPE::_CAR_DEALER,
                 [this] { return InstantiateMyCarDealerItem(false); });
}

void GameManager::PopulateMyHouseBrokersList() {
  ClearListRows(MyHouseBrokersItemList);
  AddCompanyRows(_currentLife_, COMPANY_TYPE::_REAL_ESTATE,
                 [this] { return InstantiateMyHouseBrokerItem(false); });
}

void GameManager::ShowMyCarDealers() {
  ShowCompaniesList(kCarDealers, kHouseBrokers);
}
void GameManager::ShowMyHouseBrokers() {
  ShowCompaniesList(kHouseBrokers, kCarDealers);
}

// Makes a companies list the first list of the panel. It moves lists but adds no rows, so
// PopulateMyCarDealersList or PopulateMyHouseBrokersList must have run for the current life
// before.
void GameManager::ShowCompaniesList(const char* shownList, const char* otherList) {
  SceneObject* panel = T2Panel.Get();
  // The stack is left empty, unlike after a toolbar opening, because ShowStockList pushes the
  // companies list itself.
  m_NestedScrollList.clear();
  m_menuListLevel = 0;
  ScrollListToTop(panel, shownList);
  // The lists that normally come before the companies go to the negative side, clear of the shown
  // list at 0. The other companies list and both stocks wait one step to the positive side.
  for (const char* name : {kTopList, kMyCars, kMyRealEstate})
    PlaceList(panel, name, -kNestedListStep);
  PlaceList(panel, shownList, 0);
  for (const char* name : {otherList, kCarsForSale, kHousesForSale})
    PlaceList(panel, name, kNestedListStep);
  ToggleBackButtonImage(T2PanelBackButton, 0);
  m_CurrentSelectedPanel = ToolbarPanel::Assets;
  SlideToolbarPanelDown(ToolbarPanel::Assets);
  Sounds().PlayOneShot(kOpenedDirectlyClip);
}

// --- the stock of one dealer or broker
// ----------------------------------------------------------------------

void GameManager::PopulateCarsForSaleList(int index, const std::string& dealerName) {
  // A second tap while the stock slides in would stack the lists twice.
  if (m_IsAnimatingListPanel) return;
  // If the life, the hero or the residence is missing, place is null: the old rows are still
  // cleared and the list is shown without cars.
  const std::shared_ptr<PalimorSimHero> hero = _currentLife_ ? _currentLife_->Hero : nullptr;
  const std::shared_ptr<PalimorSimPlace> place = hero ? hero->PlaceOfResidence : nullptr;
  // Refreshed before StockNumber copies the vector; the other way round, the rows would come from
  // the stock as it was before the refresh.
  if (place) place->RefreshAvailableCars();
  ClearListRows(CarsForSaleItemList);
  // Numbers map to the arrays in the order written here: 2 gives AvailableCarsDealer2Array and 4
  // an empty stock. Reordering the pointers would put one dealer's cars under another's name.
  const auto stock = place ? StockNumber<PalimorSimCar>(
                                 index, {&place->AvailableCarsDealer1Array, &place->AvailableCarsDealer2Array,
                                         &place->AvailableCarsDealer3Array})
                           : std::vector<std::shared_ptr<PalimorSimCar>>{};
  // An age below 1 counts as new, so a car of age 0 is shown as New and one of age 1 as Used.
  for (const std::shared_ptr<PalimorSimCar>& car : stock)
    if (auto* item = car ? ItemOf<ListItemWithPrice>(InstantiateCarForSaleItem()) : nullptr)
      item->SetupListItem(MakeAndModel(*car), car->Age < 1 ? "New" : "Used", WholeDollars(car->DealerPrice),
                          PalimorEmojiHub::EmojiForCar(*car), car);
  InstantiateMyCarForSaleListSpace();
  ShowCarsForSaleOptions(dealerName);
}

void GameManager::PopulateRealEstateForSaleList(int index, const std::string& dealerName) {
  // Leaves before the refresh, so a tap during the slide changes neither the houses on offer nor
  // the rows.
  if (m_IsAnimatingListPanel) return;
  const std::shared_ptr<PalimorSimHero> hero = _currentLife_ ? _currentLife_->Hero : nullptr;
  const std::shared_ptr<PalimorSimPlace> place = hero ? hero->PlaceOfResidence : nullptr;
  if (place) place->RefreshAvailableHouses();
  ClearListRows(RealEstateForSaleItemList);
  // There are two broker stocks, so number 3 gives an empty list here, where the cars would still
  // have a third dealer.
  const auto stock = place ? StockNumber<PalimorSimHouse>(index, {&place->AvailableHousesBroker1Array,
                                                                  &place->AvailableHousesBroker2Array})
                           : std::vector<std::shared_ptr<PalimorSimHouse>>{};
  for (const std::shared_ptr<PalimorSimHouse>& house : stock)
    if (auto* item = house ? ItemOf<ListItemWithPrice>(InstantiateRealEstateForSaleItem()) : nullptr)
      item->SetupListItem(house->HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, true),
                          std::to_string(house->Bedrooms) + "br/" + std::to_string(house->Bathrooms) + "ba",
                          WholeDollars(house->PropertyValue()), PalimorEmojiHub::EmojiForHouse(*house),
                          house);
  InstantiateMyRealEstateForSaleListSpace();
  ShowRealEstateForSaleOptions(dealerName);
}

void GameManager::ShowCarsForSaleOptions(const std::string& dealerName) {
  ShowStockList(kCarDealers, kCarsForSale, dealerName);
}

void GameManager::ShowRealEstateForSaleOptions(const std::string& dealerName) {
  ShowStockList(kHouseBrokers, kHousesForSale, dealerName);
}

void GameManager::ShowStockList(const char* companiesList, const char* stockList,
                                const std::string& dealerName) {
  SceneObject* panel = T2Panel.Get();
  SceneObject* companies = panel ? panel->FindByName(companiesList) : nullptr;
  SceneObject* stock = panel ? panel->FindByName(stockList) : nullptr;
  // Checked before any state is changed, so with a list missing the level and the stack stay as
  // they were.
  if (!companies || !stock) return;
  m_menuListLevel = 1;
  // One stock list is reused from company to company, so the name is rewritten on each showing. A
  // list without the header or its label still slides in.
  if (SceneObject* header = stock->FindChild("HeaderText"))
    if (auto* label = header->GetComponent<kestrum::TextLabel>()) label->SetText(dealerName);
  // Companies first, stock last: straight after ShowCompaniesList the stack is empty and becomes
  // exactly these two. Both pushes must precede ScrollNestedList, which is handed the stack.
  m_NestedScrollList.push_back(companies->GetHandle());
  m_NestedScrollList.push_back(stock->GetHandle());
  ScrollToTopDelayed(ScrollRectExtensions::ListScroll(*stock));
  ScrollNestedList(m_NestedScrollList, false, kListSlideSeconds, kListTitleFadeSeconds);
  ToggleBackButtonImage(T2PanelBackButton, 1);
}
