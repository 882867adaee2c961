// One job offer of the hero's city, opened from the jobs list of the occupation panel.
// For now a stand-in: its one choice hires a qualified hero at once; anyone else is turned down.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimJob;

class PalimorScenarioJobApply : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobApply";

  explicit PalimorScenarioJobApply(std::shared_ptr<PalimorSimJob> theJob);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // False when there is no offer to apply for.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimJob> Job;
};
