// The partner cheats on the hero; drawn by the year's random draw, up to a cap set by the partner.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioLoverCheats : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverCheats";

  PalimorScenarioLoverCheats();
  std::string ClassName() const override { return kClassName; }

  // How many times this partner may cheat: 1 below a relationship strength of 5, else by craziness
  // (50-59: 1, 60-79: 2, 80-89: 3, 90-94: 4, 95 and above: 5, below 50: 0).
  static int CheatingCap(const PalimorSimLover& lover);

  bool ScenarioIsEligibleForRandomPush() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
