// A dismissal, queued by the hero's year; any answer ends the job.
// For now a stand-in: a plain dialog with one "Continue" choice; the full scenario replaces it.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationEmployee;

class PalimorScenarioJobTermination : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobTermination";

  PalimorScenarioJobTermination(std::shared_ptr<PalimorSimOccupationEmployee> theEmployee, int theReason);
  explicit PalimorScenarioJobTermination(std::shared_ptr<PalimorSimOccupationEmployee> theEmployee);
  std::string ClassName() const override { return kClassName; }

  // "Failed Drug Test" (2), "No Car" (8), "Age" (4), none for an application elsewhere (11), else
  // "Performance".
  static std::string ReasonStringFor(int theReason);

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;
  // While the hero still holds this job: an earlier sentence in the chain may have ended it.
  bool ScenarioStillApplies() override;

  // Builds the dialog from the current model, then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationEmployee> _employee;
  int _reason = 0;
  std::string _reasonString;  // the "Reason" row; none for an application elsewhere
};
