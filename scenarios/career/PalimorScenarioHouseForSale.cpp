// One house on offer: its facts, the mortgage application and the cash purchase.
#include "scenarios/career/PalimorScenarioHouseForSale.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/FinanceTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/HouseReadings.h"
#include "scenarios/career/LoanRejectionTexts.h"

namespace {

using HouseStock = std::vector<std::shared_ptr<PalimorSimHouse>>;

// The first broker stock of the hero's place that holds the house; null when none does.
HouseStock* StockHolding(const std::shared_ptr<PalimorSimHouse>& house) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!house || !hero || !hero->PlaceOfResidence) return nullptr;
  PalimorSimPlace& place = *hero->PlaceOfResidence;
  for (HouseStock* stock : {&place.AvailableHousesBroker1Array, &place.AvailableHousesBroker2Array})
    if (std::find(stock->begin(), stock->end(), house) != stock->end()) return stock;
  return nullptr;
}

std::string AgeText(int age) {
  return age <= 0 ? std::string("New") : CarReadings::YearsText(age);
}

}  // namespace

PalimorScenarioHouseForSale::PalimorScenarioHouseForSale(std::shared_ptr<PalimorSimHouse> theHouse)
    : House(std::move(theHouse)) {
  ExteriorTitle = "House";
  HasDismissButton = true;
  if (!House) return;
  Title = HouseReadings::Title(*House);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForHouse(*House);
}

bool PalimorScenarioHouseForSale::ScenarioStillApplies() {
  return StockHolding(House) != nullptr;
}

void PalimorScenarioHouseForSale::RefreshScenario() {
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  if (House) {
    const PalimorSimHouse& house = *House;
    const float value = house.PropertyValue();
    TableDictionary.Set("Price", ScenarioKit::MoneyText(value));
    TableDictionary.Set("Specs", HouseReadings::Specs(house));
    TableDictionary.Set("Age", AgeText(house.Age));
    TableDictionary.Set("Monthly Expense", ScenarioKit::MoneyText(house.MonthlyExpense()));
    TableDictionary.Set(
        "Monthly Mortgage",
        ScenarioKit::MoneyText(PalimorSimLoan::GetEstimatedMonthlyPaymentForFullAmountWithLoanType(
            value, LOAN_TYPE::_MORTGAGE)));
    BarGraphArray.emplace_back("Condition", PalimorReference::SafeTruncateToInt(house.Condition), false);
    ChoiceArray.emplace_back("Apply for a mortgage", false, true);
    ChoiceArray.emplace_back("Buy it with cash", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioHouseForSale::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  HouseStock* stock = StockHolding(House);
  if (!life || !stock) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  const std::string house = HouseReadings::NameWithDescriptor(*House);
  const float value = House->PropertyValue();
  std::string line;

  bool bought = false;
  if (key.find("mortgage") != std::string::npos) {
    line = "I applied for a mortgage to buy " + PalimorReference::AddIndefiniteArticleToString(house) + ".";
    const int code = House->MortgageRejectionReason();
    line += LoanRejectionTexts::LogSuffix(code);
    if (code != LOAN_REJECTION_REASON::_NONE) {
      const auto card = ScenarioKit::InsertResult(
          *this, "Rejected", "The bank rejected your mortgage application for the " + house + ".");
      card->TableDictionary.Set("Reason", LoanRejectionTexts::ReasonText(code));
    } else {
      House->OriginateMortgage();
      bought = true;
    }
  } else if (key.find("cash") != std::string::npos) {
    bought = ScenarioKit::ChargeOrChainCannotAfford(*this, value, "to buy the " + house);
  }

  if (bought) {
    life->HouseArray.push_back(House);
    stock->erase(std::remove(stock->begin(), stock->end(), House), stock->end());
    ScenarioKit::InsertResult(*this, "New pad", "You are now the owner of the " + house + ".");
    if (!line.empty()) line += "\n";
    line += "I bought " + PalimorReference::AddIndefiniteArticleToString(house) + " for " +
            ScenarioKit::MoneyText(value) + "!";
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioHouseForSale::ShowFromDerived() {
  Show();
}

void PalimorScenarioHouseForSale::Show() {
  if (!House) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
