// The finances screen: every row read from the life's finances at each showing.
#include "scenarios/career/PalimorScenarioProfileFinances.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimOccupation.h"

namespace {

// The salary of a job or a service; a student, a prisoner or a hero without occupation earns nothing.
float Income(const PalimorSimHero& hero) {
  if (!hero.Occupation || (!hero.CurrentlyHasAJob() && !hero.CurrentlyInTheMilitary())) return 0.0f;
  return hero.Occupation->Salary;
}

}  // namespace

PalimorScenarioProfileFinances::PalimorScenarioProfileFinances() {
  HasDismissButton = true;
  ExteriorTitle = "Finances";
}

bool PalimorScenarioProfileFinances::ScenarioStillApplies() {
  return ScenarioKit::CurrentHero() != nullptr;
}

std::string PalimorScenarioProfileFinances::TaxRateText(float rate) {
  // Halves go up, away from zero, as a one-decimal figure is read.
  const double tenths = std::round(static_cast<double>(rate) * 1000.0) / 10.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", tenths);
  return text;
}

void PalimorScenarioProfileFinances::RefreshScenario() {
  TableDictionary.Clear();
  ChoiceArray.clear();
  Body.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero) {
    Title = ScenarioKit::FullName(*life->Hero);
    const float income = Income(*life->Hero);
    TableDictionary.Set("Bank Balance", ScenarioKit::MoneyText(ScenarioKit::BankBalance()));
    TableDictionary.Set("Income", ScenarioKit::MoneyText(income));
    if (income > 0.0f)
      TableDictionary.Set("Tax Rate", TaxRateText(PalimorDataHub::GetUSTaxRateForUnadjustedIncome(income)));
    if (const std::shared_ptr<PalimorSimFinances> finances = life->Finances) {
      TableDictionary.Set("Monthly Outflow", ScenarioKit::MoneyText(finances->MonthlyOutflow()));
      TableDictionary.Set("Assets", ScenarioKit::MoneyText(finances->Assets()));
      TableDictionary.Set("Liabilities", ScenarioKit::MoneyText(finances->Liabilities()));
      TableDictionary.Set("Net Worth", ScenarioKit::MoneyText(finances->NetWorth()));
    }
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileFinances::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileFinances::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
