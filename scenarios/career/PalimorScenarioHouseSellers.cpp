// The entry to house shopping: the invitation or the reason, and the way on to the brokers.
#include "scenarios/career/PalimorScenarioHouseSellers.h"

#include <memory>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "shell/GameManager.h"

namespace {

constexpr int kShoppingAge = 18;

}  // namespace

PalimorScenarioHouseSellers::PalimorScenarioHouseSellers() {
  HasDismissButton = true;
  ExteriorTitle = "Shopping";
}

bool PalimorScenarioHouseSellers::UserIsEligibleToGoHouseShopping() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && hero->Age >= kShoppingAge;
}

void PalimorScenarioHouseSellers::RefreshScenario() {
  Title = "Real Estate";
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (UserIsEligibleToGoHouseShopping()) {
    Body = "Go shopping for real estate today!";
    ChoiceArray.emplace_back("Shop for real estate", false, true);
  } else {
    Body = "You are unable to go shopping for real estate.";
    TableDictionary.Set("Reason", "Age");
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioHouseSellers::ChoiceSelectedAtIndex(int /*indexZI*/) {
  if (GameManager* game = GameManager::Inst) game->ShowMyHouseBrokers();
}

void PalimorScenarioHouseSellers::ShowFromDerived() {
  Show();
}

void PalimorScenarioHouseSellers::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
