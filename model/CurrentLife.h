// Null-safe access to what the controller holds for the life being played: the life record, the
// current hero and the current past. The model reads them afresh at each use and never stores them.
#pragma once

#include <memory>

class PalimorLife;
class PalimorSimHero;
class PalimorSimPast;

class CurrentLife {
 public:
  // Each is null without a controller, or when the controller holds none.
  static std::shared_ptr<PalimorLife> Life();
  static std::shared_ptr<PalimorSimHero> Hero();
  static std::shared_ptr<PalimorSimPast> Past();
  // The life's cost factor; 1 without a life.
  static float CostAdjustment();
};
