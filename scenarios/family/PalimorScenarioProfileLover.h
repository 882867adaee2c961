// The profile of the hero's partner, opened from the relationships panel.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimLover;

class PalimorScenarioProfileLover : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileLover";

  explicit PalimorScenarioProfileLover(std::shared_ptr<PalimorSimLover> theLover);
  std::string ClassName() const override { return kClassName; }

  // False once this partner is no longer the life's partner.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimLover> _lover;
};
