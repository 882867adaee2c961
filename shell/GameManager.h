// The one main-screen controller of the run, reachable from everywhere as GameManager::Inst. Holds
// the current life, the mission counters and the player's custom persons.
#pragma once

#include <memory>
#include <vector>

#include "engine/PalimorLife.h"
#include "engine/PalimorMissionVars.h"
#include "shell/CustomPerson.h"

class PalimorSimHero;
class PalimorSimPast;

class GameManager {
 public:
  // Set when the controller starts, before any life exists; null before that (and in tests that
  // need no controller). Callers reach it afresh each time and never store it.
  static inline GameManager* Inst = nullptr;

  std::shared_ptr<PalimorLife> _currentLife_;
  // The latest hero and past made: whoever makes one (a new life, the save reader) stores it here
  // right after making it. Never null while a life is stepped.
  std::shared_ptr<PalimorSimHero> _hero_;
  std::shared_ptr<PalimorSimPast> _past_;
  std::shared_ptr<PalimorMissionVars> _MissionVarsPalimor_;
  std::vector<std::shared_ptr<CustomPerson>> CustomPersonArray;
};
