// The partner breaks up with the hero or asks for a divorce, queued by the hero's year.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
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

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
