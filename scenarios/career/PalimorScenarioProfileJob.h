// The screen of the hero's current job, opened by the occupation button while employed.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationEmployee;

class PalimorScenarioProfileJob : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileJob";

  explicit PalimorScenarioProfileJob(std::shared_ptr<PalimorSimOccupationEmployee> theEmployee);
  std::string ClassName() const override { return kClassName; }

  // False once this employment is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationEmployee> _employee;
};
