// The partner breaks up with the hero or asks for a divorce, queued by the hero's year. Opening it
// already hurts the hero. The hero wishes the partner well, begs the partner to stay (which may
// work), insults the partner one last time or, when free, assaults the partner. Unless begging
// works, the relationship ends: a spouse's divorce is settled next, after the answer's own message.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoverLeaves : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverLeaves";

  PalimorScenarioLoverLeaves();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While the life still has a partner: an earlier dialog of the chain may have ended it.
  bool ScenarioStillApplies() override;

  // The partner's news (with a break-up story for a couple of two genders), the hero's happiness
  // drop and the answers; then the base refresh.
  void RefreshScenario();
  // Passes over to the rest of the chain when there is no partner.
  void Show();
};
