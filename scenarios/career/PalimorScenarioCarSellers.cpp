// The entry to car shopping: the invitation or the reason, and the way on to the dealers.
#include "scenarios/career/PalimorScenarioCarSellers.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "shell/GameManager.h"

namespace {

// Works out at each refresh whether the hero may shop, and builds either an invitation with one
// choice or a reason with none. The choice hands control to the game manager, which shows the
// dealers.
constexpr int kShoppingAge = 18;

int HeroAge() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->Age : 0;
}

}  // namespace

PalimorScenarioCarSellers::PalimorScenarioCarSellers() {
  HasDismissButton = true;
  ExteriorTitle = "Shopping";
}

bool PalimorScenarioCarSellers::UserIsEligibleToGoCarShopping() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || life->Hero->Age < kShoppingAge) return false;
  return life->DrivingLicense;
}

void PalimorScenarioCarSellers::RefreshScenario() {
  Title = "Cars";
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (UserIsEligibleToGoCarShopping()) {
    Body = "Go car shopping today!";
    ChoiceArray.emplace_back("Shop for cars", false, true);
  } else {
    Body = "You are unable to go car shopping.";
    // Age is named first: a hero of 17 without a licence reads "Age", while one of 18 who was
    // refused reads "No Driving License". A missing hero counts as age 0.
    TableDictionary.Set("Reason", HeroAge() >= kShoppingAge ? "No Driving License" : "Age");
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioCarSellers::ChoiceSelectedAtIndex(int /*indexZI*/) {
  // With no game manager instance the choice does nothing.
  if (GameManager* game = GameManager::Inst) game->ShowMyCarDealers();
}

void PalimorScenarioCarSellers::ShowFromDerived() {
  Show();
}

void PalimorScenarioCarSellers::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
