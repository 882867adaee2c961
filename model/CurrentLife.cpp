// The controller's current life, hero and past, each null when there is none.
#include "model/CurrentLife.h"

#include "shell/GameManager.h"

std::shared_ptr<PalimorLife> CurrentLife::Life() {
  return GameManager::Inst ? GameManager::Inst->_currentLife_ : nullptr;
}

std::shared_ptr<PalimorSimHero> CurrentLife::Hero() {
  return GameManager::Inst ? GameManager::Inst->_hero_ : nullptr;
}

std::shared_ptr<PalimorSimPast> CurrentLife::Past() {
  return GameManager::Inst ? GameManager::Inst->_past_ : nullptr;
}

float CurrentLife::CostAdjustment() {
  const auto life = Life();
  return life ? life->DeterministicCostAdjustmentPercent : 1.0f;
}
