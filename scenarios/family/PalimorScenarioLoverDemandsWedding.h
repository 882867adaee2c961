// The engaged partner demands the wedding, queued by the hero's year; showing it records the demand
// on the partner, which costs the relationship every year until they marry. The hero breaks up,
// calls off the engagement (back to dating, at a karma cost) or plans the wedding, at any age.
#pragma once

#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoverDemandsWedding : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverDemandsWedding";

  PalimorScenarioLoverDemandsWedding();
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the partner is still engaged to the hero: an earlier dialog may have ended it.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Records the demand and builds the dialog with its three answers; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
