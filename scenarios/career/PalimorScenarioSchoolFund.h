// How a university or post-graduate programme is paid for, after an accepted application: a student
// loan, the parents, a scholarship or cash. A way of paying that is found enrols the hero; a refusal
// by the parents or of the scholarship reopens the dialog without that choice until the next
// birthday; a refused loan ends the attempt. Dismissing it enrols nobody.
#pragma once

#include <memory>
#include <string>

#include "engine/PalimorScenario.h"

class PalimorDataCollege;

class PalimorScenarioSchoolFund : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioSchoolFund";

  explicit PalimorScenarioSchoolFund(std::shared_ptr<PalimorDataCollege> theCollege);
  std::string ClassName() const override { return kClassName; }

  // Only with the school's record, and never for a prisoner: the enrolment would end the sentence.
  bool ScenarioStillApplies() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  void ShowFromDerived() override;

  // The tuition rows and the ways of paying open to the hero now; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorDataCollege> _college;
};
