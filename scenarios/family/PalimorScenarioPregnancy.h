// The hero or the partner has become pregnant, queued by the hero's year.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorScenarioPregnancy : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPregnancy";

  PalimorScenarioPregnancy();
  std::string ClassName() const override { return kClassName; }

  void ShowFromDerived() override;
  // While the hero or the partner is still pregnant: an earlier dialog of the chain may have
  // ended the partnership with the expecting partner.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();
};
