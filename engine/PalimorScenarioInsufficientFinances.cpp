// The cannot-afford message's texts and table.
#include "engine/PalimorScenarioInsufficientFinances.h"

#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"

// Composes the whole cannot-afford message at construction: a random title suited to the balance,
// a body naming the shortfall, and a table of cost and balance. Refreshing and showing later only
// copy these texts.
PalimorScenarioInsufficientFinances::PalimorScenarioInsufficientFinances(
    const std::string& theForWhatString, float theCost, std::shared_ptr<PalimorScenario> theNextScenario) {
  FeedbackStyleScenario = true;
  HasDismissButton = false;
  static const char* const kBrokeTitles[3] = {"In the red", "Flat broke", "Penniless"};
  static const char* const kShortTitles[3] = {"You're short", "No funds", "Not enough"};
  // One draw serves either title list, so both must keep three entries.
  const int pick = PalimorReference::GetRandomNumber(0, 3);
  Title = (ScenarioKit::BankBalance() <= 0 ? kBrokeTitles : kShortTitles)[pick];
  SetNextScenario(std::move(theNextScenario));

  auto money = [](double amount) {
    return PalimorReference::CurrencyStringForAmount(PalimorReference::SafeTruncateToInt(amount));
  };
  Body = "You don't have enough money " + theForWhatString + ".";
  const float balance = ScenarioKit::BankBalance();
  // A cost of 500 against a balance of 120.75 leaves 379.25, shown as "$379"; zero or a debt gets
  // the broke text instead.
  if (balance > 0)
    Body += "\n\nYou are " + money(static_cast<double>(theCost) - balance) + " short.";
  else
    Body += "\n\nYou are broke.";

  TableDictionary.Set("Cost", money(theCost));
  TableDictionary.Set("Bank Balance", money(ScenarioKit::BankBalance()));
  TableOrderArray = {"Cost", "Bank Balance"};
}
