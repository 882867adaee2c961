// The court's settlement with the former spouse, chained wherever a marriage ends; it reads the last
// former partner when it is shown, so the caller has appended the spouse by then.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioDivorceSettlement : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioDivorceSettlement";

  PalimorScenarioDivorceSettlement();
  std::string ClassName() const override { return kClassName; }

  void ShowFromDerived() override;
  // Only while there is a former partner to settle with.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimLover> _exSpouse;  // set by the refresh
};
