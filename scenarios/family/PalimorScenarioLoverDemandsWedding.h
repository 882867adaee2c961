// The engaged partner demands the wedding, queued by the hero's year.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoverDemandsWedding : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverDemandsWedding";

  PalimorScenarioLoverDemandsWedding();
  std::string ClassName() const override { return kClassName; }

  void ShowFromDerived() override;
  // While the partner is still engaged to the hero: an earlier dialog may have ended it.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
