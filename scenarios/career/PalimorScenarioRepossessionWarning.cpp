// The bank's warning about a house or a car, with the loan's figures of the year step.
#include "scenarios/career/PalimorScenarioRepossessionWarning.h"

#include <utility>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/HouseReadings.h"

namespace {

constexpr const char* kTitle = "Repossession";

// The loan's payment and balance under those labels; nothing for a loan the year has paid off.
void SetLoanRows(ScenarioTable& table, const std::shared_ptr<PalimorSimLoan>& loan, const char* paymentLabel,
                 const char* balanceLabel) {
  if (!loan) return;
  table.Set(paymentLabel, ScenarioKit::MoneyText(loan->StandardMonthlyPaymentAmount()));
  table.Set(balanceLabel, ScenarioKit::MoneyText(loan->Balance));
}

// The balance as the year step left it; the last row of both notices.
void SetBankBalanceRow(ScenarioTable& table) {
  // Reads the current life's balance when the constructor runs, so later spending does not alter
  // the row.
  table.Set("Bank Balance", ScenarioKit::MoneyText(ScenarioKit::BankBalance()));
}

}  // namespace

// With a mortgage the table gets four rows: payment, balance, property value and bank balance.
// Without one, only the last two are set.
PalimorScenarioRepossessionWarning::PalimorScenarioRepossessionWarning(
    std::shared_ptr<PalimorSimHouse> theHouse)
    : _house(std::move(theHouse)) {
  FeedbackStyleScenario = true;
  ExteriorTitle = "House";
  Title = kTitle;
  HasDismissButton = true;
  DismissSelectedCallback = true;
  // The flags and title are set before this test, so a notice without a house can still be
  // dismissed but has no text or rows.
  if (!_house) return;
  Body = "You are behind on the mortgage payments for your " + HouseReadings::TypeName(*_house) +
         ".\n\nThe bank is threatening to repossess your property.";
  SetLoanRows(TableDictionary, _house->Mortgage, "Monthly Mortgage", "Mortgage Balance");
  TableDictionary.Set("Property Value", ScenarioKit::MoneyText(_house->PropertyValue()));
  SetBankBalanceRow(TableDictionary);
}

// Follows the house version, but sets no row for the car's value: three rows with a loan, one
// without.
PalimorScenarioRepossessionWarning::PalimorScenarioRepossessionWarning(std::shared_ptr<PalimorSimCar> theCar)
    : _car(std::move(theCar)) {
  FeedbackStyleScenario = true;
  ExteriorTitle = "Car";
  Title = kTitle;
  HasDismissButton = true;
  DismissSelectedCallback = true;
  if (!_car) return;
  Body = "You are behind on the car payments for your " + CarReadings::MakeAndModel(*_car) +
         ".\n\nThe bank is threatening to repossess your car.";
  SetLoanRows(TableDictionary, _car->CarLoan, "Monthly Payment", "Loan Balance");
  SetBankBalanceRow(TableDictionary);
}

bool PalimorScenarioRepossessionWarning::ScenarioStillApplies() {
  // The house decides which list is asked, as only one pointer is set by either constructor.
  return _house ? HouseReadings::StillOwned(_house) : CarReadings::StillOwned(_car);
}

// Only the mood and the log change here; the loan, the property and its ownership are left alone,
// since PalimorScenarioRepossession does the taking.
void PalimorScenarioRepossessionWarning::DismissSelected() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero) return;
  std::string line;
  if (_house) {
    // Comes on top of the cost of the repossession itself: a house warned about and then taken
    // costs 3 + 5 = 8 happiness, a car 2 + 4 = 6.
    hero->ImpactHappiness(-3);
    line = "The bank is threatening to repossess my " + HouseReadings::TypeName(*_house) + ".";
  } else if (_car) {
    hero->ImpactHappiness(-2);
    line = "The bank is threatening to repossess my " + CarReadings::MakeAndModel(*_car) + ".";
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioRepossessionWarning::ShowFromDerived() {
  Show();
}

void PalimorScenarioRepossessionWarning::Show() {
  // Only the base refresh runs, which keeps the figures gathered in the constructor. Building the
  // table here instead would show the balances of the moment the notice opens.
  PalimorScenario::RefreshScenario();
  PalimorScenario::Show();
}
