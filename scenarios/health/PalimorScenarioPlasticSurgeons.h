// The choice of a local plastic surgeon for one procedure, opened from the plastic surgery list.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataPlasticSurgery;

class PalimorScenarioPlasticSurgeons : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioPlasticSurgeons";

  explicit PalimorScenarioPlasticSurgeons(std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery);
  std::string ClassName() const override { return kClassName; }

  // False without a procedure to have.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataPlasticSurgery> _plasticSurgery;
};
