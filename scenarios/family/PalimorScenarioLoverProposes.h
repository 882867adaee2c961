// The dating partner proposes to the hero, queued by the hero's year.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioLoverProposes : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioLoverProposes";

  PalimorScenarioLoverProposes();
  std::string ClassName() const override { return kClassName; }

  void ShowFromDerived() override;
  // While the partner is still dating the hero: an earlier dialog may have ended the partnership.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
