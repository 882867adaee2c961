// The profile of an owned car: its facts, the way to its repair and the yearly sale attempt.
#include "scenarios/career/PalimorScenarioProfileCar.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimCarRepair.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLoan.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/PalimorScenarioCarRepair.h"

namespace {

// One attempt in five finds no buyer.
constexpr int kNoBuyerDraw = 4;

// A car without a loan counts as owing nothing, so the sale can subtract this balance from the
// price in either case.
float LoanBalance(const PalimorSimCar& car) {
  return car.CarLoan ? car.CarLoan->Balance : 0.0f;
}

}  // namespace

PalimorScenarioProfileCar::PalimorScenarioProfileCar(std::shared_ptr<PalimorSimCar> theCar)
    : Car(std::move(theCar)) {
  ExteriorTitle = "Car";
  HasDismissButton = true;
  // Title and emoji are read once, here, and not by RefreshScenario; a null car skips them because
  // both readings dereference it.
  if (!Car) return;
  Title = CarReadings::MakeAndModel(*Car);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForCar(*Car);
}

bool PalimorScenarioProfileCar::ScenarioStillApplies() {
  return CarReadings::StillOwned(Car);
}

void PalimorScenarioProfileCar::RefreshScenario() {
  // Everything starts from empty, so a second showing does not double the bars and choices, and a
  // repair or loan that has ended leaves no row behind.
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  if (Car) {
    const PalimorSimCar& car = *Car;
    if (car.ActiveRepair)
      TableDictionary.Set("Repair Needed",
                          PalimorReference::CapitalizeString(car.ActiveRepair->DescriptiveString()));
    TableDictionary.Set("Type", CarReadings::TypeName(car));
    TableDictionary.Set("Color", CarReadings::ColorName(car));
    TableDictionary.Set("Age", CarReadings::YearsText(car.Age));
    TableDictionary.Set("Value", ScenarioKit::MoneyText(car.CarValue()));
    TableDictionary.Set("Monthly Expense", ScenarioKit::MoneyText(car.MonthlyExpense()));
    if (car.CarLoan) {
      TableDictionary.Set("Monthly Payment",
                          ScenarioKit::MoneyText(car.CarLoan->StandardMonthlyPaymentAmount()));
      TableDictionary.Set("Loan Balance", ScenarioKit::MoneyText(car.CarLoan->Balance));
    }
    BarGraphArray.emplace_back("Condition", PalimorReference::SafeTruncateToInt(car.Condition), false);
    // The labels also steer ChoiceSelectedAtIndex, which looks for "repair" and "sell" in the key
    // of the choice, so rewording one can cut it off from its action.
    if (car.ActiveRepair) ChoiceArray.emplace_back("Repair it", false, true);
    ChoiceArray.emplace_back(
        "Sell it", "Are you sure you want to sell your " + CarReadings::MakeAndModel(car) + "?", false);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileCar::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !Car) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  if (key.find("repair") != std::string::npos) {
    // Only queues the repair dialog ahead: nothing is logged and the yearly sale attempt stays
    // unused.
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioCarRepair>(Car));
    return;
  }
  if (key.find("sell") == std::string::npos) return;

  const int heroAge = life->Hero->Age;
  const std::string car = CarReadings::ColorMakeAndModel(*Car);
  std::string line;
  bool sold = false;
  // One attempt a year: asking again within the same age finds nobody, and logs nothing.
  if (Car->AgeAtLastSellAttempt != heroAge) {
    // Stamped before the draw, so a failed attempt uses up the year too. A first try at age 30
    // stores 30, a second try at 30 skips to the refusal below, and at 31 the draw runs again.
    Car->AgeAtLastSellAttempt = heroAge;
    if (PalimorReference::GetRandomNumber(0, 5) == kNoBuyerDraw) {
      line = "I tried to sell my " + car + " but no one wanted to buy it.";
    } else {
      // 105 % down to 96 % of the value in ten steps; the loan is paid off from the price.
      const int step = PalimorReference::GetRandomNumber(0, 10);
      // With a value of 10000 and a step of 3 the factor is 1.02 and the price 10200. A loan
      // balance of 4000 then leaves the hero 6200, while one of 12000 takes 1800 from the bank
      // balance.
      const float price = static_cast<float>(static_cast<double>(Car->CarValue()) * (1.05 - step / 100.0));
      if (life->Finances) life->Finances->BankBalance += price - LoanBalance(*Car);
      line = "I sold my " + car + " for " + ScenarioKit::MoneyText(price) + ".";
      ScenarioKit::InsertResult(
          *this, "Sweet", "You managed to get " + ScenarioKit::MoneyText(price) + " for your " + car + ".");
      // The car leaves the array only after its price, loan and texts have been used; this
      // dialog's own pointer keeps the object alive afterwards.
      life->CarArray.erase(std::remove(life->CarArray.begin(), life->CarArray.end(), Car),
                           life->CarArray.end());
      sold = true;
    }
  }
  // Shared by a failed draw and a repeated try in the same year; only the failed draw has filled
  // the log line.
  if (!sold) ScenarioKit::InsertResult(*this, "Seriously", "Nobody wanted to buy your " + car + ".");
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileCar::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileCar::Show() {
  if (!Car) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
