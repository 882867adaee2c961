// One house of a broker's stock, opened from the stock list of the assets panel.
#include "scenarios/career/PalimorScenarioHouseForSale.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

using HouseStock = std::vector<std::shared_ptr<PalimorSimHouse>>;

// The broker stock of the hero's place that holds the house; null when none does.
HouseStock* StockHolding(const std::shared_ptr<PalimorSimHouse>& house) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // Without a hero or a residence there is no stock to search. The pointer returned leads into the
  // place itself, so it should be used at once and not kept.
  if (!house || !hero || !hero->PlaceOfResidence) return nullptr;
  PalimorSimPlace& place = *hero->PlaceOfResidence;
  // The search compares pointers, so it finds this very house object and not another with the same
  // specifications.
  for (HouseStock* stock : {&place.AvailableHousesBroker1Array, &place.AvailableHousesBroker2Array})
    if (std::find(stock->begin(), stock->end(), house) != stock->end()) return stock;
  return nullptr;
}

}  // namespace

PalimorScenarioHouseForSale::PalimorScenarioHouseForSale(std::shared_ptr<PalimorSimHouse> theHouse)
    : House(std::move(theHouse)) {
  ExteriorTitle = "House";
  HasDismissButton = true;
  if (!House) return;
  Title = House->HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, true);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForHouse(*House);
}

bool PalimorScenarioHouseForSale::ScenarioStillApplies() {
  return StockHolding(House) != nullptr;
}

void PalimorScenarioHouseForSale::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Looked up again when the choice arrives, with the same test as ScenarioStillApplies, so a
  // house that has left the stock is not charged for.
  HouseStock* stock = StockHolding(House);
  if (!life || !stock) return;
  const std::string description = House->HouseStringWithSpecsWithDescriptorIsCapitalized(false, true, false);
  // Read once, so the amount charged and the amount logged come from one value. The texts drop the
  // fraction: 250000.75 is written as 250000.
  const float price = House->PropertyValue();
  // Payment comes before any change of ownership. When it fails, the house stays in the stock and
  // no purchase is logged.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, price, "to buy the " + description)) return;
  // The house joins the hero's list and then leaves the broker's. Both steps are needed, or it
  // would be owned and still on sale.
  life->HouseArray.push_back(House);
  stock->erase(std::remove(stock->begin(), stock->end(), House), stock->end());
  ScenarioKit::InsertResult(*this, "New pad", "You are now the owner of the " + description + ".");
  ScenarioKit::RefreshAndLog("I bought " + PalimorReference::AddIndefiniteArticleToString(description) +
                             " for " + PalimorReference::CurrencyStringForAmount(static_cast<int>(price)) +
                             "!");
}

void PalimorScenarioHouseForSale::RefreshScenario() {
  TableDictionary.Clear();
  if (House)
    TableDictionary.Set("Price",
                        PalimorReference::CurrencyStringForAmount(static_cast<int>(House->PropertyValue())));
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "House" : Title, "This house is for sale.");
  // Cleared after the placeholder has filled the dialog, so buying is the one choice whatever the
  // fill left behind.
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Buy it with cash", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioHouseForSale::ShowFromDerived() {
  Show();
}

void PalimorScenarioHouseForSale::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
