// The hero finds out that the partner cheats; drawn by the year's random draw while the partner has
// cheated fewer times than a cap set by the relationship and the partner's craziness. The discovery
// is told by a draw (one of three stories while the hero is in prison). Whatever the answer, the
// partner counts one more cheat and the hero is hurt; the hero then forgives, argues (a result
// message), breaks up or divorces (the relationship ends, a divorce settled next) or, when free,
// assaults the partner. A forgiven or argued-with partner may turn out to be pregnant by the fling.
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

  // A partner of the other gender, below the cap, of an adult hero.
  bool ScenarioIsEligibleForRandomPush() override;
  // Only while there is a partner: an earlier dialog of the chain may have ended the relationship.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The discovery and the answers; then the base refresh.
  void RefreshScenario();
  // Passes over to the rest of the chain when there is no partner.
  void Show();
};
