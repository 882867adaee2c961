// The entry to house shopping, opened by the "Shop for Real Estate..." row of the assets panel.
#include "scenarios/career/PalimorScenarioHouseSellers.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
#include "shell/GameManager.h"

namespace {

// Shows a card that leads into house shopping and, when its choice is picked, hands over to the
// game manager's broker screen. Show rebuilds the card from the current hero before the base class
// displays it, and one age test decides both the card's text and whether the choice does anything.
constexpr int kShoppingAge = 18;

}  // namespace

PalimorScenarioHouseSellers::PalimorScenarioHouseSellers() {
  HasDismissButton = true;
  ExteriorTitle = "Shopping";
}

bool PalimorScenarioHouseSellers::UserIsEligibleToGoHouseShopping() {
  // Without a current hero the answer is false; an age of 17 fails and 18 passes.
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->Age >= kShoppingAge;
}

void PalimorScenarioHouseSellers::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // The age is tested again here, so a choice picked on the under-age card opens nothing.
  if (UserIsEligibleToGoHouseShopping() && GameManager::Inst) GameManager::Inst->ShowMyHouseBrokers();
}

void PalimorScenarioHouseSellers::RefreshScenario() {
  TableDictionary.Clear();
  if (UserIsEligibleToGoHouseShopping()) {
    ScenarioPlaceholder::Fill(*this, "Real Estate", "Go shopping for real estate today!");
  } else {
    TableDictionary.Set("Reason", "Age");
    ScenarioPlaceholder::Fill(*this, "Real Estate", "You are unable to go shopping for real estate.");
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioHouseSellers::ShowFromDerived() {
  Show();
}

void PalimorScenarioHouseSellers::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
