// What catalogue records read of the life being played, through the controller. Every answer is
// neutral when there is no controller, life or hero: nothing done, a cost factor of 1, no continent.
#pragma once

#include <optional>
#include <string>

class CurrentLifeFacts {
 public:
  CurrentLifeFacts() = delete;

  // The current life's DeterministicCostAdjustmentPercent; 1 without a life.
  static float CostAdjustment();
  // The continent of the country the current hero lives in; none when any link is missing.
  static std::optional<std::string> HeroContinent();
  // How often the current life has had exactly this procedure.
  static int PlasticSurgeriesDone(const std::string& procedure);
  // The mission counters' completed lives; 0 without counters.
  static int LivesCompleted();
};
