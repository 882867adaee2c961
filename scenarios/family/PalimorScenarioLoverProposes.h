// The dating partner proposes to the hero, queued by the hero's year: accepting makes the two
// engaged and strengthens the relationship, refusing weakens it. It must be answered.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoverProposes : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverProposes";

  PalimorScenarioLoverProposes();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the partner is still dating the hero: an earlier dialog may have ended the partnership.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The proposal, the partner's bars and the two answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
