// The dishonourable discharge: queued by the hero's year (a failed drug test, poor performance) or
// chained by the rehab stay (absence without leave). Its content is that of the moment it was made.
// Either answer, insulting the commanding officer or wishing the officer well, ends the service.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationMilitary;

class PalimorScenarioMilitaryTermination : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioMilitaryTermination";

  // theReason 2: a failed drug test; any other: poor performance.
  PalimorScenarioMilitaryTermination(std::shared_ptr<PalimorSimOccupationMilitary> theMilitary,
                                     int theReason);
  // Absent without leave.
  explicit PalimorScenarioMilitaryTermination(std::shared_ptr<PalimorSimOccupationMilitary> theMilitary);
  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While the hero still holds this service: an earlier sentence in the chain may have ended it.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The title, body, rows and the two choices, with reasonString in the "Reason" row.
  void SetupScenarioWithReasonString(const std::string& reasonString);
  // The base refresh and Show: the content stays as it was made.
  void Show();

  std::shared_ptr<PalimorSimOccupationMilitary> _military;
  int _reason = 0;  // 2 a failed drug test, 1 performance, 0 absent without leave
};
