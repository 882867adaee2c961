// The screen of the hero's current school, opened by the occupation button while the hero is a
// student: the major, the years done and left and how it is paid for. "Study harder" gives smarts and
// discipline at most once in five years; dropping out ends the enrolment, except that elementary
// school never lets the hero go and high school only one time in two.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorSimOccupationStudent;

class PalimorScenarioProfileSchool : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioProfileSchool";

  explicit PalimorScenarioProfileSchool(std::shared_ptr<PalimorSimOccupationStudent> theStudent);
  std::string ClassName() const override { return kClassName; }

  // False once this enrolment is no longer the hero's occupation.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The enrolment's rows and the two choices; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimOccupationStudent> _student;
};
