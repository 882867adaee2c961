// The entry to car shopping, opened by the "Shop for Cars..." row of the assets panel.
#include "scenarios/career/PalimorScenarioCarSellers.h"

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "scenarios/ScenarioPlaceholder.h"
#include "shell/GameManager.h"

namespace {

constexpr int kShoppingAge = 18;

}  // namespace

PalimorScenarioCarSellers::PalimorScenarioCarSellers() {
  HasDismissButton = true;
  ExteriorTitle = "Shopping";
}

bool PalimorScenarioCarSellers::UserIsEligibleToGoCarShopping() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  return life && life->Hero && life->Hero->Age >= kShoppingAge && life->DrivingLicense;
}

void PalimorScenarioCarSellers::ChoiceSelectedAtIndex(int /*indexZI*/) {
  if (UserIsEligibleToGoCarShopping() && GameManager::Inst) GameManager::Inst->ShowMyCarDealers();
}

void PalimorScenarioCarSellers::RefreshScenario() {
  TableDictionary.Clear();
  if (UserIsEligibleToGoCarShopping()) {
    ScenarioPlaceholder::Fill(*this, "Cars", "Go car shopping today!");
  } else {
    const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
    TableDictionary.Set("Reason", hero && hero->Age >= kShoppingAge ? "No Driving License" : "Age");
    ScenarioPlaceholder::Fill(*this, "Cars", "You are unable to go car shopping.");
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarSellers::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarSellers::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
