// One car of a dealer's stock, opened from the stock list of the assets panel.
#include "scenarios/career/PalimorScenarioCarForSale.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "platform/text/LetterCase.h"
#include "scenarios/ScenarioPlaceholder.h"

namespace {

using CarStock = std::vector<std::shared_ptr<PalimorSimCar>>;

// The dealer stock of the hero's place that holds the car; null when none does.
CarStock* StockHolding(const std::shared_ptr<PalimorSimCar>& car) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!car || !hero || !hero->PlaceOfResidence) return nullptr;
  PalimorSimPlace& place = *hero->PlaceOfResidence;
  for (CarStock* stock :
       {&place.AvailableCarsDealer1Array, &place.AvailableCarsDealer2Array, &place.AvailableCarsDealer3Array})
    if (std::find(stock->begin(), stock->end(), car) != stock->end()) return stock;
  return nullptr;
}

std::string MakeAndModel(const PalimorSimCar& car) {
  return car.Model ? car.Model->Make + " " + car.Model->Model : std::string("Car");
}

// "new red Make Model" or "3-year old red Make Model".
std::string CarDescription(const PalimorSimCar& car) {
  const std::string age = car.Age < 1 ? std::string("new") : std::to_string(car.Age) + "-year old";
  return age + " " + kestrum::AsciiLower(PalimorDataHub::GetStringForCarColor(car.Color)) + " " +
         MakeAndModel(car);
}

}  // namespace

PalimorScenarioCarForSale::PalimorScenarioCarForSale(std::shared_ptr<PalimorSimCar> theCar)
    : Car(std::move(theCar)) {
  ExteriorTitle = "Car";
  HasDismissButton = true;
  if (!Car) return;
  Title = std::string(Car->Age <= 0 ? "New" : "Used") + " " + MakeAndModel(*Car);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForCar(*Car);
}

bool PalimorScenarioCarForSale::ScenarioStillApplies() {
  return StockHolding(Car) != nullptr;
}

void PalimorScenarioCarForSale::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  CarStock* stock = StockHolding(Car);
  if (!life || !stock) return;
  const std::string description = CarDescription(*Car);
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, Car->DealerPrice, "to buy the " + description)) return;
  life->CarArray.push_back(Car);
  stock->erase(std::remove(stock->begin(), stock->end(), Car), stock->end());
  ScenarioKit::InsertResult(*this, "New ride", "You are now the owner of a " + description + ".");
  ScenarioKit::RefreshAndLog("I bought a " + description + " for " +
                             PalimorReference::CurrencyStringForAmount(static_cast<int>(Car->DealerPrice)) +
                             "!");
}

void PalimorScenarioCarForSale::RefreshScenario() {
  TableDictionary.Clear();
  if (Car)
    TableDictionary.Set("Price",
                        PalimorReference::CurrencyStringForAmount(static_cast<int>(Car->DealerPrice)));
  ScenarioPlaceholder::Fill(*this, Title.empty() ? "Car" : Title, "This car is for sale.");
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Buy it with cash", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarForSale::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarForSale::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
