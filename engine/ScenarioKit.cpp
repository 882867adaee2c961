// The shared scenario helpers.
#include "engine/ScenarioKit.h"

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "engine/PalimorReference.h"
#include "engine/PalimorScenario.h"
#include "engine/PalimorScenarioInsufficientFinances.h"
#include "model/PalimorSimFinances.h"
#include "model/PersonTypes.h"
#include "shell/GameManager.h"

std::shared_ptr<PalimorLife> ScenarioKit::CurrentLife() {
  GameManager* game = GameManager::Inst;
  return game ? game->_currentLife_ : nullptr;
}

std::shared_ptr<PalimorSimHero> ScenarioKit::CurrentHero() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  return life ? life->Hero : nullptr;
}

float ScenarioKit::BankBalance() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  return life && life->Finances ? life->Finances->BankBalance : 0.0f;
}

std::shared_ptr<PalimorScenario> ScenarioKit::InsertResult(PalimorScenario& scenario, const std::string& title,
                                                           const std::string& body) {
  auto result = std::make_shared<PalimorScenario>(title, body, scenario.NextScenario());
  scenario.SetNextScenario(result);
  return result;
}

std::shared_ptr<PalimorScenario> ScenarioKit::InsertResultWithQuip(PalimorScenario& scenario,
                                                                   const std::vector<std::string>& quips,
                                                                   const std::string& body) {
  const int pick = PalimorReference::GetRandomNumber(0, static_cast<int>(quips.size()));
  const std::string title = quips.empty() ? std::string() : quips[static_cast<size_t>(pick)];
  return InsertResult(scenario, title, body);
}

bool ScenarioKit::CanAfford(float cost) {
  return PalimorReference::SafeTruncateToInt(BankBalance()) >= PalimorReference::SafeTruncateToInt(cost);
}

bool ScenarioKit::ChargeOrChainCannotAfford(PalimorScenario& scenario, float cost, const std::string& forWhat) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (life && life->Finances && CanAfford(cost)) {
    life->Finances->BankBalance -= cost;
    return true;
  }
  scenario.SetNextScenario(
      std::make_shared<PalimorScenarioInsufficientFinances>(forWhat, cost, scenario.NextScenario()));
  return false;
}

std::string ScenarioKit::HeOrShe(int gender) { return gender == GENDER::_FEMALE ? "she" : "he"; }
std::string ScenarioKit::HimOrHer(int gender) { return gender == GENDER::_FEMALE ? "her" : "him"; }
std::string ScenarioKit::HisOrHer(int gender) { return gender == GENDER::_FEMALE ? "her" : "his"; }
std::string ScenarioKit::HimselfOrHerself(int gender) { return gender == GENDER::_FEMALE ? "herself" : "himself"; }
std::string ScenarioKit::ManOrWoman(int gender) { return gender == GENDER::_FEMALE ? "woman" : "man"; }
std::string ScenarioKit::BoyOrGirl(int gender) { return gender == GENDER::_FEMALE ? "girl" : "boy"; }

void ScenarioKit::RefreshAndLog(const std::string& text) {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (!life) return;
  if (life->LifeInterface) life->LifeInterface->RefreshUI();
  if (life->LifeLog) life->LifeLog->Log(text);
}
