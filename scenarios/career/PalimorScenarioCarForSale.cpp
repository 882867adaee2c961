// One car on offer: its facts, the loan application and the cash purchase.
#include "scenarios/career/PalimorScenarioCarForSale.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/FinanceTypes.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/LoanRejectionTexts.h"

namespace {

using CarStock = std::vector<std::shared_ptr<PalimorSimCar>>;

// The first dealer stock of the hero's place that holds the car; null when none does.
CarStock* StockHolding(const std::shared_ptr<PalimorSimCar>& car) {
  // The result points into the place's own array, so the caller can erase from it directly. It
  // must not be held after that place could be gone.
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!car || !hero || !hero->PlaceOfResidence) return nullptr;
  PalimorSimPlace& place = *hero->PlaceOfResidence;
  // Dealers are searched in order 1, 2, 3 and the search stops at the first match. Cars are
  // compared by pointer, not by their values.
  for (CarStock* stock :
       {&place.AvailableCarsDealer1Array, &place.AvailableCarsDealer2Array, &place.AvailableCarsDealer3Array})
    if (std::find(stock->begin(), stock->end(), car) != stock->end()) return stock;
  return nullptr;
}

// "new red Make Model" or "3-year old red Make Model".
std::string CarDescription(const PalimorSimCar& car) {
  // Age 0 gives "new" and age 3 gives "3-year old".
  const std::string age = car.Age < 1 ? std::string("new") : std::to_string(car.Age) + "-year old";
  return age + " " + CarReadings::ColorMakeAndModel(car);
}

std::string DealerName(const PalimorSimCar& car) {
  return car.Dealer ? car.Dealer->CompanyName : std::string();
}

}  // namespace

PalimorScenarioCarForSale::PalimorScenarioCarForSale(std::shared_ptr<PalimorSimCar> theCar)
    : Car(std::move(theCar)) {
  ExteriorTitle = "Car";
  HasDismissButton = true;
  // The body reads the member Car because theCar has been moved from. Without a car the title and
  // emoji keep the base values, and Show closes the dialog.
  if (!Car) return;
  Title = std::string(Car->Age <= 0 ? "New" : "Used") + " " + CarReadings::MakeAndModel(*Car);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForCar(*Car);
}

bool PalimorScenarioCarForSale::ScenarioStillApplies() {
  // A null car gives a null stock, so this is false for it too.
  return StockHolding(Car) != nullptr;
}

void PalimorScenarioCarForSale::RefreshScenario() {
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  // Without a car the table, graphs and choices stay empty, and the base refresh still runs.
  if (Car) {
    const PalimorSimCar& car = *Car;
    TableDictionary.Set("Price", ScenarioKit::MoneyText(car.DealerPrice));
    TableDictionary.Set("Color", CarReadings::ColorName(car));
    TableDictionary.Set("Type", CarReadings::TypeName(car));
    if (car.Age > 0) TableDictionary.Set("Age", CarReadings::YearsText(car.Age));
    TableDictionary.Set("Monthly Expense", ScenarioKit::MoneyText(car.MonthlyExpense()));
    // A new car gets neither an age row nor a condition bar.
    if (car.Age > 0)
      BarGraphArray.emplace_back("Condition", PalimorReference::SafeTruncateToInt(car.Condition), false);
    ChoiceArray.emplace_back("Apply for a car loan", false, true);
    ChoiceArray.emplace_back("Buy it with cash", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarForSale::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  CarStock* stock = StockHolding(Car);
  // This also stops a second purchase: a bought car has left its stock, so another answer finds no
  // stock and changes nothing. Past this point Car is known to be set.
  if (!life || !stock) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string description = CarDescription(*Car);
  std::string line;

  bool bought = false;
  if (key.find("loan") != std::string::npos) {
    line = "I applied for a car loan to buy a " + description + ".";
    // The loan is checked before it is made, and the code serves both the log suffix and the
    // reason row, so the two agree.
    const int code = Car->CarLoanRejectionReason();
    line += LoanRejectionTexts::LogSuffix(code);
    if (code != LOAN_REJECTION_REASON::_NONE) {
      const auto card = ScenarioKit::InsertResult(
          *this, "Rejected",
          DealerName(*Car) + " rejected your loan application for the " + description + ".");
      // The inserted card is returned so the reason can be added to it after it is queued.
      card->TableDictionary.Set("Reason", LoanRejectionTexts::ReasonText(code));
    } else {
      // On this path no cash is charged here; the loan stands in for the payment.
      Car->OriginateLoanForCar();
      bought = true;
    }
  } else if (key.find("cash") != std::string::npos) {
    // False means the cannot-afford message was chained instead. The line then stays empty and no
    // purchase is logged.
    bought = ScenarioKit::ChargeOrChainCannotAfford(*this, Car->DealerPrice, "to buy the " + description);
  }

  if (bought) {
    // The car joins the hero's cars and leaves the stock in one step for both ways to pay.
    // Skipping the erase would leave it on offer and let it be bought again.
    life->CarArray.push_back(Car);
    stock->erase(std::remove(stock->begin(), stock->end(), Car), stock->end());
    ScenarioKit::InsertResult(*this, "New ride", "You are now the owner of a " + description + ".");
    // A loan purchase logs two lines, the accepted application and then the purchase; a cash
    // purchase logs the second alone.
    if (!line.empty()) line += "\n";
    line += "I bought a " + description + " for " + ScenarioKit::MoneyText(Car->DealerPrice) + "!";
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioCarForSale::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarForSale::Show() {
  if (!Car) {
    // Closed before the refresh, so a dialog without a car never reaches the base Show.
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
