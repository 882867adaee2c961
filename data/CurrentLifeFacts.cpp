// Reads of the current life for the catalogue's prices and checks.
#include "data/CurrentLifeFacts.h"

#include <algorithm>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "shell/GameManager.h"

// Each read walks the pointers from the controller GameManager::Inst and stops with a neutral
// value at the first missing link, so callers need no checks of their own.
float CurrentLifeFacts::CostAdjustment() {
  const GameManager* manager = GameManager::Inst;
  if (!manager || !manager->_currentLife_) return 1.0f;
  return manager->_currentLife_->DeterministicCostAdjustmentPercent;
}

// The chain is controller, hero, place of residence, country. No value means that a link is
// missing; a country whose Continent is empty still gives a value, the empty text.
std::optional<std::string> CurrentLifeFacts::HeroContinent() {
  const GameManager* manager = GameManager::Inst;
  if (!manager || !manager->_hero_ || !manager->_hero_->PlaceOfResidence) return std::nullopt;
  const auto& country = manager->_hero_->PlaceOfResidence->Country;
  if (!country) return std::nullopt;
  return country->Continent;
}

int CurrentLifeFacts::PlasticSurgeriesDone(const std::string& procedure) {
  const GameManager* manager = GameManager::Inst;
  if (!manager || !manager->_currentLife_) return 0;
  const auto& done = manager->_currentLife_->PlasticSurgeriesArray;
  // Counts exact, case-sensitive matches, repeats included: a list of A, B, A gives 2 for A.
  return static_cast<int>(std::count(done.begin(), done.end(), procedure));
}

int CurrentLifeFacts::LivesCompleted() {
  const GameManager* manager = GameManager::Inst;
  return manager && manager->_MissionVarsPalimor_ ? manager->_MissionVarsPalimor_->LivesCompleted : 0;
}
