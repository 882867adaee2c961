// The dismissal: queued by the hero's year (applied elsewhere, no usable car, a failed drug test,
// too weak for the job) or inserted by the rehab stay (an addiction). Its content is that of the
// moment it was made. Either answer, insulting the supervisor or wishing the supervisor well, ends
// the job as a firing.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationEmployee;

class PalimorScenarioJobTermination : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioJobTermination";

  // theReason is the JOB_QUALIFICATION the year fired the hero for.
  PalimorScenarioJobTermination(std::shared_ptr<PalimorSimOccupationEmployee> theEmployee, int theReason);
  // Fired for an addiction.
  explicit PalimorScenarioJobTermination(std::shared_ptr<PalimorSimOccupationEmployee> theEmployee);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the hero still holds this job: an earlier sentence in the chain may have ended it.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The title, body, rows and the two choices, with reasonString in the "Reason" row.
  void SetupScenarioWithReasonString(const std::string& reasonString);
  // The base refresh and Show: the content stays as it was made.
  void Show();

  std::shared_ptr<PalimorSimOccupationEmployee> _employee;
  int _reason = 0;  // JOB_QUALIFICATION; 0 for an addiction
};
