// One job offer of the hero's city, opened from a row of the occupation panel's jobs list. Its one
// choice applies: the job's qualification test hires the hero (leaving a held job), or turns the
// application down with a stated reason, or without an interview.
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

  // The offer's rows and the one choice; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimJob> Job;
};
